#pragma once

#include <QImage>
#include <QRect>

// O volante desenhado: 270 x 343.
inline constexpr int kLarguraDoVolante = 270;
inline constexpr int kAlturaDoVolante = 343;

// Caixa que a marca da coluna (0..4) do time (1 ou 2) ocupa no jogo (0..4); o fim é
// exclusivo, como nos retângulos da plataforma original.
QRect RetanguloDaMarca(int jogo, int coluna, int time);

// Desenho do volante em que o mostrador marca os cartões: cabeçalho "JOGO" / "PLACAR",
// cinco jogos com as linhas "TIME 1" e "TIME 2" e, embaixo, o valor da aposta. As caixas
// ficam exatamente sob os retângulos das marcas.
const QImage& ImagemDoVolante();
