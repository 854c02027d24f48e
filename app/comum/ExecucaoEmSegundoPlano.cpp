/*
 * Runs one long job at a time for the whole program, on a QThread, while a timer repaints
 * progress. Iniciar refuses when the shared counter shows a run in progress. When the thread ends,
 * Terminar runs on the interface thread and calls mostrar once more, then concluir with any
 * exception the job threw. The destructor instead stops and joins the thread without calling
 * concluir.
 */
#include "app/comum/ExecucaoEmSegundoPlano.h"

#include <utility>

CExecucoesEmCurso& CExecucoesEmCurso::Instancia()
{
    static CExecucoesEmCurso execucoes;
    return execucoes;
}

CExecucaoEmSegundoPlano::CExecucaoEmSegundoPlano(QObject* dono) : QObject(dono)
{
    m_relogio.setInterval(kIntervaloEmMs);
    connect(&m_relogio, &QTimer::timeout, this, [this] { m_etapas.mostrar(); });
}

CExecucaoEmSegundoPlano::~CExecucaoEmSegundoPlano()
{
    if (!m_thread)
        return;
    PedirParada();
    m_thread->wait();
    // Sem aviso: quem ouve (a janela principal) pode estar sendo destruído.
    --CExecucoesEmCurso::Instancia().m_em_curso;
}

bool CExecucaoEmSegundoPlano::Iniciar(SEtapas etapas)
{
    CExecucoesEmCurso& execucoes = CExecucoesEmCurso::Instancia();
    if (execucoes.Alguma())
        return false;
    m_etapas = std::move(etapas);
    // An empty mostrar is replaced so the timer and Terminar can call it unconditionally.
    if (!m_etapas.mostrar)
        m_etapas.mostrar = [] {};
    // Each run starts with the stop flag and error cleared.
    m_parada.store(false, std::memory_order_relaxed);
    m_erro = nullptr;
    m_thread.reset(QThread::create([this] {
        try {
            m_etapas.trabalho();
        } catch (...) {
            // The exception must not leave the thread; it is kept for concluir.
            m_erro = std::current_exception();
        }
    }));
    // O fim da thread chega à interface pela fila de eventos dela.
    connect(m_thread.get(), &QThread::finished, this, &CExecucaoEmSegundoPlano::Terminar);
    ++execucoes.m_em_curso;
    emit execucoes.mudaram();
    m_relogio.start();
    m_thread->start();
    return true;
}

void CExecucaoEmSegundoPlano::PedirParada()
{
    if (!m_thread)
        return;
    m_parada.store(true, std::memory_order_relaxed);
    if (m_etapas.parar)
        m_etapas.parar();
}

void CExecucaoEmSegundoPlano::Terminar()
{
    // The finished signal can arrive before the thread has fully ended; waiting makes deleting the
    // QThread safe.
    m_thread->wait();
    m_thread.reset();
    m_relogio.stop();
    // O concluir pode começar outra execução: estas etapas já não são as da próxima.
    const SEtapas etapas = std::exchange(m_etapas, {});
    const std::exception_ptr erro = std::exchange(m_erro, nullptr);
    etapas.mostrar();
    etapas.concluir(erro);
    CExecucoesEmCurso& execucoes = CExecucoesEmCurso::Instancia();
    --execucoes.m_em_curso;
    emit execucoes.mudaram();
    emit terminou();
}
