/*
 * Draws the betting ticket once into a cached image and supplies RetanguloDaMarca, the one
 * geometry rule used both to lay out the empty boxes here and to place the marks the card display
 * paints over them, so boxes and marks line up. DesenharVolante paints the frame, the header, five
 * games and the bet value row, in that order, onto the 270 x 343 image.
 */
#include "app/controles/ImagemDoVolante.h"

#include <QPainter>

namespace {
const QColor kFundo(255, 250, 236);
const QColor kCorDoVolante(205, 70, 40);
const QColor kTexto(60, 30, 20);
constexpr int kLargura = kLarguraDoVolante;
constexpr int kAltura = kAlturaDoVolante;
constexpr int kLarguraDaMarca = 15;
constexpr int kEsquerdaDasCaixas = 146;
// This is the right edge of the last box column: column 4 starts at 146 + 84 = 230 and is 15 wide,
// so it ends at 245.
constexpr int kDireitaDasCaixas = 146 + 21 * 4 + 15;

QFont Fonte(int pixels, bool negrito)
{
    QFont fonte;
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// Caixa vazia com a sua legenda por dentro, no mesmo retângulo em que a marca é pintada.
void DesenharCaixa(QPainter& pintor, const QRect& caixa, const QString& legenda)
{
    pintor.fillRect(caixa, Qt::white);
    pintor.setPen(kCorDoVolante);
    pintor.drawRect(caixa.adjusted(0, 0, -1, -1));
    pintor.drawText(caixa, Qt::AlignCenter, legenda);
}

void DesenharCabecalho(QPainter& pintor)
{
    const QRect faixa(6, 6, kLargura - 12, 44);
    pintor.fillRect(faixa, kCorDoVolante);
    pintor.setPen(Qt::white);
    pintor.setFont(Fonte(24, true));
    pintor.drawText(faixa, Qt::AlignCenter, QStringLiteral("VARENTA"));

    // The column titles sit 26 pixels above the first box of game 0, whose top is 142, so they
    // start at y = 116, with a rule 20 pixels lower.
    const int topo = RetanguloDaMarca(0, 0, 1).top() - 26;
    pintor.setFont(Fonte(11, true));
    pintor.setPen(kCorDoVolante);
    pintor.drawText(QRect(8, topo, 50, 18), Qt::AlignCenter, QStringLiteral("JOGO"));
    pintor.drawText(QRect(kEsquerdaDasCaixas, topo, kDireitaDasCaixas - kEsquerdaDasCaixas, 18), Qt::AlignCenter,
                    QStringLiteral("PLACAR"));
    pintor.drawLine(8, topo + 20, kLargura - 8, topo + 20);
}

void DesenharJogo(QPainter& pintor, int jogo)
{
    // Columns 0 to 3 are labelled with their score and the last one with a plus sign.
    static const QString kLegendas[5] = {"0", "1", "2", "3", "+"};
    const QRect time1 = RetanguloDaMarca(jogo, 0, 1);
    const QRect time2 = RetanguloDaMarca(jogo, 0, 2);

    pintor.setPen(kCorDoVolante);
    pintor.setBrush(Qt::NoBrush);
    // The number badge spans from the top of the team 1 box to the bottom of the team 2 box; for
    // game 0 that is 142 to 167, so it is 26 pixels high.
    const QRect numero(14, time1.top(), 38, time2.bottom() - time1.top() + 1);
    pintor.drawRoundedRect(numero, 4, 4);
    pintor.setFont(Fonte(16, true));
    pintor.drawText(numero, Qt::AlignCenter, QString::asprintf("%02d", jogo + 1));

    pintor.setFont(Fonte(9, true));
    pintor.setPen(kTexto);
    pintor.drawText(QRect(70, time1.top() - 2, 70, time1.height() + 4), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("TIME 1"));
    pintor.drawText(QRect(70, time2.top() - 2, 70, time2.height() + 4), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("TIME 2"));

    pintor.setFont(Fonte(8, false));
    for (int coluna = 0; coluna < 5; ++coluna) {
        DesenharCaixa(pintor, RetanguloDaMarca(jogo, coluna, 1), kLegendas[coluna]);
        DesenharCaixa(pintor, RetanguloDaMarca(jogo, coluna, 2), kLegendas[coluna]);
    }

    pintor.setPen(QColor(230, 190, 170));
    const int separador = time2.bottom() + 5;
    pintor.drawLine(8, separador, kLargura - 8, separador);
}

void DesenharValorDaAposta(QPainter& pintor)
{
    // The bet value row starts 9 pixels below the team 2 box of game 4, which ends at 318, so it
    // starts at y = 327.
    const int topo = RetanguloDaMarca(4, 0, 2).bottom() + 9;
    pintor.setPen(kTexto);
    pintor.setFont(Fonte(9, true));
    pintor.drawText(QRect(8, topo - 2, 118, 14), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Valor da aposta em R$:"));
    static const QString kValores[3] = {"0,50", "1,00", "2,00"};
    pintor.setFont(Fonte(9, false));
    for (int i = 0; i < 3; ++i) {
        // The three boxes are 47 pixels apart, at x = 128, 175 and 222, each with its value
        // written 3 pixels to the right.
        const QRect caixa(128 + 47 * i, topo, 15, 10);
        DesenharCaixa(pintor, caixa, QString());
        pintor.setPen(kTexto);
        pintor.drawText(QRect(caixa.right() + 3, topo - 2, 28, 14), Qt::AlignLeft | Qt::AlignVCenter, kValores[i]);
    }
}

QImage DesenharVolante()
{
    QImage imagem(kLargura, kAltura, QImage::Format_RGB32);
    imagem.fill(kFundo);
    QPainter pintor(&imagem);
    pintor.setPen(kCorDoVolante);
    pintor.drawRect(0, 0, kLargura - 1, kAltura - 1);
    DesenharCabecalho(pintor);
    for (int jogo = 0; jogo < 5; ++jogo)
        DesenharJogo(pintor, jogo);
    DesenharValorDaAposta(pintor);
    return imagem;
}
}  // namespace

QRect RetanguloDaMarca(int jogo, int coluna, int time)
{
    // A conta em precisão simples decide em qual linha de pixels cada jogo começa.
    const float topo_do_jogo = static_cast<float>(jogo) * 37.8f + 142.0f;
    const float deslocamento = time == 1 ? 0.0f : 16.0f;
    // Top and end are truncated separately and the height is their difference. For game 1, column
    // 2, team 2: 179.8 + 16 gives top 195 and 205.8 gives end 205, so the box is at x 188, 15 wide
    // and 10 high.
    const int topo = static_cast<int>(topo_do_jogo + deslocamento);
    const int fim = static_cast<int>(topo_do_jogo + 10.0f + deslocamento);
    return {146 + 21 * coluna, topo, kLarguraDaMarca, fim - topo};
}

const QImage& ImagemDoVolante()
{
    // As a function-local static, the image is drawn on the first call only, and every later call
    // returns the same one.
    static const QImage imagem = DesenharVolante();
    return imagem;
}
