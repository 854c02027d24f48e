/*
 * Reads the user's result list, from either a folder set or a file path, under a wait cursor. A
 * file-open error becomes a warning shown over the parent and an empty optional.
 */
#include "app/resultados/ResultadosNaTela.h"

#include "app/shell/CursorDeEspera.h"
#include "app/shell/Mensagens.h"
#include "core/ErroAoAbrirArquivo.h"
#include "results/ResultadosDoUsuario.h"

namespace {

template <typename Origem>
std::optional<CListaDeResultados> Ler(QWidget* pai, const Origem& origem)
{
    try {
        // The cursor object lives until the function returns, so it covers the whole read.
        const CCursorDeEspera espera;
        return LerResultadosDoUsuario(origem);
    } catch (const CErroAoAbrirArquivo& erro) {
        MostrarAviso(pai, QString::fromStdString(erro.what()));
    }
    return std::nullopt;
}

} // namespace

std::optional<CListaDeResultados> ResultadosNaTela(QWidget* pai, const IPastas& pastas)
{
    return Ler(pai, pastas);
}

std::optional<CListaDeResultados> ResultadosNaTela(QWidget* pai, const std::filesystem::path& caminho)
{
    return Ler(pai, caminho);
}
