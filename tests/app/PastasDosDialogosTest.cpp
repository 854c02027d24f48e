// Onde os diálogos "Abrir" e "Salvar como" começam, e os textos do Qt em português.

#include "app/shell/Comandos.h"
#include "app/shell/Sessao.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "platform/TraducoesDoQt.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace {

// O que aconteceu antes de o diálogo abrir.
enum class EAntes { Nada, AbriuOutraPasta, SalvouOutraPasta, PastaLembradaApagada };

// Gives each EAntes value the prefix of the instantiated test names below. For example,
// AbriuOutraPasta run with kSalvarComo becomes "DepoisDeAbrir_SalvarComo". The empty string after
// the switch is returned only for values outside the four listed.
const char* NomeDe(EAntes antes)
{
    switch (antes) {
    case EAntes::Nada: return "PrimeiraVez";
    case EAntes::AbriuOutraPasta: return "DepoisDeAbrir";
    case EAntes::SalvouOutraPasta: return "DepoisDeSalvar";
    case EAntes::PastaLembradaApagada: return "PastaLembradaApagada";
    }
    return "";
}

// Reads the buttons of the dialog's child named "buttonBox" and strips the '&' mnemonic markers,
// so "&Abrir" compares equal to "Abrir". Without that child the list is empty, and the comparisons
// below fail instead of crashing.
QStringList TextosDosBotoes(QFileDialog* dialogo)
{
    QStringList textos;
    if (auto* botoes = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        for (QAbstractButton* botao : botoes->buttons())
            textos.append(botao->text().remove(QLatin1Char('&')));
    return textos;
}

class PastasDosDialogosBase : public testing::Test {
protected:
    // Moves the process working directory into a folder of its own before each test. The check at
    // the end that this folder stays empty can then show nothing was written there. The previous
    // directory is saved so the destructor can restore it for the next test.
    PastasDosDialogosBase()
    {
        // A pasta de trabalho do processo nunca é a inicial: ela fica numa pasta só dela.
        fs::create_directories(Trabalho());
        m_trabalho_anterior = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Trabalho().string()));
        m_respostas.FalharComDialogosInesperados();
    }
    ~PastasDosDialogosBase() override { QDir::setCurrent(m_trabalho_anterior); }

    fs::path Trabalho() const { return m_programa.m_pasta / "trabalho"; }
    // The fallback start folder, under the test Documents folder, used whenever no remembered
    // folder exists.
    fs::path PastaDeDados() const { return m_programa.Documentos() / "Quinaro Professional"; }
    fs::path PastaA() const { return m_programa.m_pasta / "apostas de junho"; }
    fs::path PastaB() const { return m_programa.m_pasta / "bolão"; }

    // Writes a freshly initialised document as aposta.vrt inside `pasta`, creating the folder
    // first. Returns the path, so callers can pass it to Iniciar as a command-line argument.
    fs::path ArquivoEm(const fs::path& pasta)
    {
        fs::create_directories(pasta);
        CVarentaDoc documento;
        documento.OnNewDocument();
        const fs::path caminho = pasta / "aposta.vrt";
        GravarArquivoDeApostas(documento, caminho);
        return caminho;
    }

    // Queues an answer that picks `arquivo` in the next modal, runs "Salvar como" from the menu,
    // then checks that the answer was used and the file exists. The parent folder is created first
    // because the dialog is handed a path inside it. A failed ASSERT here returns only from this
    // helper, not from the calling test.
    void SalvarComoEm(const fs::path& arquivo)
    {
        fs::create_directories(arquivo.parent_path());
        m_respostas.Responder([arquivo](QWidget* modal) { EscolherArquivo(modal, arquivo); });
        m_programa.Comando(Comando::kSalvarComo);
        ASSERT_FALSE(m_respostas.Pendente());
        ASSERT_TRUE(fs::exists(arquivo));
    }

    // Abre o diálogo pelo menu, entrega-o a `olhar` e o cancela.
    void NoDialogoDe(int comando, std::function<void(QFileDialog*)> olhar)
    {
        // Set only when the queued answer runs. A command that never opens a dialog then fails the
        // EXPECT_TRUE below instead of passing silently.
        bool visto = false;
        m_respostas.Responder([&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialogo, nullptr) << modal->windowTitle().toStdString();
            visto = true;
            olhar(dialogo);
            // Rejecting the dialog ends the command as a cancel, so no file is opened or written.
            dialogo->reject();
        });
        m_programa.Comando(comando);
        EXPECT_TRUE(visto);
        EXPECT_FALSE(m_respostas.Pendente());
    }

    CProgramaEmTeste m_programa;
    CRespostasModais m_respostas;
    QString m_trabalho_anterior;
};

class PastaInicialDosDialogos : public PastasDosDialogosBase,
                                public testing::WithParamInterface<std::tuple<EAntes, int>> {};

// Expected start folders by case. A first run starts in the data folder. After opening from PastaA
// it starts in PastaA. After saving as into PastaB it starts in PastaB. When PastaA is deleted
// after the open, it falls back to the data folder.
TEST_P(PastaInicialDosDialogos, ComecaNaUltimaPastaOuNaDeDados)
{
    const auto [antes, comando] = GetParam();
    fs::path esperada = PastaDeDados();
    switch (antes) {
    case EAntes::Nada:
        ASSERT_TRUE(m_programa.Iniciar());
        break;
    case EAntes::AbriuOutraPasta:
        ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(ArquivoEm(PastaA()).string())}));
        esperada = PastaA();
        break;
    case EAntes::SalvouOutraPasta:
        ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(ArquivoEm(PastaA()).string())}));
        SalvarComoEm(PastaB() / "nova.vrt");
        esperada = PastaB();
        break;
    case EAntes::PastaLembradaApagada:
        ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(ArquivoEm(PastaA()).string())}));
        // Removes the remembered folder after the start, leaving `esperada` at the data folder.
        fs::remove_all(PastaA());
        break;
    }
    // O diálogo completa o nome com a extensão padrão.
    QString nome_do_documento = m_programa.Documento()->Titulo();
    // For "Salvar como", the expected selection is the document title plus ".vrt" unless the title
    // already ends with it. "aposta.vrt" stays as it is; any other title gets ".vrt" appended.
    if (!nome_do_documento.endsWith(QStringLiteral(".vrt")))
        nome_do_documento += QStringLiteral(".vrt");
    NoDialogoDe(comando, [&](QFileDialog* dialogo) {
        EXPECT_EQ(fs::path(dialogo->directory().absolutePath().toStdString()), esperada);
        // "Salvar como" propõe o nome do documento na pasta inicial.
        if (comando == Comando::kSalvarComo)
            EXPECT_EQ(dialogo->selectedFiles().value(0).toStdString(), (esperada / nome_do_documento.toStdString()).string());
    });
    // A pasta de dados nasce só quando o diálogo precisa dela.
    EXPECT_EQ(fs::is_directory(PastaDeDados()), esperada == PastaDeDados());
    // The process working directory stays empty in all eight cases.
    EXPECT_TRUE(fs::is_empty(Trabalho()));
}

// Combine yields 4 × 2 = 8 cases. The lambda names each one, because gtest test names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, PastaInicialDosDialogos,
    testing::Combine(testing::Values(EAntes::Nada, EAntes::AbriuOutraPasta, EAntes::SalvouOutraPasta,
                                     EAntes::PastaLembradaApagada),
                     testing::Values(Comando::kAbrir, Comando::kSalvarComo)),
    [](const testing::TestParamInfo<std::tuple<EAntes, int>>& info) {
        return std::string(NomeDe(std::get<0>(info.param))) +
               (std::get<1>(info.param) == Comando::kAbrir ? "_Abrir" : "_SalvarComo");
    });

using PastaLembrada = PastasDosDialogosBase;

// Opening a file from PastaA stores that folder under "dados"/"ultima_pasta". A second CVarentaApp
// built over the same services must then open its Open dialog there.
TEST_F(PastaLembrada, FicaNasConfiguracoesParaAProximaVez)
{
    const fs::path arquivo = ArquivoEm(PastaA());
    ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(arquivo.string())}));
    EXPECT_EQ(m_programa.m_configuracoes.LerTexto("dados", "ultima_pasta", ""), PastaA().string());
    // Outra execução com as mesmas configurações começa lá.
    CVarentaApp outra(m_programa.m_app.Servicos());
    ASSERT_TRUE(outra.InitInstance({}));
    // Lets queued startup work run before the command, as Iniciar does for the first app.
    QApplication::processEvents();
    bool visto = false;
    m_respostas.Responder([&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialogo, nullptr);
        visto = true;
        EXPECT_EQ(fs::path(dialogo->directory().absolutePath().toStdString()), PastaA());
        dialogo->reject();
    });
    // Called directly on `outra`, because m_programa.Comando triggers the menu actions of m_app.
    outra.OnAbrir();
    EXPECT_TRUE(visto);
}

using DialogosEmPortugues = PastasDosDialogosBase;

// Com as traduções do Qt carregadas, os diálogos de arquivo falam português.
TEST_F(DialogosEmPortugues, AbrirESalvarComo)
{
    // A locale that names pt_BR explicitly. The assert message points at a missing translation
    // file rather than at the dialogs.
    const CTraducoesDoQt traducoes(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(traducoes.Carregada()) << "falta a tradução qtbase_pt_BR do Qt";
    ASSERT_TRUE(m_programa.Iniciar({QString::fromStdString(ArquivoEm(PastaA()).string())}));
    NoDialogoDe(Comando::kAbrir, [](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->windowTitle(), "Abrir");
        // Order matters: the list is compared exactly as the button box returns it.
        EXPECT_EQ(TextosDosBotoes(dialogo), QStringList({"Abrir", "Cancelar"}));
        SalvarCaptura(dialogo, QStringLiteral("dialogo_abrir.png"));
    });
    NoDialogoDe(Comando::kSalvarComo, [](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->windowTitle(), "Salvar como");
        EXPECT_EQ(TextosDosBotoes(dialogo), QStringList({"Salvar", "Cancelar"}));
        SalvarCaptura(dialogo, QStringLiteral("dialogo_salvar_como.png"));
    });
}

// Como o programa as carrega ao começar, sem língua dada: português em qualquer língua do
// usuário (os testes rodam com LANG=C). Os botões padrão das caixas e dos diálogos.
TEST(TraducoesDoQt, OProgramaCarregaOPortuguesSemOlharALinguaDoUsuario)
{
    // Default-constructed, with no locale given, as the program itself does at startup.
    const CTraducoesDoQt traducoes;
    ASSERT_TRUE(traducoes.Carregada()) << "falta a tradução qtbase_pt_BR do Qt";
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Quinaro"), QStringLiteral("?"),
                      QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No | QMessageBox::Close);
    // Only Yes and No keep their '&' mnemonic in the expected text. The comparison is exact, so
    // the markers must match.
    const std::pair<QMessageBox::StandardButton, const char*> caixas[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancelar"}, {QMessageBox::Yes, "&Sim"},
        {QMessageBox::No, "&Não"}, {QMessageBox::Close, "Fechar"}};
    for (const auto& [botao, texto] : caixas)
        EXPECT_EQ(caixa.button(botao)->text(), QString::fromUtf8(texto)) << texto;
    // Buttons of QDialogButtonBox are translated separately from message boxes, so both are
    // checked.
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(botoes.button(QDialogButtonBox::Apply)->text(), "Aplicar");
}

// Sem tradução para a língua, o Qt fica no seu inglês e nada quebra.
TEST(TraducoesDoQt, LinguaSemTraducaoFicaEmIngles)
{
    {
        // Zulu has no Qt translation, so nothing is loaded.
        const CTraducoesDoQt traducoes(QLocale(QLocale::Zulu));
        EXPECT_FALSE(traducoes.Carregada());
    }
    {
        // Each translator lives in its own block, so it is destroyed before the last check. That
        // check shows destruction removes the translation again.
        const CTraducoesDoQt portugues(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ASSERT_TRUE(portugues.Carregada());
    }
    // Desfeita a tradução, o texto volta ao original.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Save As");
}

} // namespace
