/*
 * Keeps a document's cards in compact form: each card is six integers, the count and five entry
 * numbers, stored one after another in a single vector, and each entry number indexes m_placares,
 * a table of distinct CScore pointers whose entry 0 is null. Records start as uint8_t and are
 * copied once into uint32_t when the table goes past index 255 or a count does not fit in a byte.
 * EntradaDoPlacar maps a pointer to its entry, by address arithmetic for the 125 cells of
 * CCartaoCheio and through m_outros for any other pointer. Additions and removals bump m_revisao.
 * The two Serialize methods write and read the same layout, with a fast 14-byte path for cards
 * whose five scores are already known by short references.
 */
#include "core/ListaDeVolantes.h"

#include "core/CartaoCheio.h"
#include "core/EscritorDeArquivo.h"
#include "core/EtiquetasDeArquivo.h"
#include "core/LeitorDeArquivo.h"
#include "core/Score.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// 255 is the largest entry number or count that a uint8_t record can hold.
constexpr size_t kMaiorEstreito = std::numeric_limits<uint8_t>::max();
// Um cartão no arquivo: a quantidade e cinco referências de 2 bytes, no mínimo.
constexpr uint64_t kMenorCartaoNoArquivo = 4 + 5 * 2;
// Marks, in no_arquivo, a table entry whose score has not yet been written during the current
// Serialize call.
constexpr uint32_t kNaoGravado = std::numeric_limits<uint32_t>::max();

// Referência de 2 bytes a um objeto já gravado ou lido: os índices abaixo do grande.
bool ReferenciaCurta(uint32_t indice)
{
    return indice < etiquetas::kIndiceGrande;
}

template <class T>
SIndicesDoCartao LerRegistro(const T* registro)
{
    // A record is six T values: the count at [0] and the five entry numbers at [1..5]. Each is
    // widened to the fields of SIndicesDoCartao.
    SIndicesDoCartao indices;
    indices.qtde = static_cast<int32_t>(registro[0]);
    for (size_t i = 0; i < 5; ++i)
        indices.lugar[i] = registro[i + 1];
    return indices;
}

// Os vetores de registros têm tamanho de reserva: só as primeiras Quantidade() * 6
// posições valem. Assim um cartão novo é escrito no lugar, sem zerar nem mover nada.
template <class T>
void ReservarRegistros(RegistrosDeCartoes<T>& registros, size_t tamanho)
{
    // Grows to the larger of the request and 1.5 times the current size. Example: 600 slots (100
    // cards) and a request for 606 give 900 slots, so 49 more cards fit after the 101st without
    // another resize.
    if (tamanho > registros.size())
        registros.resize(std::max(tamanho, registros.size() + registros.size() / 2));
}

template <class T>
void AcrescentarRegistro(RegistrosDeCartoes<T>& registros, size_t usados, const SIndicesDoCartao& indices)
{
    // The record goes at offset usados, just past the valid part. The caller raises m_qtde
    // afterwards, which moves Usados() past it.
    ReservarRegistros(registros, usados + 6);
    T* registro = registros.data() + usados;
    registro[0] = static_cast<T>(indices.qtde);
    for (size_t i = 0; i < 5; ++i)
        registro[i + 1] = static_cast<T>(indices.lugar[i]);
}

template <class T>
void RemoverRegistro(RegistrosDeCartoes<T>& registros, size_t usados, size_t inicio, size_t por_cartao)
{
    // Slides every later record left by one card. The old last record stays in the tail beyond the
    // new Usados(), where nothing reads it.
    std::copy(registros.begin() + static_cast<std::ptrdiff_t>(inicio + por_cartao),
              registros.begin() + static_cast<std::ptrdiff_t>(usados),
              registros.begin() + static_cast<std::ptrdiff_t>(inicio));
}

// Devolve quantos cartões ficaram; a reserva que sobrar demais é devolvida ao sistema.
template <class T>
size_t CompactarSemMarcados(RegistrosDeCartoes<T>& registros, size_t cartoes, size_t por_cartao,
                            const std::vector<bool>& marcados)
{
    size_t destino = 0;
    for (size_t c = 0; c < cartoes; ++c) {
        // Cards at or beyond marcados.size() are kept.
        if (c < marcados.size() && marcados[c])
            continue;
        if (destino != c)
            std::copy_n(registros.begin() + static_cast<std::ptrdiff_t>(c * por_cartao), por_cartao,
                        registros.begin() + static_cast<std::ptrdiff_t>(destino * por_cartao));
        ++destino;
    }
    // Memory is released only when the survivors fill less than a quarter of the vector. Example:
    // with 600 slots, 20 survivors (120 slots, below 150) shrink it, while 30 survivors (180
    // slots) keep the reserve.
    if (destino * por_cartao < registros.size() / 4) {
        registros.resize(destino * por_cartao);
        registros.shrink_to_fit();
    }
    return destino;
}

bool CabeEstreito(const SIndicesDoCartao& indices)
{
    // A negative count also fails this test, so it forces wide records.
    return indices.qtde >= 0 && static_cast<size_t>(indices.qtde) <= kMaiorEstreito;
}

} // namespace

// Stores the address of the singleton's first cell, so that EntradaDoPlacar can turn a cell
// pointer into a cell number by subtraction. m_placares starts with one null pointer, which is
// entry 0.
CListaDeVolantes::CListaDeVolantes()
    : m_placares{nullptr},
      m_inicio_das_celulas(reinterpret_cast<uintptr_t>(CCartaoCheio::Instancia().Celulas().data()))
{
}

CVolante CListaDeVolantes::Cartao(int32_t posicao) const
{
    const SIndicesDoCartao indices = Indices(posicao);
    CVolante volante;
    volante.m_qtde = indices.qtde;
    for (size_t i = 0; i < 5; ++i)
        volante.m_scores[i] = m_placares[indices.lugar[i]];
    return volante;
}

SIndicesDoCartao CListaDeVolantes::Indices(int32_t posicao) const
{
    // The record for card p starts at p * 6 in whichever vector is active.
    const size_t inicio = static_cast<size_t>(posicao) * kPorCartao;
    return m_largo ? LerRegistro(m_largos.data() + inicio) : LerRegistro(m_estreitos.data() + inicio);
}

uint32_t CListaDeVolantes::EntradaAindaSemIndice(const CScore* placar)
{
    // The subtraction is unsigned, so an address below the cells wraps to a huge value. A single
    // comparison therefore rejects addresses on both sides of the cell block.
    const uintptr_t deslocamento = reinterpret_cast<uintptr_t>(placar) - m_inicio_das_celulas;
    if (deslocamento < kCelulas * sizeof(CScore)) {
        // This is reached only when the cell's cached entry is 0, so a new entry is created and
        // cached for every later lookup.
        uint32_t& entrada = m_entrada_da_celula[deslocamento / sizeof(CScore)];
        entrada = NovaEntrada(placar);
        return entrada;
    }
    // try_emplace inserts the placeholder 0 only for a pointer not seen before. novo decides
    // whether a table entry is created, so a repeated pointer keeps its old entry.
    const auto [achado, novo] = m_outros.try_emplace(placar, 0);
    if (novo)
        achado->second = NovaEntrada(placar);
    return achado->second;
}

uint32_t CListaDeVolantes::NovaEntrada(const CScore* placar)
{
    m_placares.push_back(placar);
    // size - 1 is the new index. Entries 0..255 fit in a byte, so the 257th entry (index 256)
    // widens the records before its index is returned.
    if (m_placares.size() - 1 > kMaiorEstreito)
        Alargar();
    return static_cast<uint32_t>(m_placares.size() - 1);
}

void CListaDeVolantes::Alargar()
{
    if (m_largo)
        return;
    // Copies only the valid records, widening each byte to 32 bits. The unused reserve is not
    // carried over, and the narrow vector's memory is freed.
    m_largos.assign(m_estreitos.begin(), m_estreitos.begin() + static_cast<std::ptrdiff_t>(Usados()));
    m_estreitos = {};
    m_largo = true;
}

void CListaDeVolantes::AdicionarIndices(const SIndicesDoCartao& indices)
{
    // The width is settled before writing, so the record always lands in the active vector.
    if (!m_largo && !CabeEstreito(indices))
        Alargar();
    if (m_largo)
        AcrescentarRegistro(m_largos, Usados(), indices);
    else
        AcrescentarRegistro(m_estreitos, Usados(), indices);
    ++m_qtde;
    ++m_revisao;
}

void CListaDeVolantes::Adicionar(const CVolante& volante)
{
    SIndicesDoCartao indices;
    indices.qtde = volante.m_qtde;
    for (size_t i = 0; i < 5; ++i)
        indices.lugar[i] = EntradaDoPlacar(volante.m_scores[i]);
    AdicionarIndices(indices);
}

void CListaDeVolantes::Remover(int32_t posicao)
{
    const size_t inicio = static_cast<size_t>(posicao) * kPorCartao;
    if (m_largo)
        RemoverRegistro(m_largos, Usados(), inicio, kPorCartao);
    else
        RemoverRegistro(m_estreitos, Usados(), inicio, kPorCartao);
    --m_qtde;
    ++m_revisao;
}

void CListaDeVolantes::RemoverMarcados(const std::vector<bool>& marcados)
{
    const size_t cartoes = static_cast<size_t>(m_qtde);
    const auto restantes = static_cast<int32_t>(
        m_largo ? CompactarSemMarcados(m_largos, cartoes, kPorCartao, marcados)
                : CompactarSemMarcados(m_estreitos, cartoes, kPorCartao, marcados));
    // The revision changes only if at least one card was removed.
    if (restantes != m_qtde)
        ++m_revisao;
    m_qtde = restantes;
}

void CListaDeVolantes::Esvaziar()
{
    // The revision moves only if there were cards. The table goes back to its single null entry
    // and the cell cache is cleared, so later pointers get new entries starting at 1.
    if (m_qtde != 0)
        ++m_revisao;
    m_placares.assign(1, nullptr);
    std::fill(std::begin(m_entrada_da_celula), std::end(m_entrada_da_celula), 0u);
    m_outros.clear();
    m_estreitos = {};
    m_largos = {};
    m_largo = false;
    m_qtde = 0;
}

void CListaDeVolantes::Transferir(CListaDeVolantes& origem)
{
    if (origem.m_qtde == 0)
        return;
    // This list has no cards, so discarding its old table loses nothing. m_inicio_das_celulas is
    // not swapped because both lists point at the same singleton.
    if (m_qtde == 0) {
        // O caso da geração: a lista vazia fica com tudo, sem copiar um cartão.
        std::swap(m_placares, origem.m_placares);
        std::swap(m_entrada_da_celula, origem.m_entrada_da_celula);
        std::swap(m_outros, origem.m_outros);
        std::swap(m_estreitos, origem.m_estreitos);
        std::swap(m_largos, origem.m_largos);
        std::swap(m_largo, origem.m_largo);
        std::swap(m_qtde, origem.m_qtde);
        ++m_revisao;
        origem.Esvaziar();
        // After the swap, origem.m_qtde is this list's old 0, so Esvaziar did not bump origem's
        // revision; this line does it.
        ++origem.m_revisao;
        return;
    }
    // Maps every entry of origem's table to an entry here, including entries that no card of
    // origem still uses. Entry 0 (null) maps to 0.
    std::vector<uint32_t> traducao(origem.m_placares.size());
    for (size_t e = 0; e < traducao.size(); ++e)
        traducao[e] = EntradaDoPlacar(origem.m_placares[e]);
    // Reserves once for the combined total, so the loop does not regrow the vector for each card.
    Reservar(static_cast<size_t>(m_qtde) + static_cast<size_t>(origem.m_qtde));
    for (int32_t c = 0; c < origem.m_qtde; ++c) {
        SIndicesDoCartao indices = origem.Indices(c);
        for (uint32_t& lugar : indices.lugar)
            lugar = traducao[lugar];
        AdicionarIndices(indices);
    }
    origem.Esvaziar();
}

void CListaDeVolantes::Reservar(size_t cartoes)
{
    if (m_largo)
        ReservarRegistros(m_largos, cartoes * kPorCartao);
    else
        ReservarRegistros(m_estreitos, cartoes * kPorCartao);
}

// Cada placar é gravado pelo escritor na primeira vez (inteiro ou como referência a um
// já gravado, como a tabela cheia) e daí em diante só pelo índice, sem procurá-lo de novo.
void CListaDeVolantes::Serialize(CEscritorDeArquivo& ar) const
{
    // The card count comes first, then each card.
    ar.Escrever32(static_cast<uint32_t>(m_qtde));
    // For each table entry, holds the index the writer assigned when that score was first written,
    // or kNaoGravado until then.
    std::vector<uint32_t> no_arquivo(m_placares.size(), kNaoGravado);
    for (int32_t c = 0; c < m_qtde; ++c) {
        const SIndicesDoCartao indices = Indices(c);
        if (EscreverCartaoConhecido(ar, indices, no_arquivo))
            continue;
        ar.Escrever32(static_cast<uint32_t>(indices.qtde));
        // A score seen for the first time is written whole and its index is recorded. After that
        // it is written only as a reference.
        for (int32_t i = 0; i < indices.qtde && i < 5; ++i) {
            uint32_t& indice = no_arquivo[indices.lugar[i]];
            if (indice == kNaoGravado)
                indice = ar.EscreverObjeto(m_placares[indices.lugar[i]]);
            else
                ar.EscreverReferencia(indice);
        }
    }
}

// O cartão comum: cinco placares já gravados, cada um por uma referência curta. Os mesmos
// 14 bytes de Escrever32 e EscreverReferencia, montados de uma vez no buffer.
bool CListaDeVolantes::EscreverCartaoConhecido(CEscritorDeArquivo& ar, const SIndicesDoCartao& indices,
                                               const std::vector<uint32_t>& no_arquivo)
{
    // Only cards with five scores already written under short indices take this path. Any other
    // card falls through to the long write in Serialize, which also records first writes.
    if (indices.qtde != 5)
        return false;
    uint32_t referencias[5];
    for (size_t i = 0; i < 5; ++i) {
        referencias[i] = no_arquivo[indices.lugar[i]];
        if (referencias[i] == kNaoGravado || !ReferenciaCurta(referencias[i]))
            return false;
    }
    unsigned char* registro = ar.Acrescentar(kMenorCartaoNoArquivo);
    // The count is 5 in four little-endian bytes (5, 0, 0, 0). Each reference follows in two
    // little-endian bytes. Example: reference 300 is written as bytes 44 and 1.
    registro[0] = 5;
    registro[1] = registro[2] = registro[3] = 0;
    for (size_t i = 0; i < 5; ++i) {
        registro[4 + 2 * i] = static_cast<unsigned char>(referencias[i]);
        registro[5 + 2 * i] = static_cast<unsigned char>(referencias[i] >> 8);
    }
    return true;
}

// O mesmo cartão comum na leitura: quantidade 5 e cinco referências curtas a placares já
// lidos, tirados direto do buffer. Qualquer outra coisa fica para a leitura inteira, que
// começa do mesmo ponto, pois nada foi consumido.
bool CListaDeVolantes::LerCartaoConhecido(CLeitorDeArquivo& ar, const std::vector<uint32_t>& entrada_do_indice)
{
    const unsigned char* registro = ar.Espiar(kMenorCartaoNoArquivo);
    if (registro == nullptr || registro[0] != 5 || registro[1] != 0 || registro[2] != 0 || registro[3] != 0)
        return false;
    SIndicesDoCartao indices;
    indices.qtde = 5;
    for (size_t i = 0; i < 5; ++i) {
        // A reference beyond the map, or one mapped to 0, has not been read yet, so the card goes
        // to the long read.
        const uint32_t indice = uint32_t{registro[4 + 2 * i]} | (uint32_t{registro[5 + 2 * i]} << 8);
        if (!ReferenciaCurta(indice) || indice >= entrada_do_indice.size() || entrada_do_indice[indice] == 0)
            return false;
        indices.lugar[i] = entrada_do_indice[indice];
    }
    // Input is consumed only after every check has passed, so a failed check leaves the read
    // position unchanged.
    ar.Consumir(kMenorCartaoNoArquivo);
    AdicionarIndices(indices);
    return true;
}

// O mesmo que CVolante::Serialize para cada cartão, mas o placar de uma referência já
// vista é achado pelo índice que ele tem no arquivo.
void CListaDeVolantes::Serialize(CLeitorDeArquivo& ar)
{
    const int32_t quantidade = ar.LerInt32();
    if (quantidade < 0)
        throw CErroDeFormato(CErroDeFormato::Tipo::FormatoInvalido, "quantidade de cartões negativa");
    // Caps the reserve by how many minimal 14-byte cards the remaining bytes can hold. Example: a
    // count of 1,000,000 with 1,400 bytes left reserves room for only 100 more cards.
    const uint64_t cabem = ar.BytesRestantes() / kMenorCartaoNoArquivo;
    Reservar(static_cast<size_t>(m_qtde) + static_cast<size_t>(std::min<uint64_t>(cabem, uint64_t(quantidade))));
    // Índice no arquivo -> entrada da tabela; só cresce até o maior índice já lido.
    std::vector<uint32_t> entrada_do_indice;
    for (int32_t c = 0; c < quantidade; ++c) {
        if (LerCartaoConhecido(ar, entrada_do_indice))
            continue;
        SIndicesDoCartao indices;
        indices.qtde = ar.LerInt32();
        // The long read accepts only cards with exactly five scores.
        if (indices.qtde != 5)
            throw CErroDeFormato(CErroDeFormato::Tipo::FormatoInvalido, "cartão sem 5 entradas");
        for (uint32_t& lugar : indices.lugar) {
            uint32_t indice = 0;
            // indice receives the object's index in the file, whether the score was read whole or
            // through a reference.
            const CScore* placar = ar.LerObjeto<CScore>({.aceitar_nulo = false}, indice);
            // The map grows with zeros, and 0 means the file index is not yet mapped.
            if (indice >= entrada_do_indice.size())
                entrada_do_indice.resize(size_t{indice} + 1, 0);
            uint32_t& entrada = entrada_do_indice[indice];
            if (entrada == 0) {
                // The game range is checked once for each distinct file index, when that index is
                // first mapped.
                if (placar->m_jogo < 0 || placar->m_jogo > 4)
                    throw CErroDeFormato(CErroDeFormato::Tipo::FormatoInvalido, "jogo fora de 0 a 4");
                entrada = EntradaDoPlacar(placar);
            }
            lugar = entrada;
        }
        AdicionarIndices(indices);
    }
}
