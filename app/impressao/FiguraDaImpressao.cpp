/*
 * Renders a preview of the first printed page for a print type. It fills in-memory settings,
 * builds a new document with sample cards, prepares the print through CImpressaoDeCartoes, and
 * paints page 1 into an image sized to A4 proportions.
 */
#include "app/impressao/FiguraDaImpressao.h"

#include "core/CartaoCheio.h"
#include "core/ConfiguracoesEmMemoria.h"
#include "core/Volante.h"
#include "document/VarentaDoc.h"
#include "printing/ConfiguracaoDeImpressao.h"
#include "printing/ImpressaoDeCartoes.h"
#include "printing/PintorDaPagina.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr double kLarguraA4 = 21000;  // 0,01 mm
constexpr double kAlturaA4 = 29700;
constexpr double kCentesimosPorMetro = 100000;

void AdicionarExemplos(CVarentaDoc& documento, int cartoes)
{
    for (int i = 0; i < cartoes; ++i) {
        CVolante cartao;
        cartao.m_qtde = 5;
        for (int m = 0; m < 5; ++m)
            cartao.m_scores[m] = CCartaoCheio::Instancia().Celula(m, (5 * i + 7 * m) % 25);
        documento.m_volantes.Adicionar(cartao);
    }
}
}  // namespace

QPixmap FiguraDaImpressao(int tipo, int largura)
{
    namespace C = ChaveDeImpressao;
    CConfiguracoesEmMemoria configuracoes;
    configuracoes.GravarInteiro(C::kSecao, C::kTipo, tipo);
    // All three vertical cut lines are switched on so the preview shows them; the horizontal one
    // is never written here.
    for (const char* linha : {C::kPrimeiraLinhaVertical, C::kSegundaLinhaVertical, C::kTerceiraLinhaVertical})
        configuracoes.GravarInteiro(C::kSecao, linha, 1);
    configuracoes.GravarInteiro(C::kSecao, C::kCorDasLinhasRgb, 128 | 128 << 8);
    CVarentaDoc documento;
    documento.OnNewDocument();
    // One sample card is added for coupons and four for any other type.
    AdicionarExemplos(documento, tipo == kTipoVolantes ? 1 : 4);
    CImpressaoDeCartoes impressao(documento, configuracoes);
    impressao.PrepararImpressao();

    // A resolução da imagem faz a página inteira caber na largura pedida.
    const int altura = static_cast<int>(largura * kAlturaA4 / kLarguraA4);
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // Dots per metre match the page width. For 200 pixels over 210 mm this gives 200 / 21000 *
    // 100000 = 952 after truncation, and the height above comes out as 282 for that width.
    const int pontos_por_metro = static_cast<int>(largura / kLarguraA4 * kCentesimosPorMetro);
    imagem.setDotsPerMeterX(pontos_por_metro);
    imagem.setDotsPerMeterY(pontos_por_metro);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    PintarPagina(pintor, impressao.ImprimirPagina(1));
    pintor.setPen(Qt::gray);
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
    pintor.end();
    return QPixmap::fromImage(imagem);
}
