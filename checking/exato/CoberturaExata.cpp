#include "checking/exato/CoberturaExata.h"

#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CbcSolver.hpp>
#include <coin/ClpEventHandler.hpp>
#include <coin/ClpSimplex.hpp>
#include <coin/CoinMessageHandler.hpp>
#include <coin/CoinPackedMatrix.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Relogio = std::chrono::steady_clock;

// Folga do arredondamento para cima: um ótimo inteiro calculado como 18,0000001 continua 18.
constexpr double kFolga = 1e-6;

class CSemMensagens : public CoinMessageHandler {
public:
    int print() override { return 0; }
    CoinMessageHandler* clone() const override { return new CSemMensagens(*this); }
};

// O CLP e o CBC guardam cópias dos tratadores de eventos: o estado fica fora deles.
struct SVez {
    IResolvedorDeCobertura::Instante limite;
    const IResolvedorDeCobertura::Consulta& continuar;
    int64_t melhor = 0;
    bool parou = false;

    bool Continuar()
    {
        parou = parou || Relogio::now() >= limite || !continuar(melhor);
        return !parou;
    }
};

class CEventosDoSimplex : public ClpEventHandler {
public:
    explicit CEventosDoSimplex(SVez& vez) : m_vez(&vez) {}
    int event(Event evento) override { return evento == endOfIteration && !m_vez->Continuar() ? 0 : -1; }
    ClpEventHandler* clone() const override { return new CEventosDoSimplex(*this); }

private:
    SVez* m_vez;
};

class CEventosDaBusca : public CbcEventHandler {
public:
    explicit CEventosDaBusca(SVez& vez) : m_vez(&vez) {}
    CbcAction event(CbcEvent) override
    {
        // Com o pré-processamento o modelo daqui é outro, mas o custo de uma cobertura é o mesmo.
        if (model_ && model_->bestSolution()) {
            const auto tamanho = static_cast<int64_t>(std::llround(model_->getMinimizationObjValue()));
            if (tamanho > 0 && tamanho < m_vez->melhor)
                m_vez->melhor = tamanho;
        }
        return m_vez->Continuar() ? noAction : stop;
    }
    CbcEventHandler* clone() const override { return new CEventosDaBusca(*this); }

private:
    SVez* m_vez;
};

// Uma coluna por candidato (a sua bola), uma linha por cartão a cobrir, custo 1.
CoinPackedMatrix Matriz(const SBolasDaAposta& bolas)
{
    if (bolas.Entradas() > std::numeric_limits<int>::max())
        throw std::length_error("cobertura grande demais para o resolvedor");
    const int n = bolas.Quantidade();
    std::vector<int> tamanhos(static_cast<size_t>(n));
    for (size_t d = 0; d < tamanhos.size(); ++d)
        tamanhos[d] = bolas.inicio[d + 1] - bolas.inicio[d];
    const std::vector<double> uns(bolas.membros.size(), 1.0);
    return CoinPackedMatrix(true, n, n, static_cast<CoinBigIndex>(bolas.membros.size()), uns.data(),
                            bolas.membros.data(), bolas.inicio.data(), tamanhos.data());
}

double SegundosAte(IResolvedorDeCobertura::Instante limite)
{
    return std::max(0.0, std::chrono::duration<double>(limite - Relogio::now()).count());
}

// Qualquer y >= 0 com a soma de cada bola no máximo 1 limita a relaxação por baixo. O dual
// do simplex, encolhido até caber, dá um piso que não depende das tolerâncias dele.
int64_t PisoDoDual(const SBolasDaAposta& bolas, const double* dual)
{
    const auto valor = [&](int32_t i) { return std::max(0.0, dual[i]); };
    double total = 0;
    for (int32_t i = 0; i < bolas.Quantidade(); ++i)
        total += valor(i);
    double maior_soma = 1;
    for (int32_t d = 0; d < bolas.Quantidade(); ++d) {
        double soma = 0;
        for (int32_t k = bolas.inicio[static_cast<size_t>(d)]; k < bolas.inicio[static_cast<size_t>(d) + 1]; ++k)
            soma += valor(bolas.membros[static_cast<size_t>(k)]);
        maior_soma = std::max(maior_soma, soma);
    }
    return static_cast<int64_t>(std::ceil(total / maior_soma - kFolga));
}

bool Cobre(const SBolasDaAposta& bolas, const std::vector<int32_t>& escolhidos)
{
    std::vector<uint8_t> coberto(static_cast<size_t>(bolas.Quantidade()), 0);
    for (int32_t d : escolhidos)
        for (int32_t k = bolas.inicio[static_cast<size_t>(d)]; k < bolas.inicio[static_cast<size_t>(d) + 1]; ++k)
            coberto[static_cast<size_t>(bolas.membros[static_cast<size_t>(k)])] = 1;
    return std::all_of(coberto.begin(), coberto.end(), [](uint8_t c) { return c != 0; });
}

std::vector<int32_t> Escolhidos(const double* solucao, int32_t quantidade)
{
    std::vector<int32_t> escolhidos;
    for (int32_t d = 0; d < quantidade; ++d)
        if (solucao[d] > 0.5)
            escolhidos.push_back(d);
    return escolhidos;
}

} // namespace

int64_t CCoberturaExata::PisoDaRelaxacao(const SBolasDaAposta& bolas, Instante limite, const Consulta& continuar) const
{
    const int n = bolas.Quantidade();
    if (n == 0)
        return 0;
    SVez vez{limite, continuar};
    if (!vez.Continuar())
        return 0;
    CSemMensagens sem_mensagens;
    ClpSimplex simplex;
    simplex.passInMessageHandler(&sem_mensagens);
    simplex.setLogLevel(0);
    // Sem o teto x <= 1 o ótimo é o mesmo (sobra nunca ajuda) e o dual fica só o das linhas.
    const std::vector<double> zeros(static_cast<size_t>(n), 0.0);
    const std::vector<double> uns(static_cast<size_t>(n), 1.0);
    simplex.loadProblem(Matriz(bolas), zeros.data(), nullptr, uns.data(), uns.data(), nullptr);
    simplex.setMaximumWallSeconds(SegundosAte(limite));
    const CEventosDoSimplex eventos(vez);
    simplex.passInEventHandler(&eventos);
    // O primal sai bem antes do dual nestas coberturas, muito degeneradas.
    simplex.primal();
    if (vez.parou || !simplex.isProvenOptimal())
        return 0;
    return PisoDoDual(bolas, simplex.dualRowSolution());
}

SCoberturaResolvida CCoberturaExata::Resolver(const SBolasDaAposta& bolas, const std::vector<int32_t>& inicial,
                                              Instante limite, const Consulta& continuar) const
{
    SCoberturaResolvida resolvida;
    resolvida.escolhidos = inicial;
    const int n = bolas.Quantidade();
    if (n == 0) {
        resolvida.otima = true;
        return resolvida;
    }
    SVez vez{limite, continuar, static_cast<int64_t>(inicial.size())};
    if (!vez.Continuar())
        return resolvida;

    CSemMensagens sem_mensagens;
    OsiClpSolverInterface solver;
    solver.passInMessageHandler(&sem_mensagens);
    const std::vector<double> zeros(static_cast<size_t>(n), 0.0);
    const std::vector<double> uns(static_cast<size_t>(n), 1.0);
    solver.loadProblem(Matriz(bolas), zeros.data(), uns.data(), uns.data(), uns.data(), nullptr);
    for (int d = 0; d < n; ++d)
        solver.setInteger(d);
    CbcModel modelo(solver);
    modelo.passInMessageHandler(&sem_mensagens);
    // A cobertura dada é a primeira solução: a busca só guarda as menores.
    std::vector<double> solucao(static_cast<size_t>(n), 0.0);
    for (int32_t d : inicial)
        solucao[static_cast<size_t>(d)] = 1.0;
    modelo.setBestSolution(solucao.data(), n, static_cast<double>(inicial.size()), true);
    const CEventosDaBusca eventos(vez);
    modelo.passInEventHandler(&eventos);

    CbcSolverUsefulData dados;
    CbcMain0(modelo, dados);
    const std::string segundos = std::to_string(SegundosAte(limite));
    // Sem a ramificação rápida dentro do simplex (em problemas pequenos ela se liga sozinha):
    // lá dentro não há eventos, e um nó chegava a levar mais de 10 s sem atender a parada
    // nem o prazo.
    const char* argumentos[] = {"quinaro", "-log", "0", "-threads", "0", "-timeMode", "elapsed", "-sec",
                                segundos.c_str(), "-depthMiniBab", "-999", "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(argumentos)), argumentos, modelo, [](CbcModel*, int) { return 0; }, dados);

    if (const double* melhor = modelo.bestSolution()) {
        std::vector<int32_t> achados = Escolhidos(melhor, n);
        if (achados.size() < resolvida.escolhidos.size() && Cobre(bolas, achados))
            resolvida.escolhidos = std::move(achados);
    }
    const auto tamanho = static_cast<int64_t>(resolvida.escolhidos.size());
    resolvida.otima = !vez.parou && modelo.isProvenOptimal() && std::llround(modelo.getObjValue()) == tamanho;
    if (resolvida.otima) {
        resolvida.piso = tamanho;
        return resolvida;
    }
    // O melhor limite da árvore não passa da solução guardada: igual a ela só vale provado.
    const double limite_da_arvore = modelo.getBestPossibleObjValue();
    if (std::isfinite(limite_da_arvore) && limite_da_arvore > 0 && limite_da_arvore < 1e15)
        resolvida.piso = std::min(static_cast<int64_t>(std::ceil(limite_da_arvore - kFolga)), tamanho - 1);
    return resolvida;
}
