// A janela principal, os modelos de documento e os comandos do programa, dirigidos pelos
// menus e diálogos de verdade.

#include "app/apostas/ConcursoDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "results/ArquivoDeResultados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// Fixture for the whole file: each test starts its own program in a CProgramaEmTeste, and
// CRespostasModais answers the modal dialogs and message boxes that test expects, in the order it
// expects them.
class JanelaPrincipalTest : public testing::Test {
protected:
    // Um arquivo de apostas gravado pelo próprio programa, com o quadro dado.
    std::filesystem::path ArquivoComChave(const std::string& nome, const std::string& chave)
    {
        // A fresh document set up by OnNewDocument, so every field except the first key has the
        // values a new document gets.
        CVarentaDoc documento;
        documento.OnNewDocument();
        // Only key index 0 changes; it is the one the tests later read back from the field named
        // "chave1".
        documento.m_chave_do_jogo[0] = chave;
        // The file goes into the program's own folder, so the tests that use it find it by full
        // path.
        const auto caminho = m_programa.m_pasta / nome;
        // Writing with the program's own writer gives a file the open path must accept, unlike the
        // raw bytes that other tests write.
        GravarArquivoDeApostas(documento, caminho);
        return caminho;
    }

    // Menu bar titles in display order, with their ampersand mnemonics, so tests can compare the
    // whole bar at once.
    QStringList TitulosDosMenus() const
    {
        QStringList titulos;
        for (QAction* acao : m_programa.Janela().menuBar()->actions())
            titulos.append(acao->text());
        return titulos;
    }

    // As telas à vista: as molduras escondidas continuam na área, prontas para voltar.
    int QtdeDeTelas() const
    {
        // Screens that were closed may still be in the MDI area as hidden frames, so only visible
        // ones are counted.
        int telas = 0;
        for (const QMdiSubWindow* janela : m_programa.Janela().AreaMdi()->subWindowList())
            telas += janela->isHidden() ? 0 : 1;
        return telas;
    }

    // Each test gets a new program, so title numbering always starts again at Quinaro1.
    CProgramaEmTeste m_programa;
    // Answers are queued before the command that raises the modal; Pendente tells whether any
    // queued answer was never used.
    CRespostasModais m_respostas;
};

// Startup with no arguments: one untitled document, shown on the bets screen, with the bets menu
// set and the bets screen command checked.
TEST_F(JanelaPrincipalTest, ComecaComUmDocumentoNovoNaTelaDeApostas)
{
    ASSERT_TRUE(m_programa.Iniciar());
    ASSERT_NE(m_programa.Documento(), nullptr);
    // New untitled documents are numbered from 1, and the window title is the program name, a
    // dash, then the document title.
    EXPECT_EQ(m_programa.Documento()->Titulo(), "Quinaro1");
    EXPECT_EQ(m_programa.Janela().windowTitle(), "Quinaro - Quinaro1");
    EXPECT_NE(m_programa.TelaDeApostas(), nullptr);
    EXPECT_EQ(QtdeDeTelas(), 1);
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kApostas);
    // With a document open, the menu bar has eight menus; test
    // AbrirFalhandoNaoDeixaDocumentoAberto shows it drops to three without one.
    EXPECT_EQ(TitulosDosMenus(), QStringList({"&Arquivo", "&Visualizar", "&Menu", "&Filtros", "&Estatisticas",
                                              "&Bolão", "&Janela", "A&juda"}));
    // The screen commands act as a pair of checkable items; only the screen in front is checked.
    EXPECT_TRUE(m_programa.Acao(Comando::kTelaDeApostas)->isChecked());
    EXPECT_FALSE(m_programa.Acao(Comando::kConferencia)->isChecked());
    // Comandos de trabalhos futuros ficam nos menus, desabilitados.
    for (int id : {Comando::kNovo, Comando::kAbrir, Comando::kSalvar, Comando::kComprovantes, Comando::kFiltrar,
                   Comando::kResultadosVarenta, Comando::kAtualizarPelaInternet, Comando::kConfigurarInternet,
                   Comando::kSobre, Comando::kAjuda, Comando::kImprimir, Comando::kVisualizarImpressao,
                   Comando::kConfigurarImpressora, Comando::kConfigurarImpressaoDoCartao})
        EXPECT_TRUE(m_programa.Acao(id)->isEnabled()) << id;
    // Ctrl+N and Ctrl+S are bound to New and Save; other tests press these keys on the main window
    // instead of calling the commands.
    EXPECT_EQ(m_programa.Acao(Comando::kNovo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(m_programa.Acao(Comando::kSalvar)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

// New replaces the open document rather than adding one, and each new document takes the next
// number: Quinaro1, then Quinaro2 by key, then Quinaro3 by command.
TEST_F(JanelaPrincipalTest, NovoSubstituiODocumentoEContaOsTitulos)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // A QPointer goes null if the widget is deleted, so the later comparison also shows the bets
    // screen survived the New.
    const QPointer<CScoreForm> primeira = m_programa.TelaDeApostas();
    // The shortcut runs through the real key event; processEvents lets the command finish before
    // the state is checked.
    QTest::keyClick(&m_programa.Janela(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(m_programa.Documento(), nullptr);
    EXPECT_EQ(m_programa.Documento()->Titulo(), "Quinaro2");
    // Uma tela só, feita uma vez: a mesma mostra o documento novo.
    EXPECT_EQ(m_programa.TelaDeApostas(), primeira.data());
    EXPECT_EQ(QtdeDeTelas(), 1);
    // Calling the command directly must give the same result as the shortcut, moving the title on
    // to Quinaro3.
    m_programa.Comando(Comando::kNovo);
    EXPECT_EQ(m_programa.Documento()->Titulo(), "Quinaro3");
}

// A file named on the command line is opened at startup and its key reaches both the document and
// the on-screen field.
TEST_F(JanelaPrincipalTest, LinhaDeComandoAbreOArquivo)
{
    const auto arquivo = ArquivoComChave("linha.vrt", "B");
    // Iniciar takes the command-line arguments as a list of strings.
    ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(arquivo.string())}));
    ASSERT_NE(m_programa.Documento(), nullptr);
    EXPECT_EQ(m_programa.Documento()->Titulo(), "linha.vrt");
    // Key "B" was written at index 0 by ArquivoComChave and shows up in field "chave1".
    EXPECT_EQ(m_programa.Documento()->Doc().m_chave_do_jogo[0], "B");
    EXPECT_EQ(m_programa.TelaDeApostas()->findChild<QLineEdit*>("chave1")->text(), "B");
    EXPECT_EQ(m_programa.m_app.Recentes().Lista(), QStringList({QString::fromStdString(arquivo.string())}));
    // The recent list is also stored in the settings, under section "Recent File List", with the
    // newest entry as "File1".
    EXPECT_EQ(m_programa.m_configuracoes.LerTexto("Recent File List", "File1", ""), arquivo.string());
}

// An unreadable file given at startup shows one warning and makes Iniciar return false, leaving no
// document.
TEST_F(JanelaPrincipalTest, ArquivoRuimNaLinhaDeComandoMostraAMensagemEEncerra)
{
    const auto danificado = m_programa.m_pasta / "danificado.vrt";
    // Forty identical bytes that the program does not accept as a bets file.
    GravarBytes(danificado, std::string(40, '\x01'));
    // The warning box is modal, so its answer has to be queued before Iniciar runs.
    m_respostas.AceitarMensagem();
    EXPECT_FALSE(m_programa.Iniciar({QString::fromStdString(danificado.string())}));
    EXPECT_EQ(m_programa.Documento(), nullptr);
    ASSERT_EQ(m_respostas.Mensagens().size(), 1);
    EXPECT_EQ(m_respostas.Mensagens()[0].texto, "Unexpected file format.");
    EXPECT_EQ(m_respostas.Mensagens()[0].icone, QMessageBox::Warning);
}

// A failed open closes the current document first, so the program ends up with no document at all.
TEST_F(JanelaPrincipalTest, AbrirFalhandoNaoDeixaDocumentoAberto)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_respostas.AceitarMensagem();
    // AbrirArquivo reports failure by returning false, in addition to the message box.
    EXPECT_FALSE(m_programa.m_app.AbrirArquivo(QString::fromStdString((m_programa.m_pasta / "nao_existe.vrt").string())));
    EXPECT_EQ(m_respostas.Textos(), QStringList({"Failed to open document."}));
    EXPECT_EQ(m_programa.Documento(), nullptr);
    // Documento is already null right after the call, but the screen is only checked once pending
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(QtdeDeTelas(), 0);
    // Sem documento: o menu sem tela, e os comandos das telas indisponíveis.
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kNenhuma);
    // With no document, only the Arquivo, Visualizar and Ajuda menus stay; New and Help stay
    // enabled while Save and the screen commands do not.
    EXPECT_EQ(TitulosDosMenus(), QStringList({"&Arquivo", "&Visualizar", "A&juda"}));
    EXPECT_EQ(m_programa.Janela().windowTitle(), "Quinaro");
    EXPECT_FALSE(m_programa.Acao(Comando::kTelaDeApostas)->isEnabled());
    EXPECT_FALSE(m_programa.Acao(Comando::kSalvar)->isEnabled());
    EXPECT_TRUE(m_programa.Acao(Comando::kNovo)->isEnabled());
    EXPECT_TRUE(m_programa.Acao(Comando::kAjuda)->isEnabled());
}

TEST_F(JanelaPrincipalTest, AbrirUmSegundoArquivoSubstituiOPrimeiroPeloDialogo)
{
    const auto primeiro = ArquivoComChave("primeiro.vrt", "A");
    const auto segundo = ArquivoComChave("segundo.vrt", "C");
    ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(primeiro.string())}));
    // Ctrl+O brings up a file dialog; the answer checks that only .vrt files are offered and picks
    // the second file.
    m_respostas.Responder([&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->nameFilters(), QStringList({"Arquivos Quinaro (*.vrt)"}));
        EscolherArquivo(dialogo, segundo);
    });
    // Opening with Ctrl+O replaces the first document, leaving one screen and one document.
    QTest::keyClick(&m_programa.Janela(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    // A leftover answer would mean the file dialog never appeared.
    EXPECT_FALSE(m_respostas.Pendente());
    ASSERT_NE(m_programa.Documento(), nullptr);
    EXPECT_EQ(m_programa.Documento()->Titulo(), "segundo.vrt");
    EXPECT_EQ(QtdeDeTelas(), 1);
    // The most recently opened file goes to the top: [segundo, primeiro].
    EXPECT_EQ(m_programa.m_app.Recentes().Lista(),
              QStringList({QString::fromStdString(segundo.string()), QString::fromStdString(primeiro.string())}));
    // A lista de recentes reabre o primeiro.
    QAction* recente = m_programa.Acao(Comando::kArquivoRecente1 + 1);
    // kArquivoRecente1 + 1 is the second recent entry, which here is primeiro.vrt, so running it
    // reopens the first file.
    EXPECT_TRUE(recente->isVisible());
    m_programa.Comando(Comando::kArquivoRecente1 + 1);
    EXPECT_EQ(m_programa.Documento()->Titulo(), "primeiro.vrt");
}

TEST_F(JanelaPrincipalTest, FecharATelaUnicaFechaODocumento)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // Closing the only screen's frame directly, without the menu, also closes the document.
    m_programa.Moldura(ETela::kApostas)->close();
    QApplication::processEvents();
    EXPECT_EQ(m_programa.Documento(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(QtdeDeTelas(), 0);
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kNenhuma);
    EXPECT_FALSE(m_programa.Acao(Comando::kTelaDeApostas)->isChecked());
    EXPECT_FALSE(m_programa.Acao(Comando::kConferencia)->isChecked());
}

// The Fechar command closes the document at once; the menu state is already cleared when Comando
// returns, with no need to process events.
TEST_F(JanelaPrincipalTest, FecharPeloMenuFechaODocumento)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_programa.Comando(Comando::kFechar);
    EXPECT_EQ(m_programa.Documento(), nullptr);
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kNenhuma);
}

// While the screen is maximized the main title shows only the program name; restoring it puts the
// document title back.
TEST_F(JanelaPrincipalTest, TituloSemODocumentoComATelaMaximizada)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_programa.Moldura(ETela::kApostas)->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(m_programa.Janela().windowTitle(), "Quinaro");
    m_programa.Moldura(ETela::kApostas)->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(m_programa.Janela().windowTitle(), "Quinaro - Quinaro1");
}

// Save on an untitled document asks for a name, writes the file, retitles the document and adds it
// to the recent list.
TEST_F(JanelaPrincipalTest, SalvarComoPeloDialogoEReabrir)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // Key index 2 is changed so the reopened file can show the value went through the save.
    m_programa.Documento()->Doc().m_chave_do_jogo[2] = "Z";
    const auto destino = m_programa.m_pasta / "salvo.vrt";
    m_respostas.Responder([&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->defaultSuffix(), "vrt");
        EscolherArquivo(dialogo, m_programa.m_pasta / "salvo");
    });
    // Ctrl+S with no path yet goes through the Save As dialog.
    QTest::keyClick(&m_programa.Janela(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(destino));
    EXPECT_EQ(m_programa.Documento()->Titulo(), "salvo.vrt");
    EXPECT_EQ(m_programa.Janela().windowTitle(), "Quinaro - salvo.vrt");
    // The saved path becomes the first recent entry.
    EXPECT_EQ(m_programa.m_app.Recentes().Lista().value(0), QString::fromStdString(destino.string()));
    // Com caminho, Salvar não pergunta.
    m_programa.Comando(Comando::kSalvar);
    // Once the document has a path, Save writes straight to it, so no queued answer is left over.
    EXPECT_FALSE(m_respostas.Pendente());

    // A new document replaces the saved one, so the key read after reopening comes from the file
    // and not from memory.
    m_programa.Comando(Comando::kNovo);
    ASSERT_TRUE(m_programa.m_app.AbrirArquivo(QString::fromStdString(destino.string())));
    EXPECT_EQ(m_programa.Documento()->Doc().m_chave_do_jogo[2], "Z");
}

// A failed Save As shows the path and the reason, and leaves the title, the empty path and the
// empty recent list as they were.
TEST_F(JanelaPrincipalTest, FalhaAoSalvarDizPorQueEDeixaODocumentoComoEstava)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // Uma pasta no lugar do arquivo: nenhuma gravação passa, nem como root.
    const auto pasta = m_programa.m_pasta / "pasta.vrt";
    // A directory with the target's name makes writing fail whether or not the process has write
    // rights.
    std::filesystem::create_directories(pasta);
    m_respostas.Responder([&](QWidget* modal) {
        EscolherArquivo(modal, pasta, false);
    });
    m_respostas.AceitarMensagem();
    // Save As is called directly; its file dialog uses the queued answer, and the error box uses
    // AceitarMensagem.
    m_programa.Comando(Comando::kSalvarComo);
    EXPECT_FALSE(m_respostas.Pendente());
    EXPECT_EQ(m_respostas.Textos(),
              QStringList({QString::fromStdString("Erro ao Salvar Arquivo: " + pasta.string() + ": não foi possível gravar")}));
    EXPECT_EQ(m_programa.Documento()->Titulo(), "Quinaro1");
    EXPECT_TRUE(m_programa.Documento()->Caminho().isEmpty());
    EXPECT_TRUE(m_programa.m_app.Recentes().Lista().isEmpty());
}

// Help opens help/index.htm under the installation folder, or under the folder in setting
// "dados"/"path" when that setting is present.
TEST_F(JanelaPrincipalTest, AjudaUsaACaminhoDosDadosOuAInstalacao)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_programa.Comando(Comando::kAjuda);
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 1u);
    EXPECT_EQ(m_programa.m_navegador.m_abertos[0], m_programa.Instalacao() / "help" / "index.htm");

    // With the setting written, the same command now resolves help under /opt/quinaro.
    m_programa.m_configuracoes.GravarTexto("dados", "path", "/opt/quinaro");
    m_programa.Comando(Comando::kAjuda);
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 2u);
    EXPECT_EQ(m_programa.m_navegador.m_abertos[1], std::filesystem::path("/opt/quinaro/help/index.htm"));
}

// With no results file, the results listing warns and opens nothing in the browser.
TEST_F(JanelaPrincipalTest, ListagemDeResultadosSemArquivoAvisaENaoAbreNada)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_respostas.AceitarMensagem();
    m_programa.Comando(Comando::kResultadosVarenta);
    ASSERT_EQ(m_respostas.Mensagens().size(), 1);
    EXPECT_EQ(m_respostas.Mensagens()[0].texto, "Erro ao Abrir Arquivo");
    EXPECT_EQ(m_respostas.Mensagens()[0].icone, QMessageBox::Warning);
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
}

// O relatório que não se grava diz "Salvar", com o caminho e o motivo, não "Abrir".
TEST_F(JanelaPrincipalTest, RelatorioQueNaoSeGravaAvisaErroAoSalvar)
{
    ASSERT_TRUE(m_programa.Iniciar());
    const auto dados = m_programa.Documentos() / "Quinaro Professional";
    std::filesystem::create_directories(dados / "resultados");
    // An empty results file lets the command get past the open step, so the failure comes later,
    // when the report is written.
    ASSERT_TRUE(GravarArquivoDeResultados(dados / "resultados" / "Varenta.dat", {}));
    const auto relatorio = dados / "relatorios" / "Varenta.htm";
    // Making Varenta.htm a directory with a child inside means the report path can never be
    // written as a file.
    std::filesystem::create_directories(relatorio / "ocupado");
    m_respostas.AceitarMensagem();
    m_programa.Comando(Comando::kResultadosVarenta);
    ASSERT_EQ(m_respostas.Mensagens().size(), 1);
    EXPECT_EQ(m_respostas.Mensagens()[0].texto,
              QString::fromStdString("Erro ao Salvar Arquivo: " + relatorio.string() + ": não foi possível gravar"));
    EXPECT_EQ(m_respostas.Mensagens()[0].icone, QMessageBox::Warning);
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
}

TEST_F(JanelaPrincipalTest, GraficosSemArquivoAvisamEArquivoDanificadoEncerraComErro)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // Every chart command gives the same "Erro ao Abrir Arquivo" warning when there is no results
    // file, and each one uses up its own queued answer.
    const int graficos[] = {Comando::kFrequenciaResultados, Comando::kGolsPorTime, Comando::kTotalDeGols,
                            Comando::kResultadosPorColunaTime1, Comando::kResultadosPorColunaTime2,
                            Comando::kTotalResultadosPorColuna};
    for (int id : graficos) {
        m_respostas.AceitarMensagem();
        m_programa.Comando(id);
        EXPECT_FALSE(m_respostas.Pendente()) << id;
    }
    // Six commands give six identical messages, collected in the order they appeared.
    EXPECT_EQ(m_respostas.Textos(), QStringList(6, "Erro ao Abrir Arquivo"));

    // Um arquivo de resultados danificado termina o comando com o ícone de parada.
    const auto resultados = m_programa.Documentos() / "Quinaro Professional" / "resultados";
    std::filesystem::create_directories(resultados);
    // Bytes the results reader does not accept, unlike the missing file above.
    GravarBytes(resultados / "Varenta.dat", std::string("\x05\x00\xff", 3));
    m_respostas.AceitarMensagem();
    m_programa.Comando(Comando::kFrequenciaResultados);
    // Messages add up across the test: the six warnings plus this one make seven, and index 6 is
    // the new one, shown with the Critical icon and naming Varenta.dat.
    ASSERT_EQ(m_respostas.Mensagens().size(), 7);
    EXPECT_EQ(m_respostas.Mensagens()[6].icone, QMessageBox::Critical);
    EXPECT_NE(m_respostas.Mensagens()[6].texto.indexOf("Varenta.dat"), -1) << m_respostas.Mensagens()[6].texto.toStdString();
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
}

// The bets report is written as Varenta.htm and handed to the browser; receipts (comprovantes)
// first ask for a contest number.
TEST_F(JanelaPrincipalTest, RelatoriosDoDocumentoVaoParaONavegador)
{
    ASSERT_TRUE(m_programa.Iniciar());
    m_programa.Comando(Comando::kRelatorioDeApostas);
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 1u);
    const auto relatorio = m_programa.m_navegador.m_abertos[0];
    EXPECT_EQ(relatorio.filename(), "Varenta.htm");
    EXPECT_NE(LerBytes(relatorio).find("Listagem das Apostas"), std::string::npos);

    // Comprovantes: o número do concurso passa pela conferência do campo.
    m_respostas.Responder([](QWidget* modal) {
        auto* dialogo = qobject_cast<CConcursoDlg*>(modal);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), "Concurso");
        // "-3" is refused with "Enter a positive integer.", and the dialog comes back for another
        // try.
        dialogo->Campo()->setText(QStringLiteral("-3"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    // The answers are queued in the order the modals are expected: dialog, message, dialog,
    // message, dialog.
    m_respostas.AceitarMensagem();
    m_respostas.Responder([](QWidget* modal) {
        auto* dialogo = qobject_cast<CConcursoDlg*>(modal);
        ASSERT_NE(dialogo, nullptr);
        // 4294967296 is one more than the largest unsigned 32-bit value, so it is refused as well.
        dialogo->Campo()->setText(QStringLiteral("4294967296"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    m_respostas.AceitarMensagem();
    m_respostas.Responder([](QWidget* modal) {
        auto* dialogo = qobject_cast<CConcursoDlg*>(modal);
        ASSERT_NE(dialogo, nullptr);
        // O maior número sem sinal de 32 bits, como o comprovante o escreve.
        dialogo->Campo()->setText(QStringLiteral("4294967295"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    // One command goes through all five queued answers; only the third entry is accepted, and the
    // receipt file opened second carries that number.
    m_programa.Comando(Comando::kComprovantes);
    EXPECT_FALSE(m_respostas.Pendente());
    // Exactly two refusals, one for each bad entry.
    EXPECT_EQ(m_respostas.Textos(), QStringList({"Enter a positive integer.", "Enter a positive integer."}));
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 2u);
    EXPECT_NE(LerBytes(m_programa.m_navegador.m_abertos[1]).find("Concurso : 4294967295"), std::string::npos);
}

// Each way of leaving the contest dialog without accepting must neither write the report nor open
// the browser.
TEST_F(JanelaPrincipalTest, ComprovantesDesistidosNaoGravamNemAbremNada)
{
    ASSERT_TRUE(m_programa.Iniciar());
    const auto relatorio = m_programa.Documentos() / "Quinaro Professional" / "relatorios" / "Varenta.htm";
    // Each case has a name for the trace and an action that makes the dialog give up.
    struct SDesistencia {
        const char* nome;
        std::function<void(CConcursoDlg&)> desistir;
    } const desistencias[] = {
        {"Esc", [](CConcursoDlg& dialogo) { QTest::keyClick(dialogo.Campo(), Qt::Key_Escape); }},
        {"Cancelar",
         [](CConcursoDlg& dialogo) {
             // The Cancel button is found by its text; if it is missing the lambda stops at the
             // ASSERT.
             QPushButton* cancelar = nullptr;
             for (QPushButton* botao : dialogo.findChildren<QPushButton*>())
                 if (botao->text() == QStringLiteral("Cancelar"))
                     cancelar = botao;
             ASSERT_NE(cancelar, nullptr);
             // A valid number is typed before Cancel, so the test shows that cancelling throws
             // away even a good entry.
             dialogo.Campo()->setText(QStringLiteral("12"));
             Clicar(cancelar);
         }},
        {"fechar a janela", [](CConcursoDlg& dialogo) { dialogo.close(); }},
    };
    // The three cases run one after another in the same program, so none of them may leave a
    // report file behind for the next.
    for (const SDesistencia& desistencia : desistencias) {
        SCOPED_TRACE(desistencia.nome);
        // Capturing desistencia by reference holds because the answer is used up by the Comando
        // call in the same iteration.
        m_respostas.Responder([&](QWidget* modal) {
            auto* dialogo = qobject_cast<CConcursoDlg*>(modal);
            ASSERT_NE(dialogo, nullptr);
            desistencia.desistir(*dialogo);
        });
        m_programa.Comando(Comando::kComprovantes);
        EXPECT_FALSE(m_respostas.Pendente());
        EXPECT_FALSE(std::filesystem::exists(relatorio));
        EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
    }
}

TEST_F(JanelaPrincipalTest, ConferenciaDuasVezesCriaUmaTelaSo)
{
    ASSERT_TRUE(m_programa.Iniciar());
    // The test is skipped while the conference screen command is disabled.
    if (!m_programa.Acao(Comando::kConferencia)->isEnabled())
        GTEST_SKIP() << "tela de conferência ainda não registrada";
    m_programa.Moldura(ETela::kApostas)->showMaximized();
    // Sem arquivo de resultados, a tela de conferência avisa ao ser mostrada.
    m_respostas.AceitarMensagem();
    // Showing the conference screen with no results file raises one warning, which is answered by
    // the queued AceitarMensagem.
    m_programa.Comando(Comando::kConferencia);
    EXPECT_EQ(m_respostas.Textos(), QStringList({"Erro ao Abrir Arquivo"}));
    EXPECT_EQ(QtdeDeTelas(), 2);
    auto* conferencia = m_programa.Janela().FrameAtivo();
    ASSERT_NE(conferencia, nullptr);
    EXPECT_EQ(conferencia->Tela(), ETela::kConferencia);
    // The conference screen takes the front: its command is checked, the menu bar switches to its
    // menus and Comprovantes is disabled.
    EXPECT_TRUE(conferencia->isMaximized());
    EXPECT_TRUE(m_programa.Acao(Comando::kConferencia)->isChecked());
    EXPECT_FALSE(m_programa.Acao(Comando::kTelaDeApostas)->isChecked());
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kConferencia);
    EXPECT_FALSE(m_programa.Acao(Comando::kComprovantes)->isEnabled());

    // Moving back and asking for the conference screen again brings up the same frame instead of a
    // third screen.
    m_programa.Comando(Comando::kTelaDeApostas);
    m_programa.Comando(Comando::kConferencia);
    EXPECT_EQ(QtdeDeTelas(), 2);
    EXPECT_EQ(m_programa.Janela().FrameAtivo(), conferencia);

    // Fechar a tela de apostas deixa o documento; "Tela de Apostas" a refaz a partir dele.
    m_programa.Documento()->Doc().m_chave_do_jogo[4] = "K";
    // While another screen stays open, closing the bets screen keeps the document.
    m_programa.Moldura(ETela::kApostas)->close();
    QApplication::processEvents();
    ASSERT_NE(m_programa.Documento(), nullptr);
    EXPECT_EQ(m_programa.TelaDeApostas(), nullptr);
    // The bets screen is built again from the document, so key index 4, set just before, shows up
    // in field "chave5".
    m_programa.Comando(Comando::kTelaDeApostas);
    ASSERT_NE(m_programa.TelaDeApostas(), nullptr);
    EXPECT_EQ(m_programa.TelaDeApostas()->findChild<QLineEdit*>("chave5")->text(), "K");
    EXPECT_EQ(QtdeDeTelas(), 2);
    // Fechar a última tela fecha o documento; alterado, ele pergunta antes.
    m_programa.Moldura(ETela::kApostas)->close();
    // The bets screen is closed again, so the conference screen is now the only screen.
    QApplication::processEvents();
    // The answer is queued before closing the last screen, because that close raises the save
    // question for the changed document; "Não" discards the change.
    m_respostas.Responder([](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(caixa, nullptr) << modal->windowTitle().toStdString();
        EXPECT_EQ(caixa->text(), "Salvar alterações em Quinaro1?");
        for (QAbstractButton* botao : caixa->buttons())
            if (botao->text() == "Não")
                Clicar(botao);
    });
    // After "Não", closing the last screen leaves no document.
    conferencia->close();
    QApplication::processEvents();
    EXPECT_FALSE(m_respostas.Pendente());
    EXPECT_EQ(m_programa.Documento(), nullptr);
}

// As duas telas abertas: o menu "&Janela" com a lista numerada e a marca na ativa.
class JanelasDasTelas : public JanelaPrincipalTest {
protected:
    // Both screens are opened with conference in front; m_apostas and m_conferencia hold their
    // frames for the tests.
    void SetUp() override
    {
        ASSERT_TRUE(m_programa.Iniciar());
        // The conference screen warns when it opens with no results file, so the answer must
        // already be queued.
        m_respostas.AceitarMensagem();  // sem arquivo de resultados
        m_programa.Comando(Comando::kConferencia);
        ASSERT_EQ(QtdeDeTelas(), 2);
        m_apostas = m_programa.Moldura(ETela::kApostas);
        m_conferencia = m_programa.Janela().FrameAtivo();
    }

    // The Janela menu is found by its title; nullptr means the menu bar has no such menu.
    QMenu* MenuJanela() const
    {
        for (QAction* acao : m_programa.Janela().menuBar()->actions())
            if (acao->text() == "&Janela")
                return acao->menu();
        return nullptr;
    }

    // O menu aberto como o usuário o abre: os itens da lista e qual está marcado.
    QStringList ItensDaLista(QString& marcado) const
    {
        // An EXPECT rather than an ASSERT, because the function returns a value; a missing menu
        // gives an empty list.
        QMenu* menu = MenuJanela();
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr)
            return {};
        // The list is read only after the menu is shown and events are processed, the way the user
        // sees it.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        QStringList itens;
        marcado.clear();
        // Window entries are the ones whose text is "&" and then a digit, such as "&1 Tela de
        // Apostas"; the texts of all checked entries are joined together, so more than one mark
        // would not match a single name.
        for (QAction* acao : menu->actions())
            if (acao->text().startsWith(u'&') && acao->text().at(1).isDigit()) {
                itens.append(acao->text());
                if (acao->isChecked())
                    marcado += acao->text();
            }
        menu->hide();
        return itens;
    }

    void EscolherNaLista(const QString& item) const
    {
        QMenu* menu = MenuJanela();
        // Choosing works like the user does: open the menu, then click the centre of the entry
        // with that text.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        for (QAction* acao : menu->actions())
            if (acao->text() == item)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
        QApplication::processEvents();
    }

    // Frames saved in SetUp; m_conferencia is the one that was in front right after the conference
    // command.
    CChildFrame* m_apostas = nullptr;
    CChildFrame* m_conferencia = nullptr;
};

// The list numbers the screens in the order they were opened and marks the active one; choosing an
// entry activates it, and a closed screen drops out of the list.
TEST_F(JanelasDasTelas, MenuJanelaListaAsTelasEMarcaAAtiva)
{
    ASSERT_EQ(m_programa.Janela().FrameAtivo(), m_conferencia);
    QString marcado;
    EXPECT_EQ(ItensDaLista(marcado), QStringList({"&1 Tela de Apostas", "&2 Conferência"}));
    EXPECT_EQ(marcado, "&2 Conferência");

    EscolherNaLista(QStringLiteral("&1 Tela de Apostas"));
    EXPECT_EQ(m_programa.Janela().FrameAtivo(), m_apostas);
    EXPECT_EQ(ItensDaLista(marcado).size(), 2);
    EXPECT_EQ(marcado, "&1 Tela de Apostas");

    // Uma tela fechada sai da lista.
    m_conferencia->close();
    // After the close has been processed, only the bets screen is still listed.
    QApplication::processEvents();
    EXPECT_EQ(ItensDaLista(marcado), QStringList({"&1 Tela de Apostas"}));
}

TEST_F(JanelasDasTelas, F6EShiftF6PassamDeTela)
{
    // Each case gives the key modifiers and which screen should be in front after that key.
    struct SCaso {
        Qt::KeyboardModifiers modificadores;
        bool apostas;  // a tela ativa depois: a de apostas ou a de conferência
    };
    // Starting from conference: F6 goes to bets, then back to conference; Shift+F6 does the same,
    // since with two screens both directions alternate.
    const SCaso casos[] = {
        {Qt::NoModifier, true},
        {Qt::NoModifier, false},
        {Qt::ShiftModifier, true},
        {Qt::ShiftModifier, false},
    };
    // A caixa da tela de conferência deixou a janela sem ativação; o usuário volta a ela.
    m_programa.Janela().activateWindow();
    // Key clicks only reach the window once it is active again, so the test waits for that before
    // sending F6.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_programa.Janela()));
    for (const SCaso& caso : casos) {
        QTest::keyClick(&m_programa.Janela(), Qt::Key_F6, caso.modificadores);
        QApplication::processEvents();
        // A failure reports "F6" or "Shift+F6" for the case that failed.
        EXPECT_EQ(m_programa.Janela().FrameAtivo(), caso.apostas ? m_apostas : m_conferencia)
            << (caso.modificadores == Qt::NoModifier ? "F6" : "Shift+F6");
    }
}

// Cascade and tile are each run at three window sizes, and the size and placement of both screens
// is checked after each.
TEST_F(JanelasDasTelas, CascataEFaixasMantemTamanhoUtil)
{
    // Área grande e área menor que duas telas: nenhuma tela encolhe abaixo da moldura da
    // tela de apostas, a não ser que a própria área seja menor.
    const QSize janelas[] = {QSize(1600, 1100), QSize(1000, 700), QSize(700, 450)};
    for (const QSize& tamanho : janelas)
        for (int comando : {Comando::kCascata, Comando::kFaixas}) {
            SCOPED_TRACE(std::to_string(tamanho.width()) + "x" + std::to_string(tamanho.height()) + " " +
                         std::to_string(comando));
            // The window is restored before resizing so the requested size takes effect.
            m_programa.Janela().showNormal();
            m_programa.Janela().resize(tamanho);
            QApplication::processEvents();
            m_programa.Comando(comando);
            // The height bound uses the area's content rectangle, while the width lower bound uses
            // the viewport, which loses width to a scroll bar when the tiles overflow.
            const QSize area = m_programa.Janela().AreaMdi()->contentsRect().size();
            QList<QRect> lugares;
            for (QMdiSubWindow* tela : m_programa.Janela().AreaMdi()->subWindowList()) {
                // Com faixas além da área, a barra de rolagem fica com parte da largura.
                EXPECT_GE(tela->width(), std::min(780, m_programa.Janela().AreaMdi()->viewport()->width()));
                // Worked case: at 700x450 the area is under 480 high, so the bound becomes the
                // area height; at 1600x1100 it is 480.
                EXPECT_GE(tela->height(), std::min(480, area.height()));
                // A screen may be wider than the area only as far as 780.
                EXPECT_LE(tela->width(), std::max(area.width(), 780));
                lugares.append(tela->geometry());
            }
            // Exactly the two screens opened in SetUp must be in the area.
            ASSERT_EQ(lugares.size(), 2);
            // Em cascata, deslocadas; em faixas, uma embaixo da outra sem se cobrir.
            EXPECT_NE(lugares[0].topLeft(), lugares[1].topLeft());
            // Only tiled screens must not overlap; cascaded ones just need different top-left
            // corners.
            if (comando == Comando::kFaixas)
                EXPECT_FALSE(lugares[0].intersects(lugares[1]));
        }
    // The capture shows the last arrangement: 700x450, tiled.
    SalvarCaptura(&m_programa.Janela(), QStringLiteral("janelas_em_faixas.png"));
}

}  // namespace
