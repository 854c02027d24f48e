/*
 * Runs the "resultados" subcommands of the command-line tool. Executar picks the subcommand from
 * the first argument and parses the rest with the options that subcommand accepts. Each subcommand
 * validates its input, then reads or writes the user's results file through CBancoDeDados or the
 * CSV reader and writer. Errors become exit codes: usage errors print the usage text and return 2,
 * user errors return 1, and an update stopped by Ctrl-C returns 130.
 */
#include "cli/ComandoResultados.h"

#include "cli/Argumentos.h"
#include "core/CamposDeCsv.h"
#include "results/BancoDeDados.h"
#include "results/web/ClienteDaInternet.h"
#include "platform/ConfiguracoesQt.h"
#include "results/web/DataRegional.h"
#include "results/EnderecoDoServico.h"
#include "cli/ProgressoDaAtualizacaoNoTerminal.h"
#include "results/ParadaDaAtualizacao.h"
#include "results/ServicoDeResultados.h"
#include "platform/ValoresDeInternetQt.h"
#include "results/CaminhoDeDados.h"
#include "results/DataDoResultado.h"
#include "results/EscritorDeResultadosCsv.h"
#include "results/FormatoDoCsvDeResultados.h"
#include "results/LeitorDeResultadosCsv.h"
#include "core/ErroAoAbrirArquivo.h"
#include "core/ErroDoUsuario.h"
#include "platform/PastasDoSistema.h"
#include "core/PlacaresEmTexto.h"
#include "results/RelogioDoSistema.h"
#include "results/ResultadosDoUsuario.h"
#include "cli/TextoDoErro.h"
#include "results/ValoresDoResultado.h"

#include <charconv>
#include <csignal>
#include <filesystem>

#include <signal.h>

namespace fs = std::filesystem;

namespace {

// Printed after every usage error, so it should list the same subcommands and options that
// Executar accepts.
const char* const kUso =
    "Uso: quinaro-cli resultados listar\n"
    "     quinaro-cli resultados inserir --concurso N --placares \"1x0 2x2 +x1 0x0 3x+\" [--data dd/mm/aaaa]\n"
    "                [--ganhadores3 N] [--ganhadores4 N] [--ganhadores5 N]\n"
    "                [--rateio3 V] [--rateio4 V] [--rateio5 V] [--acumulado V]\n"
    "     quinaro-cli resultados remover N\n"
    "     quinaro-cli resultados atualizar [--servidor [https://]HOST[:PORTA]]\n"
    "     quinaro-cli resultados importar ARQUIVO.csv [--ignorar-erros]\n"
    "     quinaro-cli resultados exportar ARQUIVO.csv\n"
    "\n"
    "listar: uma linha por concurso, campos separados por \";\":\n"
    "  concurso;data;placares;ganhadores 3;ganhadores 4;ganhadores 5;rateio 3;rateio 4;rateio 5;acumulado\n"
    "inserir: substitui o resultado gravado do mesmo concurso; sem --data, agora.\n"
    "atualizar: busca no serviço de resultados os concursos que faltam (até 2000 por vez) e\n"
    "  diz quantos vieram; sem --servidor, o servidor configurado no programa (padrão\n"
    "  127.0.0.1:8080). Com https://, TLS com as autoridades certificadoras do sistema.\n"
    "  Ctrl-C para e grava os concursos completos que já vieram (saída 130).\n"
    "exportar: grava os resultados num CSV com o cabeçalho e as colunas de listar (com a hora\n"
    "  quando não é 00:00:00 e as casas decimais que o valor precisar).\n"
    "importar: lê um CSV assim (separador \";\" ou \",\", visto no cabeçalho; com \",\", valor\n"
    "  com vírgula decimal entre aspas) e junta os concursos como inserir. Cada linha recusada\n"
    "  sai com o número e o motivo; com alguma recusada nada é gravado, a menos que\n"
    "  --ignorar-erros grave as demais. Concurso repetido no arquivo: vale a primeira linha.\n"
    "Valores (V) em reais: 1234.50 ou 1234,50, sem separador de milhar.\n";

// Index 0 to 2 is the prize tier for 3, 4 and 5 hits, matching the ganhadores and rateios arrays
// in SValoresDoResultado; both tables are also added to the options that inserir accepts.
const char* const kRateios[3] = {"--rateio3", "--rateio4", "--rateio5"};
const char* const kGanhadores[3] = {"--ganhadores3", "--ganhadores4", "--ganhadores5"};

// The results file path is rebuilt from the system folders on each call, so every subcommand
// writes to the same place.
fs::path ArquivoDeResultados()
{
    return CaminhoDeDados(CPastasDoSistema(), kArquivoDeResultados);
}

int Listar(const CArgumentos& argumentos, std::ostream& saida)
{
    // Any positional argument is rejected here; listar takes none.
    argumentos.ExigirPosicionais(0);
    for (const auto& resultado : LerResultadosDoUsuario(CPastasDoSistema()))
        saida << LinhaDeCsv(CamposDoResultado(*resultado, EFormaDosCampos::kListagem), kSeparadorDoCsv) << '\n';
    return 0;
}

// LerReais returns an empty optional for text it cannot read, and that becomes a user error naming
// the option. The exit code is then 1, not the usage code.
double ReaisDaOpcao(const std::string& texto, const std::string& campo)
{
    const auto valor = LerReais(texto);
    if (!valor)
        throw CErroDoUsuario("Valor inválido para " + campo + ": \"" + texto +
                             "\" (esperado um valor em reais não negativo, como 1234.50).");
    return *valor;
}

int NaoNegativoDaOpcao(const std::string& texto, const std::string& campo)
{
    const auto valor = LerNaoNegativo(texto);
    if (!valor)
        throw CErroDoUsuario("Valor inválido para " + campo + ": \"" + texto +
                             "\" (esperado um número inteiro não negativo).");
    return *valor;
}

// A missing required option counts as a usage error, so the usage text is printed and the exit
// code is 2. A present but malformed value is instead a user error.
std::string Exigir(const CArgumentos& argumentos, const std::string& nome)
{
    const auto valor = argumentos.Valor(nome);
    if (!valor)
        throw CErroDeUso("falta a opção " + nome);
    return *valor;
}

SValoresDoResultado LerValores(const CArgumentos& argumentos, const IRelogio& relogio)
{
    SValoresDoResultado valores;
    // The contest number goes through the same non-negative check as the winner counts, so
    // "--concurso -3" is refused as an invalid value.
    valores.concurso = NaoNegativoDaOpcao(Exigir(argumentos, "--concurso"), "--concurso");
    valores.colunas = LerPlacares(Exigir(argumentos, "--placares"));
    const auto data = argumentos.Valor("--data");
    // Without --data the date comes from the injected clock, so a caller of
    // ComandoResultadosComRelogio can fix the date that gets recorded.
    valores.data = DataDoCalendario(data ? LerDia(*data) : relogio.Agora());
    // Tiers whose options are absent keep the defaults of SValoresDoResultado.
    for (int faixa = 0; faixa < 3; ++faixa) {
        if (const auto ganhadores = argumentos.Valor(kGanhadores[faixa]))
            valores.ganhadores[faixa] = NaoNegativoDaOpcao(*ganhadores, kGanhadores[faixa]);
        if (const auto rateio = argumentos.Valor(kRateios[faixa]))
            valores.rateios[faixa] = ReaisDaOpcao(*rateio, kRateios[faixa]);
    }
    if (const auto acumulado = argumentos.Valor("--acumulado"))
        valores.valor_acumulado = ReaisDaOpcao(*acumulado, "--acumulado");
    return valores;
}

int Inserir(const CArgumentos& argumentos, const IRelogio& relogio, std::ostream& saida)
{
    argumentos.ExigirPosicionais(0);
    const SValoresDoResultado valores = LerValores(argumentos, relogio);
    const fs::path caminho = ArquivoDeResultados();
    if (!CBancoDeDados::InserirResultado(caminho, NovoResultado(valores)))
        throw CErroDoUsuario("Erro ao Salvar Arquivo: " + caminho.string());
    saida << "Concurso " << valores.concurso << " gravado em " << caminho.string() << '\n';
    return 0;
}

int Remover(const CArgumentos& argumentos, std::ostream& saida)
{
    argumentos.ExigirPosicionais(1);
    const int concurso = NaoNegativoDaOpcao(argumentos.Posicionais()[0], "o concurso");
    const fs::path caminho = ArquivoDeResultados();
    // Sem arquivo não há o que remover; não se cria um arquivo vazio por engano.
    if (!fs::exists(caminho))
        throw CErroAoAbrirArquivo(kErroAoAbrirArquivo, caminho);
    // The empty optional means the file could not be saved. A count of zero means no stored result
    // had that contest number.
    const auto removidos = CBancoDeDados::RemoverResultado(concurso, caminho);
    if (!removidos)
        throw CErroDoUsuario("Erro ao Salvar Arquivo: " + caminho.string());
    if (*removidos == 0)
        throw CErroDoUsuario("O concurso " + std::to_string(concurso) + " não está no arquivo de resultados.");
    saida << "Concurso " << concurso << " removido de " << caminho.string() << '\n';
    return 0;
}

// O Ctrl-C durante a atualização pede a parada (os concursos completos que já vieram são
// gravados); um segundo Ctrl-C volta ao tratamento de antes. Um só de cada vez.
CParadaDaAtualizacao* g_parada_pelo_sinal = nullptr;

// Reads the global only to call Pedir. The constructor below sets the global before installing
// this handler, so a signal that arrives right after installation finds it set.
extern "C" void PedirParadaPeloSinal(int)
{
    if (g_parada_pelo_sinal != nullptr)
        g_parada_pelo_sinal->Pedir();
}

// Scoped Ctrl-C handling for the update. The constructor points the global at the stop request and
// installs the handler. The destructor puts back the handler it replaced and clears the global.
// Copying is disabled because a second object would restore and clear the same global state.
class CParadaPeloCtrlC {
public:
    explicit CParadaPeloCtrlC(CParadaDaAtualizacao& parada)
    {
        g_parada_pelo_sinal = &parada;
        struct sigaction tratamento = {};
        tratamento.sa_handler = PedirParadaPeloSinal;
        sigemptyset(&tratamento.sa_mask);
        // SA_RESETHAND has the system reset SIGINT to its default action once this handler runs,
        // so a second Ctrl-C is no longer caught here.
        tratamento.sa_flags = SA_RESETHAND;
        // Records whether installation succeeded, so the destructor restores the previous handler
        // only if one was actually replaced.
        m_instalado = sigaction(SIGINT, &tratamento, &m_anterior) == 0;
    }
    ~CParadaPeloCtrlC()
    {
        if (m_instalado)
            sigaction(SIGINT, &m_anterior, nullptr);
        g_parada_pelo_sinal = nullptr;
    }
    CParadaPeloCtrlC(const CParadaPeloCtrlC&) = delete;
    CParadaPeloCtrlC& operator=(const CParadaPeloCtrlC&) = delete;

private:
    struct sigaction m_anterior = {};
    bool m_instalado = false;
};

int Atualizar(const CArgumentos& argumentos, std::ostream& saida, std::ostream& erros)
{
    argumentos.ExigirPosicionais(0);
    const CConfiguracoesQt configuracoes;
    // An explicit --servidor takes precedence over the configured "dados/servidor" value, which
    // itself falls back to kServidorPadrao.
    const std::string servidor =
        argumentos.Valor("--servidor").value_or(configuracoes.LerTexto("dados", "servidor", kServidorPadrao));
    const fs::path caminho = ArquivoDeResultados();
    CParadaDaAtualizacao parada;
    CValoresDeInternetQt valores;
    SOpcoesDoCliente opcoes_do_cliente;
    // The same stop request goes to the internet client and to the update options, so one Ctrl-C
    // reaches both the transfer in progress and the update loop.
    opcoes_do_cliente.parada = &parada;
    CClienteDaInternet cliente(valores, opcoes_do_cliente);
    CServicoDeResultados servico(cliente, servidor, DataRegionalDoSistema());
    SOpcoesDaAtualizacao opcoes;
    opcoes.parada = &parada;
    SResumoDaAtualizacao resumo;
    {
        // This block limits the lifetime of the Ctrl-C handler and the terminal progress. The
        // handler is restored and progress output ends before the summary is written or an error
        // is raised.
        const CParadaPeloCtrlC ctrl_c(parada);
        CProgressoDaAtualizacaoNoTerminal progresso(erros);
        resumo = CBancoDeDados::AtualizarPelaInternet(caminho, servico, progresso, opcoes);
    }
    // A failed save is an error even when the update was interrupted.
    if (!resumo.gravado)
        throw CErroDoUsuario("Erro ao Salvar Arquivo: " + caminho.string());
    saida << TextoDaAtualizacao(resumo) << '\n';
    // 130, como o de um programa terminado pelo Ctrl-C: a atualização não terminou.
    return resumo.interrompida ? 130 : 0;
}

int Exportar(const CArgumentos& argumentos, std::ostream& saida)
{
    argumentos.ExigirPosicionais(1);
    const fs::path csv = argumentos.Posicionais()[0];
    const auto resultados = LerResultadosDoUsuario(CPastasDoSistema());
    // Every stored result is exported, and the count reported is the number read, not checked
    // against the file written.
    if (!GravarResultadosEmCsv(resultados, csv))
        throw CErroDoUsuario("Erro ao Salvar Arquivo: " + csv.string());
    saida << resultados.size() << " concursos gravados em " << csv.string() << '\n';
    return 0;
}

int Importar(const CArgumentos& argumentos, std::ostream& saida, std::ostream& erros)
{
    argumentos.ExigirPosicionais(1);
    const fs::path csv = argumentos.Posicionais()[0];
    SResultadosDoCsv lidos = LerResultadosDeCsv(csv);
    // Each refused line is reported before deciding whether to write, so the user sees every
    // refusal even when nothing is saved.
    for (const SLinhaRecusada& recusa : lidos.recusadas)
        erros << csv.string() << ": " << TextoDaRecusa(recusa) << '\n';
    // Without --ignorar-erros, a single refused line stops the import before the results file is
    // touched.
    if (!lidos.recusadas.empty() && !argumentos.Tem("--ignorar-erros"))
        throw CErroDoUsuario("Nada gravado: " + std::to_string(lidos.recusadas.size()) +
                             " linha(s) recusada(s); --ignorar-erros grava as outras.");
    // The count is taken here because the results are moved into InserirResultados on the next
    // line.
    const size_t quantos = lidos.resultados.size();
    const fs::path caminho = ArquivoDeResultados();
    if (!CBancoDeDados::InserirResultados(caminho, std::move(lidos.resultados)))
        throw CErroDoUsuario("Erro ao Salvar Arquivo: " + caminho.string());
    saida << quantos << " concursos de " << csv.string() << " gravados em " << caminho.string() << '\n';
    return 0;
}

// The first argument names the subcommand. The remaining arguments go to CArgumentos with the
// value options that subcommand allows; importar also passes its flag in a third list, which is
// checked with Tem.
int Executar(const std::vector<std::string>& argumentos, const IRelogio& relogio, std::ostream& saida,
             std::ostream& erros)
{
    if (argumentos.empty())
        throw CErroDeUso("falta o subcomando (listar, inserir, remover, atualizar, importar ou exportar)");
    const std::string& subcomando = argumentos[0];
    const std::vector<std::string> resto(argumentos.begin() + 1, argumentos.end());
    if (subcomando == "listar")
        return Listar(CArgumentos(resto, {}), saida);
    if (subcomando == "inserir") {
        std::vector<std::string> opcoes = {"--concurso", "--data", "--placares", "--acumulado"};
        opcoes.insert(opcoes.end(), std::begin(kGanhadores), std::end(kGanhadores));
        opcoes.insert(opcoes.end(), std::begin(kRateios), std::end(kRateios));
        return Inserir(CArgumentos(resto, opcoes), relogio, saida);
    }
    if (subcomando == "remover")
        return Remover(CArgumentos(resto, {}), saida);
    if (subcomando == "atualizar")
        return Atualizar(CArgumentos(resto, {"--servidor"}), saida, erros);
    if (subcomando == "importar")
        return Importar(CArgumentos(resto, {}, {"--ignorar-erros"}), saida, erros);
    if (subcomando == "exportar")
        return Exportar(CArgumentos(resto, {}), saida);
    // An unknown subcommand is a usage error, so the usage text follows the message.
    throw CErroDeUso("subcomando desconhecido: " + subcomando);
}

} // namespace

// Uses the system clock for the default date of inserir.
int ComandoResultados(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros)
{
    return ComandoResultadosComRelogio(argumentos, CRelogioDoSistema(), saida, erros);
}

int ComandoResultadosComRelogio(const std::vector<std::string>& argumentos, const IRelogio& relogio,
                                std::ostream& saida, std::ostream& erros)
{
    // Only usage and user errors are turned into exit codes and messages here; any other exception
    // propagates to the caller.
    try {
        return Executar(argumentos, relogio, saida, erros);
    } catch (const CErroDeUso& erro) {
        erros << "quinaro-cli resultados: " << erro.what() << "\n\n" << kUso;
        return 2;
    } catch (const CErroDoUsuario& erro) {
        erros << TextoDoErro(erro) << '\n';
        return 1;
    }
}
