/*
 * The application's main window: an MDI area holding the screen frames, plus menus, a toolbar and
 * a status bar. Every command is a QAction created once, disabled and keyed by command id.
 * Handlers attach through DefinirComando and become usable through HabilitarComandos, and all
 * commands show disabled while any long execution runs. One menu set is prebuilt per ETela and
 * swapped onto the menu bar when the active frame changes; that change also updates the screen
 * check marks and the title and emits telaAtivaMudou. The constructor builds actions and menus;
 * Criar then adds the bars and shows the first menu set.
 */
#include "app/shell/MainFrame.h"

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/Icones.h"
#include "app/shell/Mensagens.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace {
// Matches the four consecutive ids starting at kArquivoRecente1.
constexpr int kQtdeDeRecentes = 4;
// Negative, so it can never equal a command id, since those start at zero.
constexpr int kSeparador = -2;  // fora dos comandos
constexpr int kRecentes = -1;  // lugar da lista de arquivos recentes num menu
// Uma tela arrumada em cascata ou em faixas não fica menor que a moldura da tela de
// apostas, enquanto a área couber.
constexpr QSize kTamanhoUtil(780, 480);
// Marca dos itens da lista de telas no menu "&Janela", refeitos a cada abertura.
constexpr const char* kItemDaListaDeJanelas = "item_da_lista_de_janelas";

// Pairs a command id with its menu text; the & marks the access key.
struct SItem {
    int id;
    const char* texto;
};

// Textos dos itens de menu, um por comando.
constexpr SItem kItens[] = {
    {Comando::kNovo, "&Novo"},
    {Comando::kAbrir, "&Abrir..."},
    {Comando::kFechar, "&Fechar"},
    {Comando::kSalvar, "&Salvar"},
    {Comando::kSalvarComo, "Salvar &Como..."},
    {Comando::kImprimir, "&Imprimir..."},
    {Comando::kVisualizarImpressao, "V&isualizar Impressão"},
    {Comando::kConfigurarImpressora, "Con&figurar Impressora..."},
    {Comando::kConfigurarImpressaoDoCartao, "Configurar Impressão do Cartão..."},
    {Comando::kSair, "&Sair"},
    {Comando::kBarraDeFerramentas, "&Toolbar"},
    {Comando::kBarraDeStatus, "&Status Bar"},
    {Comando::kTelaDeApostas, "Tela de Apostas"},
    {Comando::kConferencia, "Conferência"},
    {Comando::kExecutar, "Executar"},
    {Comando::kConfigurarFiltros, "Configurar Filtros"},
    {Comando::kFiltrar, "Filtrar"},
    {Comando::kReduzirApostas, "Reduzir Apostas..."},
    {Comando::kResultadosVarenta, "Resultados Varenta"},
    {Comando::kAtualizarPelaInternet, "Atualizar Resultados pela Internet"},
    {Comando::kConfigurarInternet, "Configurar Acesso à Internet..."},
    {Comando::kInserirResultado, "Inserir Resultado Manualmente"},
    {Comando::kRemoverResultado, "Remover Resultado Manualmente"},
    {Comando::kImportarResultadosCsv, "Importar Resultados CSV..."},
    {Comando::kExportarResultadosCsv, "Exportar Resultados CSV..."},
    {Comando::kExportarCartoesCsv, "Exportar Cartões CSV..."},
    {Comando::kFrequenciaResultados, "Frequência de resultados"},
    {Comando::kGolsPorTime, "Quantidade de gols por Time"},
    {Comando::kTotalDeGols, "Quantidade total de Gols"},
    {Comando::kResultadosPorColunaTime1, "Quantidade de resultados por coluna para o Time 1"},
    {Comando::kResultadosPorColunaTime2, "Quantidade de resultados por coluna para o Time 2"},
    {Comando::kTotalResultadosPorColuna, "Quantidade total de resultados por coluna"},
    {Comando::kRelatorioDeApostas, "Relatório de todas as apostas"},
    {Comando::kComprovantes, "Comprovantes"},
    {Comando::kCascata, "&Cascata"},
    {Comando::kFaixas, "&Faixas"},
    {Comando::kIcones, "&Icones"},
    {Comando::kSobre, "&Sobre Quinaro..."},
    {Comando::kAjuda, "Como utilizar o Quinaro..."},
};

// Dicas da barra de ferramentas.
const QHash<int, QString>& Dicas()
{
    // Built once, on the first call, and shared by every later call.
    static const QHash<int, QString> dicas = {
        {Comando::kNovo, QStringLiteral("Novo")},
        {Comando::kAbrir, QStringLiteral("Abrir")},
        {Comando::kSalvar, QStringLiteral("Salvar")},
        {Comando::kTelaDeApostas, QStringLiteral("Tela de Apostas")},
        {Comando::kConferencia, QStringLiteral("Conferência")},
        {Comando::kImprimir, QStringLiteral("Imprimir")},
        {Comando::kSobre, QStringLiteral("Sobre Quinaro")},
    };
    return dicas;
}
}  // namespace

CMainFrame::CMainFrame(QWidget* pai) : QMainWindow(pai)
{
    setWindowTitle(QStringLiteral("Quinaro"));
    setWindowIcon(IconeDaTela(ETela::kNenhuma));
    m_area = new QMdiArea(this);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMainFrame::AtualizarTelaAtiva);
    // Whenever the set of running executions changes, every action's enabled state is recomputed.
    // Commands grey out when an execution starts and return to their requested state when all have
    // finished.
    connect(&CExecucoesEmCurso::Instancia(), &CExecucoesEmCurso::mudaram, this, [this] {
        for (auto acao = m_acoes.cbegin(); acao != m_acoes.cend(); ++acao)
            MostrarHabilitacao(acao.key());
    });
    // Actions must exist first, because the menus and the window commands look them up by id.
    CriarAcoes();
    CriarMenus();
    DefinirComandosDaJanela();
}

CMainFrame::~CMainFrame()
{
    // A janela se fecha ao sair: as molduras que somem não mexem mais nela nem em quem a ouve.
    m_area->disconnect(this);
    for (QMdiSubWindow* janela : m_area->subWindowList())
        janela->disconnect(this);
    disconnect();
}

bool CMainFrame::Criar()
{
    CriarBarraDeFerramentas();
    CriarBarraDeStatus();
    // Reports failure when either bar is missing.
    if (m_barra == nullptr || statusBar() == nullptr)
        return false;
    // Puts the first menu set on the bar; until this call the menu bar is empty.
    AtualizarTelaAtiva();
    return true;
}

QAction* CMainFrame::Acao(int id) const
{
    // Returns nullptr for an id that was never created.
    return m_acoes.value(id, nullptr);
}

QAction* CMainFrame::CriarAcao(int id, const QString& texto)
{
    auto* acao = new QAction(texto, this);
    // Every action starts disabled; only HabilitarComandos, through MostrarHabilitacao, turns one
    // on.
    acao->setEnabled(false);
    // A repeated id replaces the stored action.
    m_acoes.insert(id, acao);
    return acao;
}

void CMainFrame::CriarAcoes()
{
    for (const SItem& item : kItens)
        CriarAcao(item.id, QString::fromUtf8(item.texto));
    for (int i = 0; i < kQtdeDeRecentes; ++i)
        CriarAcao(Comando::kArquivoRecente1 + i, QString())->setVisible(false);
    // Shown only while the recent list is empty. It is not in m_acoes, so the execution-change
    // loop never enables it.
    m_sem_recentes = new QAction(QStringLiteral("Arquivos recentes"), this);
    m_sem_recentes->setEnabled(false);

    Acao(Comando::kNovo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Acao(Comando::kAbrir)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Acao(Comando::kSalvar)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Acao(Comando::kImprimir)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Acao(Comando::kAjuda)->setShortcut(QKeySequence(Qt::Key_F1));
    Acao(Comando::kExecutar)->setShortcut(QKeySequence(Qt::Key_F5));
    // These check marks mirror bar visibility and which screen is active.
    for (int id : {Comando::kBarraDeFerramentas, Comando::kBarraDeStatus, Comando::kTelaDeApostas,
                   Comando::kConferencia})
        Acao(id)->setCheckable(true);

    QStyle* estilo = style();
    Acao(Comando::kNovo)->setIcon(estilo->standardIcon(QStyle::SP_FileIcon));
    Acao(Comando::kAbrir)->setIcon(estilo->standardIcon(QStyle::SP_DialogOpenButton));
    Acao(Comando::kSalvar)->setIcon(estilo->standardIcon(QStyle::SP_DialogSaveButton));
    Acao(Comando::kTelaDeApostas)->setIcon(IconeDaTela(ETela::kApostas));
    Acao(Comando::kConferencia)->setIcon(IconeDaTela(ETela::kConferencia));
    Acao(Comando::kImprimir)->setIcon(IconeDeImpressao());
    Acao(Comando::kSobre)->setIcon(estilo->standardIcon(QStyle::SP_MessageBoxInformation));
    // Tooltips and status tips are given only to the toolbar commands listed in Dicas.
    for (auto dica = Dicas().cbegin(); dica != Dicas().cend(); ++dica) {
        Acao(dica.key())->setToolTip(dica.value());
        Acao(dica.key())->setStatusTip(dica.value());
    }
}

QMenu* CMainFrame::NovoMenu(const QString& titulo, const QList<int>& comandos)
{
    auto* menu = new QMenu(titulo, this);
    for (int id : comandos) {
        if (id == kSeparador) {
            menu->addSeparator();
        } else if (id == kRecentes) {
            // The same QAction objects go into every menu that lists them, so showing, hiding or
            // enabling one updates every one of those menus.
            menu->addAction(m_sem_recentes);
            for (int i = 0; i < kQtdeDeRecentes; ++i)
                menu->addAction(Acao(Comando::kArquivoRecente1 + i));
        } else {
            menu->addAction(Acao(id));
        }
    }
    return menu;
}

QMenu* CMainFrame::MenuArquivo(bool com_documento, bool com_cartoes)
{
    using namespace Comando;
    // With no document, only new, open, the recent files and exit are offered.
    if (!com_documento)
        return NovoMenu(QStringLiteral("&Arquivo"), {kNovo, kAbrir, kSeparador, kRecentes, kSeparador, kSair});
    QList<int> comandos = {kNovo, kAbrir, kFechar, kSalvar, kSalvarComo};
    // Card CSV export appears only on the bets screen's menu.
    if (com_cartoes)
        comandos.append(kExportarCartoesCsv);
    comandos.append({kSeparador, kImprimir, kVisualizarImpressao, kConfigurarImpressora, kConfigurarImpressaoDoCartao,
                     kSeparador, kRecentes, kSeparador, kSair});
    return NovoMenu(QStringLiteral("&Arquivo"), comandos);
}

void CMainFrame::CriarMenus()
{
    using namespace Comando;
    const QString visualizar = QStringLiteral("&Visualizar");
    const QString ajuda = QStringLiteral("A&juda");
    // The menu set used when no screen is active has three menus.
    m_menus[ETela::kNenhuma] = {MenuArquivo(false), NovoMenu(visualizar, {kBarraDeFerramentas, kBarraDeStatus}),
                                    NovoMenu(ajuda, {kSobre, kAjuda})};

    for (ETela tela : {ETela::kApostas, ETela::kConferencia}) {
        // New menu objects are built for each screen, but they wrap the same shared actions. A
        // command enabled once is therefore enabled in both screens' menus.
        QMenu* estatisticas = NovoMenu(QStringLiteral("&Estatisticas"),
                                       {kResultadosVarenta, kAtualizarPelaInternet, kConfigurarInternet, kInserirResultado,
                                        kRemoverResultado, kSeparador, kImportarResultadosCsv, kExportarResultadosCsv});
        QMenu* graficos = NovoMenu(QStringLiteral("Gráficos"),
                                   {kFrequenciaResultados, kGolsPorTime, kTotalDeGols, kResultadosPorColunaTime1,
                                    kResultadosPorColunaTime2, kTotalResultadosPorColuna});
        estatisticas->addMenu(graficos);
        QList<int> bolao = {kRelatorioDeApostas};
        QList<int> filtros = {kConfigurarFiltros, kFiltrar};
        // For example, the Filtros menu on the checking screen holds just the two filter commands.
        // The bets screen gets Executar, a separator, the filters and Reduzir Apostas, and adds
        // Comprovantes to Bolão.
        if (tela == ETela::kApostas) {
            bolao.append(kComprovantes);
            filtros = {kExecutar, kSeparador, kConfigurarFiltros, kFiltrar, kReduzirApostas};
        }
        m_menus[tela] = {MenuArquivo(true, tela == ETela::kApostas),
                            NovoMenu(visualizar, {kBarraDeFerramentas, kBarraDeStatus}),
                            NovoMenu(QStringLiteral("&Menu"), {kTelaDeApostas, kConferencia}),
                            NovoMenu(QStringLiteral("&Filtros"), filtros),
                            estatisticas,
                            NovoMenu(QStringLiteral("&Bolão"), bolao),
                            MenuJanela(),
                            NovoMenu(ajuda, {kSobre, kAjuda})};
    }
}

QMenu* CMainFrame::MenuJanela()
{
    using namespace Comando;
    QMenu* menu = NovoMenu(QStringLiteral("&Janela"), {kCascata, kFaixas, kIcones});
    // The frame list is rebuilt each time the menu opens, so it reflects the frames as they are at
    // that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListarJanelas(*menu); });
    return menu;
}

void CMainFrame::ListarJanelas(QMenu& menu)
{
    // Deleting an action removes it from the menu. Only the tagged items and separator from the
    // previous opening go; the three fixed commands carry no tag.
    for (QAction* acao : menu.actions())
        if (acao->property(kItemDaListaDeJanelas).toBool())
            delete acao;
    int numero = 0;
    for (QMdiSubWindow* janela : m_area->subWindowList(QMdiArea::CreationOrder)) {
        const auto* frame = qobject_cast<CChildFrame*>(janela);
        // Closed screens are hidden rather than destroyed, so they are skipped here.
        if (frame == nullptr || frame->isHidden())
            continue;
        // The separator is added only before the first listed frame and is tagged so the next
        // opening removes it.
        if (numero == 0)
            menu.addSeparator()->setProperty(kItemDaListaDeJanelas, true);
        // Item text is taken from the screen's command; for example, a second listed frame showing
        // the checking screen reads "&2 Conferência".
        const int comando = frame->Tela() == ETela::kConferencia ? Comando::kConferencia : Comando::kTelaDeApostas;
        QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(++numero).arg(Acao(comando)->text()));
        item->setProperty(kItemDaListaDeJanelas, true);
        item->setCheckable(true);
        item->setChecked(janela == m_area->activeSubWindow());
        // If the frame is destroyed after the menu was built, the QPointer turns null and the item
        // does nothing.
        connect(item, &QAction::triggered, this, [this, janela = QPointer<QMdiSubWindow>(janela)] {
            if (janela == nullptr)
                return;
            // A minimized frame is restored first, so activating it also makes it usable.
            if (janela->isMinimized())
                janela->showNormal();
            m_area->setActiveSubWindow(janela);
        });
    }
}

void CMainFrame::CriarBarraDeFerramentas()
{
    using namespace Comando;
    m_barra = new QToolBar(QStringLiteral("Barra de Ferramentas"), this);
    m_barra->setObjectName(QStringLiteral("barra_de_ferramentas"));
    m_barra->setIconSize(QSize(24, 24));
    m_barra->setMovable(true);
    m_barra->setFloatable(true);
    m_barra->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : std::initializer_list<int>{kNovo, kAbrir, kSalvar, kSeparador, kTelaDeApostas, kConferencia, kSeparador, kImprimir, kSobre}) {
        if (id == kSeparador)
            m_barra->addSeparator();
        else
            m_barra->addAction(Acao(id));
    }
    addToolBar(Qt::TopToolBarArea, m_barra);
    Acao(kBarraDeFerramentas)->setChecked(true);
    connect(m_barra, &QToolBar::visibilityChanged, Acao(kBarraDeFerramentas), &QAction::setChecked);
}

void CMainFrame::CriarBarraDeStatus()
{
    // Stretch 1 lets the label take all the width left in the status bar.
    statusBar()->addWidget(new QLabel(QStringLiteral("Pronto")), 1);
    Acao(Comando::kBarraDeStatus)->setChecked(true);
}

void CMainFrame::DefinirComandosDaJanela()
{
    using namespace Comando;
    // A marca segue o que o usuário vê: a barra de ferramentas também se fecha pelo seu menu.
    DefinirComando(kBarraDeFerramentas, [this] { m_barra->setVisible(Acao(kBarraDeFerramentas)->isChecked()); });
    DefinirComando(kBarraDeStatus, [this] { statusBar()->setVisible(Acao(kBarraDeStatus)->isChecked()); });
    DefinirComando(kCascata, [this] { Cascata(); });
    DefinirComando(kFaixas, [this] { Faixas(); });
    DefinirComando(kIcones, [this] { OrganizarIcones(); });
    DefinirComando(kSair, [this] { close(); });
    // Window commands are enabled right away; document commands wait until whoever handles them
    // enables them.
    HabilitarComandos({kBarraDeFerramentas, kBarraDeStatus, kCascata, kFaixas, kIcones, kSair}, true);

    // F6 e Shift+F6 (e Ctrl+F6, como em toda janela de vários documentos) passam de tela.
    auto* proxima = new QAction(this);
    proxima->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_F6)});
    connect(proxima, &QAction::triggered, m_area, &QMdiArea::activateNextSubWindow);
    auto* anterior = new QAction(this);
    anterior->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)});
    connect(anterior, &QAction::triggered, m_area, &QMdiArea::activatePreviousSubWindow);
    // These actions are not in m_acoes or in any menu; adding them to the window lets their
    // shortcuts fire while the window has focus.
    addActions({proxima, anterior});
}

QList<QMdiSubWindow*> CMainFrame::JanelasParaArrumar(QMdiArea::WindowOrder ordem) const
{
    QList<QMdiSubWindow*> janelas;
    // Hidden screens and minimized frames are left out, so arranging never reopens a closed screen
    // or moves an icon.
    for (QMdiSubWindow* janela : m_area->subWindowList(ordem))
        if (janela->isVisible() && !janela->isMinimized())
            janelas.append(janela);
    return janelas;
}

void CMainFrame::Cascata()
{
    // Na ordem de empilhamento: a tela da frente fica na frente, por último na escada.
    const QList<QMdiSubWindow*> janelas = JanelasParaArrumar(QMdiArea::StackingOrder);
    if (janelas.isEmpty())
        return;
    // The offset between steps is the title-bar height, so each frame's title bar stays visible
    // under the next one.
    const int passo = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janelas.constFirst());
    const QSize area = m_area->contentsRect().size();
    const int escada = passo * static_cast<int>(janelas.size() - 1);
    // For example, with an area of 1000x700, two frames and a step of 20: 980x680 is kept. Frames
    // go at (0,0) and (20,20). With an area of 700x400, 680x380 grows to 780x480, then is cut back
    // to 700x400.
    const QSize tamanho = (area - QSize(escada, escada)).expandedTo(kTamanhoUtil).boundedTo(area);
    int degrau = 0;
    for (QMdiSubWindow* janela : janelas) {
        janela->showNormal();
        janela->setGeometry(QRect(QPoint(passo * degrau, passo * degrau), tamanho));
        ++degrau;
    }
}

void CMainFrame::Faixas()
{
    // Uma tela sobre a outra, cada uma com a largura da área; abaixo da altura útil, as
    // faixas passam da área, que rola.
    const QList<QMdiSubWindow*> janelas = JanelasParaArrumar(QMdiArea::CreationOrder);
    if (janelas.isEmpty())
        return;
    QSize area = m_area->contentsRect().size();
    const int quantas = static_cast<int>(janelas.size());
    // For example, with an area height of 900 and two frames: 450 against min(480, 900) gives 480.
    // The total of 960 exceeds 900, so the width shrinks by the scroll bar. One frame gets the
    // full 900.
    const int altura = std::max(area.height() / quantas, std::min(kTamanhoUtil.height(), area.height()));
    // Faixas além da área: a barra de rolagem vertical ocupa parte da largura.
    if (altura * quantas > area.height())
        area.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    int faixa = 0;
    for (QMdiSubWindow* janela : janelas) {
        janela->showNormal();
        janela->setGeometry(0, altura * faixa, area.width(), altura);
        ++faixa;
    }
}

void CMainFrame::OrganizarIcones()
{
    int x = 0;
    for (QMdiSubWindow* janela : m_area->subWindowList()) {
        // Only minimized frames are lined up along the bottom of the viewport, left to right, each
        // placed after the previous one's width.
        if (!janela->isMinimized())
            continue;
        janela->move(x, m_area->viewport()->height() - janela->height());
        x += janela->width();
    }
}

void CMainFrame::DefinirComando(int id, std::function<void()> executar)
{
    // Durante uma execução longa nenhum comando começa (a janela está bloqueada pelo
    // progresso; um atalho que ainda chegue não passa daqui).
    connect(Acao(id), &QAction::triggered, this, [this, executar = std::move(executar)] {
        // The check runs each time the action triggers, so a command connected before an execution
        // started is still refused during it.
        if (!CExecucoesEmCurso::Instancia().Alguma())
            Proteger(this, executar);
    });
}

void CMainFrame::HabilitarComandos(std::initializer_list<int> ids, bool habilitar)
{
    // m_habilitados records what the handler asked for, kept apart from what is shown, so the
    // request survives an execution.
    for (int id : ids) {
        if (habilitar)
            m_habilitados.insert(id);
        else
            m_habilitados.remove(id);
        MostrarHabilitacao(id);
    }
}

// Durante uma execução longa todo comando aparece desabilitado; ao fim, cada um volta ao
// que quem o trata pediu (também o que pediu durante a execução).
void CMainFrame::MostrarHabilitacao(int id)
{
    // For example, a command that was asked to be enabled shows disabled while an execution runs.
    // The executions-changed handler in the constructor reapplies this when the execution ends.
    Acao(id)->setEnabled(m_habilitados.contains(id) && !CExecucoesEmCurso::Instancia().Alguma());
}

CChildFrame* CMainFrame::FrameAtivo() const
{
    auto* frame = qobject_cast<CChildFrame*>(m_area->currentSubWindow());
    // The current frame counts only while visible, so a closed screen makes TelaAtiva return
    // kNenhuma.
    return frame != nullptr && !frame->isHidden() ? frame : nullptr;
}

ETela CMainFrame::TelaAtiva() const
{
    const CChildFrame* frame = FrameAtivo();
    return frame != nullptr ? frame->Tela() : ETela::kNenhuma;
}

void CMainFrame::AdicionarFrame(CChildFrame* frame)
{
    m_area->addSubWindow(frame);
    // Frames start hidden; MostrarFrame shows them. The title is refreshed whenever a frame is
    // maximized or restored.
    frame->hide();
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { AtualizarTitulo(); });
}

void CMainFrame::MostrarFrame(CChildFrame* frame, Qt::WindowState estado)
{
    if (estado == Qt::WindowMaximized)
        frame->showMaximized();
    else if (estado == Qt::WindowMinimized)
        frame->showMinimized();
    else
        frame->showNormal();
    // AtualizarTelaAtiva is also called directly, so menus and check marks follow even when the
    // frame was already the active one.
    m_area->setActiveSubWindow(frame);
    frame->setFocus();
    AtualizarTelaAtiva();
}

void CMainFrame::AtualizarTelaAtiva()
{
    const ETela tela = TelaAtiva();
    MostrarMenus(tela);
    Acao(Comando::kTelaDeApostas)->setChecked(tela == ETela::kApostas);
    Acao(Comando::kConferencia)->setChecked(tela == ETela::kConferencia);
    AtualizarTitulo();
    emit telaAtivaMudou(tela);
}

void CMainFrame::MostrarMenus(ETela tela)
{
    // The rebuild is skipped for the same screen, except on the first call, when nothing has been
    // shown yet.
    if (m_menus_mostrados && tela == m_menu_atual)
        return;
    m_menus_mostrados = true;
    m_menu_atual = tela;
    // The menus are owned by this window, so clearing only detaches them and they are reused
    // later.
    menuBar()->clear();
    for (QMenu* menu : m_menus[tela])
        menuBar()->addMenu(menu);
}

void CMainFrame::DefinirTituloDoDocumento(const QString& titulo)
{
    m_titulo_do_documento = titulo;
    AtualizarTitulo();
}

void CMainFrame::AtualizarTitulo()
{
    const CChildFrame* frame = FrameAtivo();
    QString titulo = QStringLiteral("Quinaro");
    // For example, with a visible frame that is not maximized, the title becomes "Quinaro - "
    // followed by the document title; otherwise it stays "Quinaro".
    if (frame != nullptr && !frame->isMaximized())
        titulo += QStringLiteral(" - ") + m_titulo_do_documento;
    setWindowTitle(titulo);
}

void CMainFrame::DefinirArquivosRecentes(const QStringList& arquivos)
{
    for (int i = 0; i < kQtdeDeRecentes; ++i) {
        QAction* acao = Acao(Comando::kArquivoRecente1 + i);
        // For example, with two files, items 1 and 2 become visible and enabled with texts like
        // "&1 path". Items 3 and 4 are hidden and disabled, and the placeholder is hidden.
        const bool existe = i < arquivos.size();
        acao->setVisible(existe);
        HabilitarComandos({Comando::kArquivoRecente1 + i}, existe);
        if (existe)
            acao->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(arquivos[i])));
    }
    m_sem_recentes->setVisible(arquivos.isEmpty());
}

void CMainFrame::closeEvent(QCloseEvent* evento)
{
    // Uma execução longa em andamento termina antes; o programa não fecha no meio.
    if (CExecucoesEmCurso::Instancia().Alguma() || (m_ao_fechar && !m_ao_fechar())) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
}
