#include "checking/Fechamento.h"
#include "checking/exato/CoberturaExata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

constexpr auto kSemPressa = std::chrono::hours(1);

// Pede a parada a partir da n-ésima vez que a interface tem a vez (0: logo na primeira).
class CProgressoQuePara : public IProgressoFechamento {
public:
    explicit CProgressoQuePara(int parar_na_vez) : m_parar_na_vez(parar_na_vez) {}
    void Atualizar(const SProgressoDoFechamento&) override {}
    void BombearMensagens() override { ++vezes; }
    bool PararSolicitado() const override { return vezes >= m_parar_na_vez; }

    int vezes = 0;

private:
    int m_parar_na_vez;
};

int32_t Cartao(const std::array<int, 5>& celulas)
{
    int32_t numero = 0;
    for (int jogo = 4; jogo >= 0; --jogo)
        numero = numero * 25 + celulas[static_cast<size_t>(jogo)];
    return numero;
}

// Referência sem nada da redução: jogos de células diferentes.
int Distancia(int32_t a, int32_t b)
{
    int distancia = 0;
    for (int jogo = 0; jogo < 5; ++jogo, a /= 25, b /= 25)
        distancia += a % 25 != b % 25;
    return distancia;
}

std::vector<int32_t> QuadroCompleto(int celulas)
{
    std::vector<int32_t> cartoes = {0};
    for (int32_t peso = 1; peso <= 390625; peso *= 25) {
        std::vector<int32_t> maiores;
        for (int32_t cartao : cartoes)
            for (int celula = 0; celula < celulas; ++celula)
                maiores.push_back(cartao + celula * peso);
        cartoes = std::move(maiores);
    }
    return cartoes;
}

// `quantidade` cartões distintos sorteados do quadro de `celulas` por jogo.
std::vector<int32_t> Sorteados(int celulas, size_t quantidade, uint32_t semente)
{
    std::vector<int32_t> cartoes = QuadroCompleto(celulas);
    std::mt19937 sorteio(semente);
    std::shuffle(cartoes.begin(), cartoes.end(), sorteio);
    cartoes.resize(quantidade);
    return cartoes;
}

SBolasDaAposta BolasPorDistancia(const std::vector<int32_t>& cartoes, int raio)
{
    SBolasDaAposta bolas;
    for (size_t d = 0; d < cartoes.size(); ++d) {
        bolas.inicio.push_back(static_cast<int32_t>(bolas.membros.size()));
        for (size_t j = 0; j < cartoes.size(); ++j)
            if (Distancia(cartoes[d], cartoes[j]) <= raio)
                bolas.membros.push_back(static_cast<int32_t>(j));
    }
    bolas.inicio.push_back(static_cast<int32_t>(bolas.membros.size()));
    return bolas;
}

bool Cobre(const std::vector<int32_t>& cartoes, const std::vector<int32_t>& escolhidos, int raio)
{
    return std::all_of(cartoes.begin(), cartoes.end(), [&](int32_t cartao) {
        return std::any_of(escolhidos.begin(), escolhidos.end(),
                           [&](int32_t e) { return Distancia(cartao, cartoes[static_cast<size_t>(e)]) <= raio; });
    });
}

// O menor tamanho por força bruta: todos os subconjuntos de 1, 2, ... cartões.
int64_t MenorPorForcaBruta(const std::vector<int32_t>& cartoes, int raio)
{
    const auto n = static_cast<int32_t>(cartoes.size());
    for (int32_t tamanho = 1; tamanho <= n; ++tamanho) {
        std::vector<int32_t> escolhidos(static_cast<size_t>(tamanho));
        for (int32_t i = 0; i < tamanho; ++i)
            escolhidos[static_cast<size_t>(i)] = i;
        for (;;) {
            if (Cobre(cartoes, escolhidos, raio))
                return tamanho;
            int32_t i = tamanho - 1;
            while (i >= 0 && escolhidos[static_cast<size_t>(i)] == n - tamanho + i)
                --i;
            if (i < 0)
                break;
            ++escolhidos[static_cast<size_t>(i)];
            for (int32_t k = i + 1; k < tamanho; ++k)
                escolhidos[static_cast<size_t>(k)] = escolhidos[static_cast<size_t>(k) - 1] + 1;
        }
    }
    return 0;
}

// Distintos sobre a maior bola entre eles.
int64_t PisoDasBolas(const SBolasDaAposta& bolas)
{
    int64_t maior = 1;
    for (int32_t d = 0; d < bolas.Quantidade(); ++d)
        maior = std::max<int64_t>(maior, bolas.inicio[static_cast<size_t>(d) + 1] - bolas.inicio[static_cast<size_t>(d)]);
    return (bolas.Quantidade() + maior - 1) / maior;
}

std::vector<int32_t> Mantidos(const std::vector<bool>& manter)
{
    std::vector<int32_t> mantidos;
    for (size_t i = 0; i < manter.size(); ++i)
        if (manter[i])
            mantidos.push_back(static_cast<int32_t>(i));
    return mantidos;
}

const IResolvedorDeCobertura::Consulta kSempre = [](int64_t) { return true; };

struct SCasoExato {
    const char* nome;
    std::vector<int32_t> cartoes;
    int garantia;
    int64_t minimo;  // conferido à mão
};

void PrintTo(const SCasoExato& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class FechamentoExato : public testing::TestWithParam<SCasoExato> {};

// A busca exata acha o mínimo e diz que é o mínimo; cada cartão tem um escolhido.
TEST_P(FechamentoExato, ProvaOMinimo)
{
    const SCasoExato& caso = GetParam();
    const CCoberturaExata exata;
    CProgressoFechamentoSilencioso progresso;
    const SResultadoDoFechamento resultado = CFechamento(caso.cartoes, caso.garantia, &exata).Reduzir(progresso, kSemPressa);
    EXPECT_EQ(resultado.depois, caso.minimo);
    EXPECT_EQ(resultado.piso, caso.minimo);
    EXPECT_TRUE(resultado.MinimoComprovado());
    EXPECT_FALSE(resultado.interrompido);
    EXPECT_EQ(static_cast<int64_t>(Mantidos(resultado.manter).size()), resultado.depois);
    EXPECT_TRUE(Cobre(caso.cartoes, Mantidos(resultado.manter), 5 - caso.garantia));
}

// Uma estrela (o centro a um jogo de cada ponta, as pontas a dois entre si) e três
// cartões longe de tudo: a maior bola tem 6 de 9 cartões, mas cada isolado precisa de um
// escolhido só dele: 4, e a relaxação já mostra isso.
const std::vector<int32_t> kEstrelaEIsolados = {
    Cartao({0, 0, 0, 0, 0}), Cartao({1, 0, 0, 0, 0}), Cartao({0, 1, 0, 0, 0}), Cartao({0, 0, 1, 0, 0}),
    Cartao({0, 0, 0, 1, 0}), Cartao({0, 0, 0, 0, 1}), Cartao({5, 5, 5, 5, 5}), Cartao({6, 6, 6, 6, 6}),
    Cartao({7, 7, 7, 7, 7})};

INSTANTIATE_TEST_SUITE_P(
    Casos, FechamentoExato,
    testing::Values(
        // 1x0 ou 0x0 em cada jogo: a 4 pontos cada cartão cobre 6 de 32; com 6 sobram pares
        // descobertos, 7 bastam (a relaxação só chega a 32/6).
        SCasoExato{"Cubo4", QuadroCompleto(2), 4, 7},
        // A 3 pontos, um cartão e o oposto.
        SCasoExato{"Cubo3", QuadroCompleto(2), 3, 2}, SCasoExato{"EstrelaEIsolados", kEstrelaEIsolados, 4, 4},
        // Com 3 pontos a estrela inteira cabe numa bola: o centro e os isolados.
        SCasoExato{"EstrelaEIsolados3", kEstrelaEIsolados, 3, 4}),
    [](const testing::TestParamInfo<SCasoExato>& info) { return std::string(info.param.nome); });

struct SCasoSorteado {
    int celulas;
    size_t cartoes;
    int garantia;
    uint32_t semente;
};

void PrintTo(const SCasoSorteado& caso, std::ostream* saida)
{
    *saida << caso.cartoes << " de " << caso.celulas << "^5, garantia " << caso.garantia << ", semente " << caso.semente;
}

class FechamentoSorteado : public testing::TestWithParam<SCasoSorteado> {};

// Apostas pequenas e sem estrutura: o mínimo da força bruta, provado; o piso da relaxação
// entre o das bolas e o mínimo.
TEST_P(FechamentoSorteado, ChegaAoMinimoDaForcaBruta)
{
    const SCasoSorteado caso = GetParam();
    const std::vector<int32_t> cartoes = Sorteados(caso.celulas, caso.cartoes, caso.semente);
    const int raio = 5 - caso.garantia;
    const int64_t minimo = MenorPorForcaBruta(cartoes, raio);
    const SBolasDaAposta bolas = BolasPorDistancia(cartoes, raio);
    const CCoberturaExata exata;
    const int64_t relaxacao = exata.PisoDaRelaxacao(bolas, Relogio::now() + kSemPressa, kSempre);
    EXPECT_GE(relaxacao, PisoDasBolas(bolas));
    EXPECT_LE(relaxacao, minimo);

    CProgressoFechamentoSilencioso progresso;
    const SResultadoDoFechamento resultado = CFechamento(cartoes, caso.garantia, &exata).Reduzir(progresso, kSemPressa);
    EXPECT_EQ(resultado.depois, minimo);
    EXPECT_TRUE(resultado.MinimoComprovado());
    EXPECT_GE(resultado.piso, relaxacao);
    EXPECT_TRUE(Cobre(cartoes, Mantidos(resultado.manter), raio));
}

// Nos de 2 células o mínimo fica acima da relaxação (só a busca exata prova); nos outros
// a relaxação já chega a ele, bem acima do piso das bolas.
INSTANTIATE_TEST_SUITE_P(Casos, FechamentoSorteado,
                         testing::Values(SCasoSorteado{2, 20, 4, 2}, SCasoSorteado{2, 22, 4, 12},
                                         SCasoSorteado{2, 24, 4, 15}, SCasoSorteado{3, 22, 4, 13},
                                         SCasoSorteado{3, 24, 3, 15}, SCasoSorteado{4, 24, 3, 10}));

// No quadro sem chaves a relaxação é o piso das bolas (por isso a redução nem a calcula).
TEST(PisoDaRelaxacao, NoQuadroSemChavesEhOPisoDasBolas)
{
    const CCoberturaExata exata;
    for (const auto [celulas, raio, piso] : {std::array{2, 1, 6}, std::array{3, 1, 23}, std::array{3, 2, 5}}) {
        const SBolasDaAposta bolas = BolasPorDistancia(QuadroCompleto(celulas), raio);
        EXPECT_EQ(exata.PisoDaRelaxacao(bolas, Relogio::now() + kSemPressa, kSempre), piso) << celulas << "^5, raio " << raio;
        EXPECT_EQ(PisoDasBolas(bolas), piso);
    }
}

TEST(PisoDaRelaxacao, ParadaOuPrazoVencidoNaoDaoPiso)
{
    const CCoberturaExata exata;
    const SBolasDaAposta bolas = BolasPorDistancia(kEstrelaEIsolados, 1);
    EXPECT_EQ(exata.PisoDaRelaxacao(bolas, Relogio::now() - std::chrono::seconds(1), kSempre), 0);
    EXPECT_EQ(exata.PisoDaRelaxacao(bolas, Relogio::now() + kSemPressa, [](int64_t) { return false; }), 0);
    EXPECT_EQ(exata.PisoDaRelaxacao(SBolasDaAposta{}, Relogio::now() + kSemPressa, kSempre), 0);
}

// Começando de todos os cartões ou do próprio mínimo, chega ao mínimo e o prova; parada
// logo de início devolve a cobertura dada, sem prova.
TEST(ResolverCobertura, DaOMinimoOuACoberturaDada)
{
    const std::vector<int32_t> cartoes = QuadroCompleto(2);
    const SBolasDaAposta bolas = BolasPorDistancia(cartoes, 1);
    std::vector<int32_t> todos(cartoes.size());
    for (size_t i = 0; i < todos.size(); ++i)
        todos[i] = static_cast<int32_t>(i);
    const CCoberturaExata exata;

    const SCoberturaResolvida de_todos = exata.Resolver(bolas, todos, Relogio::now() + kSemPressa, kSempre);
    EXPECT_TRUE(de_todos.otima);
    EXPECT_EQ(de_todos.escolhidos.size(), 7u);
    EXPECT_EQ(de_todos.piso, 7);
    EXPECT_TRUE(Cobre(cartoes, de_todos.escolhidos, 1));

    const SCoberturaResolvida do_minimo = exata.Resolver(bolas, de_todos.escolhidos, Relogio::now() + kSemPressa, kSempre);
    EXPECT_TRUE(do_minimo.otima);
    EXPECT_EQ(do_minimo.escolhidos, de_todos.escolhidos);
    EXPECT_EQ(do_minimo.piso, 7);

    for (const bool prazo_vencido : {true, false}) {
        const SCoberturaResolvida parada =
            exata.Resolver(bolas, todos, Relogio::now() + (prazo_vencido ? -kSemPressa : kSemPressa),
                           [&](int64_t) { return prazo_vencido; });
        EXPECT_FALSE(parada.otima) << prazo_vencido;
        EXPECT_EQ(parada.escolhidos, todos) << prazo_vencido;
        EXPECT_LT(parada.piso, static_cast<int64_t>(todos.size())) << prazo_vencido;
    }
}

// Parada a cada altura da busca ou prazo já vencido: o conjunto continua garantindo os
// pontos e o mínimo só é dito quando foi provado. Das cerca de 400 vezes da interface, a
// tabu fica com as primeiras 220; 300 e 380 caem na busca exata.
TEST(FechamentoExatoParado, ContinuaGarantindoOsPontos)
{
    const std::vector<int32_t> cartoes = QuadroCompleto(2);
    const CCoberturaExata exata;
    for (const int parar_na_vez : {-1, 1, 2, 30, 150, 300, 380, 100000}) {
        CProgressoQuePara progresso(std::max(parar_na_vez, 1));
        const auto prazo = parar_na_vez < 0 ? CFechamento::Prazo::zero() : CFechamento::Prazo(kSemPressa);
        const SResultadoDoFechamento resultado = CFechamento(cartoes, 4, &exata).Reduzir(progresso, prazo);
        EXPECT_TRUE(Cobre(cartoes, Mantidos(resultado.manter), 1)) << parar_na_vez;
        EXPECT_EQ(resultado.depois, static_cast<int64_t>(Mantidos(resultado.manter).size())) << parar_na_vez;
        EXPECT_GE(resultado.depois, 7) << parar_na_vez;
        EXPECT_LE(resultado.piso, 7) << parar_na_vez;
        EXPECT_EQ(resultado.interrompido, !resultado.MinimoComprovado()) << parar_na_vez;
    }
}

// Mesma aposta, mesmo resultado, também com a busca exata.
TEST(FechamentoExato, MesmaApostaDaOsMesmosCartoes)
{
    const std::vector<int32_t> cartoes = Sorteados(3, 60, 9);
    const CCoberturaExata exata;
    for (int garantia : {3, 4}) {
        CProgressoFechamentoSilencioso progresso;
        const SResultadoDoFechamento primeira = CFechamento(cartoes, garantia, &exata).Reduzir(progresso, kSemPressa);
        const SResultadoDoFechamento segunda = CFechamento(cartoes, garantia, &exata).Reduzir(progresso, kSemPressa);
        EXPECT_EQ(primeira.manter, segunda.manter) << garantia;
        EXPECT_TRUE(primeira.MinimoComprovado()) << garantia;
    }
}

struct SCasoSemExata {
    int celulas;
    int garantia;
    int64_t tamanho;  // o menor conhecido
    int64_t piso;     // o das bolas
};

void PrintTo(const SCasoSemExata& caso, std::ostream* saida)
{
    *saida << caso.celulas << "^5, garantia " << caso.garantia;
}

class FechamentoGrande : public testing::TestWithParam<SCasoSemExata> {};

// Quadros sem chaves grandes demais para a busca exata: os menores conhecidos (3^5: 27 e 8,
// 4^5: 16) pela construção e pela tabu, o piso das bolas, sem prova nem interrupção.
TEST_P(FechamentoGrande, FicaComATabuEOPisoDasBolas)
{
    const SCasoSemExata caso = GetParam();
    const std::vector<int32_t> cartoes = QuadroCompleto(caso.celulas);
    const CCoberturaExata exata;
    CProgressoFechamentoSilencioso progresso;
    const SResultadoDoFechamento resultado = CFechamento(cartoes, caso.garantia, &exata).Reduzir(progresso, kSemPressa);
    EXPECT_EQ(resultado.depois, caso.tamanho);
    EXPECT_EQ(resultado.piso, caso.piso);
    EXPECT_FALSE(resultado.interrompido);
    EXPECT_TRUE(CFechamento::GaranteOsPontos(cartoes, resultado.manter, caso.garantia));
}

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoGrande,
                         testing::Values(SCasoSemExata{3, 4, 27, 23}, SCasoSemExata{3, 3, 8, 5},
                                         SCasoSemExata{4, 3, 16, 10}));

} // namespace
