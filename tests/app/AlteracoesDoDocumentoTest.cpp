// Alterações a perder: "Novo", "Abrir", um arquivo recente, "Fechar", a última tela e o
// fim do programa perguntam "Salvar alterações em %s?" só quando o documento mudou desde
// que foi aberto ou salvo.

#include "app/apostas/BuscaDlg.h"
#include "app/apostas/GerarApostasDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/controles/ComboGridCtrl.h"
#include "app/controles/ScoreButton.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "core/CartaoCheio.h"
#include "core/Chave.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"
#include "tests/support/Montagem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The six ways a loaded document can be replaced or closed, each of which must ask about unsaved
// changes.
enum class EGatilho { Novo, Abrir, Recente, Fechar, UltimaTela, Sair };

const char* NomeDoGatilho(EGatilho gatilho)
{
    switch (gatilho) {
    case EGatilho::Novo: return "Novo";
    case EGatilho::Abrir: return "Abrir";
    case EGatilho::Recente: return "arquivo recente";
    case EGatilho::Fechar: return "Fechar";
    case EGatilho::UltimaTela: return "fechar a última tela";
    case EGatilho::Sair: return "fechar o programa";
    }
    // Reached only for a value outside the enumerators, so that SCOPED_TRACE still gets a string.
    return "";
}

// Each test starts with two saved quadros, a.vrt and b.vrt, and b open, so that the second recent
// entry is a.
class AlteracoesDoDocumento : public testing::Test {
protected:
    void SetUp() override
    {
        // Both files get the same out-of-range quadro; the tests only check which file is open and
        // cell 4,24 of b.
        m_a = GravarQuadro("a.vrt");
        m_b = GravarQuadro("b.vrt");
        // Recentes: b, depois a. O documento aberto é b.
        ASSERT_TRUE(m_programa.Iniciar({Caminho(m_a)}));
        // Opening b after starting with a puts b first in the recent list and a second.
        ASSERT_TRUE(m_programa.m_app.AbrirArquivo(Caminho(m_b)));
        ASSERT_EQ(m_programa.Documento()->Titulo(), "b.vrt");
    }

    static QString Caminho(const fs::path& arquivo) { return QString::fromStdString(arquivo.string()); }

    // Um quadro que dá 32 cartões. Fora da faixa, com valores guardados além do que a tela
    // mostra (mínimos acima das chaves): abrir e não mexer não pode contar como alteração.
    fs::path GravarQuadro(const std::string& nome, bool fora_da_faixa = true)
    {
        // Built and saved directly, without the UI, so that the file holds values the screen would
        // not produce itself.
        CVarentaDoc documento;
        documento.OnNewDocument();
        for (auto& jogo : documento.m_celulas)
            jogo[0] = jogo[1] = kFavorito;
        documento.m_chave_do_jogo[0] = documento.m_chave_do_jogo[1] = "A";
        auto chave = std::make_shared<CChave>("A");
        // The out-of-range variant stores 15 as both limits for a key that covers only 2 games,
        // and complete-key limits of 3 and 7 with a single key. This checks that loading these
        // values without touching them does not mark the document as modified.
        chave->m_min = fora_da_faixa ? 15 : 0;
        chave->m_max = fora_da_faixa ? 15 : 2;
        chave->m_qtde_jogos = 2;
        documento.m_chaves.push_back(chave);
        documento.m_min_completas = fora_da_faixa ? 3 : 0;
        documento.m_max_completas = fora_da_faixa ? 7 : 1;
        for (const char* placares : {"0x0 0x0 0x0 0x0 0x0", "1x0 0x0 0x0 0x0 0x0", "0x1 0x0 0x0 0x0 0x0"})
            AdicionarCartao(documento.m_volantes, placares);
        // Matches the three cards added just above.
        documento.m_qtde_apostas = 3;
        const fs::path caminho = m_programa.m_pasta / nome;
        GravarArquivoDeApostas(documento, caminho);
        return caminho;
    }

    CScoreForm* Tela() const { return m_programa.TelaDeApostas(); }
    template <class T>
    T* Controle(const QString& nome) const
    {
        T* controle = Tela()->findChild<T*>(nome);
        // A missing control fails the test but still returns null, so the caller's next action may
        // crash rather than stop cleanly.
        EXPECT_NE(controle, nullptr) << nome.toStdString();
        return controle;
    }
    void ClicarCelula(int jogo, int k) const
    {
        // Cells are found by object name, for example "celula_4_24" for game 4, cell 24.
        QTest::mouseClick(Controle<CScoreButton>(QStringLiteral("celula_%1_%2").arg(jogo).arg(k)), Qt::LeftButton);
    }
    void Clique(const char* nome) const { Clicar(Controle<QAbstractButton>(QString::fromLatin1(nome))); }

    // Responde à pergunta com o botão dado, guardando o que ela dizia.
    void ResponderPergunta(const QString& botao)
    {
        // The box's title, text, icon and button texts are saved for later checks. Only a button
        // whose text matches exactly is clicked, so a misspelled label leaves the box open.
        m_respostas.Responder([this, botao](QWidget* modal) {
            auto* caixa = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(caixa, nullptr) << modal->windowTitle().toStdString();
            m_titulo = caixa->windowTitle();
            m_pergunta = caixa->text();
            m_icone = caixa->icon();
            m_botoes.clear();
            for (QAbstractButton* b : caixa->buttons())
                m_botoes.append(b->text());
            for (QAbstractButton* b : caixa->buttons())
                if (b->text() == botao)
                    Clicar(b);
        });
    }

    // Nenhum diálogo pode aparecer: um que apareça falha o teste com o seu título.
    static void ProibirDialogos(CRespostasModais& respostas)
    {
        // Closing the unexpected modal keeps its event loop from blocking the rest of the test.
        respostas.Responder([](QWidget* modal) {
            ADD_FAILURE() << "diálogo inesperado: " << modal->windowTitle().toStdString() << " "
                          << (qobject_cast<QMessageBox*>(modal) ? qobject_cast<QMessageBox*>(modal)->text().toStdString()
                                                                 : std::string());
            modal->close();
        });
    }

    // O diálogo de arquivo que "Abrir" mostra antes da pergunta.
    void EscolherParaAbrir(const fs::path& arquivo)
    {
        m_respostas.Responder([arquivo](QWidget* modal) { EscolherArquivo(modal, arquivo); });
    }

    void Disparar(EGatilho gatilho)
    {
        switch (gatilho) {
        case EGatilho::Novo:
            m_programa.Comando(Comando::kNovo);
            break;
        case EGatilho::Abrir:
            m_programa.Comando(Comando::kAbrir);
            break;
        case EGatilho::Recente:
            // The second recent entry, which SetUp makes a.vrt.
            m_programa.Comando(Comando::kArquivoRecente1 + 1);
            break;
        case EGatilho::Fechar:
            m_programa.Comando(Comando::kFechar);
            break;
        case EGatilho::UltimaTela:
            // Closing the only betting screen's frame is what triggers the last-screen path.
            m_programa.Moldura(ETela::kApostas)->close();
            break;
        case EGatilho::Sair:
            m_programa.Janela().close();
            break;
        }
        // Lets queued close and open events run before the caller checks the result.
        QApplication::processEvents();
    }

    // O que fica aberto quando a ação segue: a para Abrir e o recente, um novo para Novo,
    // nada para os fechamentos.
    QString TituloDepois(EGatilho gatilho) const
    {
        switch (gatilho) {
        case EGatilho::Abrir:
        case EGatilho::Recente: return QStringLiteral("a.vrt");
        // The default title a new unnamed document receives.
        case EGatilho::Novo: return QStringLiteral("Quinaro1");
        default: return QString();
        }
    }

    QString TituloAberto() const
    {
        return m_programa.Documento() != nullptr ? m_programa.Documento()->Titulo() : QString();
    }

    // Reads b back from disk, so the result shows whether the click on cell 4,24 was saved.
    uint16_t CelulaGravada(const fs::path& arquivo) const { return LerArquivoDeApostas(arquivo.string())->m_celulas[4][24]; }

    CProgramaEmTeste m_programa;
    CRespostasModais m_respostas;
    fs::path m_a;
    fs::path m_b;
    QString m_titulo;
    QString m_pergunta;
    QMessageBox::Icon m_icone = QMessageBox::NoIcon;
    QStringList m_botoes;
};

const EGatilho kGatilhos[] = {EGatilho::Novo,   EGatilho::Abrir,      EGatilho::Recente,
                              EGatilho::Fechar, EGatilho::UltimaTela, EGatilho::Sair};

TEST_F(AlteracoesDoDocumento, AbertoEIntocadoNaoPergunta)
{
    // One pass per trigger; several triggers close or replace b, so b is reopened when needed.
    for (EGatilho gatilho : kGatilhos) {
        SCOPED_TRACE(NomeDoGatilho(gatilho));
        if (m_programa.Documento() == nullptr || m_programa.Documento()->Titulo() != "b.vrt") {
            m_programa.m_app.Sessao().Descartar();
            m_programa.Janela().show();
            ASSERT_TRUE(m_programa.m_app.AbrirArquivo(Caminho(m_b)));
        }
        // Navegar e buscar não mudam o documento.
        CRespostasModais respostas;
        Clique("ultimo");
        Clique("primeiro");
        // The search accepts "2" as the card to go to, which only moves the current card.
        respostas.Responder([](QWidget* modal) {
            auto* busca = qobject_cast<CBuscaDlg*>(modal);
            ASSERT_NE(busca, nullptr);
            busca->Campo()->setText(QStringLiteral("2"));
            busca->accept();
        });
        Clique("buscar");
        EXPECT_FALSE(respostas.Pendente());
        EXPECT_FALSE(m_programa.Documento()->Modificado());

        // Only Abrir shows a file dialog first; it is answered before ProibirDialogos, so the
        // forbid handler only catches a later dialog.
        if (gatilho == EGatilho::Abrir)
            respostas.Responder([this](QWidget* modal) { EscolherArquivo(modal, m_a); });
        ProibirDialogos(respostas);
        Disparar(gatilho);
        // Pendente stays true because the forbid handler is still unused, meaning no save question
        // was shown.
        EXPECT_TRUE(respostas.Pendente());  // nenhuma pergunta apareceu
        EXPECT_EQ(TituloAberto(), TituloDepois(gatilho));
        // The file still holds kAlternativa, the value the Não and Cancelar cases also expect when
        // nothing is saved.
        EXPECT_EQ(CelulaGravada(m_b), kAlternativa);
    }
}

TEST_F(AlteracoesDoDocumento, CadaGatilhoComSimNaoECancelar)
{
    struct SCaso {
        QString botao;
        bool segue;
        uint16_t gravado;  // a célula no arquivo b depois
    };
    const SCaso casos[] = {
        {QStringLiteral("Sim"), true, kFavorito},
        {QStringLiteral("Não"), false, kAlternativa},
        {QStringLiteral("Cancelar"), false, kAlternativa},
    };
    // Every trigger is run against every answer, giving 18 runs.
    for (EGatilho gatilho : kGatilhos)
        for (const SCaso& caso : casos) {
            SCOPED_TRACE(std::string(NomeDoGatilho(gatilho)) + " / " + caso.botao.toStdString());
            // Each run starts with no open document and a freshly rewritten b, so a Sim in an
            // earlier run does not leak its saved cell into the next one.
            m_programa.m_app.Sessao().Descartar();
            m_programa.Janela().show();
            GravarQuadro("b.vrt");
            ASSERT_TRUE(m_programa.m_app.AbrirArquivo(Caminho(m_b)));
            // The click turns cell 4,24 into kFavorito, which the Cancelar branch checks on
            // screen.
            ClicarCelula(4, 24);
            ASSERT_TRUE(m_programa.Documento()->Modificado());

            if (gatilho == EGatilho::Abrir)
                EscolherParaAbrir(m_a);
            ResponderPergunta(caso.botao);
            Disparar(gatilho);
            // Both queued handlers, the file dialog for Abrir and the question, must have been
            // used.
            EXPECT_FALSE(m_respostas.Pendente());
            EXPECT_EQ(m_titulo, "Quinaro 1.0");
            EXPECT_EQ(m_pergunta, "Salvar alterações em b.vrt?");
            EXPECT_EQ(m_icone, QMessageBox::Warning);
            EXPECT_EQ(m_botoes.size(), 3);
            for (const char* botao : {"Sim", "Não", "Cancelar"})
                EXPECT_TRUE(m_botoes.contains(QString::fromUtf8(botao))) << botao;

            // Only Sim writes b, so the cell on disk is kFavorito for Sim and kAlternativa
            // otherwise.
            EXPECT_EQ(CelulaGravada(m_b), caso.gravado);
            // Cancelar must leave everything as it was: b open, still modified, the clicked cell
            // kept and the window still shown.
            if (caso.botao == "Cancelar") {
                EXPECT_EQ(TituloAberto(), "b.vrt");
                EXPECT_TRUE(m_programa.Documento()->Modificado());
                EXPECT_EQ(Controle<CScoreButton>("celula_4_24")->Estado(), kFavorito);
                EXPECT_TRUE(m_programa.Janela().isVisible());
            } else if (TituloDepois(gatilho).isEmpty()) {
                EXPECT_EQ(m_programa.Documento(), nullptr);
            } else {
                ASSERT_NE(m_programa.Documento(), nullptr);
                EXPECT_NE(TituloAberto(), "b.vrt");
                EXPECT_FALSE(m_programa.Documento()->Modificado());
            }
        }
    // Um recente desistido continua na lista.
    EXPECT_EQ(m_programa.m_app.Recentes().Lista().size(), 2);
}

TEST_F(AlteracoesDoDocumento, SimNumDocumentoSemNomePedeONomeEDesistirCancela)
{
    struct SCaso {
        const char* como;
        std::function<void(QWidget*)> dialogo;
        bool gravou;
        int mensagens;
    };
    const fs::path destino = m_programa.m_pasta / "novo.vrt";
    // A directory named like a betting file, so that saving to it fails and shows one error
    // message.
    const fs::path pasta = m_programa.m_pasta / "pasta.vrt";
    fs::create_directories(pasta);
    const SCaso casos[] = {
        {"nome escolhido", [&](QWidget* modal) { EscolherArquivo(modal, destino); }, true, 0},
        {"diálogo cancelado", [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }, false, 0},
        {"gravação falha", [&](QWidget* modal) { EscolherArquivo(modal, pasta, false); }, false, 1},
    };
    // Each case starts from a fresh unnamed document, so Sim has to ask for a file name.
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.como);
        fs::remove(destino);
        m_programa.m_app.Sessao().Descartar();
        ASSERT_TRUE(m_programa.m_app.Sessao().Novo());
        // The generated name, which the question must quote.
        const QString sem_nome = TituloAberto();
        ClicarCelula(4, 24);
        ResponderPergunta(QStringLiteral("Sim"));
        m_respostas.Responder(caso.dialogo);
        // One message is accepted per expected error box; only the failing save shows one.
        for (int i = 0; i < caso.mensagens; ++i)
            m_respostas.AceitarMensagem();
        // Novo on a modified unnamed document leads to the question, then the save dialog, then
        // possibly an error.
        m_programa.Comando(Comando::kNovo);
        EXPECT_FALSE(m_respostas.Pendente());
        EXPECT_EQ(m_pergunta, "Salvar alterações em " + sem_nome + "?");
        EXPECT_EQ(fs::exists(destino), caso.gravou);
        if (caso.gravou) {
            EXPECT_EQ(CelulaGravada(destino), kFavorito);
            EXPECT_NE(TituloAberto(), sem_nome);
        } else {
            // A gravação não aconteceu: o documento fica, com a alteração.
            EXPECT_EQ(TituloAberto(), sem_nome);
            EXPECT_TRUE(m_programa.Documento()->Modificado());
        }
    }
}

TEST_F(AlteracoesDoDocumento, OQueOJogadorMudaContaComoAlteracao)
{
    struct SCaso {
        const char* acao;
        std::function<void()> fazer;
        bool altera;
    };
    // Queues an answer for the generate dialog that accepts or rejects it.
    auto responder_gerar = [this](bool ok) {
        m_respostas.Responder([ok](QWidget* modal) {
            auto* pergunta = qobject_cast<CGerarApostasDlg*>(modal);
            ASSERT_NE(pergunta, nullptr) << modal->windowTitle().toStdString();
            if (ok)
                pergunta->accept();
            else
                pergunta->reject();
        });
    };
    const SCaso casos[] = {
        {"clique numa célula", [&] { ClicarCelula(2, 7); }, true},
        {"nome de chave", [&] { QTest::keyClicks(Controle<QLineEdit>("chave3"), "b"); }, true},
        {"Mín. de chaves completas", [&] { QTest::keyClick(Controle<QAbstractSpinBox>("min_completas"), Qt::Key_Up); }, true},
        {"valor das apostas", [&] { QTest::keyClick(Controle<QComboBox>("valor_das_apostas"), Qt::Key_Down); }, true},
        {"escolha na grade",
         [&] {
             // A chave A (2 jogos) mostra 1 e 2; o máximo passa a 1.
             auto* grade = Controle<CComboGridCtrl>("grade");
             // Row 1, column 2 edits key A's maximum. Choosing index 0 picks the first option
             // shown, 1.
             grade->setCurrentCell(1, 2);
             grade->editItem(grade->item(1, 2));
             auto* lista = grade->findChild<QComboBox*>();
             ASSERT_NE(lista, nullptr);
             lista->setCurrentIndex(0);
             // Emitted by hand because setCurrentIndex alone does not emit activated, which the
             // grid listens to.
             emit lista->activated(0);
         },
         true},
        {"Executar",
         [&] {
             responder_gerar(true);
             Clique("executar");
         },
         true},
        {"Executar cancelado", [&] { responder_gerar(false); Clique("executar"); }, false},
        {"remover um cartão", [&] { Clique("remover_cartao"); }, true},
        {"remover todos os cartões", [&] { Clique("remover_cartoes"); }, true},
        {"Filtrar pelo menu", [&] {
             // These filter settings are written before the command so that Filtrar has a filter
             // to apply.
             m_programa.m_configuracoes.GravarInteiro("filtros", "m_bool_quantidade_de_resultados_empatados", 1);
             m_programa.m_configuracoes.GravarInteiro("filtros", "m_min_quantidade_de_resultados_empatados", 5);
             m_programa.m_configuracoes.GravarInteiro("filtros", "m_max_quantidade_de_resultados_empatados", 5);
             m_programa.Comando(Comando::kFiltrar);
         }, true},
        {"Conferência aberta", [&] {
             // The missing-results warning comes before the conference screen opens.
             m_respostas.AceitarMensagem();  // sem arquivo de resultados
             m_programa.Comando(Comando::kConferencia);
             // Switching screens and back should not count as a change.
             m_programa.Comando(Comando::kTelaDeApostas);
         }, false},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.acao);
        m_programa.m_app.Sessao().Descartar();
        // Um quadro como a tela o grava: "Executar" guarda no documento o que já estava lá.
        GravarQuadro("b.vrt", false);
        ASSERT_TRUE(m_programa.m_app.AbrirArquivo(Caminho(m_b)));
        ASSERT_FALSE(m_programa.Documento()->Modificado());
        // Runs the case's action on the freshly opened b.
        caso.fazer();
        QApplication::processEvents();
        // Background runs are awaited before the modified flag is read.
        EsperarAsExecucoes();
        EXPECT_FALSE(m_respostas.Pendente());
        // Cancelled generation and moving between screens are the only cases expected to leave the
        // document unmodified.
        EXPECT_EQ(m_programa.Documento()->Modificado(), caso.altera);
        // Salvar deixa o documento sem alterações de novo.
        m_programa.Comando(Comando::kSalvar);
        // After saving, every case must be clean again, including those that changed the quadro.
        EXPECT_FALSE(m_programa.Documento()->Modificado());
    }
}

}  // namespace
