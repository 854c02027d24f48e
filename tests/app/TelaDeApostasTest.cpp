// A tela de apostas dirigida pelos seus controles: cliques nas células, nomes de chave
// digitados, a grade, "Executar" com e sem filtragem, o mostrador de cartões e a
// proteção durante uma execução (que roda fora da thread da interface).

#include "app/apostas/BuscaDlg.h"
#include "app/apostas/CombinandoApostasDlg.h"
#include "app/apostas/FiltrandoDlg.h"
#include "app/apostas/FiltrosDlg.h"
#include "app/apostas/GerarApostasDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/controles/CampoInteiro.h"
#include "app/controles/ComboGridCtrl.h"
#include "app/controles/ScoreButton.h"
#include "app/controles/StaticCartaoVarenta.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "core/Chave.h"
#include "core/Volante.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Fixture that starts the program under test and drives its bets screen only through child widgets
// found by object name. Answers for the modal dialogs that an action opens are queued in
// m_respostas before the click that opens them.
class TelaDeApostasTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These checks are ASSERTs because every helper below dereferences m_tela, so a failed
        // start or a missing screen must end the test here.
        ASSERT_TRUE(m_programa.Iniciar());
        m_tela = m_programa.TelaDeApostas();
        ASSERT_NE(m_tela, nullptr);
    }

    template <class T>
    T* Controle(const QString& nome) const
    {
        // A missing control is a non-fatal failure that names the object, and whatever findChild
        // returned is still handed back.
        T* controle = m_tela->findChild<T*>(nome);
        EXPECT_NE(controle, nullptr) << nome.toStdString();
        return controle;
    }

    CScoreButton* Celula(int jogo, int k) const
    {
        // Cells are named "celula_<jogo>_<k>", with jogo running 0 to 4 and k running 0 to 24 in
        // these tests; Celula(2, 7) looks up "celula_2_7".
        return Controle<CScoreButton>(QStringLiteral("celula_%1_%2").arg(jogo).arg(k));
    }
    // Each left click moves the cell one state along the cycle 0, 1, 2 and back to 0, as the first
    // test traces.
    void ClicarCelula(int jogo, int k) const { QTest::mouseClick(Celula(jogo, k), Qt::LeftButton); }
    // As primeiras `quantos` células de cada jogo viram favoritas.
    void MarcarFavoritos(int quantos) const
    {
        // Covers all five games, so MarcarFavoritos(2) gives two favorite cells per game, which is
        // 2^5 = 32 single bets.
        for (int m = 0; m < 5; ++m)
            for (int k = 0; k < quantos; ++k)
                ClicarCelula(m, k);
    }

    // The key fields are numbered from 1, so game 0 is "chave1".
    QLineEdit* CampoDaChave(int jogo) const { return Controle<QLineEdit>(QStringLiteral("chave%1").arg(jogo + 1)); }
    void DigitarChave(int jogo, const QString& texto) const { QTest::keyClicks(CampoDaChave(jogo), texto); }
    // End followed by Backspace removes only the last character. The tests type one-character
    // names, so this empties the field.
    void ApagarChave(int jogo) const
    {
        QTest::keyClick(CampoDaChave(jogo), Qt::Key_End);
        QTest::keyClick(CampoDaChave(jogo), Qt::Key_Backspace);
    }

    QStringList LinhaDaGrade(int linha) const
    {
        // Row 0 of the grid is the header {"", "Mín", "Máx"}, and each key takes one row from row
        // 1 on.
        const auto* grade = Controle<CComboGridCtrl>(QStringLiteral("grade"));
        return {grade->Texto(linha, 0), grade->Texto(linha, 1), grade->Texto(linha, 2)};
    }
    int LinhasDaGrade() const { return Controle<CComboGridCtrl>(QStringLiteral("grade"))->rowCount(); }

    QString Texto(const char* nome) const { return Controle<QLineEdit>(QString::fromLatin1(nome))->text(); }
    QAbstractButton* Botao(const char* nome) const { return Controle<QAbstractButton>(QString::fromLatin1(nome)); }
    void Clique(const char* nome) const { Clicar(Botao(nome)); }

    // Responde à pergunta "Gerar Apostas" (que abre com a filtragem marcada).
    void ResponderGerar(bool filtrar)
    {
        // The handler runs on the next modal to appear. It first checks that the filtering option
        // is the preselected one, then picks the requested option and presses OK.
        m_respostas.Responder([filtrar](QWidget* modal) {
            auto* pergunta = qobject_cast<CGerarApostasDlg*>(modal);
            ASSERT_NE(pergunta, nullptr);
            EXPECT_EQ(pergunta->windowTitle(), "Gerar Apostas");
            const QString escolha = filtrar ? "Gerar e filtrar as apostas." : "Somente gerar as apostas.";
            const QList<QRadioButton*> opcoes = pergunta->findChildren<QRadioButton*>();
            // Every radio button must be checked exactly when its text is the filtering option, so
            // this loop verifies the default before any click changes it.
            for (QRadioButton* opcao : opcoes)
                EXPECT_EQ(opcao->isChecked(), opcao->text() == "Gerar e filtrar as apostas.");
            for (QRadioButton* opcao : opcoes)
                if (opcao->text() == escolha)
                    Clicar(opcao);
            for (QPushButton* botao : pergunta->findChildren<QPushButton*>())
                if (botao->text() == "OK")
                    Clicar(botao);
        });
    }

    void Executar(bool filtrar)
    {
        // The answer must be queued before the click, because "executar" opens the question
        // modally and waits on it.
        ResponderGerar(filtrar);
        Clique("executar");
        // The queue being empty shows that the question really appeared and consumed the answer.
        // EsperarAsExecucoes then waits for the background run to finish.
        EXPECT_FALSE(m_respostas.Pendente());
        EsperarAsExecucoes();
    }

    // Resposta à "Busca" com o texto dado (e à mensagem que vier depois, se esperada).
    void Buscar(const QString& numero, bool com_mensagem = false)
    {
        // The handler fills the search field and accepts. For an out-of-range number, a message
        // follows the search, so AceitarMensagem queues a second answer behind this one.
        m_respostas.Responder([numero](QWidget* modal) {
            auto* busca = qobject_cast<CBuscaDlg*>(modal);
            ASSERT_NE(busca, nullptr);
            busca->Campo()->setText(numero);
            busca->accept();
        });
        if (com_mensagem)
            m_respostas.AceitarMensagem();
        Clique("buscar");
        EXPECT_FALSE(m_respostas.Pendente());
    }

    CVarentaDoc& Doc() const { return m_programa.Documento()->Doc(); }

    CProgramaEmTeste m_programa;
    CRespostasModais m_respostas;
    CScoreForm* m_tela = nullptr;
};

TEST_F(TelaDeApostasTest, CadaCliqueAvancaACelulaEODocumentoAcompanha)
{
    // Three clicks on the same cell give states 1, 2 and 0 in turn, and the document's cell array
    // follows after each click.
    for (int esperado : {1, 2, 0}) {
        ClicarCelula(2, 7);
        EXPECT_EQ(Celula(2, 7)->Estado(), esperado);
        EXPECT_EQ(Doc().m_celulas[2][7], esperado);
    }
    // A legenda só ilustra: volta ao seu estado depois de um clique.
    auto* favorito = Controle<CScoreButton>(QStringLiteral("legenda_favorito"));
    auto* removido = Controle<CScoreButton>(QStringLiteral("legenda_removido"));
    // Clicking the legend buttons must not move them: favorito stays 1 and removido stays 2.
    QTest::mouseClick(favorito, Qt::LeftButton);
    QTest::mouseClick(removido, Qt::LeftButton);
    EXPECT_EQ(favorito->Estado(), 1);
    EXPECT_EQ(removido->Estado(), 2);
}

TEST_F(TelaDeApostasTest, NomesDeChaveCriamApagamEContamAsChaves)
{
    // A lowercase "a" is shown as "A". The new key counts one game, so its grid row reads Mín 0,
    // Máx 1, and the maximum of completes becomes 1.
    DigitarChave(0, "a");
    EXPECT_EQ(CampoDaChave(0)->text(), "A");
    ASSERT_EQ(m_tela->Chaves().size(), 1u);
    EXPECT_EQ(m_tela->Chaves()[0]->m_nome, "A");
    EXPECT_EQ(m_tela->Chaves()[0]->m_qtde_jogos, 1);
    EXPECT_EQ(LinhaDaGrade(0), QStringList({"", "Mín", "Máx"}));
    EXPECT_EQ(LinhaDaGrade(1), QStringList({"Ch A", "0", "1"}));
    EXPECT_EQ(Controle<CCampoInteiro>("max_completas")->text(), "1");
    EXPECT_EQ(Doc().m_max_completas, 1);
    EXPECT_EQ(Doc().m_chave_do_jogo[0], "A");
    EXPECT_EQ(Doc().m_chaves, m_tela->Chaves());

    // The same name on a second game joins the existing key instead of creating one, so the game
    // count and Máx both rise to 2.
    DigitarChave(1, "A");
    ASSERT_EQ(m_tela->Chaves().size(), 1u);
    EXPECT_EQ(m_tela->Chaves()[0]->m_qtde_jogos, 2);
    EXPECT_EQ(LinhaDaGrade(1), QStringList({"Ch A", "0", "2"}));
    EXPECT_EQ(m_tela->Chaves()[0]->m_min, 0);

    // Uma segunda chave entra ordenada pelo nome e aumenta o máximo de completas.
    DigitarChave(3, "0");
    // "0" sorts before "A", so the new key takes row 1. The maximum of completes follows the
    // number of keys, which is now 2.
    EXPECT_EQ(LinhaDaGrade(1), QStringList({"Ch 0", "0", "1"}));
    EXPECT_EQ(LinhaDaGrade(2), QStringList({"Ch A", "0", "2"}));
    EXPECT_EQ(Controle<CCampoInteiro>("max_completas")->text(), "2");
    // Two steps up from 0 reach 2, which is the current maximum, so the document accepts it.
    Controle<CCampoInteiro>("min_completas")->stepBy(2);
    EXPECT_EQ(Doc().m_min_completas, 2);

    // Apagar o nome do único jogo da chave apaga a chave e corta Mín. e Máx.
    ApagarChave(3);
    // Only the header and one key row remain, and the minimum of completes is clamped from 2 down
    // to the new maximum of 1.
    ASSERT_EQ(m_tela->Chaves().size(), 1u);
    EXPECT_EQ(LinhasDaGrade(), 2);
    EXPECT_EQ(Doc().m_min_completas, 1);
    EXPECT_EQ(Doc().m_max_completas, 1);
    // As setas já não passam do novo número de chaves.
    Controle<CCampoInteiro>("min_completas")->stepBy(3);
    // Three steps up from 1 stay at 1, because the field is capped at the one remaining key.
    EXPECT_EQ(Doc().m_min_completas, 1);
    ApagarChave(0);
    ApagarChave(1);
    EXPECT_TRUE(m_tela->Chaves().empty());
    // With no keys left, the grid keeps only its header row and the maximum drops to 0.
    EXPECT_EQ(LinhasDaGrade(), 1);
    EXPECT_EQ(Doc().m_max_completas, 0);
    EXPECT_TRUE(Doc().m_chaves.empty());
}

TEST_F(TelaDeApostasTest, EscolhaNaGradeVaiParaAChave)
{
    DigitarChave(0, "B");
    DigitarChave(1, "B");
    DigitarChave(2, "B");
    auto* grade = Controle<CComboGridCtrl>(QStringLiteral("grade"));
    // For a key with three games, Mín offers 0 to 2 and Máx offers 1 to 3.
    EXPECT_EQ(grade->Escolhas(1, 1), QStringList({"0", "1", "2"}));
    EXPECT_EQ(grade->Escolhas(1, 2), QStringList({"1", "2", "3"}));
    // Opens the combo editor on the Mín cell of row 1 so that the grid creates its QComboBox
    // child.
    grade->setCurrentCell(1, 1);
    grade->editItem(grade->item(1, 1));
    auto* lista = grade->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(1);
    // setCurrentIndex alone does not emit the activated signal in Qt, so the test emits it by hand
    // to simulate the user's choice. processEvents then lets the grid commit the value.
    emit lista->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(grade->Texto(1, 1), "1");
    EXPECT_EQ(Doc().m_chaves[0]->m_min, 1);
}

TEST_F(TelaDeApostasTest, ExecutarSemFavoritoNoJogo3NaoPergunta)
{
    // Game index 2 gets no favorite; the message calls it "jogo 3" because it counts games from 1.
    for (int m : {0, 1, 3, 4})
        ClicarCelula(m, 0);
    // The warning is answered in advance. The test then checks that no card was generated and that
    // the generation dialog never opened.
    m_respostas.AceitarMensagem();
    Clique("executar");
    EXPECT_FALSE(m_respostas.Pendente());
    ASSERT_EQ(m_respostas.Mensagens().size(), 1);
    EXPECT_EQ(m_respostas.Mensagens()[0].texto, "Marque ao menos um favorito no jogo 3");
    EXPECT_EQ(m_respostas.Mensagens()[0].icone, QMessageBox::Warning);
    EXPECT_EQ(Doc().m_volantes.Quantidade(), 0);
    EXPECT_FALSE(m_tela->DialogoDeGeracao()->isVisible());
}

TEST_F(TelaDeApostasTest, RemoverELimpar)
{
    // Cell (0,0) becomes a favorite, and the two clicks on (0,1) make it removed.
    ClicarCelula(0, 0);  // favorito
    ClicarCelula(0, 1);
    ClicarCelula(0, 1);  // removido
    // "remover" marks every cell that is not a favorite as removed, in every game. That is why an
    // untouched cell such as (3,9) goes from 0 to 2.
    Clique("remover");
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(Celula(0, k)->Estado(), k == 0 ? 1 : 2) << k;
    EXPECT_EQ(Celula(3, 9)->Estado(), 2);
    EXPECT_EQ(Doc().m_celulas[3][9], 2);
    EXPECT_EQ(Doc().m_celulas[0][0], 1);

    // Limpar põe tudo em alternativa, na tela e já no documento.
    Clique("limpar");
    for (int m = 0; m < 5; ++m)
        for (int k = 0; k < 25; ++k) {
            EXPECT_EQ(Celula(m, k)->Estado(), 0);
            EXPECT_EQ(Doc().m_celulas[m][k], 0);
        }
}

TEST_F(TelaDeApostasTest, SomenteGerarDaOsCartoesEApagaOResumo)
{
    // Two favorites per game give 2^5 = 32 cards. At price index 0, each card costs 1, so the
    // value is "32.00".
    MarcarFavoritos(2);
    Doc().m_resumo = "resumo anterior";
    // Counting the terminou signal shows that the background result is applied exactly once.
    QSignalSpy fim(&m_tela->DialogoDeGeracao()->Execucao(), &CExecucaoEmSegundoPlano::terminou);
    Executar(false);
    // O resultado é aplicado uma vez só.
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(Doc().m_volantes.Quantidade(), 32);
    EXPECT_EQ(Doc().m_qtde_apostas, 32);
    EXPECT_EQ(Doc().m_resumo, "");
    EXPECT_FALSE(m_tela->Filtrado());
    EXPECT_EQ(Texto("qtde_de_cartoes"), "32");
    EXPECT_EQ(Texto("cartao_atual"), "1");
    EXPECT_EQ(Texto("valor"), "32.00");
    EXPECT_EQ(Controle<CStaticCartaoVarenta>("cartao")->Posicao(), 1);
    // The document keeps a 0-based index, while the screen shows 1-based positions, so index 0
    // appears as card "1".
    EXPECT_EQ(Doc().m_indice_atual, 0);
    EXPECT_EQ(Doc().m_tem_volantes, 1);
    // O diálogo de progresso fica com "Fechar" até o usuário fechar.
    EXPECT_TRUE(m_tela->DialogoDeGeracao()->isVisible());
    EXPECT_EQ(m_tela->DialogoDeGeracao()->Botao()->text(), "Fechar");
    // On the first card, "primeiro" is disabled and "proximo" is enabled.
    EXPECT_FALSE(Botao("primeiro")->isEnabled());
    EXPECT_TRUE(Botao("proximo")->isEnabled());

    SalvarCaptura(m_tela->DialogoDeGeracao(), "tela_de_apostas_processando.png");
    SalvarCaptura(&m_programa.Janela(), "tela_de_apostas_apos_gerar.png");
}

TEST_F(TelaDeApostasTest, GerarEFiltrarGuardaOResumoDasChaves)
{
    // One favorite per game, with games 0 and 1 sharing key A. The comment's sum is 1 + 2 x 24 +
    // 24^2 = 25^2 = 625.
    MarcarFavoritos(1);
    DigitarChave(0, "A");
    DigitarChave(1, "A");
    Executar(true);
    // A completa (1 cartão) e a incompleta com até dois acertos (24 + 24 + 24 x 24).
    EXPECT_EQ(Doc().m_volantes.Quantidade(), 625);
    EXPECT_TRUE(m_tela->Filtrado());
    // rfind starting at position 0 returns 0 only if the summary begins with that text.
    EXPECT_EQ(Doc().m_resumo.rfind("Para acertar os 5 pontos", 0), 0u) << Doc().m_resumo;
    // Games 2, 3 and 4 have no key, which gives the three games named in the summary.
    EXPECT_NE(Doc().m_resumo.find("Os 3 jogos sem chave."), std::string::npos) << Doc().m_resumo;
}

TEST_F(TelaDeApostasTest, PrecoSegueOValorDasApostas)
{
    // 2 x 5 favoritos nos dois primeiros jogos: dez apostas simples.
    for (int k = 0; k < 2; ++k)
        ClicarCelula(0, k);
    for (int k = 0; k < 5; ++k)
        ClicarCelula(1, k);
    // Two cells in game 0, five in game 1 and one in each of the rest give 2 x 5 x 1 x 1 x 1 = 10
    // bets.
    for (int m = 2; m < 5; ++m)
        ClicarCelula(m, 0);
    Executar(false);
    ASSERT_EQ(Doc().m_qtde_apostas, 10);
    auto* valor = Controle<QComboBox>(QStringLiteral("valor_das_apostas"));
    // There are three price options, and index 2 is "R$ 4,00", as checked after the loop.
    EXPECT_EQ(valor->count(), 3);
    EXPECT_EQ(Texto("valor"), "10.00");
    // "R$ 4,00" custa quatro vezes "R$ 1,00".
    const std::pair<const char*, const char*> precos[] = {{"R$ 4,00", "40.00"}, {"R$ 2,00", "20.00"}, {"R$ 1,00", "10.00"}};
    // The list starts at index 2, so each step selects an index different from the current one and
    // the price is recomputed. m_valor_da_aposta stores the combo index itself.
    for (const auto& [item, preco] : precos) {
        valor->setCurrentIndex(valor->findText(QString::fromUtf8(item)));
        EXPECT_EQ(Texto("valor"), preco) << item;
        EXPECT_EQ(Doc().m_valor_da_aposta, valor->currentIndex()) << item;
    }
    EXPECT_EQ(valor->itemText(2), "R$ 4,00");
}

TEST_F(TelaDeApostasTest, NavegarERemoverCartoes)
{
    // Five cells in game 0 and one cell in each other game give 5 cards.
    for (int k = 0; k < 5; ++k)
        ClicarCelula(0, k);
    for (int m = 1; m < 5; ++m)
        ClicarCelula(m, 0);
    Executar(false);
    ASSERT_EQ(Doc().m_volantes.Quantidade(), 5);
    auto* cartao = Controle<CStaticCartaoVarenta>("cartao");

    Clique("ultimo");
    EXPECT_EQ(Texto("cartao_atual"), "5");
    EXPECT_FALSE(Botao("proximo")->isEnabled());
    EXPECT_FALSE(Botao("ultimo")->isEnabled());
    // O último removido: o anterior fica atual, uma posição antes.
    const CVolante penultimo = Doc().m_volantes.Cartao(3);
    Clique("remover_cartao");
    EXPECT_EQ(Texto("cartao_atual"), "4");
    EXPECT_EQ(Texto("qtde_de_cartoes"), "4");
    EXPECT_EQ(Doc().m_qtde_apostas, 4);
    EXPECT_EQ(cartao->Posicao(), 4);
    EXPECT_EQ(Doc().m_volantes.Cartao(cartao->Posicao() - 1), penultimo);

    // Um do meio removido: o seguinte fica atual na mesma posição.
    Clique("primeiro");
    Clique("proximo");
    EXPECT_EQ(Texto("cartao_atual"), "2");
    // After removing the card at index 1, the card now at index 2 shifts down into index 1.
    const CVolante seguinte = Doc().m_volantes.Cartao(2);
    Clique("remover_cartao");
    EXPECT_EQ(Texto("cartao_atual"), "2");
    EXPECT_EQ(Doc().m_indice_atual, 1);
    EXPECT_EQ(Doc().m_volantes.Cartao(Doc().m_indice_atual), seguinte);
    Clique("anterior");
    EXPECT_EQ(Texto("cartao_atual"), "1");
    EXPECT_FALSE(Botao("anterior")->isEnabled());

    Doc().m_resumo = "resumo";
    // Removing all cards also clears the summary. The counter reads "0" and every navigation,
    // search and removal button is disabled.
    Clique("remover_cartoes");
    EXPECT_EQ(Doc().m_volantes.Quantidade(), 0);
    EXPECT_EQ(Doc().m_qtde_apostas, 0);
    EXPECT_EQ(Doc().m_resumo, "");
    EXPECT_EQ(Texto("cartao_atual"), "0");
    EXPECT_EQ(Texto("valor"), "0.00");
    for (const char* nome : {"primeiro", "anterior", "proximo", "ultimo", "remover_cartao", "buscar", "remover_cartoes"})
        EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;
}

TEST_F(TelaDeApostasTest, BuscaForaDaFaixaNaoMudaOCartao)
{
    MarcarFavoritos(1);
    // One favorite per game, plus a second cell in games 0 and 1, gives 2 x 2 = 4 cards, so valid
    // searches run from 1 to 4.
    ClicarCelula(0, 1);
    ClicarCelula(1, 1);
    Executar(false);
    ASSERT_EQ(Doc().m_volantes.Quantidade(), 4);
    Buscar("3");
    EXPECT_EQ(Texto("cartao_atual"), "3");
    // 0, -1 and 5 all fall outside 1 to 4. Each one raises "Cartão não encontrado." as the last
    // message and leaves card 3 current.
    for (const char* numero : {"0", "-1", "5"}) {
        Buscar(numero, true);
        EXPECT_EQ(m_respostas.Textos().value(m_respostas.Textos().size() - 1), "Cartão não encontrado.") << numero;
        EXPECT_EQ(Texto("cartao_atual"), "3") << numero;
    }
}

TEST_F(TelaDeApostasTest, FiltrarPeloMenuMantemOResumoEOBotaoORefaz)
{
    MarcarFavoritos(2);
    Executar(false);
    Doc().m_resumo = "resumo anterior";
    // Só os cartões sem nenhum 0 x 0... : critério 2 (empates) com máximo 0.
    m_programa.m_configuracoes.GravarInteiro("filtros", "m_bool_quantidade_de_resultados_empatados", 1);
    m_programa.m_configuracoes.GravarInteiro("filtros", "m_min_quantidade_de_resultados_empatados", 0);
    m_programa.m_configuracoes.GravarInteiro("filtros", "m_max_quantidade_de_resultados_empatados", 5);
    m_programa.Comando(Comando::kFiltrar);
    // Filtering from the menu keeps the previous summary.
    EXPECT_EQ(Doc().m_resumo, "resumo anterior");
    EXPECT_TRUE(m_tela->Filtrado());
    EXPECT_EQ(Doc().m_volantes.Quantidade(), 32);
    EXPECT_TRUE(m_tela->DialogoDeFiltragem()->isVisible());
    SalvarCaptura(m_tela->DialogoDeFiltragem(), "tela_de_apostas_filtrando.png");

    m_respostas.Responder([](QWidget* modal) {
        auto* filtros = qobject_cast<CFiltrosDlg*>(modal);
        ASSERT_NE(filtros, nullptr);
        filtros->accept();
    });
    // The "filtrar" button first opens the filters dialog. Accepting it reruns the filtering in
    // the background, and the new summary then lists the tied-results criterion.
    Clique("filtrar");
    EXPECT_FALSE(m_respostas.Pendente());
    EsperarAsExecucoes();
    EXPECT_NE(Doc().m_resumo, "resumo anterior");
    EXPECT_NE(Doc().m_resumo.find("Quantidade de resultados empatados Min:0 Max:5."), std::string::npos)
        << Doc().m_resumo;

    // "Configurar Filtros" só abre o diálogo.
    m_respostas.Responder([](QWidget* modal) {
        // Closing without accepting must leave the summary as it was.
        ASSERT_NE(qobject_cast<CFiltrosDlg*>(modal), nullptr);
        modal->close();
    });
    Doc().m_resumo = "intacto";
    m_programa.Comando(Comando::kConfigurarFiltros);
    EXPECT_FALSE(m_respostas.Pendente());
    EXPECT_EQ(Doc().m_resumo, "intacto");
}

TEST_F(TelaDeApostasTest, SalvarEReabrirMostraOMesmoQuadro)
{
    MarcarFavoritos(2);
    // Two clicks make the last cell of game 4 removed. Key C joins games 0 and 2, and the price
    // combo is set to index 1.
    ClicarCelula(4, 24);
    ClicarCelula(4, 24);
    DigitarChave(0, "C");
    DigitarChave(2, "C");
    Controle<QComboBox>(QStringLiteral("valor_das_apostas"))->setCurrentIndex(1);
    Executar(false);
    const auto arquivo = m_programa.m_pasta / "quadro.vrt";
    GravarArquivoDeApostas(m_programa.Documento()->Doc(), arquivo);
    // The modified flag is reset after saving so that kNovo replaces a document with no unsaved
    // changes.
    m_programa.Documento()->MarcarSemAlteracoes();

    m_programa.Comando(Comando::kNovo);
    ASSERT_TRUE(m_programa.m_app.AbrirArquivo(QString::fromStdString(arquivo.string())));
    // Opening a file goes through the application, so the screen is looked up again before the
    // helpers use m_tela.
    m_tela = m_programa.TelaDeApostas();
    ASSERT_NE(m_tela, nullptr);
    EXPECT_EQ(Celula(0, 1)->Estado(), 1);
    EXPECT_EQ(Celula(4, 24)->Estado(), 2);
    EXPECT_EQ(CampoDaChave(2)->text(), "C");
    // Key C covers two games, so its Máx reads 2 after reopening.
    EXPECT_EQ(LinhaDaGrade(1), QStringList({"Ch C", "0", "2"}));
    EXPECT_EQ(Texto("qtde_de_cartoes"), QString::number(Doc().m_volantes.Quantidade()));
    EXPECT_EQ(Texto("cartao_atual"), "1");
    EXPECT_EQ(Controle<QComboBox>(QStringLiteral("valor_das_apostas"))->currentIndex(), 1);
    EXPECT_EQ(Controle<CCampoInteiro>("max_completas")->text(), QString::number(Doc().m_max_completas));
}

// Durante uma geração a janela principal não fecha, nem a tela nem os comandos aceitam
// nada, e "Parar" termina a execução com os cartões feitos até ali. O clique vem logo
// depois do "Executar": a geração do espaço inteiro ainda está no começo.
TEST_F(TelaDeApostasTest, DuranteAGeracaoNadaMaisAceitaEPararGuardaOsCartoesFeitos)
{
    // Twenty-five favorites per game make all 25^5 = 9,765,625 cards, so the run is still going
    // when the checks below start.
    MarcarFavoritos(25);
    ResponderGerar(false);
    Clique("executar");
    EXPECT_FALSE(m_respostas.Pendente());
    // No EsperarAsExecucoes call is made here, on purpose: the execution must still be in
    // progress.
    ASSERT_TRUE(CExecucoesEmCurso::Instancia().Alguma());
    CCombinandoApostasDlg* progresso = m_tela->DialogoDeGeracao();
    EXPECT_TRUE(progresso->isVisible());
    EXPECT_EQ(progresso->windowModality(), Qt::WindowModal);

    // The cell was already 1 from MarcarFavoritos. Still reading 1 afterwards shows the click was
    // ignored, since an accepted click would have moved it to 2.
    ClicarCelula(0, 0);
    Clique("executar");
    Clique("remover_cartoes");
    m_programa.Acao(Comando::kExecutar)->trigger();
    m_programa.Janela().close();
    EXPECT_TRUE(m_programa.Janela().isVisible());
    EXPECT_EQ(Celula(0, 0)->Estado(), 1);
    for (const char* nome : {"executar", "filtrar", "limpar", "remover", "remover_cartoes"})
        EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;
    for (int id : {Comando::kSalvar, Comando::kNovo, Comando::kExecutar, Comando::kFiltrar})
        EXPECT_FALSE(m_programa.Acao(id)->isEnabled()) << id;

    ASSERT_EQ(progresso->Botao()->text(), "Parar");
    Clicar(progresso->Botao());
    EsperarAsExecucoes();

    // A geração vê a parada a cada mil cartões e para logo depois de um milhar.
    const int cartoes = Doc().m_volantes.Quantidade();
    // The run was stopped before covering all 9,765,625 cards, and the document's bet count
    // matches the cards that were kept.
    EXPECT_LT(cartoes, 9765625);
    EXPECT_EQ(cartoes % 1000, 0);
    EXPECT_EQ(cartoes, Doc().m_qtde_apostas);
    EXPECT_EQ(Texto("qtde_de_cartoes"), QString::number(cartoes));
    EXPECT_EQ(progresso->Botao()->text(), "Fechar");
    EXPECT_EQ(progresso->Geradas(), QString::number(cartoes));
    // The progress dialog is window-modal only while the run lasts, and it returns to non-modal
    // once the run ends.
    EXPECT_EQ(progresso->windowModality(), Qt::NonModal);
    EXPECT_TRUE(Botao("executar")->isEnabled());
    EXPECT_TRUE(m_programa.Acao(Comando::kSalvar)->isEnabled());
}

}  // namespace
