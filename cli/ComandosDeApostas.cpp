// gerar, filtrar, reduzir e listar: o mesmo trabalho do "Executar", do "Filtrar" e do
// "Reduzir Apostas..." da tela de apostas.
#include "cli/Argumentos.h"
#include "cli/ComandosDoCli.h"
#include "cli/ProgressoNoTerminal.h"

#include "core/Aposta.h"
#include "document/ArquivoDeApostas.h"
#include "document/CartoesEmCsv.h"
#include "platform/ConfiguracoesQt.h"
#include "core/ErroDoUsuario.h"
#include "document/GeracaoDeApostas.h"
#include "core/PlacaresEmTexto.h"
#include "core/PrecoDaAposta.h"
#include "document/VarentaDoc.h"
#include "core/Volante.h"
#include "checking/ProgressoDoFechamento.h"
#include "document/ReducaoDeApostas.h"

#include <chrono>
#include <optional>

namespace {

// Sem --tempo, o mesmo prazo que o diálogo da tela sugere.
constexpr int kSegundosDaReducao = 60;

// --garantia is required. A missing value and any value outside 3..5 each throw CErroDeUso; for
// example, --garantia 6 stops reduzir before any file is read.
int GarantiaPedida(const CArgumentos& args)
{
    const std::optional<int> garantia = args.Inteiro("--garantia");
    if (!garantia)
        throw CErroDeUso("informe --garantia 3, 4 ou 5");
    if (*garantia < 3 || *garantia > 5)
        throw CErroDeUso("a garantia é de 3, 4 ou 5 pontos");
    return *garantia;
}

std::chrono::seconds PrazoPedido(const CArgumentos& args)
{
    // Without --tempo the deadline is 60 seconds. 0 is accepted as a zero-second deadline, and
    // only negative values are rejected.
    const int segundos = args.Inteiro("--tempo").value_or(kSegundosDaReducao);
    if (segundos < 0)
        throw CErroDeUso("--tempo são segundos, de 0 em diante");
    return std::chrono::seconds(segundos);
}

} // namespace

int ComandoGerar(const std::vector<std::string>& argumentos, std::ostream&, std::ostream& erros)
{
    // --filtrar is the only flag here. The first positional is the file to read and the second is
    // the file to write.
    const CArgumentos args(argumentos, {}, {"--filtrar"});
    args.ExigirPosicionais(2);
    auto documento = LerArquivoDeApostas(args.Posicionais()[0]);
    // ValidarFavoritos returns 0 when every game is fine. A nonzero value is the number of the
    // game without a favorite, and that game is named in the error before anything is generated.
    if (const int jogo = ValidarFavoritos(*documento))
        throw CErroDoUsuario(MensagemDeJogoSemFavorito(jogo));

    CConfiguracoesQt configuracoes;
    // Progress goes to the error stream, so the standard output stream is left alone.
    CProgressoNoTerminal progresso(erros);
    CAposta aposta(configuracoes, progresso);
    bool filtrado = false;
    // --filtrar decides whether generation also filters.
    GerarApostasDoDocumento(*documento, aposta, args.Tem("--filtrar"), filtrado, configuracoes);
    // The output is written only after generation returns. If any earlier step throws, this line
    // is never reached.
    GravarArquivoDeApostas(*documento, args.Posicionais()[1]);
    return 0;
}

int ComandoFiltrar(const std::vector<std::string>& argumentos, std::ostream&, std::ostream& erros)
{
    // filtrar accepts no options, only the two paths.
    const CArgumentos args(argumentos, {});
    args.ExigirPosicionais(2);
    auto documento = LerArquivoDeApostas(args.Posicionais()[0]);

    CConfiguracoesQt configuracoes;
    CProgressoNoTerminal progresso(erros);
    CFiltro filtro(configuracoes);
    bool filtrado = false;
    // The fourth argument is fixed to true here, whereas gerar takes it from --filtrar.
    FiltrarApostasDoDocumento(*documento, filtro, progresso, true, filtrado, configuracoes);
    GravarArquivoDeApostas(*documento, args.Posicionais()[1]);
    return 0;
}

int ComandoReduzir(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream&)
{
    const CArgumentos args(argumentos, {"--garantia", "--tempo"});
    args.ExigirPosicionais(2);
    // Both options are validated before the file is read, so a bad option fails without any file
    // access.
    const int garantia = GarantiaPedida(args);
    const std::chrono::seconds prazo = PrazoPedido(args);
    auto documento = LerArquivoDeApostas(args.Posicionais()[0]);

    // The price is captured as text first because the reduction changes the document in place. The
    // "after" price at the end reads that same changed document.
    const std::string preco_antes = TextoComDuasCasas(documento->Preco());
    CProgressoFechamentoSilencioso progresso;
    const SReducaoDeApostas reducao = ReduzirApostasDoDocumento(*documento, garantia, prazo, progresso);
    GravarArquivoDeApostas(*documento, args.Posicionais()[1]);
    saida << "Cartões: " << reducao.cartoes_antes << " antes, " << reducao.cartoes_depois << " depois\n"
          << "Preço: " << preco_antes << " antes, "
          << TextoComDuasCasas(documento->Preco()) << " depois\n"
          << TextoDoPiso(reducao) << '\n';
    // When the deadline interrupts the reduction, a note is added after the summary.
    if (reducao.interrompida)
        saida << "Prazo esgotado: a garantia vale, mas com mais tempo os cartões poderiam ser menos.\n";
    return 0;
}

int ComandoListar(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream&)
{
    const CArgumentos args(argumentos, {}, {"--csv"});
    args.ExigirPosicionais(1);
    const auto documento = LerArquivoDeApostas(args.Posicionais()[0]);
    // With --csv the cards go out as CSV and the plain listing below is skipped.
    if (args.Tem("--csv")) {
        EscreverCartoesEmCsv(*documento, saida);
        return 0;
    }
    // Lines are gathered into one string and written whenever it passes 65,536 bytes. This sends
    // output in large blocks instead of one write per card, and the remainder is written at the
    // end.
    std::string linhas;
    // Each card is taken by value because the list's iterator builds a new CVolante on every
    // dereference.
    for (const CVolante cartao : documento->m_volantes) {
        linhas += MarcasDoCartao(cartao);
        linhas += '\n';
        if (linhas.size() > (1 << 16)) {
            saida << linhas;
            linhas.clear();
        }
    }
    saida << linhas << std::flush;
    return 0;
}
