/*
 * Builds the whole application for one test over a temporary folder, in-memory settings, a browser
 * that only records requests and a stopped clock. Tests can then start it, find its windows and
 * run menu commands as a user would. The accessors return null when no document is open or the
 * asked-for view is hidden.
 */
#include "tests/app/ProgramaEmTeste.h"

#include "app/apostas/ScoreForm.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "tests/app/Interacao.h"

#include <QAction>
#include <QApplication>

// m_app is declared last, so the folder, settings, browser and clock it is built from already
// exist.
CProgramaEmTeste::CProgramaEmTeste()
    : m_pastas(m_pasta / "documentos", m_pasta / "instalacao"),
      m_app(SServicos{m_configuracoes, m_pastas, m_navegador, m_relogio})
{
    std::filesystem::create_directories(Documentos());
    std::filesystem::create_directories(Instalacao());
}

CProgramaEmTeste::~CProgramaEmTeste() = default;

bool CProgramaEmTeste::Iniciar(const QStringList& argumentos)
{
    const bool iniciado = m_app.InitInstance(argumentos);
    // Drains queued events so windows shown at startup are settled before the test looks at them.
    QApplication::processEvents();
    return iniciado;
}

CMainFrame& CProgramaEmTeste::Janela() const
{
    return *m_app.JanelaPrincipal();
}

CSessao* CProgramaEmTeste::Documento() const
{
    // A session object is always there; Aberto decides whether it counts as an open document.
    return m_app.Sessao().Aberto() ? &m_app.Sessao() : nullptr;
}

CScoreForm* CProgramaEmTeste::TelaDeApostas() const
{
    return Documento() != nullptr && Moldura(ETela::kApostas) != nullptr ? m_app.TelaDeApostas() : nullptr;
}

CConferenciaForm* CProgramaEmTeste::TelaDeConferencia() const
{
    return Moldura(ETela::kConferencia) != nullptr ? m_app.TelaDeConferencia() : nullptr;
}

CChildFrame* CProgramaEmTeste::Moldura(ETela tela) const
{
    CChildFrame* moldura = m_app.Moldura(tela);
    // Documento() is evaluated first, so moldura is only examined with a document open.
    return Documento() != nullptr && !moldura->isHidden() ? moldura : nullptr;
}

QAction* CProgramaEmTeste::Acao(int id) const
{
    return Janela().Acao(id);
}

void CProgramaEmTeste::Comando(int id) const
{
    // Triggers the action, runs pending events, then waits for any long run the action started, so
    // its results are visible on return.
    Acao(id)->trigger();
    QApplication::processEvents();
    EsperarAsExecucoes();
}
