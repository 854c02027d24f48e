/*
 * Helpers for the margin pages: one adds a labelled field with a millimetre suffix to a grid row,
 * and the other parses the field through MargemDoTexto.
 */
#include "app/impressao/CamposDeMargem.h"

#include "app/comum/TrocaDeDados.h"
#include "app/impressao/MargemEmMilimetros.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* AdicionarCampoDeMargem(QGridLayout* grade, int linha, const QString& rotulo)
{
    auto* campo = new QLineEdit;
    campo->setMaximumWidth(80);
    grade->addWidget(new QLabel(rotulo), linha, 0);
    grade->addWidget(campo, linha, 1);
    grade->addWidget(new QLabel(QStringLiteral("mm")), linha, 2);
    return campo;
}

bool LerCampoDeMargem(QWidget* pagina, QLineEdit* campo, int& centesimos)
{
    const std::optional<int> lida = MargemDoTexto(campo->text());
    // On a bad text the field is refused with a message, and centesimos is left as it was.
    if (!lida) {
        RecusarCampo(pagina, campo, QStringLiteral("Enter a number."));
        return false;
    }
    centesimos = *lida;
    return true;
}
