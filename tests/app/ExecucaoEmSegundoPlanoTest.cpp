// A execução longa fora da thread da interface: onde cada etapa roda, o erro do trabalho
// de volta na interface, uma execução por vez, a parada e a destruição no meio.
#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "core/ErroDoUsuario.h"
#include "tests/app/PontoDeEspera.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// True on the thread that owns the application object, the interface thread.
bool NaInterface()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST(ExecucaoEmSegundoPlano, TrabalhoForaDaInterfaceEOFimUmaVezNela)
{
    CPontoDeEspera ponto;
    CExecucaoEmSegundoPlano execucao;
    QSignalSpy mudancas(&CExecucoesEmCurso::Instancia(), &CExecucoesEmCurso::mudaram);
    QSignalSpy terminou(&execucao, &CExecucaoEmSegundoPlano::terminou);
    // Starts true, so the final false shows the work both ran and ran off the interface thread.
    std::atomic<bool> trabalho_na_interface{true};
    bool mostrar_fora_da_interface = false;
    int mostradas = 0;
    int concluidas = 0;
    int mostradas_ao_concluir = 0;
    bool em_curso_ao_concluir = false;
    // The callbacks capture locals by reference; the test waits for the end before they go out of
    // scope.
    ASSERT_TRUE(execucao.Iniciar({
        .trabalho =
            [&] {
                trabalho_na_interface = NaInterface();
                ponto.Esperar(execucao);
            },
        .mostrar =
            [&] {
                mostrar_fora_da_interface = mostrar_fora_da_interface || !NaInterface();
                ++mostradas;
            },
        .concluir =
            [&](std::exception_ptr erro) {
                EXPECT_TRUE(NaInterface());
                EXPECT_FALSE(erro);
                mostradas_ao_concluir = mostradas;
                em_curso_ao_concluir = CExecucoesEmCurso::Instancia().Alguma();
                ++concluidas;
            },
    }));
    EXPECT_TRUE(execucao.EmCurso());
    EXPECT_TRUE(CExecucoesEmCurso::Instancia().Alguma());
    // The registry of running executions signals once on start; the end adds the second signal
    // checked below.
    EXPECT_EQ(mudancas.count(), 1);
    // O temporizador da interface mostra enquanto o trabalho espera.
    QTRY_VERIFY(mostradas >= 2);
    EXPECT_EQ(concluidas, 0);

    // Releasing the waiting point lets the work return, which leads to terminou and one concluir.
    ponto.Liberar();
    QTRY_COMPARE(terminou.count(), 1);
    EXPECT_FALSE(trabalho_na_interface);
    EXPECT_FALSE(mostrar_fora_da_interface);
    EXPECT_EQ(concluidas, 1);
    // Um último mostrar antes do concluir, que ainda conta como em curso.
    EXPECT_GE(mostradas_ao_concluir, 3);
    EXPECT_TRUE(em_curso_ao_concluir);
    EXPECT_FALSE(execucao.EmCurso());
    EXPECT_FALSE(CExecucoesEmCurso::Instancia().Alguma());
    EXPECT_EQ(mudancas.count(), 2);
    // Parado, o temporizador não mostra mais nada.
    const int depois = mostradas;
    // Waits three timer intervals; a timer still running would raise mostradas in that time.
    QTest::qWait(3 * CExecucaoEmSegundoPlano::kIntervaloEmMs);
    EXPECT_EQ(mostradas, depois);
    EXPECT_EQ(concluidas, 1);
}

// O erro chega ao concluir como foi lançado: o mesmo tipo e a mesma mensagem.
TEST(ExecucaoEmSegundoPlano, ErroDoTrabalhoVoltaANaInterfaceComoFoiLancado)
{
    // Each case pairs a thrower with a check on the exception_ptr that concluir receives.
    const struct {
        const char* nome;
        std::function<void()> lancar;
        std::function<void(const std::exception_ptr&)> conferir;
    } casos[] = {
        {"erro do usuário", [] { throw CErroDoUsuario("Há mais de 5 grupos de favoritos."); },
         [](const std::exception_ptr& erro) {
             try {
                 // Rethrowing lets the catch clause test the dynamic type, and then the message is
                 // compared with the thrown one.
                 RelancarErroDoTrabalho(erro);
             } catch (const CErroDoUsuario& lancado) {
                 EXPECT_STREQ(lancado.what(), "Há mais de 5 grupos de favoritos.");
             }
         }},
        {"falta de memória", [] { throw std::bad_alloc(); },
         [](const std::exception_ptr& erro) { EXPECT_THROW(RelancarErroDoTrabalho(erro), std::bad_alloc); }},
        {"algo que não é exceção", [] { throw 42; },
         [](const std::exception_ptr& erro) { EXPECT_THROW(RelancarErroDoTrabalho(erro), int); }},
    };
    for (const auto& caso : casos) {
        // A fresh execution per case. The next case starts only after the previous one concluded,
        // since only one runs at a time in the program.
        CExecucaoEmSegundoPlano execucao;
        std::exception_ptr recebido;
        int concluidas = 0;
        ASSERT_TRUE(execucao.Iniciar({
            .trabalho = caso.lancar,
            .concluir =
                [&](std::exception_ptr erro) {
                    recebido = erro;
                    ++concluidas;
                },
        })) << caso.nome;
        // QTRY polls while processing events, so the completion posted to the interface thread can
        // arrive.
        QTRY_COMPARE(concluidas, 1);
        ASSERT_TRUE(recebido) << caso.nome;
        caso.conferir(recebido);
    }
    // A null pointer, which is what concluir gets on success, rethrows nothing.
    EXPECT_NO_THROW(RelancarErroDoTrabalho(nullptr));
}

TEST(ExecucaoEmSegundoPlano, UmaExecucaoPorVezNoPrograma)
{
    CPontoDeEspera ponto;
    CExecucaoEmSegundoPlano primeira;
    CExecucaoEmSegundoPlano segunda;
    int concluidas = 0;
    bool segunda_rodou = false;
    ASSERT_TRUE(primeira.Iniciar({
        .trabalho = [&] { ponto.Esperar(primeira); },
        .concluir = [&](std::exception_ptr) { ++concluidas; },
    }));
    // Refused although segunda is a different object: while primeira waits, the limit applies to
    // the whole program.
    EXPECT_FALSE(segunda.Iniciar({
        .trabalho = [&] { segunda_rodou = true; },
        .concluir = [&](std::exception_ptr) { ++concluidas; },
    }));
    EXPECT_FALSE(segunda.EmCurso());
    ponto.Liberar();
    QTRY_COMPARE(concluidas, 1);
    // The refused work was not queued: even after primeira ends it has not run.
    EXPECT_FALSE(segunda_rodou);

    // Terminada a primeira, a segunda começa.
    ASSERT_TRUE(segunda.Iniciar({
        .trabalho = [&] { segunda_rodou = true; },
        .concluir = [&](std::exception_ptr) { ++concluidas; },
    }));
    QTRY_COMPARE(concluidas, 2);
    EXPECT_TRUE(segunda_rodou);
}

// A parada chega ao trabalho pelo sinalizador e ao gancho dela, na interface; sem
// execução, pedir a parada não faz nada.
TEST(ExecucaoEmSegundoPlano, PararChegaAoTrabalhoEAoGanchoDaParada)
{
    CExecucaoEmSegundoPlano execucao;
    int pedidos = 0;
    // A request with no execution must leave no trace, which the check right after Iniciar
    // confirms.
    execucao.PedirParada();
    std::atomic<bool> parada_vista{false};
    int concluidas = 0;
    ASSERT_TRUE(execucao.Iniciar({
        .trabalho =
            [&] {
                // Spins, yielding the thread, until the flag set by PedirParada is seen from the
                // worker thread.
                while (!execucao.ParadaPedida())
                    QThread::yieldCurrentThread();
                parada_vista = true;
            },
        .concluir = [&](std::exception_ptr) { ++concluidas; },
        .parar =
            [&] {
                EXPECT_TRUE(NaInterface());
                ++pedidos;
            },
    }));
    EXPECT_FALSE(execucao.ParadaPedida());
    execucao.PedirParada();
    // The parar hook runs inside PedirParada, so the count is already 1 when it returns.
    EXPECT_EQ(pedidos, 1);
    QTRY_COMPARE(concluidas, 1);
    EXPECT_TRUE(parada_vista);
    // After the end, another request reaches no hook.
    execucao.PedirParada();
    EXPECT_EQ(pedidos, 1);
}

TEST(ExecucaoEmSegundoPlano, DestruidaNoMeioParaEEsperaOTrabalhoSemConcluir)
{
    CPontoDeEspera ponto;
    std::atomic<bool> acabou{false};
    int concluidas = 0;
    {
        // Leaving the block destroys the execution while the work still waits. Liberar is never
        // called, so the work only passes Esperar once the destructor asks it to stop.
        CExecucaoEmSegundoPlano execucao;
        ASSERT_TRUE(execucao.Iniciar({
            .trabalho =
                [&] {
                    ponto.Esperar(execucao);
                    acabou = true;
                },
            .concluir = [&](std::exception_ptr) { ++concluidas; },
        }));
    }
    // True here shows the destructor returned only after the work finished.
    EXPECT_TRUE(acabou);
    // Delivers any queued events, so a completion that was posted would run now; zero calls shows
    // none was posted.
    QCoreApplication::processEvents();
    EXPECT_EQ(concluidas, 0);
    // Destruction also removes the execution from the program-wide registry.
    EXPECT_FALSE(CExecucoesEmCurso::Instancia().Alguma());
}

}  // namespace
