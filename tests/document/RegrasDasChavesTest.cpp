/*
 * Tests FaixaDaChave, which keeps a key's minimum below its game count and its maximum within it,
 * without overflow at the 32-bit extremes. It also tests RecontarChaves, which rebuilds the keys
 * from each game's key name while keeping existing key objects, updating their game counts and
 * growth flag, and clamping the document's range of complete keys.
 */
#include "document/RegrasDasChaves.h"

#include "core/Chave.h"
#include "document/VarentaDoc.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

struct SCasoDaFaixa {
    const char* nome;
    // Inputs copied into a CChave, with the range FaixaDaChave is expected to give back.
    int32_t min, max, jogos, cresceu;
    int32_t esperado_min, esperado_max;
};

class FaixaDaChaveTest : public testing::TestWithParam<SCasoDaFaixa> {};

TEST_P(FaixaDaChaveTest, MinimoAbaixoDosJogosMaximoAteEles)
{
    const SCasoDaFaixa& caso = GetParam();
    CChave chave("A");
    chave.m_min = caso.min;
    chave.m_max = caso.max;
    chave.m_qtde_jogos = caso.jogos;
    chave.m_cresceu = caso.cresceu;
    const SFaixaDaChave faixa = FaixaDaChave(chave);
    EXPECT_EQ(faixa.min, caso.esperado_min);
    EXPECT_EQ(faixa.max, caso.esperado_max);
}

// Extremes as they may come from a file: with jogos at kMenor, both bounds land on kMenor instead
// of wrapping around to a large value.
constexpr int32_t kMaior = std::numeric_limits<int32_t>::max();
constexpr int32_t kMenor = std::numeric_limits<int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Casos, FaixaDaChaveTest,
    testing::Values(SCasoDaFaixa{"DentroFica", 1, 2, 3, 0, 1, 2},
                    SCasoDaFaixa{"MinimoNosJogosDesce", 3, 3, 3, 0, 2, 3},
                    SCasoDaFaixa{"MaximoAlemDosJogosCai", 0, 7, 3, 0, 0, 3},
                    SCasoDaFaixa{"ChaveQueCresceuLevaOMaximo", 0, 2, 3, 1, 0, 3},
                    SCasoDaFaixa{"SemCrescerOMaximoFica", 0, 2, 3, 0, 0, 2},
                    SCasoDaFaixa{"PontasDoArquivoNaoTransbordam", kMaior, kMaior, kMenor, 0, kMenor, kMenor},
                    SCasoDaFaixa{"MaximoNoTopoDos32Bits", 0, kMaior, kMaior, 0, 0, kMaior}),
    [](const testing::TestParamInfo<SCasoDaFaixa>& info) { return std::string(info.param.nome); });

// Finds a key by name, or nullptr when no key has that name.
std::shared_ptr<CChave> Chave(const CVarentaDoc& documento, const std::string& nome)
{
    for (const auto& chave : documento.m_chaves)
        if (chave->m_nome == nome)
            return chave;
    return nullptr;
}

TEST(RecontarChaves, NomesNovosCriamChavesEAsSemJogoSomem)
{
    CVarentaDoc documento;
    // An empty name leaves that game without a key, so "A" counts 2 games and "B" counts 1.
    documento.m_chave_do_jogo = {"A", "A", "B", "", ""};
    RecontarChaves(documento);
    ASSERT_EQ(documento.m_chaves.size(), 2u);
    EXPECT_EQ(Chave(documento, "A")->m_qtde_jogos, 2);
    EXPECT_EQ(Chave(documento, "B")->m_qtde_jogos, 1);
    // Duas chaves novas: a faixa das completas abre espaço para uma (0 → 1).
    EXPECT_EQ(documento.m_max_completas, 1);

    // Kept to prove the recount reuses the same object instead of creating a new "A".
    const auto a = Chave(documento, "A");
    // "A" goes from 2 to 3 games, so m_cresceu becomes 1; "B" has no games left and is dropped.
    documento.m_chave_do_jogo = {"A", "A", "A", "", ""};
    RecontarChaves(documento);
    ASSERT_EQ(documento.m_chaves.size(), 1u);
    EXPECT_EQ(Chave(documento, "A"), a);  // a mesma chave, com a sua faixa
    EXPECT_EQ(a->m_qtde_jogos, 3);
    EXPECT_EQ(a->m_cresceu, 1);

    // Shrinking to one game resets m_cresceu to 0.
    documento.m_chave_do_jogo = {"A", "", "", "", ""};
    RecontarChaves(documento);
    EXPECT_EQ(a->m_qtde_jogos, 1);
    EXPECT_EQ(a->m_cresceu, 0);
}

TEST(RecontarChaves, CompletasFicamEntreZeroEONumeroDeChaves)
{
    CVarentaDoc documento;
    documento.m_chave_do_jogo = {"A", "B", "", "", ""};
    documento.m_chaves = {std::make_shared<CChave>("A"), std::make_shared<CChave>("B")};
    documento.m_min_completas = -1;  // negativo vindo do arquivo: cortado como sem sinal
    documento.m_max_completas = 9;
    // Both bounds end at 2, the number of keys: the huge unsigned value of -1 and the 9 are both
    // capped there.
    RecontarChaves(documento);
    EXPECT_EQ(documento.m_min_completas, 2);
    EXPECT_EQ(documento.m_max_completas, 2);
}

}  // namespace
