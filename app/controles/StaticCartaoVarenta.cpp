/*
 * Shows one card of the document's ticket list over the cached ticket image and moves a 1-based
 * position through that list, where 0 means no card. Every move goes through MostrarCartao, which
 * also sets the document's m_indice_atual to the position minus 1. It then goes through
 * Redesenhar, which repaints only when asked.
 */
#include "app/controles/StaticCartaoVarenta.h"

#include "app/controles/ImagemDoVolante.h"
#include "core/ListaDeVolantes.h"
#include "core/Score.h"
#include "core/Volante.h"
#include "document/VarentaDoc.h"

#include <QPainter>

namespace {
const QColor kCorDaMarca(50, 50, 50);

// Retângulo da plataforma original: contorno preto de um pixel, miolo na cor da marca.
void DesenharMarca(QPainter& pintor, const QRect& caixa)
{
    // The black fill comes first, then the inner part one pixel smaller on each side, which leaves
    // a one-pixel black border; a 15 x 10 box gets a 13 x 8 core.
    pintor.fillRect(caixa, Qt::black);
    pintor.fillRect(caixa.adjusted(1, 1, -1, -1), kCorDaMarca);
}

void DesenharPlacar(QPainter& pintor, const CScore& entrada)
{
    const int jogo = entrada.m_jogo;
    // Entries for a game outside 0..4 have no row on the ticket and are skipped.
    if (jogo < 0 || jogo > 4)
        return;
    for (int coluna = 0; coluna < 5; ++coluna) {
        // Only a value of exactly 1 draws a mark.
        if (entrada.m_time1[coluna] == 1)
            DesenharMarca(pintor, RetanguloDaMarca(jogo, coluna, 1));
        if (entrada.m_time2[coluna] == 1)
            DesenharMarca(pintor, RetanguloDaMarca(jogo, coluna, 2));
    }
}
}  // namespace

CStaticCartaoVarenta::CStaticCartaoVarenta(QWidget* pai) : CStaticCartao(pai)
{
    setFixedSize(kLargura, kAltura);
}

void CStaticCartaoVarenta::DefinirDocumento(CVarentaDoc* documento)
{
    m_documento = documento;
    m_volantes = documento ? &documento->m_volantes : nullptr;
    m_exibir = false;
    m_posicao = 0;
    update();
}

int CStaticCartaoVarenta::Navegar(int modo, bool redesenhar)
{
    // With an empty list, kPrimeiro and kUltimo both land on position 0, which shows no card.
    const int cartoes = m_volantes ? m_volantes->Quantidade() : 0;
    switch (modo) {
    case kPrimeiro:
        if (m_volantes)
            MostrarCartao(cartoes > 0 ? 1 : 0);
        break;
    case kProximo:
        // Sem próximo (botão que a tela já desabilita) nada muda.
        if (m_posicao > 0 && m_posicao < cartoes)
            MostrarCartao(m_posicao + 1);
        break;
    case kAnterior:
        if (m_posicao > 1)
            MostrarCartao(m_posicao - 1);
        break;
    case kUltimo:
        if (m_volantes)
            MostrarCartao(cartoes);
        break;
    default:
        break;
    }
    Redesenhar(redesenhar);
    return m_posicao;
}

int CStaticCartaoVarenta::RemoverAtual()
{
    if (m_posicao == 0 || !m_volantes)
        return 0;
    // The bet count and whether a next card exists are read before removal, while the card is
    // still in the list.
    const int apostas = m_volantes->Cartao(m_posicao - 1).QtdeDeApostas();
    const bool tem_proximo = m_posicao < m_volantes->Quantidade();
    m_volantes->Remover(m_posicao - 1);
    // O próximo cai na mesma posição; sem próximo, o anterior vira o atual.
    MostrarCartao(tem_proximo ? m_posicao : m_posicao - 1);
    Redesenhar(true);
    return apostas;
}

void CStaticCartaoVarenta::IrPara(int n)
{
    if (!m_volantes || n < 1 || n > m_volantes->Quantidade())
        return;
    MostrarCartao(n);
    Redesenhar(true);
}

void CStaticCartaoVarenta::EsconderCartao()
{
    m_exibir = false;
    Redesenhar(true);
}

void CStaticCartaoVarenta::MostrarCartao(int posicao)
{
    m_posicao = posicao;
    m_exibir = posicao > 0;
    // With position 0, the document index becomes -1.
    if (m_documento)
        m_documento->m_indice_atual = posicao - 1;
}

void CStaticCartaoVarenta::Redesenhar(bool redesenhar)
{
    if (redesenhar)
        update();
}

void CStaticCartaoVarenta::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawImage(0, 0, ImagemDoVolante());
    // The empty ticket is always drawn; marks are drawn only when a card is shown and the position
    // is still within the list.
    if (!m_exibir || !m_volantes || m_posicao > m_volantes->Quantidade())
        return;
    for (const CScore* entrada : m_volantes->Cartao(m_posicao - 1).m_scores)
        if (entrada)
            DesenharPlacar(pintor, *entrada);
}
