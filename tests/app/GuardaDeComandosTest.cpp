// A guarda de todos os comandos: um erro que escapa de um tratador ligado fora de
// qualquer proteção aparece como a falha do comando e o programa continua usável.
#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"
#include "app/conferencia/ConferenciaForm.h"
#include "app/conferencia/GradeDaAnalise.h"
#include "app/shell/Sessao.h"
#include "document/VarentaDoc.h"
#include "results/CaminhoDeDados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// One way a command handler can fail: what it throws and the text the error box must show.
struct SLancamento {
    const char* nome;
    std::function<void()> lancar;
    QString mensagem;
};

// A runtime_error with empty text and a thrown int both fall back to "Command failed."; bad_alloc
// gets its own message.
const SLancamento kLancamentos[] = {
    {"erro com texto", [] { throw std::runtime_error("Falha do teste no botão."); }, "Falha do teste no botão."},
    {"erro sem texto", [] { throw std::runtime_error(""); }, "Command failed."},
    {"falta de memória", [] { throw std::bad_alloc(); }, "Memória insuficiente."},
    {"algo que não é exceção", [] { throw 42; }, "Command failed."},
};

// Item texts in order, so the analysis can be compared before and after each failure.
QStringList Linhas(const QListWidget* lista)
{
    QStringList linhas;
    for (int i = 0; i < lista->count(); ++i)
        linhas.append(lista->item(i)->text());
    return linhas;
}

// True when any cell has non-empty text; empty cells are skipped.
bool TemTexto(const QTableWidget& grade)
{
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        for (int coluna = 0; coluna < grade.columnCount(); ++coluna)
            if (grade.item(linha, coluna) != nullptr && !grade.item(linha, coluna)->text().isEmpty())
                return true;
    return false;
}

class GuardaDeComandos : public testing::Test {
protected:
    // Writes a results file with contest 7, adds one card and opens the Conferência screen, so
    // conferir has data to check.
    void SetUp() override
    {
        ASSERT_TRUE(m_programa.Iniciar());
        GravarResultados(CaminhoDeDados(m_programa.m_pastas, kArquivoDeResultados), {{7, "1x0 2x2 +x1 0x0 3x+"}});
        AdicionarCartao(m_programa.Documento()->Doc().m_volantes, "1x0 2x2 0x0 0x0 0x0");
        m_programa.Comando(Comando::kConferencia);
        m_tela = m_programa.TelaDeConferencia();
        ASSERT_NE(m_tela, nullptr);
    }

    CProgramaEmTeste m_programa;
    CConferenciaForm* m_tela = nullptr;
};

TEST_F(GuardaDeComandos, ErroNumBotaoDaTelaViraFalhaDoComandoEATelaSegue)
{
    // A first click with no failing handler gives the lines the screen must show again after each
    // failure.
    Clicar(m_tela->m_botao_conferir);
    const QStringList conferido = Linhas(m_tela->m_analise);
    ASSERT_FALSE(conferido.isEmpty());

    for (const SLancamento& caso : kLancamentos) {
        CRespostasModais respostas;
        // Exactly one message box is expected and answered; the error box is that message.
        respostas.AceitarMensagem();
        // Connected after the screen's own handler, and Qt calls slots in connection order, so the
        // throw comes after the normal conference. It is disconnected right after the click so
        // later clicks in the loop do not throw.
        const auto ligacao = QObject::connect(m_tela->m_botao_conferir, &QPushButton::clicked, caso.lancar);
        Clicar(m_tela->m_botao_conferir);
        QObject::disconnect(ligacao);
        // No pending response means the expected box did appear; exactly one box means only the
        // failure message was shown.
        EXPECT_FALSE(respostas.Pendente()) << caso.nome;
        ASSERT_EQ(respostas.Mensagens().size(), 1) << caso.nome;
        EXPECT_EQ(respostas.Mensagens()[0].texto, caso.mensagem) << caso.nome;
        EXPECT_EQ(respostas.Mensagens()[0].icone, QMessageBox::Critical) << caso.nome;

        // O botão não ficou preso e os comandos da tela continuam atendendo.
        EXPECT_FALSE(m_tela->m_botao_conferir->isDown()) << caso.nome;
        // Clearing and checking again must give the baseline lines, showing the screen state
        // survived the error.
        Clicar(m_tela->m_botao_limpar);
        EXPECT_EQ(m_tela->m_analise->count(), 0) << caso.nome;
        Clicar(m_tela->m_botao_conferir);
        EXPECT_EQ(Linhas(m_tela->m_analise), conferido) << caso.nome;
    }
}

TEST_F(GuardaDeComandos, ErroNoAnalisarDeDentroDoDialogoModalNaoDerrubaODialogo)
{
    for (const SLancamento& caso : kLancamentos) {
        CRespostasModais respostas;
        bool analisou_depois = false;
        // Everything in this response runs while the advanced dialog is open modally.
        respostas.Responder([&](QWidget* modal) {
            auto* dialogo = qobject_cast<CConferenciaAvancadaVarentaDlg*>(modal);
            ASSERT_NE(dialogo, nullptr) << modal->windowTitle().toStdString();
            respostas.AceitarMensagem();
            const auto ligacao = QObject::connect(dialogo->m_botao_analisar, &QPushButton::clicked, caso.lancar);
            Clicar(dialogo->m_botao_analisar);
            QObject::disconnect(ligacao);
            // Waits for background runs that analisar may have started before looking at the
            // dialog.
            EsperarAsExecucoes();
            EXPECT_TRUE(dialogo->isVisible()) << caso.nome;
            // Clearing the grid first makes the second analysis the only source of any text found
            // after it.
            dialogo->m_grade->clearContents();
            Clicar(dialogo->m_botao_analisar);
            EsperarAsExecucoes();
            analisou_depois = TemTexto(*dialogo->m_grade);
            // OK closes the dialog, which lets the click on m_botao_avancado return.
            Clicar(dialogo->m_botao_ok);
        });
        Clicar(m_tela->m_botao_avancado);
        // Checked after the modal returned: the dialog was answered, one critical message came
        // from the failure, and the second analysis filled the grid.
        EXPECT_FALSE(respostas.Pendente()) << caso.nome;
        ASSERT_EQ(respostas.Mensagens().size(), 1) << caso.nome;
        EXPECT_EQ(respostas.Mensagens()[0].texto, caso.mensagem) << caso.nome;
        EXPECT_EQ(respostas.Mensagens()[0].icone, QMessageBox::Critical) << caso.nome;
        EXPECT_TRUE(analisou_depois) << caso.nome;
    }
}

} // namespace
