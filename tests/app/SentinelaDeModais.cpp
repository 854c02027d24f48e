/*
 * Watches for a modal widget that nothing in the test is going to answer, checks every 20 ms, and
 * after three checks in a row adds a test failure and closes that widget so the blocked exec() can
 * return. Tests use PlanejarRespostaModal and CumprirRespostaModal to say how many answers are
 * still due, and ReivindicarModal to claim a modal they will handle; while either applies, no
 * modal counts as unexpected. Both of these are global state, and constructing a sentinel clears
 * them. A CDialogoDeProgresso is never treated as waiting for an answer.
 */
#include "tests/app/SentinelaDeModais.h"

#include "app/comum/DialogoDeProgresso.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

namespace {

int g_planejadas = 0;
// QPointer entries become null when their widget is destroyed, so a claim on a widget that no
// longer exists can never match a new widget at the same address.
QList<QPointer<QWidget>> g_reivindicados;

bool Reivindicado(const QWidget* modal)
{
    for (const QPointer<QWidget>& dono : g_reivindicados)
        if (dono == modal)
            return true;
    return false;
}

std::string Descricao(QWidget* modal)
{
    std::string texto = "\"" + modal->windowTitle().toStdString() + "\" (" + modal->metaObject()->className() + ")";
    if (const auto* caixa = qobject_cast<QMessageBox*>(modal))
        texto += ": " + caixa->text().toStdString();
    return texto;
}

void Fechar(QWidget* modal)
{
    if (auto* dialogo = qobject_cast<QDialog*>(modal))
        dialogo->done(QDialog::Rejected);
    else
        modal->close();
}

// Vezes seguidas que um modal sem dono precisa ser visto antes de contar como inesperado:
// dá a vez a uma resposta que já está na fila de eventos.
constexpr int kVistasAntesDeFalhar = 3;

} // namespace

void PlanejarRespostaModal()
{
    ++g_planejadas;
}

void CumprirRespostaModal()
{
    // This count never goes below zero, so an extra call to CumprirRespostaModal is ignored.
    if (g_planejadas > 0)
        --g_planejadas;
}

void ReivindicarModal(QWidget* modal)
{
    g_reivindicados.append(modal);
}

QWidget* ModalQueEsperaResposta()
{
    QWidget* modal = QApplication::activeModalWidget();
    return qobject_cast<CDialogoDeProgresso*>(modal) != nullptr ? nullptr : modal;
}

CSentinelaDeModais::CSentinelaDeModais()
{
    g_planejadas = 0;
    g_reivindicados.clear();
    connect(&m_relogio, &QTimer::timeout, this, &CSentinelaDeModais::Verificar);
    m_relogio.start(20);
}

CSentinelaDeModais::~CSentinelaDeModais()
{
    g_reivindicados.clear();
}

void CSentinelaDeModais::Verificar()
{
    QWidget* modal = ModalQueEsperaResposta();
    // Só um modal que prende alguém num exec() pode travar o teste.
    const bool preso = QThread::currentThread()->loopLevel() > 0;
    if (modal == nullptr || !modal->isVisible() || !preso || g_planejadas > 0 || Reivindicado(modal)) {
        m_suspeito = nullptr;
        m_vistas = 0;
        return;
    }
    // Counting starts again whenever a different modal becomes active. With 20 ms ticks and
    // kVistasAntesDeFalhar set to 3, a modal fails about 40 ms after it is first seen.
    if (modal != m_suspeito) {
        m_suspeito = modal;
        m_vistas = 1;
        return;
    }
    if (++m_vistas < kVistasAntesDeFalhar)
        return;
    ADD_FAILURE() << "Diálogo modal inesperado: " << Descricao(modal);
    m_suspeito = nullptr;
    m_vistas = 0;
    Fechar(modal);
}
