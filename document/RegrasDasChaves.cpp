/*
 * Keeps the document's key list in step with the key names assigned to its five games.
 * RecontarChaves adds a key for each new non-empty name, drops keys left with no game, updates
 * each key's game count and growth flag, and clamps the complete-key limits. FaixaDaChave then
 * derives a key's hit range from that count and flag, so it should run after a recount.
 */
#include "document/RegrasDasChaves.h"

#include "core/Chave.h"
#include "document/VarentaDoc.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {
// Clamps to the int32 range, so 3000000000 becomes 2147483647 and a value below the minimum
// becomes INT32_MIN.
int32_t NoInt32(int64_t valor)
{
    return static_cast<int32_t>(std::clamp<int64_t>(valor, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

int QtdeDeJogosDaChave(const CVarentaDoc& documento, const std::string& nome)
{
    // Counts exact name matches among the five games, so an empty name counts the games that have
    // no key.
    return static_cast<int>(std::count(documento.m_chave_do_jogo.begin(), documento.m_chave_do_jogo.end(), nome));
}

SFaixaDaChave FaixaDaChave(const CChave& chave)
{
    // Em 64 bits: o que o arquivo traz pode estar nas pontas dos 32.
    const int64_t jogos = chave.m_qtde_jogos;
    // With m_min 15 and 2 games, the minimum drops to 1.
    const int64_t minimo = chave.m_min < jogos ? chave.m_min : jogos - 1;
    // Computed in 64 bits so that an m_max of INT32_MAX does not overflow when adding one.
    const int64_t proximo = int64_t{chave.m_max} + 1;
    int64_t maximo = chave.m_max;
    // For example, m_max 15 with 2 games gives 2. m_max 1 with 2 games and the growth flag set
    // gives 2, and without the flag it stays 1.
    if (proximo > jogos)
        maximo = jogos;
    else if (chave.m_cresceu != 0 && proximo == jogos)
        maximo = proximo;
    return {NoInt32(minimo), NoInt32(maximo)};
}

void RecontarChaves(CVarentaDoc& documento)
{
    auto& chaves = documento.m_chaves;
    const size_t antes = chaves.size();
    for (const std::string& nome : documento.m_chave_do_jogo) {
        if (nome.empty())
            continue;
        // A new name gets a key only once, even if several games share it.
        if (std::none_of(chaves.begin(), chaves.end(), [&](const auto& chave) { return chave->m_nome == nome; }))
            chaves.push_back(std::make_shared<CChave>(nome));
    }
    std::erase_if(chaves, [&](const auto& chave) { return QtdeDeJogosDaChave(documento, chave->m_nome) == 0; });
    for (const auto& chave : chaves) {
        const int jogos = QtdeDeJogosDaChave(documento, chave->m_nome);
        // An equal count also sets the flag, so a key whose count did not change is marked as
        // grown.
        chave->m_cresceu = jogos >= chave->m_qtde_jogos ? 1 : 0;
        chave->m_qtde_jogos = jogos;
    }
    const int n = static_cast<int>(chaves.size());
    // Comparados sem sinal: um negativo também é cortado.
    if (static_cast<uint32_t>(documento.m_min_completas) > static_cast<uint32_t>(n))
        documento.m_min_completas = n;
    if (static_cast<uint32_t>(documento.m_max_completas) > static_cast<uint32_t>(n))
        documento.m_max_completas = n;
    // antes is the size before both additions and removals, so the limit rises by one only when
    // the net key count went up and the new limit still fits within n.
    if (static_cast<size_t>(n) > antes && documento.m_max_completas + 1 <= n)
        ++documento.m_max_completas;
}
