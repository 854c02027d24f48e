#pragma once

#include "checking/ResolvedorDeCobertura.h"

// A cobertura resolvida por programação linear inteira: o piso da relaxação pelo simplex
// dual do CLP e a busca exata pelo CBC (ramificação e cortes, uma thread, sem sorteio
// próprio: os mesmos dados e a mesma parada dão os mesmos cartões). Nada dos dois vai
// para a saída do programa.
class CCoberturaExata : public IResolvedorDeCobertura {
public:
    int64_t PisoDaRelaxacao(const SBolasDaAposta& bolas, Instante limite, const Consulta& continuar) const override;
    SCoberturaResolvida Resolver(const SBolasDaAposta& bolas, const std::vector<int32_t>& inicial, Instante limite,
                                 const Consulta& continuar) const override;
};
