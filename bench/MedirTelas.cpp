// As execuções longas como a tela as faz (os diálogos de verdade, o trabalho numa thread
// de trabalho, sem janela visível): a maior pausa da interface durante cada uma, o tempo
// de "Parar" até o fim, o tempo contra o mesmo trabalho sem tela (como no quinaro-cli) e
// a tela de apostas com os 9.765.625 cartões: abrir o arquivo, andar e remover cartões.
// Uso: QT_QPA_PLATFORM=offscreen medir_telas
#include "app/apostas/CombinandoApostasDlg.h"
#include "app/apostas/FiltrandoDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"
#include "app/internet/AtualizandoDlg.h"
#include "app/internet/ComandosDeInternet.h"
#include "app/reducao/ReduzindoDlg.h"
#include "app/relatorios/GravandoRelatorioDlg.h"
#include "app/shell/Servicos.h"
#include "app/shell/Sessao.h"
#include "app/shell/VarentaApp.h"
#include "bench/QuadroInteiro.h"
#include "checking/AnaliseDeConcursos.h"
#include "checking/ProgressoDaAnalise.h"
#include "checking/ProgressoDoFechamento.h"
#include "core/Aposta.h"
#include "core/CartaoCheio.h"
#include "core/ConfiguracoesEmMemoria.h"
#include "core/Filtro.h"
#include "core/ListaDeVolantes.h"
#include "core/Navegador.h"
#include "core/Pastas.h"
#include "core/Progresso.h"
#include "core/Score.h"
#include "core/Volante.h"
#include "document/ArquivoDeApostas.h"
#include "document/GeracaoDeApostas.h"
#include "document/ReducaoDeApostas.h"
#include "document/VarentaDoc.h"
#include "reports/ListagemDeApostas.h"
#include "reports/ProgressoDoRelatorio.h"
#include "results/ArquivoDeResultados.h"
#include "results/CaminhoDeDados.h"
#include "results/RelogioDoSistema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

using Relogio = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Segundos(const std::function<void()>& trabalho)
{
    const auto inicio = Relogio::now();
    trabalho();
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

// Um temporizador de 2 ms na thread da interface: o maior intervalo entre dois tiques é a
// maior pausa da interface (o que ela ficou sem atender) enquanto a execução rodava.
class CMedidorDePausa {
public:
    CMedidorDePausa()
    {
        m_tique.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tique, &QTimer::timeout, [this] {
            const auto agora = Relogio::now();
            m_maior = std::max(m_maior, std::chrono::duration<double, std::milli>(agora - m_ultimo).count());
            m_ultimo = agora;
        });
        m_ultimo = Relogio::now();
        m_tique.start(2);
    }
    double MaiorMs() const { return m_maior; }

private:
    QTimer m_tique;
    Relogio::time_point m_ultimo;
    double m_maior = 0;
};

// Um clique de verdade: os eventos vão para a fila da interface, como os do mouse.
void PostarClique(QAbstractButton* botao)
{
    const QPointF centro = QRectF(botao->rect()).center();
    const QPointF global = botao->mapToGlobal(centro);
    QApplication::postEvent(botao, new QMouseEvent(QEvent::MouseButtonPress, centro, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(botao, new QMouseEvent(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

struct SMedida {
    double segundos = 0;     // do começo ao resultado aplicado
    double maior_pausa = 0;  // ms
    double parar_ate_o_fim = -1;  // ms; < 0 sem clique
};

// Começa a execução (o que ela usa já preparado), mede a maior pausa até ela terminar e, com parar_em_ms >= 0, clica em
// "Parar" tanto depois do começo e mede do clique até o resultado aplicado.
SMedida Medir(const std::function<void()>& comecar, const CExecucaoEmSegundoPlano& execucao,
              const std::function<QAbstractButton*()>& botao_parar, int parar_em_ms = -1)
{
    SMedida medida;
    QEventLoop laco;
    Relogio::time_point fim{};
    QObject::connect(&execucao, &CExecucaoEmSegundoPlano::terminou, &laco, [&] {
        fim = Relogio::now();
        laco.quit();
    });
    std::optional<Relogio::time_point> clique;
    QTimer parar;
    parar.setSingleShot(true);
    QObject::connect(&parar, &QTimer::timeout, [&] {
        if (!execucao.EmCurso())
            return;
        PostarClique(botao_parar());
        clique = Relogio::now();
    });
    CMedidorDePausa medidor;
    const auto inicio = Relogio::now();
    comecar();
    if (parar_em_ms >= 0)
        parar.start(parar_em_ms);
    if (execucao.EmCurso())
        laco.exec();
    medida.segundos = std::chrono::duration<double>(fim - inicio).count();
    medida.maior_pausa = medidor.MaiorMs();
    if (clique)
        medida.parar_ate_o_fim = std::chrono::duration<double, std::milli>(fim - *clique).count();
    return medida;
}

void Mostrar(const char* rotulo, double sem_tela, const SMedida& medida)
{
    std::printf("%-46s", rotulo);
    if (sem_tela >= 0)
        std::printf(" sem tela %7.3f s", sem_tela);
    std::printf("  pela tela %7.3f s  maior pausa %6.1f ms", medida.segundos, medida.maior_pausa);
    if (medida.parar_ate_o_fim >= 0)
        std::printf("  parar->fim %6.1f ms", medida.parar_ate_o_fim);
    std::printf("\n");
}

// O quadro dos 125 favoritos, sem chaves: os 9.765.625 cartões.
void QuadroCheio(CVarentaDoc& documento)
{
    documento.OnNewDocument();
    for (auto& jogo : documento.m_celulas)
        jogo.fill(kFavorito);
}

void Gerar(CVarentaDoc& documento, IConfiguracoes& configuracoes, IProgressoGeracao& progresso)
{
    CAposta aposta(configuracoes, progresso);
    bool filtrado = false;
    GerarApostasDoDocumento(documento, aposta, false, filtrado, configuracoes);
}

void Filtrar(CVarentaDoc& documento, IConfiguracoes& configuracoes, IProgressoFiltragem& progresso)
{
    CFiltro filtro(configuracoes);
    bool filtrado = false;
    FiltrarApostasDoDocumento(documento, filtro, progresso, true, filtrado, configuracoes);
}

void MedirGeracao(QWidget& dono)
{
    CConfiguracoesEmMemoria configuracoes;
    CProgressoSilencioso silencioso;
    CVarentaDoc documento;
    QuadroCheio(documento);
    const double sem_tela = Segundos([&] { Gerar(documento, configuracoes, silencioso); });
    CCombinandoApostasDlg dialogo(&dono);
    const auto comecar = [&] {
        dialogo.Executar([&](IProgressoGeracao& progresso) { Gerar(documento, configuracoes, progresso); },
                         [](std::exception_ptr) {});
    };
    const auto botao = [&] { return dialogo.Botao(); };
    QuadroCheio(documento);
    Mostrar("gerar 9.765.625 cartões", sem_tela, Medir(comecar, dialogo.Execucao(), botao));
    // Aos 100 ms o clique costuma cair na reserva da lista dos cartões (58 MB zerados de uma
    // vez, sem olhar a parada); aos 200 ms, no meio da produção.
    for (int parar_em_ms : {100, 200}) {
        QuadroCheio(documento);
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "gerar, \"Parar\" aos %d ms", parar_em_ms);
        Mostrar(rotulo, -1, Medir(comecar, dialogo.Execucao(), botao, parar_em_ms));
        std::printf("%-46s %d cartões\n", "  gerados até parar", documento.m_volantes.Quantidade());
    }
}

void MedirFiltragem(QWidget& dono)
{
    // Critério 9 no máximo 0: quase tudo reprovado, como em bench/medir.sh.
    CConfiguracoesEmMemoria configuracoes;
    configuracoes.GravarInteiro(kSecaoFiltros, "m_bool_quantidade_de_gols", 1);
    configuracoes.GravarInteiro(kSecaoFiltros, "m_max_quantidade_de_gols", 0);
    CConfiguracoesEmMemoria sem_filtros;
    CProgressoSilencioso silencioso;
    CVarentaDoc documento;
    const auto preparar = [&] {
        QuadroCheio(documento);
        Gerar(documento, sem_filtros, silencioso);
    };
    preparar();
    const double sem_tela = Segundos([&] { Filtrar(documento, configuracoes, silencioso); });
    CFiltrandoDlg dialogo(&dono);
    const auto comecar = [&] {
        dialogo.Executar([&](IProgressoFiltragem& progresso) { Filtrar(documento, configuracoes, progresso); },
                         [](std::exception_ptr) {});
    };
    const auto botao = [&] { return dialogo.Botao(); };
    preparar();
    Mostrar("filtrar 9.765.625 cartões", sem_tela, Medir(comecar, dialogo.Execucao(), botao));
    preparar();
    Mostrar("filtrar, \"Parar\" aos 100 ms", -1, Medir(comecar, dialogo.Execucao(), botao, 100));
}

// Cinco favoritos por jogo: 3125 cartões, garantia de 4 pontos, até 5 s.
void MedirReducao(QWidget& dono)
{
    CConfiguracoesEmMemoria configuracoes;
    CProgressoSilencioso silencioso;
    CVarentaDoc documento;
    const auto preparar = [&] {
        documento.OnNewDocument();
        for (auto& jogo : documento.m_celulas)
            std::fill(jogo.begin(), jogo.begin() + 5, uint16_t(kFavorito));
        Gerar(documento, configuracoes, silencioso);
    };
    CReduzindoDlg dialogo(&dono);
    const auto comecar = [&] {
        dialogo.Executar(
            [&](IProgressoFechamento& progresso) {
                ReduzirApostasDoDocumento(documento, 4, std::chrono::seconds(5), progresso);
            },
            [](std::exception_ptr) {});
    };
    const auto botao = [&] { return dialogo.Botao(); };
    preparar();
    Mostrar("reduzir 3.125 cartões (4 pontos, até 5 s)", -1, Medir(comecar, dialogo.Execucao(), botao));
    preparar();
    Mostrar("reduzir, \"Parar\" aos 500 ms", -1, Medir(comecar, dialogo.Execucao(), botao, 500));
}

class CNavegadorMudo : public INavegador {
public:
    void Abrir(const fs::path&) override {}
    void AbrirNaSecao(const fs::path&, const std::string&) override {}
};

// A listagem de um milhão de cartões (uns 117 MB), escrita numa pasta temporária.
void MedirRelatorio(QWidget& dono, const fs::path& pasta)
{
    CListaDeVolantes volantes;
    {
        CListaDeVolantes todos;
        AcrescentarOQuadroInteiro(todos);
        for (int32_t i = 0; i < 1000000; ++i)
            volantes.Adicionar(todos.Cartao(i));
    }
    CPastasFixas pastas(pasta / "documentos", pasta / "instalacao");
    CProgressoDoRelatorioSilencioso silencioso;
    const double sem_tela = Segundos([&] { EscreverListagemDeApostas(pastas, volantes, silencioso); });
    CGravandoRelatorioDlg dialogo(&dono);
    const auto comecar = [&] {
        dialogo.Executar([&](IProgressoDoRelatorio& progresso) { EscreverListagemDeApostas(pastas, volantes, progresso); },
                         [](std::exception_ptr) {});
    };
    const auto botao = [&] { return dialogo.Botao(); };
    Mostrar("listagem de 1.000.000 de cartões", sem_tela, Medir(comecar, dialogo.Execucao(), botao));
    Mostrar("listagem, \"Parar\" aos 200 ms", -1, Medir(comecar, dialogo.Execucao(), botao, 200));
}

CListaDeResultados Sorteados(int quantos, unsigned semente)
{
    std::mt19937 sorteio(semente);
    std::uniform_int_distribution<int> celula(0, 24);
    CListaDeResultados resultados;
    for (int concurso = 1; concurso <= quantos; ++concurso) {
        auto resultado = std::make_unique<CResultadoVarenta>();
        resultado->m_concurso = concurso;
        for (int jogo = 0; jogo < 5; ++jogo)
            resultado->m_scores.push_back(
                std::make_unique<CScore>(*CCartaoCheio::Instancia().Celula(jogo, celula(sorteio))));
        resultados.push_back(std::move(resultado));
    }
    return resultados;
}

// A análise pelo diálogo de verdade, lendo os concursos do arquivo: "Analisar" clicado
// quando o diálogo abre; OK quando termina.
SMedida MedirAnalisePeloDialogo(const CListaDeVolantes& volantes, const fs::path& pasta, int parar_em_ms)
{
    CConfiguracoesEmMemoria configuracoes;
    CPastasFixas pastas(pasta / "documentos", pasta / "instalacao");
    CNavegadorMudo navegador;
    CRelogioDoSistema relogio;
    const SServicos servicos{configuracoes, pastas, navegador, relogio};
    CConferenciaAvancadaVarentaDlg dialogo(servicos);
    SMedida medida;
    QTimer::singleShot(0, &dialogo, [&] {
        medida = Medir([&] { dialogo.m_botao_analisar->click(); }, dialogo.Execucao(),
                       [&] { return dialogo.m_botao_parar; }, parar_em_ms);
        dialogo.accept();
    });
    dialogo.AbrirAnalise(volantes);
    return medida;
}

void MedirAnalise(const fs::path& pasta)
{
    const fs::path arquivo = CaminhoDeDados(CPastasFixas(pasta / "documentos", pasta / "instalacao"), kArquivoDeResultados);
    fs::create_directories(arquivo.parent_path());
    // 100.000 cartões sorteados contra 1.000 concursos, como bench_conferencia.
    {
        const CListaDeResultados resultados = Sorteados(1000, 2024);
        GravarArquivoDeResultados(arquivo, resultados);
        std::mt19937 sorteio(2024);
        std::uniform_int_distribution<int> celula(0, 24);
        CListaDeVolantes volantes;
        for (int i = 0; i < 100000; ++i) {
            CVolante volante;
            volante.m_qtde = 5;
            for (int jogo = 0; jogo < 5; ++jogo)
                volante.m_scores[jogo] = CCartaoCheio::Instancia().Celula(jogo, celula(sorteio));
            volantes.Adicionar(volante);
        }
        CProgressoAnaliseSilencioso silencioso;
        CAnaliseDeConcursos analise(resultados);
        const double sem_tela = Segundos([&] { analise.Analisar(volantes, 0, 999, silencioso); });
        Mostrar("analisar 100.000 cartões em 1.000 concursos", sem_tela, MedirAnalisePeloDialogo(volantes, pasta, -1));
    }
    // Os 9.765.625 cartões contra 5.000 concursos, mais do que dá tempo de analisar: cedo o
    // clique cai na leitura dos cartões; depois, no meio de uma passada.
    GravarArquivoDeResultados(arquivo, Sorteados(5000, 2026));
    CListaDeVolantes volantes;
    AcrescentarOQuadroInteiro(volantes);
    for (int parar_em_ms : {100, 1500, 2500}) {
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "analisar o quadro inteiro, \"Parar\" aos %d ms", parar_em_ms);
        Mostrar(rotulo, -1, MedirAnalisePeloDialogo(volantes, pasta, parar_em_ms));
    }
}

// O serviço de resultados de verdade (tools/servidor) no loopback, servindo `arquivo`.
class CServicoLocal {
public:
    explicit CServicoLocal(const fs::path& arquivo)
    {
        m_processo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quinaro-servidor-resultados"),
                         {QStringLiteral("--arquivo"), QString::fromStdString(arquivo.string()),
                          QStringLiteral("--porta"), QStringLiteral("0")});
        static const QRegularExpression anuncio(QStringLiteral("em http://(127\\.0\\.0\\.1:\\d+)"));
        QByteArray saida;
        while (m_processo.waitForReadyRead(10000)) {
            saida += m_processo.readAllStandardOutput();
            if (const auto achado = anuncio.match(QString::fromUtf8(saida)); achado.hasMatch()) {
                m_servidor = achado.captured(1).toStdString();
                return;
            }
        }
    }
    ~CServicoLocal()
    {
        m_processo.terminate();
        m_processo.waitForFinished(3000);
    }
    const std::string& Servidor() const { return m_servidor; }

private:
    QProcess m_processo;
    std::string m_servidor;
};

// "Atualizar Resultados pela Internet" (o comando de verdade) contra o serviço local com 20
// concursos; cada pedido espera os 300 ms de pausa do cliente. O resumo do fim é fechado.
void MedirAtualizacao(QWidget& janela, const fs::path& pasta)
{
    const fs::path servido = pasta / "servido.dat";
    GravarArquivoDeResultados(servido, Sorteados(20, 7));
    CServicoLocal servico(servido);
    if (servico.Servidor().empty()) {
        std::printf("atualização: o serviço de resultados não subiu\n");
        return;
    }
    CConfiguracoesEmMemoria configuracoes;
    configuracoes.GravarTexto("dados", "servidor", servico.Servidor());
    CPastasFixas pastas(pasta / "documentos", pasta / "instalacao");
    QTimer resumo;
    QObject::connect(&resumo, &QTimer::timeout, [] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            caixa->accept();
    });
    resumo.start(5);
    const auto medir = [&](int parar_em_ms) {
        fs::remove(CaminhoDeDados(pastas, kArquivoDeResultados));
        CComandosDeInternet(configuracoes, pastas, &janela).OnAtualizarResultados();
        CAtualizandoDlg* dialogo = janela.findChildren<CAtualizandoDlg*>().constLast();
        return Medir([] {}, dialogo->Execucao(), [dialogo] { return dialogo->Botao(); }, parar_em_ms);
    };
    Mostrar("atualizar 20 concursos pela internet", -1, medir(-1));
    Mostrar("atualizar, \"Parar\" aos 1000 ms", -1, medir(1000));
}

double PicoMiB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// A tela de apostas do programa inteiro com o arquivo dos 9.765.625 cartões: abrir, e o
// pior de cada botão do cartão (clique e desenho), contra a meta de 100 ms por passo.
void MedirTelaDeApostas(const fs::path& pasta)
{
    const auto arquivo = pasta / "todos.vrt";
    {
        CConfiguracoesEmMemoria configuracoes;
        CProgressoSilencioso silencioso;
        CVarentaDoc documento;
        QuadroCheio(documento);
        Gerar(documento, configuracoes, silencioso);
        GravarArquivoDeApostas(documento, arquivo);
    }
    CConfiguracoesEmMemoria configuracoes;
    CPastasFixas pastas(pasta / "documentos", pasta / "instalacao");
    CNavegadorMudo navegador;
    CRelogioDoSistema relogio;
    CVarentaApp programa(SServicos{configuracoes, pastas, navegador, relogio});
    programa.InitInstance({});
    QApplication::processEvents();
    const double abrir = Segundos([&] {
        programa.AbrirArquivo(QString::fromStdString(arquivo.string()));
        QApplication::processEvents();
    });
    std::printf("%-46s %7.1f ms, pico %.0f MiB\n", "abrir 9.765.625 cartões na tela", abrir * 1000, PicoMiB());
    CScoreForm* tela = programa.TelaDeApostas();
    const auto clicar = [&](const char* botao, int vezes) {
        auto* alvo = tela->findChild<QAbstractButton*>(QString::fromLatin1(botao));
        double pior = 0;
        for (int i = 0; i < vezes; ++i)
            pior = std::max(pior, Segundos([&] {
                                alvo->click();
                                QApplication::processEvents();
                            }));
        std::printf("%-46s %7.1f ms (pior de %d)\n", botao, pior * 1000, vezes);
    };
    clicar("ultimo", 3);
    clicar("anterior", 20);
    clicar("remover_cartao", 5);  // do fim
    clicar("primeiro", 3);
    clicar("proximo", 20);
    clicar("anterior", 20);
    clicar("remover_cartao", 20);  // do começo: todos os outros andam uma posição
    std::printf("%-46s %.0f MiB\n", "pico de memória da tela", PicoMiB());
    if (programa.Sessao().Aberto())
        programa.Sessao().MarcarSemAlteracoes();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nada do usuário de verdade: configurações e documentos numa pasta temporária.
    const fs::path pasta = fs::temp_directory_path() / ("medir_telas_" + std::to_string(::getpid()));
    fs::create_directories(pasta / "documentos");
    fs::create_directories(pasta / "instalacao");
    setenv("HOME", pasta.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pasta / "config").c_str(), 1);
    {
        QApplication aplicacao(argc, argv);
        QWidget dono;
        dono.resize(600, 400);
        dono.show();
        MedirGeracao(dono);
        MedirFiltragem(dono);
        MedirReducao(dono);
        MedirRelatorio(dono, pasta);
        MedirAnalise(pasta);
        MedirAtualizacao(dono, pasta);
        MedirTelaDeApostas(pasta);
    }
    fs::remove_all(pasta);
    return 0;
}
