/*
 * Tests ReduzirApostasDoDocumento on documents whose bets come from GerarApostasDoDocumento after
 * marking chosen cells of the five games as favorites. Each test copies the cards first and then
 * reduces them with a guarantee and a deadline. It then checks the counts in the returned
 * SReducaoDeApostas, that the kept cards are a subsequence of the originals, and that every
 * original card, taken as a result, still scores the guarantee on some kept card. Separate tests
 * cover a proven minimum, guarantee 5, a card with several scores (which throws CCartaoNaoSimples)
 * and a deadline that is already over.
 */
#include "checking/CartaoNaoSimples.h"
#include "checking/ProgressoDoFechamento.h"
#include "core/Aposta.h"
#include "core/CartaoCheio.h"
#include "core/ConfiguracoesEmMemoria.h"
#include "core/Progresso.h"
#include "core/Score.h"
#include "core/Volante.h"
#include "document/GeracaoDeApostas.h"
#include "document/ReducaoDeApostas.h"
#include "document/VarentaDoc.h"
#include "tests/support/Montagem.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Um cartão como as cinco entradas, na ordem do próprio cartão.
using Entradas = std::array<const CScore*, 5>;

// Snapshots each card as its five CScore pointers, so cards before and after the reduction compare
// by pointer identity even though the reduction rewrites m_volantes.
std::vector<Entradas> Copiar(const CListaDeVolantes& volantes)
{
    std::vector<Entradas> cartoes;
    for (const CVolante cartao : volantes)
        cartoes.push_back({cartao.m_scores[0], cartao.m_scores[1], cartao.m_scores[2], cartao.m_scores[3],
                           cartao.m_scores[4]});
    return cartoes;
}

// Rebuilds a five-entry CVolante in the card's own order so ContarAcertos can score it against a
// result.
CVolante Cartao(const Entradas& entradas)
{
    CVolante cartao;
    cartao.m_qtde = 5;
    std::copy(entradas.begin(), entradas.end(), cartao.m_scores);
    return cartao;
}

// O cartão como resultado do concurso: cada placar no lugar do seu jogo.
CVolante ComoResultado(const Entradas& entradas)
{
    // Slots each score by its m_jogo, so every entry's game must index within m_scores; the result
    // then lines up game by game whatever order the card had.
    CVolante resultado;
    resultado.m_qtde = 5;
    for (const CScore* entrada : entradas)
        resultado.m_scores[entrada->m_jogo] = entrada;
    return resultado;
}

// A conferência de verdade: cada cartão de antes, tomado como resultado, dá a algum
// cartão que ficou ao menos `garantia` pontos.
::testing::AssertionResult GaranteComOsCartoesDeVerdade(const std::vector<Entradas>& antes,
                                                          const std::vector<Entradas>& depois, int garantia)
{
    std::vector<CVolante> ficaram;
    for (const Entradas& cartao : depois)
        ficaram.push_back(Cartao(cartao));
    // Independent of the reduction's own counts: for each original card i, some kept card must
    // reach `garantia` hits against it, and the failure names the first card that does not,
    // counting from 1.
    for (size_t i = 0; i < antes.size(); ++i) {
        const CVolante resultado = ComoResultado(antes[i]);
        const bool garantido = std::any_of(ficaram.begin(), ficaram.end(), [&](const CVolante& cartao) {
            return resultado.ContarAcertos(cartao) >= garantia;
        });
        if (!garantido)
            return ::testing::AssertionFailure() << "o cartão " << i + 1 << " ficou sem " << garantia << " pontos";
    }
    return ::testing::AssertionSuccess();
}

// Every cell not listed in favoritos is removed; garantia is both the value passed to the
// reduction and the value checked by GaranteComOsCartoesDeVerdade.
struct SQuadro {
    std::array<std::vector<int>, 5> favoritos;  // células de cada jogo
    int garantia;
};

// Lets gtest name a parameter as the guarantee plus the number of favorites per game, e.g.
// "garantia 4, favoritos 2 2 2 2 2" for the first set.
void PrintTo(const SQuadro& quadro, std::ostream* saida)
{
    *saida << "garantia " << quadro.garantia << ", favoritos";
    for (const auto& jogo : quadro.favoritos)
        *saida << ' ' << jogo.size();
}

class ReducaoDeQuadros : public testing::TestWithParam<SQuadro> {
protected:
    void Gerar(const SQuadro& quadro)
    {
        documento.OnNewDocument();
        for (size_t m = 0; m < 5; ++m) {
            // Removing the whole row first leaves only the listed cells as favorites; each k must
            // be non-negative and inside the row.
            documento.m_celulas[m].fill(kRemovido);
            for (int k : quadro.favoritos[m])
                documento.m_celulas[m][static_cast<size_t>(k)] = kFavorito;
        }
        bool filtrado = false;
        // The filtrado flag written by generation is not checked here.
        GerarApostasDoDocumento(documento, aposta, false, filtrado, configuracoes);
    }

    CVarentaDoc documento;
    CConfiguracoesEmMemoria configuracoes;
    CProgressoSilencioso progresso_da_geracao;
    // Must stay declared after configuracoes and progresso_da_geracao, because members initialize
    // in declaration order and this initializer uses both.
    CAposta aposta{configuracoes, progresso_da_geracao};
};

TEST_P(ReducaoDeQuadros, GaranteOsPontosComMenosCartoes)
{
    const SQuadro& quadro = GetParam();
    Gerar(quadro);
    const std::vector<Entradas> antes = Copiar(documento.m_volantes);
    ASSERT_EQ(documento.m_qtde_apostas, static_cast<int32_t>(antes.size()));

    // Onde a busca exata vai até o prazo sem provar o mínimo, a redução acaba interrompida:
    // o prazo só precisa deixar a busca tabu trabalhar.
    CProgressoFechamentoSilencioso progresso;
    // Ten seconds is enough for the tabu search even when the exact search would not finish in
    // time.
    const SReducaoDeApostas reducao = ReduzirApostasDoDocumento(documento, quadro.garantia, 10s, progresso);

    const std::vector<Entradas> depois = Copiar(documento.m_volantes);
    EXPECT_EQ(reducao.cartoes_antes, static_cast<int32_t>(antes.size()));
    EXPECT_EQ(reducao.cartoes_depois, static_cast<int32_t>(depois.size()));
    // Every parameter set must really drop at least one card.
    EXPECT_LT(depois.size(), antes.size());
    EXPECT_EQ(documento.m_qtde_apostas, static_cast<int32_t>(depois.size()));
    // After a reduction the document points at its first card and is marked as having cards.
    EXPECT_EQ(documento.m_indice_atual, 0);
    EXPECT_EQ(documento.m_tem_volantes, 1);
    // Só cartões da aposta, na ordem dela.
    auto proximo = antes.begin();
    // Each search starts just past the previous match, so kept cards must keep their original
    // relative order and no original can match twice; a new or reordered card makes ASSERT_NE stop
    // the test.
    for (const Entradas& cartao : depois) {
        proximo = std::find(proximo, antes.end(), cartao);
        ASSERT_NE(proximo, antes.end());
        ++proximo;
    }
    EXPECT_TRUE(GaranteComOsCartoesDeVerdade(antes, depois, quadro.garantia));
}

// Three favorite patterns: all twos, all threes, and an uneven one (tried in two sizes), each
// reduced with guarantee 3 and 4 except the first, which uses only 4.
INSTANTIATE_TEST_SUITE_P(
    Quadros, ReducaoDeQuadros,
    testing::Values(SQuadro{{{{9, 14}, {9, 14}, {9, 14}, {9, 14}, {9, 14}}}, 4},
                    SQuadro{{{{9, 14, 19}, {9, 14, 19}, {9, 14, 19}, {9, 14, 19}, {9, 14, 19}}}, 3},
                    SQuadro{{{{9, 14, 19}, {9, 14, 19}, {9, 14, 19}, {9, 14, 19}, {9, 14, 19}}}, 4},
                    SQuadro{{{{0, 5, 9, 14}, {9, 14}, {1, 12, 13, 14, 20}, {14}, {3, 9, 19}}}, 3},
                    SQuadro{{{{0, 5, 9, 14}, {9, 14}, {1, 12, 13, 14, 20}, {14}, {3, 9, 19}}}, 4},
                    SQuadro{{{{0, 1, 2, 3, 4, 5}, {7, 8, 9, 10}, {11, 12, 13, 14}, {15, 16, 17}, {20, 21, 22}}}, 3},
                    SQuadro{{{{0, 1, 2, 3, 4, 5}, {7, 8, 9, 10}, {11, 12, 13, 14}, {15, 16, 17}, {20, 21, 22}}}, 4}));

// 1x0 ou 0x0 em cada jogo, 4 pontos: 7 cartões, o mínimo que a busca exata prova (o piso
// das bolas é 6), como a tela e a linha de comando mostram.
TEST_F(ReducaoDeQuadros, MinimoProvadoPelaBuscaExata)
{
    Gerar({{{{9, 14}, {9, 14}, {9, 14}, {9, 14}, {9, 14}}}, 4});
    const std::vector<Entradas> antes = Copiar(documento.m_volantes);
    CProgressoFechamentoSilencioso progresso;
    // The long deadline lets the exact search finish, so the floor equals the result and is marked
    // as proven.
    const SReducaoDeApostas reducao = ReduzirApostasDoDocumento(documento, 4, 600s, progresso);
    EXPECT_EQ(reducao.cartoes_depois, 7);
    EXPECT_EQ(reducao.piso, 7);
    EXPECT_TRUE(reducao.minimo_comprovado);
    EXPECT_FALSE(reducao.interrompida);
    EXPECT_EQ(TextoDoPiso(reducao), "Nenhuma redução com essa garantia tem menos de 7 cartões (mínimo comprovado)");
    EXPECT_TRUE(GaranteComOsCartoesDeVerdade(antes, Copiar(documento.m_volantes), 4));
}

TEST_F(ReducaoDeQuadros, GarantiaDeCincoNaoTiraNada)
{
    // With five games, five points means the same card, so every original is the only card that
    // covers itself and none can go.
    Gerar({{{{9, 14, 19}, {9, 14}, {9, 14}, {9}, {9, 14}}}, 5});
    const std::vector<Entradas> antes = Copiar(documento.m_volantes);
    CProgressoFechamentoSilencioso progresso;
    const SReducaoDeApostas reducao = ReduzirApostasDoDocumento(documento, 5, 60s, progresso);
    EXPECT_EQ(Copiar(documento.m_volantes), antes);
    EXPECT_EQ(reducao.cartoes_depois, reducao.cartoes_antes);
    EXPECT_EQ(documento.m_qtde_apostas, static_cast<int32_t>(antes.size()));
}

// Cartão de várias apostas (lido de um arquivo): recusado, e a aposta fica inteira.
TEST_F(ReducaoDeQuadros, CartaoDeVariosPlacaresDeixaODocumentoComoEstava)
{
    Gerar({{{{9, 14}, {9, 14}, {9}, {9}, {9}}}, 4});
    // A copy of cell (2, 9) with an extra goal set in m_time1[3] becomes an entry holding two
    // scores; the document stores its address, so it must live until the last use below.
    CScore dois_placares = *CCartaoCheio::Instancia().Celula(2, 9);
    dois_placares.m_time1[3] = 1;
    TrocarEntrada(documento.m_volantes, 2, 2, &dois_placares);
    const std::vector<Entradas> antes = Copiar(documento.m_volantes);
    const int32_t apostas = documento.m_qtde_apostas;

    CProgressoFechamentoSilencioso progresso;
    try {
        ReduzirApostasDoDocumento(documento, 4, 60s, progresso);
        FAIL() << "reduziu";
    } catch (const CCartaoNaoSimples& erro) {
        // The expected position is 3 for the entry swapped in with indices 2 and 2.
        EXPECT_EQ(erro.Posicao(), 3);
    }
    // The throw must leave both the cards and the bet count untouched.
    EXPECT_EQ(Copiar(documento.m_volantes), antes);
    EXPECT_EQ(documento.m_qtde_apostas, apostas);
}

// Prazo vencido logo no começo: fica a cobertura rápida, que também garante.
TEST_F(ReducaoDeQuadros, PrazoVencidoAindaGarante)
{
    Gerar({{{{0, 1, 2, 3, 4, 5}, {7, 8, 9, 10}, {11, 12, 13, 14}, {15, 16, 17}, {20, 21, 22}}}, 3});
    const std::vector<Entradas> antes = Copiar(documento.m_volantes);
    CProgressoFechamentoSilencioso progresso;
    // A zero deadline stops the search at once; the quick cover it falls back to must still remove
    // cards and keep the guarantee.
    const SReducaoDeApostas reducao = ReduzirApostasDoDocumento(documento, 3, 0s, progresso);
    EXPECT_TRUE(reducao.interrompida);
    EXPECT_LT(reducao.cartoes_depois, reducao.cartoes_antes);
    EXPECT_TRUE(GaranteComOsCartoesDeVerdade(antes, Copiar(documento.m_volantes), 3));
}

} // namespace
