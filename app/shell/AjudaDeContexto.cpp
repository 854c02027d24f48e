/*
 * Opens a help page and anchor chosen by the window that receives an F1 key press. An
 * application-wide event filter catches unmodified F1. For the main window, a function supplied by
 * the caller picks the section from the active screen. Any other window is matched against a class
 * table, moving up through the windows that opened it until a listed class matches, and falling
 * back to the index page. The chosen section goes to a second function supplied by the caller,
 * which does the opening.
 */
#include "app/shell/AjudaDeContexto.h"

#include "app/apostas/BuscaDlg.h"
#include "app/apostas/CombinandoApostasDlg.h"
#include "app/apostas/ConcursoDlg.h"
#include "app/apostas/FiltrandoDlg.h"
#include "app/apostas/FiltrosDlg.h"
#include "app/apostas/GerarApostasDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"
#include "app/conferencia/ConferenciaForm.h"
#include "app/impressao/ConfigurarImpressaoDlg.h"
#include "app/internet/AtualizandoDlg.h"
#include "app/internet/DlgProxy.h"
#include "app/reducao/ReduzindoDlg.h"
#include "app/reducao/ReduzirApostasDlg.h"
#include "app/relatorios/GravandoRelatorioDlg.h"
#include "app/resultados/EscolhaConcursoDlg.h"
#include "app/resultados/ResultadoVarentaDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>

namespace {
// One table row: a class's metaobject and the page and anchor used for windows of that class or of
// any class derived from it.
struct SSecaoDaClasse {
    const QMetaObject* classe;
    const char* pagina;
    const char* ancora;
};

// A tabela única: janela ou tela -> seção do manual.
const SSecaoDaClasse kSecoes[] = {
    {&CScoreForm::staticMetaObject, "apostas.htm", "quadro"},
    {&CConferenciaForm::staticMetaObject, "conferencia.htm", "tela"},
    {&CGerarApostasDlg::staticMetaObject, "apostas.htm", "executar"},
    {&CCombinandoApostasDlg::staticMetaObject, "apostas.htm", "executar"},
    {&CBuscaDlg::staticMetaObject, "apostas.htm", "cartoes"},
    {&CFiltrosDlg::staticMetaObject, "filtros.htm", "filtros"},
    {&CFiltrandoDlg::staticMetaObject, "filtros.htm", "filtrar"},
    {&CReduzirApostasDlg::staticMetaObject, "reducao.htm", "reduzir"},
    {&CReduzindoDlg::staticMetaObject, "reducao.htm", "resultado"},
    {&CConferenciaAvancadaVarentaDlg::staticMetaObject, "conferencia.htm", "analise"},
    {&CConcursoDlg::staticMetaObject, "relatorios.htm", "comprovantes"},
    {&CGravandoRelatorioDlg::staticMetaObject, "relatorios.htm", "relatorios"},
    {&CDlgProxy::staticMetaObject, "internet.htm", "configurar"},
    {&CAtualizandoDlg::staticMetaObject, "internet.htm", "atualizar"},
    {&CResultadoVarentaDlg::staticMetaObject, "internet.htm", "manual"},
    {&CEscolhaConcursoDlg::staticMetaObject, "internet.htm", "manual"},
    {&CConfigurarImpressaoDlg::staticMetaObject, "impressao.htm", "configurar"},
    {&QPrintPreviewDialog::staticMetaObject, "impressao.htm", "visualizar"},
    {&QPrintDialog::staticMetaObject, "impressao.htm", "imprimir"},
};

// Returns the first row whose class the widget inherits, so row order decides when two listed
// classes are related; returns nullptr when no row matches.
const SSecaoDaClasse* SecaoDaClasse(const QWidget& widget)
{
    for (const SSecaoDaClasse& secao : kSecoes)
        if (widget.metaObject()->inherits(secao.classe))
            return &secao;
    return nullptr;
}

// Only F1 with no modifier counts, so Shift+F1 or Ctrl+F1 pass through. ShortcutOverride is
// included so the key can be claimed before shortcut handling sees it.
bool EhF1(const QEvent& evento)
{
    if (evento.type() != QEvent::KeyPress && evento.type() != QEvent::ShortcutOverride)
        return false;
    const auto& tecla = static_cast<const QKeyEvent&>(evento);
    return tecla.key() == Qt::Key_F1 && tecla.modifiers() == Qt::NoModifier;
}
}  // namespace

SSecaoDaAjuda SecaoDaJanela(const QWidget* janela)
{
    // Each step moves to the top-level window of the current window's parent. An unlisted dialog
    // opened from a listed one therefore gets its opener's section.
    for (; janela != nullptr; janela = janela->parentWidget() ? janela->parentWidget()->window() : nullptr)
        if (const SSecaoDaClasse* secao = SecaoDaClasse(*janela))
            return {QString::fromLatin1(secao->pagina), QString::fromLatin1(secao->ancora)};
    // Reached when no window in the chain matches the table, including a null start.
    return {QStringLiteral("index.htm"), QStringLiteral("inicio")};
}

CAjudaDeContexto::CAjudaDeContexto(QWidget& principal, FuncaoDaTela secao_da_tela, FuncaoAbrir abrir)
    : QObject(&principal), m_principal(&principal), m_secao_da_tela(std::move(secao_da_tela)), m_abrir(std::move(abrir))
{
    // Filtering at the application level sees key events for every widget, modal dialogs included,
    // before the widget does.
    qApp->installEventFilter(this);
}

bool CAjudaDeContexto::eventFilter(QObject* objeto, QEvent* evento)
{
    // Events for objects that are not widgets, such as native windows, go on unchanged.
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (widget == nullptr || !EhF1(*evento))
        return QObject::eventFilter(objeto, evento);
    // Aceito aqui, o F1 chega como tecla e nenhum atalho o consome antes.
    evento->accept();
    // ShortcutOverride is only claimed; the help opens once, on the KeyPress that follows it.
    if (evento->type() == QEvent::KeyPress)
        m_abrir(SecaoDe(*widget));
    // Returning true stops the event here, so no widget or shortcut also acts on F1.
    return true;
}

SSecaoDaAjuda CAjudaDeContexto::SecaoDe(const QWidget& widget) const
{
    const QWidget* janela = widget.window();
    // The main window's section depends on which screen is active, so it comes from the callback;
    // every other window goes through the class table.
    return janela == m_principal ? m_secao_da_tela() : SecaoDaJanela(janela);
}
