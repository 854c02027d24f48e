/*
 * Builds and wires the desktop program. InitInstance creates the main window, the session, and the
 * two screens with their frames, connects the session and window signals, and binds each command
 * id to a lambda. The screens are created once and are then only hidden or shown. The flags
 * m_apostas_a_preparar and m_conferencia_a_preparar make a screen reload from the document the
 * next time it appears. AtualizarComandos recomputes which commands are enabled from whether a
 * document is open and which screen is active. Opening files, the recent list and help all pass
 * through this class.
 */
#include "app/shell/VarentaApp.h"

#include "app/apostas/ScoreForm.h"
#include "app/conferencia/ConferenciaForm.h"
#include "app/impressao/ComandosDeImpressao.h"
#include "app/internet/ComandosDeInternet.h"
#include "app/relatorios/Relatorios.h"
#include "app/resultados/ComandosDeCsv.h"
#include "app/resultados/ComandosDeResultados.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/PastaDasApostas.h"
#include "app/shell/Sessao.h"
#include "app/shell/SobreDlg.h"
#include "core/Configuracoes.h"
#include "core/Navegador.h"
#include "core/Pastas.h"
#include "document/VarentaDoc.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {
// Comandos que valem com um documento aberto, qualquer que seja a tela.
constexpr std::initializer_list<int> kComandosDoDocumento = {
    Comando::kFechar, Comando::kSalvar, Comando::kSalvarComo, Comando::kTelaDeApostas, Comando::kConferencia,
    Comando::kResultadosVarenta, Comando::kRelatorioDeApostas, Comando::kFrequenciaResultados, Comando::kGolsPorTime,
    Comando::kTotalDeGols, Comando::kResultadosPorColunaTime1, Comando::kResultadosPorColunaTime2,
    Comando::kTotalResultadosPorColuna, Comando::kInserirResultado, Comando::kRemoverResultado,
    Comando::kAtualizarPelaInternet, Comando::kImportarResultadosCsv, Comando::kExportarResultadosCsv,
    Comando::kConfigurarImpressaoDoCartao, Comando::kConfigurarImpressora};
// Comandos da tela de apostas, só com ela na frente.
constexpr std::initializer_list<int> kComandosDaTelaDeApostas = {
    Comando::kExecutar,    Comando::kConfigurarFiltros, Comando::kFiltrar,
    Comando::kComprovantes, Comando::kExportarCartoesCsv, Comando::kImprimir, Comando::kVisualizarImpressao};
// Report commands: DefinirComandos binds each one to ExecutarRelatorio with its own id. All of
// them are also in kComandosDoDocumento, so they are enabled only while a document is open.
constexpr int kRelatorios[] = {Comando::kResultadosVarenta,         Comando::kRelatorioDeApostas,
                               Comando::kFrequenciaResultados,      Comando::kGolsPorTime,
                               Comando::kTotalDeGols,               Comando::kResultadosPorColunaTime1,
                               Comando::kResultadosPorColunaTime2, Comando::kTotalResultadosPorColuna};
}  // namespace

// The window, the session and the screens are not built here; InitInstance creates them.
CVarentaApp::CVarentaApp(const SServicos& servicos) : m_servicos(servicos), m_recentes(servicos.configuracoes) {}

CVarentaApp::~CVarentaApp()
{
    // As telas largam o documento antes de ele sair, e saem antes da janela que as contém.
    if (m_sessao != nullptr)
        m_sessao->Descartar();
    // Members are destroyed in reverse declaration order, which would release the session before
    // the window. Resetting here destroys the window and its frames first, while the session they
    // refer to still exists.
    m_principal.reset();
}

bool CVarentaApp::InitInstance(const QStringList& argumentos)
{
    m_principal = std::make_unique<CMainFrame>();
    // When Criar fails, neither the session nor the screens are built and the program ends.
    if (!m_principal->Criar())
        return false;
    // The session needs the window for its messages and dialogs, and the forms take *m_sessao in
    // their constructors, so it is created between the two.
    m_sessao = std::make_unique<CSessao>(m_servicos, m_principal.get());
    CriarTelas();
    LigarSessao();
    DefinirComandos();
    // Filha da janela principal: sai com ela.
    new CAjudaDeContexto(
        *m_principal, [this] { return SecaoDaTelaAtiva(); }, [this](const SSecaoDaAjuda& secao) { AbrirAjuda(secao); });
    m_principal->DefinirArquivosRecentes(m_recentes.Lista());
    // Closing the window goes through Fechar, so unsaved changes are asked about first. Cancelling
    // returns false to the window.
    m_principal->DefinirAoFechar([this] { return m_sessao->Fechar(); });
    // A janela aparece antes do documento, já com o seu tamanho de verdade: a tela de
    // apostas se centra na área das telas.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        m_principal->setGeometry(tela->availableGeometry());
    m_principal->showMaximized();

    // With no argument, a new untitled document is created; otherwise only the first argument is
    // opened and any others are ignored. Either result decides whether the program goes on.
    return argumentos.isEmpty() ? m_sessao->Novo() : AbrirArquivo(argumentos.constFirst());
}

void CVarentaApp::CriarTelas()
{
    m_apostas = new CScoreForm(*m_sessao);
    m_moldura_de_apostas = new CChildFrame(ETela::kApostas, m_apostas);
    m_conferencia = new CConferenciaForm(*m_sessao);
    m_moldura_de_conferencia = new CChildFrame(ETela::kConferencia, m_conferencia);
    // Both frames join the MDI area hidden. Closing either one goes through FecharTela, which
    // receives the screen captured by value from that frame.
    for (CChildFrame* moldura : {m_moldura_de_apostas, m_moldura_de_conferencia}) {
        m_principal->AdicionarFrame(moldura);
        moldura->DefinirAoFechar([this, tela = moldura->Tela()] { return FecharTela(tela); });
    }
}

CChildFrame* CVarentaApp::Moldura(ETela tela) const
{
    // Any screen other than kConferencia, kNenhuma included, maps to the bets frame.
    return tela == ETela::kConferencia ? m_moldura_de_conferencia : m_moldura_de_apostas;
}

void CVarentaApp::LigarSessao()
{
    connect(m_sessao.get(), &CSessao::documentoTrocado, this, &CVarentaApp::AoTrocarODocumento);
    connect(m_sessao.get(), &CSessao::documentoFechado, this, &CVarentaApp::AoFecharODocumento);
    // Changing the cards can change whether kReduzirApostas applies, so the enabled state is
    // recomputed.
    connect(m_sessao.get(), &CSessao::cartoesMudaram, this, &CVarentaApp::AtualizarComandos);
    // The title is pushed on every tituloMudou, including the empty title that follows Descartar.
    connect(m_sessao.get(), &CSessao::tituloMudou, this,
            [this] { m_principal->DefinirTituloDoDocumento(m_sessao->Titulo()); });
    // Reading and saving both put the path in the recent list and remember its folder.
    connect(m_sessao.get(), &CSessao::lido, this, &CVarentaApp::AdicionarRecente);
    connect(m_sessao.get(), &CSessao::salvo, this, &CVarentaApp::AdicionarRecente);
    // Switching the active screen turns the bets-screen commands on or off.
    connect(m_principal.get(), &CMainFrame::telaAtivaMudou, this, &CVarentaApp::AtualizarComandos);
}

void CVarentaApp::AoTrocarODocumento()
{
    // For a new document, only the bets screen is prepared and shown. The conferencia frame is
    // hidden and flagged, so it reloads only when the user asks for it.
    m_moldura_de_conferencia->hide();
    m_apostas_a_preparar = true;
    m_conferencia_a_preparar = true;
    PrepararTela(ETela::kApostas);
    m_principal->MostrarFrame(m_moldura_de_apostas, Qt::WindowNoState);
    // Runs after the frame is shown, so TelaAtiva already reports the bets screen when the bets
    // commands are enabled.
    AtualizarComandos();
}

void CVarentaApp::AoFecharODocumento()
{
    // The bets form drops its reference now, because Descartar releases the document right after
    // emitting this signal.
    m_apostas->LargarDocumento();
    m_moldura_de_apostas->hide();
    m_moldura_de_conferencia->hide();
    // Hiding frames does not by itself update the menus, screen marks and title, so the window is
    // told to refresh them.
    m_principal->AtualizarTelaAtiva();
    // O documento ainda existe aqui: os comandos se desligam depois que ele sair.
    m_principal->HabilitarComandos(kComandosDoDocumento, false);
    m_principal->HabilitarComandos(kComandosDaTelaDeApostas, false);
    m_principal->HabilitarComandos({Comando::kReduzirApostas}, false);
}

void CVarentaApp::PrepararTela(ETela tela)
{
    CChildFrame* moldura = Moldura(tela);
    if (tela == ETela::kApostas) {
        m_apostas->MostrarDocumento();
        m_apostas_a_preparar = false;
        // The bets frame takes a fixed size from CScoreForm, while conferencia computes its size
        // from its frame.
        moldura->resize(CScoreForm::TamanhoDaMoldura());
    } else {
        m_conferencia->Recomecar();
        m_conferencia_a_preparar = false;
        moldura->resize(m_conferencia->TamanhoDaMoldura(*moldura));
    }
    // Centring in the MDI area: a 1200x800 area and a 900x600 frame give position (150, 100). A
    // frame larger than the area is pinned at 0 instead of getting a negative offset.
    const QSize area = m_principal->AreaMdi()->size();
    moldura->move(std::max(0, (area.width() - moldura->width()) / 2),
                  std::max(0, (area.height() - moldura->height()) / 2));
}

void CVarentaApp::MostrarTela(ETela tela)
{
    // No screen is shown without a document.
    if (!m_sessao->Aberto())
        return;
    // A screen is prepared only when flagged, so bringing a screen that is already prepared to the
    // front keeps its current state.
    if (tela == ETela::kApostas ? m_apostas_a_preparar : m_conferencia_a_preparar)
        PrepararTela(tela);
    const CChildFrame* ativo = m_principal->FrameAtivo();
    // Maximization carries over: if the active frame is maximized, the shown frame is maximized
    // too. With no active frame it opens in the normal state.
    const bool maximizar = ativo != nullptr && ativo->isMaximized();
    m_principal->MostrarFrame(Moldura(tela), maximizar ? Qt::WindowMaximized : Qt::WindowNoState);
}

bool CVarentaApp::FecharTela(ETela tela)
{
    const CChildFrame* outra = Moldura(tela == ETela::kApostas ? ETela::kConferencia : ETela::kApostas);
    // When the other screen is already hidden, closing this one closes the document, asking about
    // changes, and the frame gets that result.
    if (outra->isHidden())
        return m_sessao->Fechar();
    (tela == ETela::kApostas ? m_apostas_a_preparar : m_conferencia_a_preparar) = true;
    Moldura(tela)->hide();
    m_principal->AtualizarTelaAtiva();
    return true;
}

void CVarentaApp::AtualizarComandos()
{
    const bool aberto = m_sessao->Aberto();
    // Bets-screen commands need an open document and the bets screen in front.
    const bool na_tela_de_apostas = aberto && m_principal->TelaAtiva() == ETela::kApostas;
    m_principal->HabilitarComandos(kComandosDoDocumento, aberto);
    m_principal->HabilitarComandos(kComandosDaTelaDeApostas, na_tela_de_apostas);
    // kReduzirApostas also needs at least one entry in m_volantes. Doc() is reached only when a
    // document is open, because na_tela_de_apostas is false otherwise and && stops there.
    m_principal->HabilitarComandos({Comando::kReduzirApostas},
                                   na_tela_de_apostas && m_sessao->Doc().m_volantes.Quantidade() > 0);
}

void CVarentaApp::DefinirComandos()
{
    m_principal->DefinirComando(Comando::kNovo, [this] { OnNovo(); });
    m_principal->DefinirComando(Comando::kAbrir, [this] { OnAbrir(); });
    m_principal->DefinirComando(Comando::kSobre, [this] { OnSobre(); });
    m_principal->DefinirComando(Comando::kAjuda, [this] { OnAjuda(); });
    m_principal->DefinirComando(Comando::kConfigurarInternet, [this] {
        CComandosDeInternet(m_servicos.configuracoes, m_servicos.pastas, m_principal.get()).OnConfigurarInternet();
    });
    // Only these five commands are enabled here. Document and screen commands wait for
    // AtualizarComandos.
    m_principal->HabilitarComandos(
        {Comando::kNovo, Comando::kAbrir, Comando::kSobre, Comando::kAjuda, Comando::kConfigurarInternet}, true);
    // One command per recent-file slot, kArquivoRecente1 + i for i from 0 to kTamanho - 1. Only
    // the slot index is captured, and the path is looked up when the command runs.
    for (int i = 0; i < CArquivosRecentes::kTamanho; ++i)
        m_principal->DefinirComando(Comando::kArquivoRecente1 + i, [this, i] { OnArquivoRecente(i); });

    m_principal->DefinirComando(Comando::kFechar, [this] { m_sessao->Fechar(); });
    m_principal->DefinirComando(Comando::kSalvar, [this] { m_sessao->Salvar(); });
    m_principal->DefinirComando(Comando::kSalvarComo, [this] { m_sessao->SalvarComo(); });
    m_principal->DefinirComando(Comando::kTelaDeApostas, [this] { MostrarTela(ETela::kApostas); });
    m_principal->DefinirComando(Comando::kConferencia, [this] { MostrarTela(ETela::kConferencia); });
    // Each report lambda captures its own id by value, and reads the document at run time, when
    // the command is enabled only with a document open.
    for (int relatorio : kRelatorios)
        m_principal->DefinirComando(relatorio, [this, relatorio] {
            ExecutarRelatorio(relatorio, m_sessao->Doc(), m_servicos, m_principal.get());
        });
    // A new handler object is built from the services on every invocation and discarded when the
    // command ends.
    m_principal->DefinirComando(Comando::kInserirResultado, [this] {
        CComandosDeResultados(m_servicos.pastas, m_servicos.relogio, m_principal.get()).OnInserirResultado();
    });
    m_principal->DefinirComando(Comando::kRemoverResultado, [this] {
        CComandosDeResultados(m_servicos.pastas, m_servicos.relogio, m_principal.get()).OnRemoverResultado();
    });
    m_principal->DefinirComando(Comando::kAtualizarPelaInternet, [this] {
        CComandosDeInternet(m_servicos.configuracoes, m_servicos.pastas, m_principal.get()).OnAtualizarResultados();
    });
    m_principal->DefinirComando(Comando::kImportarResultadosCsv,
                                [this] { CComandosDeCsv(m_servicos, m_principal.get()).OnImportarResultados(); });
    m_principal->DefinirComando(Comando::kExportarResultadosCsv,
                                [this] { CComandosDeCsv(m_servicos, m_principal.get()).OnExportarResultados(); });
    DefinirComandosDaTelaDeApostas();
    DefinirComandosDeImpressao();
}

void CVarentaApp::DefinirComandosDaTelaDeApostas()
{
    m_principal->DefinirComando(Comando::kExecutar, [this] { m_apostas->OnExecutar(); });
    m_principal->DefinirComando(Comando::kConfigurarFiltros, [this] { m_apostas->OnConfigurarFiltros(); });
    m_principal->DefinirComando(Comando::kFiltrar, [this] { m_apostas->FiltrarCartoes(false); });
    m_principal->DefinirComando(Comando::kComprovantes, [this] { m_apostas->OnComprovantes(); });
    m_principal->DefinirComando(Comando::kReduzirApostas, [this] { m_apostas->OnReduzirApostas(); });
    m_principal->DefinirComando(Comando::kExportarCartoesCsv, [this] {
        CComandosDeCsv(m_servicos, m_principal.get()).OnExportarCartoes(m_sessao->Doc(), m_sessao->Titulo());
    });
}

void CVarentaApp::DefinirComandosDeImpressao()
{
    // Unlike the other handlers, the print commands share one object, kept in m_impressao for the
    // life of the program.
    m_impressao = std::make_unique<CComandosDeImpressao>(m_servicos.configuracoes);
    m_principal->DefinirComando(Comando::kConfigurarImpressaoDoCartao,
                                [this] { m_impressao->OnConfigurarImpressao(m_principal.get()); });
    m_principal->DefinirComando(Comando::kConfigurarImpressora,
                                [this] { m_impressao->OnConfigurarImpressora(m_principal.get()); });
    m_principal->DefinirComando(Comando::kImprimir, [this] { m_impressao->OnImprimir(m_sessao->Doc(), m_principal.get()); });
    m_principal->DefinirComando(Comando::kVisualizarImpressao,
                                [this] { m_impressao->OnVisualizar(m_sessao->Doc(), m_principal.get()); });
}

bool CVarentaApp::AbrirArquivo(const QString& caminho)
{
    // Comparing absolute paths recognizes the same file given through a relative path. An untitled
    // document never matches because its path is empty.
    if (m_sessao->Aberto() && !m_sessao->Caminho().isEmpty() &&
        QFileInfo(m_sessao->Caminho()).absoluteFilePath() == QFileInfo(caminho).absoluteFilePath()) {
        MostrarTela(ETela::kApostas);
        return true;
    }
    if (!m_sessao->PerguntarPorAlteracoes())
        return m_sessao->Aberto();
    // Abrir discards the current document before reading, so a failed read leaves no document open
    // and returns false.
    return m_sessao->Abrir(caminho);
}

void CVarentaApp::OnNovo()
{
    // A new document replaces the current one only after the user has answered about unsaved
    // changes without cancelling.
    if (m_sessao->PerguntarPorAlteracoes())
        m_sessao->Novo();
}

void CVarentaApp::OnAbrir()
{
    // Starts in the remembered bets folder and accepts only an existing file. The choice goes
    // through AbrirArquivo, so the same-file and unsaved-changes checks apply.
    QFileDialog dialogo(m_principal.get(), QStringLiteral("Abrir"), CPastaDasApostas(m_servicos).Inicial(),
                        QString::fromUtf8(kFiltroDoDocumento));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        AbrirArquivo(dialogo.selectedFiles().constFirst());
}

void CVarentaApp::OnArquivoRecente(int indice)
{
    // A slot index past the end of the list does nothing.
    if (indice >= m_recentes.Lista().size())
        return;
    // Uma cópia: salvar o documento aberto antes de abrir este reordena a lista.
    const QString caminho = m_recentes.Lista()[indice];
    // Um arquivo que não abre mais sai da lista.
    if (!AbrirArquivo(caminho)) {
        m_recentes.Remover(indice);
        m_principal->DefinirArquivosRecentes(m_recentes.Lista());
    }
}

void CVarentaApp::AdicionarRecente(const QString& caminho)
{
    m_recentes.Adicionar(caminho);
    // The folder of the last file read or saved becomes the starting folder of later open and save
    // dialogs.
    CPastaDasApostas(m_servicos).Lembrar(caminho);
    m_principal->DefinirArquivosRecentes(m_recentes.Lista());
}

void CVarentaApp::OnSobre()
{
    CSobreDlg sobre(m_principal.get());
    sobre.exec();
}

std::filesystem::path CVarentaApp::PastaDaAjuda() const
{
    // Sem "path" em "dados", a pasta de instalação, onde a ajuda é instalada.
    const std::string pasta = m_servicos.configuracoes.LerTexto("dados", "path", "");
    const std::filesystem::path base = pasta.empty() ? m_servicos.pastas.PastaDeInstalacao() : std::filesystem::path(pasta);
    // Either base gets "help" appended, so the help files are always looked up in that subfolder.
    return base / "help";
}

void CVarentaApp::OnAjuda()
{
    m_servicos.navegador.Abrir(PastaDaAjuda() / "index.htm");
}

void CVarentaApp::AbrirAjuda(const SSecaoDaAjuda& secao)
{
    // The page is joined to the help folder, and the anchor goes separately to the browser
    // service.
    m_servicos.navegador.AbrirNaSecao(PastaDaAjuda() / secao.pagina.toStdString(), secao.ancora.toStdString());
}

SSecaoDaAjuda CVarentaApp::SecaoDaTelaAtiva() const
{
    const CChildFrame* frame = m_principal->FrameAtivo();
    // When no frame is active, SecaoDaJanela receives a null window.
    return SecaoDaJanela(frame != nullptr ? frame->Conteudo() : nullptr);
}
