/*
 * Drops user input across the application while any instance exists, except input aimed at one
 * allowed widget and its descendants. A shared counter lets nested instances coexist, and lets
 * Ativo report whether any block is in place.
 */
#include "app/shell/BloqueioDaInterface.h"

#include <QApplication>
#include <QEvent>

namespace {
int g_bloqueios = 0;
}

CBloqueioDaInterface::CBloqueioDaInterface(QWidget* permitido) : m_permitido(permitido)
{
    ++g_bloqueios;
    // Each instance filters on its own, so input must pass every live instance's filter.
    qApp->installEventFilter(this);
}

CBloqueioDaInterface::~CBloqueioDaInterface()
{
    qApp->removeEventFilter(this);
    --g_bloqueios;
}

bool CBloqueioDaInterface::Ativo()
{
    return g_bloqueios > 0;
}

bool CBloqueioDaInterface::EntradaDoUsuario(const QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool CBloqueioDaInterface::Permitido(const QObject* alvo) const
{
    // A janela nativa repassa o evento ao widget de destino, que é filtrado em seguida.
    if (alvo->isWindowType())
        return true;
    const auto* widget = qobject_cast<const QWidget*>(alvo);
    // Once the allowed widget is destroyed, the QPointer reads null and every widget is blocked.
    if (widget == nullptr || m_permitido == nullptr)
        return false;
    return widget == m_permitido || m_permitido->isAncestorOf(widget);
}

bool CBloqueioDaInterface::eventFilter(QObject* alvo, QEvent* evento)
{
    // Non-input events such as paint, resize and timers always pass, so blocked windows keep
    // redrawing.
    if (!EntradaDoUsuario(evento) || Permitido(alvo))
        return false;
    evento->ignore();
    return true;
}
