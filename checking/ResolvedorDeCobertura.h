#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// A redução como cobertura de conjuntos: os distintos da aposta são ao mesmo tempo o que
// cobrir e os candidatos; a bola de cada um, os distintos que ele cobre (a distância é
// simétrica: também quem o cobre).
struct SBolasDaAposta {
    std::vector<int32_t> inicio;   // a bola do distinto d vai de membros[inicio[d]] a membros[inicio[d + 1]]
    std::vector<int32_t> membros;  // distintos

    int32_t Quantidade() const { return inicio.empty() ? 0 : static_cast<int32_t>(inicio.size() - 1); }
    int64_t Entradas() const { return static_cast<int64_t>(membros.size()); }
};

struct SCoberturaResolvida {
    std::vector<int32_t> escolhidos;  // distintos, uma cobertura nunca maior que a dada
    int64_t piso = 0;                 // nenhuma cobertura tem menos (0: nada comprovado)
    bool otima = false;               // a busca terminou: escolhidos é o menor possível
};

// O que resolve a cobertura por programação linear inteira, fora de checking (que fica só
// com a biblioteca padrão): quem monta a redução o entrega a CFechamento.
class IResolvedorDeCobertura {
public:
    using Instante = std::chrono::steady_clock::time_point;
    // Chamada de tempos em tempos na thread de quem pediu, com o tamanho da menor cobertura
    // achada até ali: falso para na hora, com o que houver.
    using Consulta = std::function<bool(int64_t melhor)>;

    virtual ~IResolvedorDeCobertura() = default;

    // O ótimo da relaxação linear arredondado para cima (nenhuma cobertura é menor); 0 se
    // não terminou até o limite ou a consulta parou.
    virtual int64_t PisoDaRelaxacao(const SBolasDaAposta& bolas, Instante limite, const Consulta& continuar) const = 0;

    // A menor cobertura, a partir de `inicial` (uma cobertura), até provar que é a menor,
    // até o limite ou até a consulta parar.
    virtual SCoberturaResolvida Resolver(const SBolasDaAposta& bolas, const std::vector<int32_t>& inicial,
                                         Instante limite, const Consulta& continuar) const = 0;
};
