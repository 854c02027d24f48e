// "Gerar Apostas", "Processando..." e "Filtrando...", com as regras de texto do progresso.
// Os trabalhos param em pontos marcados até o teste liberar: o que a tela mostra em cada
// ponto não depende da velocidade da máquina.
#include "app/apostas/CombinandoApostasDlg.h"
#include "app/apostas/FiltrandoDlg.h"
#include "app/apostas/GerarApostasDlg.h"
#include "core/CartaoCheio.h"
#include "core/ConfiguracoesEmMemoria.h"
#include "core/Filtro.h"
#include "core/ListaDeVolantes.h"
#include "core/Progresso.h"
#include "core/TextosDeProgresso.h"
#include "core/Volante.h"
#include "tests/app/CaixasModais.h"
#include "tests/app/PontoDeEspera.h"

#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <exception>

namespace {

// The same lookup as in the filters dialog test: the first button in the dialog's button box with
// that role, or null.
QPushButton* BotaoDoPapel(QDialog& dialogo, QDialogButtonBox::ButtonRole papel)
{
    auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    for (QAbstractButton* botao : botoes->buttons())
        if (botoes->buttonRole(botao) == papel)
            return qobject_cast<QPushButton*>(botao);
    return nullptr;
}

// Returns the radio button whose text matches exactly, or null.
QRadioButton* Opcao(QDialog& dialogo, const QString& texto)
{
    for (QRadioButton* opcao : dialogo.findChildren<QRadioButton*>())
        if (opcao->text() == texto)
            return opcao;
    return nullptr;
}

// O fim de uma execução, visto pelo concluir.
struct SFim {
    int vezes = 0;
    std::exception_ptr erro;

    // The returned lambda holds this, so the SFim must outlive the run, which it does as a fixture
    // member.
    auto Concluir()
    {
        return [this](std::exception_ptr recebido) {
            ++vezes;
            erro = recebido;
        };
    }
};

// Dono visível dos diálogos, como a tela de apostas.
class DialogoDeProgresso : public ::testing::Test {
protected:
    // A visible owner with a size is needed because the progress dialogs are modal to the owner's
    // window while a job runs.
    void SetUp() override
    {
        m_dono.resize(600, 400);
        m_dono.show();
    }

    QWidget m_dono;
    SFim m_fim;
};

}  // namespace

// Rounds to the nearest second (59.4 gives 59, 59.5 gives a full minute), lets hours go past 24
// (90061 s is 25 h, 1 min, 1 s) and shows negatives as zero.
TEST(TextosDeProgresso, DuracaoEmHorasMinutosESegundos)
{
    const std::pair<double, const char*> casos[] = {
        {0, "00:00:00 s"},     {65, "00:01:05 s"},      {59.4, "00:00:59 s"}, {59.5, "00:01:00 s"},
        {3600, "01:00:00 s"}, {90061, "25:01:01 s"}, {-3, "00:00:00 s"},
    };
    for (const auto& [segundos, texto] : casos)
        EXPECT_EQ(FormatarDuracao(segundos), texto) << segundos;
}

// Percentages use two decimals, and a total of 0 gives 0.00 instead of dividing. Positions scale
// to a bar of 30000: 1 of 8 is 3750, and 100000 times 30000 exceeds a 32-bit signed integer yet
// the result must still be 15000; 12 of 10 is held at 30000.
TEST(TextosDeProgresso, PorcentagemEPosicaoDaFiltragem)
{
    EXPECT_EQ(FormatarPorcentagem(1, 8), "12.50 %");
    EXPECT_EQ(FormatarPorcentagem(25, 25), "100.00 %");
    EXPECT_EQ(FormatarPorcentagem(10, 0), "0.00 %");

    EXPECT_EQ(PosicaoDaFiltragem(1, 8), 3750);
    EXPECT_EQ(PosicaoDaFiltragem(10, 0), 0);
    EXPECT_EQ(PosicaoDaFiltragem(100000, 200000), 15000);  // sem estouro no produto
    EXPECT_EQ(PosicaoDaFiltragem(12, 10), 30000);           // nunca além do fim da barra
}

// Generation uses the same 30000 scale: a zero total gives 0 and a count above the total stops at
// the full bar. The counter prints as plain digits with no separators.
TEST(TextosDeProgresso, PosicaoDaGeracaoEAFracaoDosCartoesFeitos)
{
    EXPECT_EQ(PosicaoDaGeracao(0, 9765625), 0);
    EXPECT_EQ(PosicaoDaGeracao(6090000, 9765625), 18708);  // 62 %, não 25 %
    EXPECT_EQ(PosicaoDaGeracao(9765625, 9765625), 30000);
    EXPECT_EQ(PosicaoDaGeracao(1, 8), 3750);
    EXPECT_EQ(PosicaoDaGeracao(5, 0), 0);
    EXPECT_EQ(PosicaoDaGeracao(12, 10), 30000);
    EXPECT_EQ(FormatarContador(9765625), "9765625");
}

// The estimate needs more than 30 checked cards. The time left is the elapsed time per card times
// the cards still to check: 80 s for 40 of 100 is 2 s each, times 60 left, 120 s; with all 100
// done it is 0.
TEST(TextosDeProgresso, EstimativaSoDepoisDe30Verificadas)
{
    EXPECT_FALSE(MostraEstimativa(30));
    EXPECT_TRUE(MostraEstimativa(31));
    EXPECT_DOUBLE_EQ(SegundosParaTerminar(80, 40, 100), 120);
    EXPECT_DOUBLE_EQ(SegundosParaTerminar(10, 100, 100), 0);
}

// With m_opcao at 1, "Gerar e filtrar" starts checked; choosing "Somente gerar" and pressing OK
// writes 0 back.
TEST(GerarApostas, OpcaoDoChamadorVemMarcadaEOkDevolveAEscolha)
{
    CGerarApostasDlg dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Gerar Apostas"));
    dialogo.m_opcao = 1;
    dialogo.show();
    QRadioButton* somente = Opcao(dialogo, QStringLiteral("Somente gerar as apostas."));
    QRadioButton* filtrar = Opcao(dialogo, QStringLiteral("Gerar e filtrar as apostas."));
    ASSERT_NE(somente, nullptr);
    ASSERT_NE(filtrar, nullptr);
    EXPECT_TRUE(filtrar->isChecked());

    QTest::mouseClick(somente, Qt::LeftButton);
    QTest::mouseClick(BotaoDoPapel(dialogo, QDialogButtonBox::AcceptRole), Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.m_opcao, 0);
}

// Cancel leaves m_opcao at 1 even though another option was clicked first.
TEST(GerarApostas, CancelarNaoMudaAOpcao)
{
    CGerarApostasDlg dialogo;
    dialogo.m_opcao = 1;
    dialogo.show();
    QPushButton* cancelar = BotaoDoPapel(dialogo, QDialogButtonBox::RejectRole);
    ASSERT_NE(cancelar, nullptr);
    EXPECT_EQ(cancelar->text(), QStringLiteral("Cancelar"));
    QTest::mouseClick(Opcao(dialogo, QStringLiteral("Somente gerar as apostas.")), Qt::LeftButton);
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_EQ(dialogo.m_opcao, 1);
}

// The job runs apart from the test: it reports 312000 generated and 300500 approved, then waits at
// ponto. The test never calls Liberar, so the click on "Parar" is what lets the job go on, and
// PararSolicitado then reads true.
TEST_F(DialogoDeProgresso, GeracaoMostraContadoresEParaNaPrimeiraVezEFechaNaSegunda)
{
    CPontoDeEspera ponto;
    CCombinandoApostasDlg dialogo(&m_dono);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Processando..."));

    bool parada_vista = false;
    ASSERT_TRUE(dialogo.Executar(
        [&](IProgressoGeracao& progresso) {
            // Passing true lets the user stop the job (the Esc test passes false and gets a
            // disabled button); 1560000 is the total the bar measures against.
            progresso.Iniciar("Gerando Cartoes ...", true, 1560000);
            progresso.Atualizar(312000, 300500);
            ponto.Esperar(progresso);
            parada_vista = progresso.PararSolicitado();
            progresso.Concluir(313000, 301000);
        },
        m_fim.Concluir()));
    // Modal só para a janela do dono, sem laço de eventos próprio: Executar já voltou.
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialogo.Botao()->text(), QStringLiteral("Parar"));
    EXPECT_TRUE(dialogo.Botao()->isEnabled());
    EXPECT_EQ(dialogo.Barra()->maximum(), 30000);
    EXPECT_EQ(dialogo.m_executando, 1);

    // QTRY_COMPARE polls while Qt events run, because the counters reach the widgets only after
    // the job reports them.
    QTRY_COMPARE(dialogo.Geradas(), QStringLiteral("312000"));
    EXPECT_EQ(dialogo.Rotulo(), QStringLiteral("Gerando Cartoes ..."));
    EXPECT_EQ(dialogo.Aprovadas(), QStringLiteral("300500"));
    // Rejected is generated minus approved, 312000 - 300500 = 11500, and the bar shows 312000 /
    // 1560000 of 30000.
    EXPECT_EQ(dialogo.Reprovadas(), QStringLiteral("11500"));
    EXPECT_EQ(dialogo.Barra()->value(), 6000);  // 312000 de 1560000: um quinto
    GravarCaptura(dialogo, QStringLiteral("processando.png"));

    // Durante a execução: vira "Fechar" na hora e o diálogo fica até o trabalho acabar.
    QTest::mouseClick(dialogo.Botao(), Qt::LeftButton);
    EXPECT_EQ(dialogo.Botao()->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(dialogo.Botao()->isEnabled());
    EXPECT_TRUE(dialogo.isVisible());

    // The job ends with 313000 and 301000, which gives 12000 rejected; the bar goes to its end at
    // 30000 even though 313000 is far below the total.
    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_FALSE(m_fim.erro);
    EXPECT_TRUE(parada_vista);
    EXPECT_EQ(dialogo.Rotulo(), QStringLiteral("Operação Concluída ..."));
    EXPECT_EQ(dialogo.Geradas(), QStringLiteral("313000"));
    EXPECT_EQ(dialogo.Reprovadas(), QStringLiteral("12000"));
    EXPECT_EQ(dialogo.Barra()->value(), 30000);
    // m_executando drops back to 0 when the job ends, and m_parar stays at 1 from the click.
    EXPECT_EQ(dialogo.m_executando, 0);
    EXPECT_EQ(dialogo.m_parar, 1);
    // O fim fica à vista sem prender a janela do dono.
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.windowModality(), Qt::NonModal);
    EXPECT_TRUE(dialogo.Botao()->isEnabled());

    // The enabled "Fechar" now hides the dialog, and the completion count does not rise again.
    QTest::mouseClick(dialogo.Botao(), Qt::LeftButton);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(m_fim.vezes, 1);
}

// A run that ends at once leaves "Fechar" enabled, so one click hides the dialog. Running again on
// the same dialog must reset the bar, counter, label, button text and window modality before the
// job reports anything.
TEST_F(DialogoDeProgresso, GeracaoConcluidaFechaNoPrimeiroCliqueEUmaNovaRecomecaDoZero)
{
    CPontoDeEspera ponto;
    CCombinandoApostasDlg dialogo(&m_dono);
    ASSERT_TRUE(dialogo.Executar(
        [](IProgressoGeracao& progresso) {
            progresso.Iniciar("Gerando Cartoes ...", true, 1560000);
            progresso.Concluir(32, 32);
        },
        m_fim.Concluir()));
    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_EQ(dialogo.Botao()->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(dialogo.Geradas(), QStringLiteral("32"));
    EXPECT_TRUE(dialogo.isVisible());
    QTest::mouseClick(dialogo.Botao(), Qt::LeftButton);
    EXPECT_FALSE(dialogo.isVisible());

    // Starts as true so that a false reading shows the new run carries no stop request.
    bool parada_vista = true;
    ASSERT_TRUE(dialogo.Executar(
        [&](IProgressoGeracao& progresso) {
            ponto.Esperar(progresso);
            parada_vista = progresso.PararSolicitado();
        },
        m_fim.Concluir()));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialogo.Barra()->value(), 0);
    EXPECT_EQ(dialogo.Geradas(), QStringLiteral("0"));
    EXPECT_EQ(dialogo.Rotulo(), QString());
    EXPECT_EQ(dialogo.Botao()->text(), QStringLiteral("Parar"));
    // Liberar ends the wait here because nobody clicked "Parar".
    ponto.Liberar();
    QTRY_COMPARE(m_fim.vezes, 2);
    EXPECT_FALSE(parada_vista);
}

// Iniciar with false disables the button and Esc is ignored; once the job ends the button is
// enabled and Esc closes the dialog.
TEST_F(DialogoDeProgresso, EscComOBotaoDesabilitadoNaoFazNada)
{
    CPontoDeEspera ponto;
    CCombinandoApostasDlg dialogo(&m_dono);
    bool parada_vista = true;
    ASSERT_TRUE(dialogo.Executar(
        [&](IProgressoGeracao& progresso) {
            progresso.Iniciar("Gerando Cartoes ...", false, 0);
            ponto.Esperar(progresso);
            parada_vista = progresso.PararSolicitado();
            progresso.Concluir(0, 0);
        },
        m_fim.Concluir()));
    // Polled because the disabled state appears only after the job's Iniciar reaches the dialog.
    QTRY_VERIFY(!dialogo.Botao()->isEnabled());
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.isVisible());
    ponto.Liberar();
    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_FALSE(parada_vista);

    EXPECT_TRUE(dialogo.Botao()->isEnabled());
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
}

namespace {

// The dialog reads the time from m_agora, so elapsed and estimated times follow the values the
// test sets. Members are destroyed in reverse order, so m_dialogo goes before the clock value and
// both wait points that its jobs use.
class DialogoDeFiltragem : public DialogoDeProgresso {
protected:
    int64_t m_agora = 1000;
    CPontoDeEspera m_ponto;
    CPontoDeEspera m_segundo;
    CFiltrandoDlg m_dialogo{&m_dono, [this] { return m_agora; }};
};

}  // namespace

// Until the job calls Iniciar every field reads zero, and the percentage shows a plain "0" with no
// formatting.
TEST_F(DialogoDeFiltragem, AtualizarMostraTemposContadoresEPorcentagem)
{
    EXPECT_FALSE(m_dialogo.isVisible());
    EXPECT_EQ(m_dialogo.windowTitle(), QStringLiteral("Filtrando..."));
    ASSERT_TRUE(m_dialogo.Executar(
        [&](IProgressoFiltragem& progresso) {
            m_ponto.Esperar(progresso);
            progresso.Iniciar(100);
            progresso.Atualizar(30, 5);
            m_segundo.Esperar(progresso);
            progresso.Atualizar(40, 10);
        },
        m_fim.Concluir()));
    // Antes de a filtragem começar, tudo zerado.
    EXPECT_TRUE(m_dialogo.isVisible());
    EXPECT_EQ(m_dialogo.TempoDecorrido(), QStringLiteral("00:00:00 s"));
    EXPECT_EQ(m_dialogo.TempoEstimado(), QStringLiteral("00:00:00 s"));
    EXPECT_EQ(m_dialogo.Verificadas(), QStringLiteral("0"));
    EXPECT_EQ(m_dialogo.Aprovadas(), QStringLiteral("0"));
    EXPECT_EQ(m_dialogo.Reprovadas(), QStringLiteral("0"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("0"));
    EXPECT_EQ(m_dialogo.Botao()->text(), QStringLiteral("Parar"));
    EXPECT_EQ(m_dialogo.Barra()->maximum(), 30000);

    // The clock moves before each release, so the job's next report sees the new time. The start
    // was taken while it still read 1000, which gives 65 s here and 80 s later.
    m_agora = 1065;
    m_ponto.Liberar();
    QTRY_COMPARE(m_dialogo.Verificadas(), QStringLiteral("30"));
    EXPECT_EQ(m_dialogo.m_total, 100);
    EXPECT_EQ(m_dialogo.TempoDecorrido(), QStringLiteral("00:01:05 s"));
    EXPECT_EQ(m_dialogo.TempoEstimado(), QStringLiteral("00:00:00 s"));  // ainda 30 verificadas
    // Approved is verified minus rejected, 30 - 5 = 25, and the bar is 30 of 100 of 30000, which
    // is 9000.
    EXPECT_EQ(m_dialogo.Aprovadas(), QStringLiteral("25"));
    EXPECT_EQ(m_dialogo.Reprovadas(), QStringLiteral("5"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("30.00 %"));
    EXPECT_EQ(m_dialogo.Barra()->value(), 9000);
    GravarCaptura(m_dialogo, QStringLiteral("filtrando.png"));

    m_agora = 1080;
    m_segundo.Liberar();
    QTRY_COMPARE(m_dialogo.Verificadas(), QStringLiteral("40"));
    EXPECT_EQ(m_dialogo.TempoDecorrido(), QStringLiteral("00:01:20 s"));
    // With 40 checked, more than 30, the estimate shows: 80 s / 40 × 60 left = 120 s.
    EXPECT_EQ(m_dialogo.TempoEstimado(), QStringLiteral("00:02:00 s"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("40.00 %"));
    QTRY_COMPARE(m_fim.vezes, 1);
}

// A total of 0 with 10 verified keeps the bar at 0 and the percentage at 0.00 instead of dividing
// by zero.
TEST_F(DialogoDeFiltragem, TotalZeroNaoLevaABarraParaForaDaFaixa)
{
    ASSERT_TRUE(m_dialogo.Executar(
        [](IProgressoFiltragem& progresso) {
            progresso.Iniciar(0);
            progresso.Atualizar(10, 10);
        },
        m_fim.Concluir()));
    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_EQ(m_dialogo.Verificadas(), QStringLiteral("10"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("0.00 %"));
    EXPECT_EQ(m_dialogo.Barra()->value(), 0);
}

namespace {

// Mil cartões; com o critério 9 no mínimo 41, todos reprovados.
class FiltragemComODialogo : public DialogoDeFiltragem {
protected:
    void SetUp() override
    {
        DialogoDeFiltragem::SetUp();
        for (int i = 0; i < 1000; ++i) {
            CVolante volante;
            volante.m_qtde = 5;
            for (int jogo = 0; jogo < 5; ++jogo)
                volante.m_scores[jogo] = CCartaoCheio::Instancia().Celula(jogo, (i + jogo) % 25);
            m_volantes.Adicionar(volante);
        }
    }

    void ReprovarTodos()
    {
        m_configuracoes.GravarInteiro(kSecaoFiltros, std::string("m_bool_") + kFiltros[8].nome, 1);
        m_configuracoes.GravarInteiro(kSecaoFiltros, std::string("m_min_") + kFiltros[8].nome, 41);
    }

    CConfiguracoesEmMemoria m_configuracoes;
    CFiltro m_filtro{m_configuracoes};
    CListaDeVolantes m_volantes;
    // The bet count given to FiltrarVolantes, which lowers it along with the list, as the stop
    // test shows with 670 and 670.
    int32_t m_apostas = 1000;
};

// O progresso da filtragem que espera o teste quando tantos cartões foram verificados.
class CFiltragemQueEspera : public IProgressoFiltragem {
public:
    CFiltragemQueEspera(IProgressoFiltragem& publicado, int esperar_em, CPontoDeEspera& ponto)
        : m_publicado(publicado), m_esperar_em(esperar_em), m_ponto(ponto)
    {
    }
    void Iniciar(int total) override { m_publicado.Iniciar(total); }
    void Atualizar(int verificadas, int reprovadas) override
    {
        m_publicado.Atualizar(verificadas, reprovadas);
        if (verificadas == m_esperar_em)
            m_ponto.Esperar(m_publicado);
    }
    void BombearMensagens() override { m_publicado.BombearMensagens(); }
    bool PararSolicitado() const override { return m_publicado.PararSolicitado(); }
    void Concluir() override { m_publicado.Concluir(); }

private:
    IProgressoFiltragem& m_publicado;
    int m_esperar_em;
    CPontoDeEspera& m_ponto;
};

}  // namespace

// With no criterion on, all 1000 cards stay, and the end shows a full bar and "Fechar" while the
// dialog stays visible.
TEST_F(FiltragemComODialogo, SemFiltrosLigadosTodosPassamEOFimMostra100PorCento)
{
    ASSERT_TRUE(m_dialogo.Executar(
        [&](IProgressoFiltragem& progresso) {
            m_filtro.CarregarFiltros();
            m_filtro.FiltrarVolantes(m_volantes, m_apostas, progresso);
        },
        m_fim.Concluir()));
    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_EQ(m_volantes.Quantidade(), 1000);
    EXPECT_EQ(m_dialogo.Verificadas(), QStringLiteral("1000"));
    EXPECT_EQ(m_dialogo.Aprovadas(), QStringLiteral("1000"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("100.00 %"));
    EXPECT_EQ(m_dialogo.Barra()->value(), 30000);
    EXPECT_EQ(m_dialogo.Botao()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(m_dialogo.isVisible());
}

// "Parar" com 330 cartões verificados: só eles saem, os seguintes ficam como estavam; o
// botão vira "Fechar" na hora e fecha o diálogo depois do fim.
TEST_F(FiltragemComODialogo, PararDeixaOsCartoesSeguintesIntactosEOSegundoCliqueFecha)
{
    // The job pauses at 330 and no Liberar follows, so the click on "Parar" ends the pause. Only
    // the 330 checked cards are rejected and removed, leaving 1000 - 330 = 670, and 330 of 1000 is
    // 33.00 %.
    ReprovarTodos();
    ASSERT_TRUE(m_dialogo.Executar(
        [&](IProgressoFiltragem& publicado) {
            CFiltragemQueEspera progresso(publicado, 330, m_ponto);
            m_filtro.CarregarFiltros();
            m_filtro.FiltrarVolantes(m_volantes, m_apostas, progresso);
        },
        m_fim.Concluir()));
    QTRY_COMPARE(m_dialogo.Verificadas(), QStringLiteral("330"));
    QTest::mouseClick(m_dialogo.Botao(), Qt::LeftButton);
    EXPECT_EQ(m_dialogo.Botao()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(m_dialogo.isVisible());

    QTRY_COMPARE(m_fim.vezes, 1);
    EXPECT_EQ(m_volantes.Quantidade(), 670);
    EXPECT_EQ(m_apostas, 670);
    EXPECT_EQ(m_dialogo.Verificadas(), QStringLiteral("330"));
    EXPECT_EQ(m_dialogo.Reprovadas(), QStringLiteral("330"));
    EXPECT_EQ(m_dialogo.Porcentagem(), QStringLiteral("33.00 %"));
    EXPECT_TRUE(m_dialogo.isVisible());
    QTest::mouseClick(m_dialogo.Botao(), Qt::LeftButton);
    EXPECT_FALSE(m_dialogo.isVisible());
}

// Destruído no meio (o dono fechou), o diálogo para o trabalho e espera por ele, sem
// concluir: nada do trabalho sobrevive a quem o pediu.
TEST_F(FiltragemComODialogo, DestruidoNoMeioParaEEsperaOTrabalhoSemConcluir)
{
    // The dialog lives in an inner scope so its destructor runs at the closing brace while the job
    // is paused at 330. That destruction must end the pause and wait for FiltrarVolantes to
    // return, so acabou is already true and 670 cards remain, while the completion callback never
    // runs and no execution stays registered.
    ReprovarTodos();
    // Declared outside the scope so the pause point outlives the dialog that waits on it.
    CPontoDeEspera ponto;
    bool acabou = false;
    {
        CFiltrandoDlg dialogo(&m_dono);
        ASSERT_TRUE(dialogo.Executar(
            [&](IProgressoFiltragem& publicado) {
                CFiltragemQueEspera progresso(publicado, 330, ponto);
                m_filtro.CarregarFiltros();
                m_filtro.FiltrarVolantes(m_volantes, m_apostas, progresso);
                acabou = true;
            },
            m_fim.Concluir()));
        QTRY_COMPARE(dialogo.Verificadas(), QStringLiteral("330"));
    }
    EXPECT_TRUE(acabou);
    EXPECT_EQ(m_volantes.Quantidade(), 670);
    EXPECT_EQ(m_fim.vezes, 0);
    EXPECT_FALSE(CExecucoesEmCurso::Instancia().Alguma());
}
