#pragma once

#include "app/shell/Comandos.h"

#include <QIcon>

// Ícones desenhados pelo programa: o de cada tela, o do programa (kNenhuma) e o de
// impressão, que o estilo não traz.
QIcon IconeDaTela(ETela tela);
QIcon IconeDeImpressao();
