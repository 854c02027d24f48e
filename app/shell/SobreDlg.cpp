/*
 * Builds the modal About dialog: the program icon to the left of a column of fixed text lines,
 * above a single OK button that accepts the dialog.
 */
#include "app/shell/SobreDlg.h"

#include "app/shell/Comandos.h"
#include "app/shell/Icones.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CSobreDlg::CSobreDlg(QWidget* pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Sobre Quinaro"));
    auto* icone = new QLabel;
    // The picture comes from IconeDaTela for kNenhuma and is drawn at 48 by 48 pixels.
    icone->setPixmap(IconeDaTela(ETela::kNenhuma).pixmap(48, 48));
    icone->setAlignment(Qt::AlignTop);

    auto* textos = new QVBoxLayout;
    for (const char* linha : {"Quinaro Professional versão 1.0", "Copyright (C) Orvane Technologies",
                              "Suporte: suporte@orvane.example", "www.orvane.example"})
        textos->addWidget(new QLabel(QString::fromUtf8(linha)));

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(icone);
    // Stretch factor 1 gives the text column all spare width, while the icon keeps its own size.
    corpo->addLayout(textos, 1);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addWidget(botoes);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
