// Os comandos que regravam o arquivo de resultados (inserir, remover, importar CSV e
// atualizar pela internet) e as telas abertas que listam concursos: a de conferência e a
// análise mostram a lista nova logo depois, sem fechar e abrir de novo.
#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"
#include "app/conferencia/ConferenciaForm.h"
#include "app/internet/AtualizandoDlg.h"
#include "app/resultados/EscolhaConcursoDlg.h"
#include "app/resultados/GradeDoResultado.h"
#include "app/resultados/ResultadoVarentaDlg.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "results/CaminhoDeDados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"
#include "tests/app/SentinelaDeModais.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/ServicosEmTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

const std::string kZeros = "0x0 0x0 0x0 0x0 0x0";
const std::string kNove = "1x0 2x2 +x1 0x0 3x+";
const std::array<int, 10> kColunasDoNove = {1, 0, 2, 2, 4, 1, 0, 0, 3, 4};

// Copies the combo texts in display order, so a whole selector can be compared in one EXPECT_EQ;
// an empty combo gives an empty list.
QStringList Itens(const QComboBox* seletor)
{
    QStringList itens;
    for (int i = 0; i < seletor->count(); ++i)
        itens.append(seletor->itemText(i));
    return itens;
}

// Clicks the first button whose text is exactly "OK" and stops. If there is none, it records a
// non-fatal failure and leaves the dialog open, so the failure shows up in later checks too.
void Confirmar(QDialog& dialogo)
{
    for (QPushButton* botao : dialogo.findChildren<QPushButton*>())
        if (botao->text() == QStringLiteral("OK")) {
            Clicar(botao);
            return;
        }
    ADD_FAILURE() << "sem OK em " << dialogo.windowTitle().toStdString();
}

// A tela de conferência pelo menu, com o concurso 7 escolhido pelo teclado.
CConferenciaForm* TelaNoConcurso7(CProgramaEmTeste& programa)
{
    // End moves the selector to its last item; with the file holding only 5 and 7, that is
    // "00007". A null return means the menu opened no screen, and the caller asserts on it.
    programa.Comando(Comando::kConferencia);
    CConferenciaForm* tela = nullptr;
    tela = programa.TelaDeConferencia();
    if (tela == nullptr)
        return nullptr;
    tela->m_concurso->setFocus();
    QTest::keyClick(tela->m_concurso, Qt::Key_End);
    EXPECT_EQ(tela->m_concurso->currentText(), "00007");
    return tela;
}

// The expected contest list in ascending order, as both open screens should show it after the
// change. It leaves out the "Nenhum" item that the conference selector adds at the top.
struct SMudanca {
    const char* nome;
    // Regrava o arquivo pelo menu, respondendo aos diálogos do comando.
    std::function<void(CRespostasModais&, CProgramaEmTeste&)> fazer;
    QStringList concursos;
};

TEST(ConcursosNovosNasTelas, ConferenciaEAnaliseAbertasMostramOsConcursosNovosNaHora)
{
    CPastaTemporaria pasta;
    const SMudanca mudancas[] = {
        {"inserir",
         [](CRespostasModais& respostas, CProgramaEmTeste& programa) {
             // The responder is queued before the command because the dialog is modal: Comando
             // only returns after the dialog closes.
             respostas.Responder([](QWidget* modal) {
                 auto* dialogo = qobject_cast<CResultadoVarentaDlg*>(modal);
                 ASSERT_NE(dialogo, nullptr) << modal->windowTitle().toStdString();
                 // Typed without padding; the selectors list it padded as "00009".
                 dialogo->m_edit_concurso->setText(QStringLiteral("9"));
                 for (int linha = 0; linha < 10; ++linha)
                     Clicar(dialogo->m_grade->Botao(linha, kColunasDoNove[size_t(linha)]));
                 Confirmar(*dialogo);
             });
             programa.Comando(Comando::kInserirResultado);
         },
         {"00005", "00007", "00009"}},
        {"remover",
         [](CRespostasModais& respostas, CProgramaEmTeste& programa) {
             respostas.Responder([](QWidget* modal) {
                 auto* dialogo = qobject_cast<CEscolhaConcursoDlg*>(modal);
                 ASSERT_NE(dialogo, nullptr) << modal->windowTitle().toStdString();
                 // Index 0 is 00005, the first contest in the list; the expected result leaves
                 // only 00007.
                 dialogo->m_combo->setCurrentIndex(0);
                 Confirmar(*dialogo);
             });
             programa.Comando(Comando::kRemoverResultado);
         },
         {"00007"}},
        {"importar CSV",
         [&pasta](CRespostasModais& respostas, CProgramaEmTeste& programa) {
             const fs::path csv = pasta / "novos.csv";
             // A semicolon-separated header plus one row for contest 9, with zero winners and
             // payouts.
             GravarBytes(csv, "concurso;data;placares;ganhadores 3;ganhadores 4;ganhadores 5;rateio 3;rateio 4;"
                              "rateio 5;acumulado\n9;15/03/2004;" + kNove + ";0;0;0;0;0;0;0\n");
             respostas.Responder([csv](QWidget* modal) { EscolherArquivo(modal, csv); });
             programa.Comando(Comando::kImportarResultadosCsv);
         },
         {"00005", "00007", "00009"}},
        {"atualizar pela internet",
         [&pasta](CRespostasModais& respostas, CProgramaEmTeste& programa) {
             const fs::path servido = pasta / "servido.dat";
             // The served file repeats 5 and 7 and adds 8 and 9, so the update brings in two new
             // contests.
             GravarResultados(servido, {{5, kZeros}, {7, kZeros}, {8, kZeros}, {9, kNove}});
             CServicoEmTeste servico(servido);
             // An empty address means the local service did not start; Falha gives the reason.
             ASSERT_FALSE(servico.Servidor().empty()) << servico.Falha();
             programa.m_configuracoes.GravarTexto("dados", "servidor", servico.Servidor());
             // O progresso é esperado: dura o que a rede durar.
             QTimer espiao;
             // Every 5 ms, checks whether the active modal is the progress dialog and passes it to
             // ReivindicarModal. This timer covers the wait while the download runs, however long
             // it takes.
             QObject::connect(&espiao, &QTimer::timeout, [] {
                 if (auto* progresso = qobject_cast<CAtualizandoDlg*>(QApplication::activeModalWidget()))
                     ReivindicarModal(progresso);
             });
             espiao.start(5);
             // O progresso passa sozinho; no fim, o resumo do que veio se fecha com OK.
             std::function<void(QWidget*)> atender;
             // When handed the progress dialog, it queues itself again so the next modal gets the
             // same handler. Any other modal must be the summary QMessageBox, which it accepts. It
             // captures atender by reference, which holds because the local outlives Comando.
             atender = [&respostas, &atender](QWidget* modal) {
                 if (qobject_cast<CAtualizandoDlg*>(modal) != nullptr) {
                     respostas.Responder(atender);
                     return;
                 }
                 auto* caixa = qobject_cast<QMessageBox*>(modal);
                 ASSERT_NE(caixa, nullptr) << modal->windowTitle().toStdString();
                 caixa->accept();
             };
             respostas.Responder(atender);
             programa.Comando(Comando::kAtualizarPelaInternet);
         },
         {"00005", "00007", "00008", "00009"}},
    };
    // Each change runs on a fresh program and a freshly written file with 5 and 7, so changes
    // never pile up.
    for (const SMudanca& mudanca : mudancas) {
        SCOPED_TRACE(mudanca.nome);
        const auto programa = std::make_unique<CProgramaEmTeste>();
        ASSERT_TRUE(programa->Iniciar());
        // Written after Iniciar and before either screen opens, so both screens load 5 and 7.
        GravarResultados(CaminhoDeDados(programa->m_pastas, kArquivoDeResultados), {{5, kZeros}, {7, kZeros}});
        CRespostasModais respostas;
        CConferenciaForm* tela = TelaNoConcurso7(*programa);
        ASSERT_NE(tela, nullptr);
        // Shown without exec and parented to the main window, so it stays open while the command
        // runs; it is closed at the end of each iteration.
        CConferenciaAvancadaVarentaDlg analise(programa->m_app.Servicos(), &programa->Janela());
        analise.PrepararGrade();
        analise.show();
        ASSERT_EQ(Itens(analise.m_final), (QStringList{"00005", "00007"}));

        mudanca.fazer(respostas, *programa);
        // Pendente is false only when every queued responder was used, that is, each expected
        // dialog appeared.
        EXPECT_FALSE(respostas.Pendente());

        QStringList com_nenhum = mudanca.concursos;
        com_nenhum.prepend(QStringLiteral("Nenhum"));
        EXPECT_EQ(Itens(tela->m_concurso), com_nenhum);
        // O concurso escolhido continua escolhido; o último novo já se escolhe e confere.
        EXPECT_EQ(tela->m_concurso->currentText(), "00007");
        EXPECT_EQ(Itens(analise.m_inicial), mudanca.concursos);
        EXPECT_EQ(Itens(analise.m_final), mudanca.concursos);
        // After the change, the final selector moves to the last contest of the new list.
        EXPECT_EQ(analise.m_final->currentText(), mudanca.concursos.constLast());
        // Only when 9 was added: End selects 00009 in the conference screen, and its grid must
        // show the new result.
        if (mudanca.concursos.constLast() == "00009") {
            QTest::keyClick(tela->m_concurso, Qt::Key_End);
            EXPECT_EQ(tela->m_grade->Colunas(), kColunasDoNove);
        }
        analise.close();
    }
}

} // namespace
