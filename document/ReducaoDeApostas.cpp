/*
 * Reduces the document's cards to the set that a closure search keeps for the given guarantee,
 * using an exact covering check and a time limit. It returns a summary with the card counts before
 * and after, the lower bound, whether the search was interrupted and whether that bound is a
 * proven minimum. TextoDoPiso turns that summary into the message about the bound.
 */
#include "document/ReducaoDeApostas.h"

#include "checking/CartoesDaReducao.h"
#include "checking/Fechamento.h"
#include "checking/exato/CoberturaExata.h"
#include "document/GeracaoDeApostas.h"
#include "document/VarentaDoc.h"

#include <algorithm>

SReducaoDeApostas ReduzirApostasDoDocumento(CVarentaDoc& documento, int garantia, std::chrono::seconds prazo,
                                            IProgressoFechamento& progresso)
{
    const auto inicio = std::chrono::steady_clock::now();
    const CCoberturaExata exata;
    CFechamento fechamento(NumerosDosCartoes(documento.m_volantes), garantia, &exata);
    // Time spent building CFechamento comes out of the budget. For example, with a 10 s limit and
    // 2 s of construction, Reduzir gets 8 s; a negative remainder is clamped to zero on the next
    // line.
    const CFechamento::Prazo restante = prazo - (std::chrono::steady_clock::now() - inicio);
    const SResultadoDoFechamento escolha = fechamento.Reduzir(progresso, std::max(restante, CFechamento::Prazo::zero()));

    SReducaoDeApostas reducao;
    // Counted before ManterCartoes drops the rejected cards, so the summary holds both sizes.
    reducao.cartoes_antes = documento.m_volantes.Quantidade();
    // Cada cartão aceito é uma aposta simples.
    documento.m_qtde_apostas -= ManterCartoes(documento.m_volantes, escolha.manter);
    // After cards are removed, the current index is reset to the first remaining card.
    PrimeiroCartaoComoAtual(documento);
    reducao.cartoes_depois = documento.m_volantes.Quantidade();
    reducao.piso = escolha.piso;
    reducao.interrompida = escolha.interrompido;
    reducao.minimo_comprovado = escolha.MinimoComprovado();
    return reducao;
}

std::string TextoDoPiso(const SReducaoDeApostas& reducao)
{
    // With piso 12 the text reads "...menos de 12 cartões", and " (mínimo comprovado)" is added
    // only when the bound is proven.
    std::string texto = "Nenhuma redução com essa garantia tem menos de " + std::to_string(reducao.piso) + " cartões";
    if (reducao.minimo_comprovado)
        texto += " (mínimo comprovado)";
    return texto;
}
