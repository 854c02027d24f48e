#include "app/shell/ChildFrame.h"

#include "app/shell/Icones.h"

#include <QCloseEvent>
#include <QScrollArea>

CChildFrame::CChildFrame(ETela tela, QWidget* conteudo, QWidget* pai)
    : QMdiSubWindow(pai), m_tela(tela), m_conteudo(conteudo)
{
    setWindowIcon(IconeDaTela(tela));
    setWindowTitle(QString());
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(conteudo);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // A rolagem só emoldura a tela: não é parada do Tab (nem tem o que o leitor de tela leia).
    rolagem->setFocusPolicy(Qt::NoFocus);
    setWidget(rolagem);
}

void CChildFrame::closeEvent(QCloseEvent* evento)
{
    // A moldura nunca é apagada: a tela dentro dela vive tanto quanto o programa.
    evento->ignore();
    if (m_ao_fechar && m_ao_fechar())
        hide();
}
