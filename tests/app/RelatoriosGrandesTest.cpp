// Listagem das apostas de um documento grande: aviso do tamanho, progresso com "Parar"
// e a barra de status com o caminho do relatório gravado.
#include "app/relatorios/GravandoRelatorioDlg.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "core/Volante.h"
#include "document/VarentaDoc.h"
#include "reports/ListagemDeApostas.h"
#include "results/CaminhoDeDados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"
#include "tests/support/Montagem.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Liga `ao_mostrar` ao diálogo de progresso do relatório assim que ele aparece.
class CObservadorDoProgresso : public QObject {
public:
    // The filter is installed on the whole application, so every Show event passes through
    // eventFilter while the observer exists. The destructor removes the filter, so the callback
    // and the variables it captures only need to live as long as the observer.
    explicit CObservadorDoProgresso(std::function<void(CGravandoRelatorioDlg&)> ao_mostrar)
        : m_ao_mostrar(std::move(ao_mostrar))
    {
        qApp->installEventFilter(this);
    }
    ~CObservadorDoProgresso() override { qApp->removeEventFilter(this); }

    // Only Show events whose target is a CGravandoRelatorioDlg reach the callback. Returning false
    // lets every event, including that Show, continue to its target as usual.
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<CGravandoRelatorioDlg*>(alvo))
                m_ao_mostrar(*dialogo);
        return false;
    }

private:
    // This runs on every Show of any report progress dialog, not just the first one, so callers
    // that want a single run must keep their own flag.
    std::function<void(CGravandoRelatorioDlg&)> m_ao_mostrar;
};

// Clica no botão da caixa de pergunta com o texto dado, guardando a pergunta.
std::function<void(QWidget*)> ResponderPergunta(const QString& botao, QString& pergunta, QString& titulo)
{
    // pergunta and titulo are captured by reference, so the caller's strings must outlive the
    // answer; botao is copied. ASSERT_NE inside this void lambda only returns from the lambda, so
    // a modal that is not a QMessageBox is left untouched.
    return [&pergunta, &titulo, botao](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(caixa, nullptr) << modal->metaObject()->className();
        pergunta = caixa->text();
        titulo = caixa->windowTitle();
        // Every button whose text matches exactly is clicked; if no label matches, no button is
        // clicked.
        for (QAbstractButton* opcao : caixa->buttons())
            if (opcao->text() == botao)
                Clicar(opcao);
    };
}

// Each test starts a fresh program in SetUp. Answers to modals are queued on m_respostas before
// the command runs, and each test checks Pendente() afterwards to confirm they were all used.
class RelatoriosGrandes : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_programa.Iniciar()); }

    CVarentaDoc& Doc() const { return m_programa.Documento()->Doc(); }
    // This is the single report path the tests compare with the browser's opened list and with the
    // status bar text.
    fs::path Relatorio() const { return CaminhoDeDados(m_programa.m_pastas, "relatorios\\Varenta.htm"); }

    // The score text is parsed into one card only once, and that same card is appended quantidade
    // times. This keeps a 300000-card document cheap to build.
    void AdicionarCartoes(int quantidade) const
    {
        CListaDeVolantes um;
        AdicionarCartao(um, "1x0 2x2 +x1 0x0 3x+");
        for (int i = 0; i < quantidade; ++i)
            Doc().m_volantes.Adicionar(um.Cartao(0));
    }

    // Um relatório anterior que nada pode estragar.
    void GravarRelatorioAnterior() const
    {
        // The folder is created first because ofstream does not create directories. The content
        // "anterior" is what later tests compare to prove the old report was left alone.
        fs::create_directories(Relatorio().parent_path());
        std::ofstream(Relatorio(), std::ios::binary) << "anterior";
    }

    // Only file names are collected, so comparing with {"Varenta.htm"} catches any leftover extra
    // file next to the report.
    std::vector<fs::path> ArquivosDosRelatorios() const
    {
        std::vector<fs::path> nomes;
        for (const auto& entrada : fs::directory_iterator(Relatorio().parent_path()))
            nomes.push_back(entrada.path().filename());
        return nomes;
    }

    // An empty message means the command announced nothing in the status bar.
    QString Status() const { return m_programa.Janela().statusBar()->currentMessage(); }

    CProgramaEmTeste m_programa;
    CRespostasModais m_respostas;
};

// kCartoesSemAvisoDeTamanho is the largest card count that asks no size question. With no answers
// queued, the report is written, opened once, and its absolute path is shown in the status bar.
TEST_F(RelatoriosGrandes, PequenaNaoPerguntaEABarraDeStatusDizOndeFicou)
{
    AdicionarCartoes(int(kCartoesSemAvisoDeTamanho));
    m_programa.Comando(Comando::kRelatorioDeApostas);

    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 1u);
    EXPECT_EQ(m_programa.m_navegador.m_abertos[0], Relatorio());
    // The path is converted with toNativeSeparators, so on Windows the status text shows
    // backslashes.
    EXPECT_EQ(Status(), QStringLiteral("Relatório gravado em ") +
                            QDir::toNativeSeparators(QString::fromStdString(Relatorio().string())));
    EXPECT_TRUE(Relatorio().is_absolute());
}

TEST_F(RelatoriosGrandes, AcimaDeCemMilPerguntaOTamanhoENaoDesisteSemGravar)
{
    AdicionarCartoes(int(kCartoesSemAvisoDeTamanho) + 1);
    GravarRelatorioAnterior();
    QString pergunta;
    QString titulo;
    // The answer is queued before the command because the size question is modal and blocks inside
    // Comando.
    m_respostas.Responder(ResponderPergunta(QStringLiteral("Não"), pergunta, titulo));
    m_programa.Comando(Comando::kRelatorioDeApostas);

    EXPECT_FALSE(m_respostas.Pendente());
    EXPECT_EQ(pergunta, QStringLiteral("A listagem dos 100001 cartões terá cerca de 12 MB. Deseja gravá-la?"));
    EXPECT_EQ(titulo, QStringLiteral("Quinaro 1.0"));
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
    EXPECT_EQ(LerBytes(Relatorio()), "anterior");
    EXPECT_TRUE(Status().isEmpty());
}

// "Parar" assim que o progresso aparece (a listagem roda fora da interface e está no
// começo): nenhum arquivo novo, o anterior intacto.
TEST_F(RelatoriosGrandes, PararNoMeioNaoDeixaArquivoEMantemOAnterior)
{
    AdicionarCartoes(300000);
    GravarRelatorioAnterior();
    QString pergunta;
    QString titulo;
    m_respostas.Responder(ResponderPergunta(QStringLiteral("Sim"), pergunta, titulo));
    bool mostrado = false;
    // On the first Show only, this checks the title and the button, saves a capture, clicks
    // "Parar", and expects the button to be disabled right after that click.
    CObservadorDoProgresso observador([&](CGravandoRelatorioDlg& dialogo) {
        if (mostrado)
            return;
        mostrado = true;
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Gravando Relatório..."));
        EXPECT_EQ(dialogo.Botao()->text(), QStringLiteral("Parar"));
        SalvarCaptura(&dialogo, QStringLiteral("gravando_relatorio.png"));
        Clicar(dialogo.Botao());
        EXPECT_FALSE(dialogo.Botao()->isEnabled());
    });
    m_programa.Comando(Comando::kRelatorioDeApostas);

    EXPECT_FALSE(m_respostas.Pendente());
    EXPECT_NE(pergunta.indexOf(QStringLiteral("cerca de 35 MB")), -1) << pergunta.toStdString();
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
    EXPECT_EQ(LerBytes(Relatorio()), "anterior");
    EXPECT_EQ(ArquivosDosRelatorios(), std::vector<fs::path>{"Varenta.htm"});
    EXPECT_TRUE(Status().isEmpty());
    // After the stop, every progress dialog owned by the main window must be hidden.
    for (const CGravandoRelatorioDlg* dialogo : m_programa.Janela().findChildren<CGravandoRelatorioDlg*>())
        EXPECT_FALSE(dialogo->isVisible());
    // O programa segue usável: a mesma listagem, agora até o fim.
    mostrado = true;
    m_respostas.Responder(ResponderPergunta(QStringLiteral("Sim"), pergunta, titulo));
    m_programa.Comando(Comando::kRelatorioDeApostas);
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 1u);
    // The second run finishes, opens exactly one report, and replaces the "anterior" file with the
    // full listing.
    EXPECT_GT(fs::file_size(Relatorio()), 30'000'000u);
}

// A falha da gravação, na thread de trabalho, aparece como antes: o aviso com o caminho.
TEST_F(RelatoriosGrandes, ListagemQueNaoGravaAvisaENaoAbreONavegador)
{
    AdicionarCartoes(10);
    // Uma pasta com conteúdo no lugar do relatório: a troca de nome não tem como passar.
    fs::create_directories(Relatorio() / "dentro");
    // A non-empty folder sits at the report path, so writing fails. The only message, accepted
    // here, must name the path with "não foi possível gravar" and use a Warning icon; no browser
    // opens and the status bar stays empty.
    m_respostas.AceitarMensagem();
    m_programa.Comando(Comando::kRelatorioDeApostas);

    EXPECT_FALSE(m_respostas.Pendente());
    ASSERT_EQ(m_respostas.Mensagens().size(), 1);
    EXPECT_EQ(m_respostas.Mensagens()[0].texto,
              QString::fromStdString("Erro ao Salvar Arquivo: " + Relatorio().string() + ": não foi possível gravar"));
    EXPECT_EQ(m_respostas.Mensagens()[0].icone, QMessageBox::Warning);
    EXPECT_TRUE(m_programa.m_navegador.m_abertos.empty());
    EXPECT_TRUE(Status().isEmpty());
}

TEST_F(RelatoriosGrandes, ComprovantesTambemDizemNaBarraDeStatusOndeFicaram)
{
    // The receipts command first opens a dialog. Accepting it unchanged keeps the contest it
    // shows, 0 according to the note, and the receipts then go to the same report path as the bet
    // listing.
    m_respostas.Responder([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });  // o concurso 0
    m_programa.Comando(Comando::kComprovantes);

    EXPECT_FALSE(m_respostas.Pendente());
    ASSERT_EQ(m_programa.m_navegador.m_abertos.size(), 1u);
    EXPECT_EQ(Status(), QStringLiteral("Relatório gravado em ") +
                            QDir::toNativeSeparators(QString::fromStdString(Relatorio().string())));
}

} // namespace
