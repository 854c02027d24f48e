/*
 * Builds the text fields of a result record, either in listing form or in a CSV form meant to read
 * back to the same record. It also writes a whole result list as CSV: a header from kColunasDoCsv,
 * then one line per record. The file version routes that writer through GravarComSeguranca and
 * reports only whether the write succeeded.
 */
#include "results/EscritorDeResultadosCsv.h"

#include "core/CamposDeCsv.h"
#include "core/GravacaoSegura.h"
#include "core/PlacaresEmTexto.h"
#include "results/DataDoResultado.h"
#include "results/FormatoDoCsvDeResultados.h"
#include "results/ValoresDoResultado.h"

#include <string>
#include <vector>

std::vector<std::string> CamposDoResultado(const CResultadoVarenta& resultado, EFormaDosCampos forma)
{
    const bool csv = forma == EFormaDosCampos::kCsv;
    // Listing form always shows two decimals, while CSV form uses ReaisExatos so that values like
    // 0.125 survive a round trip.
    const auto reais = [csv](double valor) { return csv ? ReaisExatos(valor) : TextoFixo(valor, 2); };
    std::string placares;
    for (const auto& placar : resultado.m_scores)
        placares += (placares.empty() ? "" : " ") + MarcasDaEntrada(*placar);
    std::vector<std::string> campos = {std::to_string(resultado.m_concurso),
                                       csv ? TextoDaDataEHora(resultado.m_data) : TextoDaData(resultado.m_data),
                                       placares};
    // Uses indices 3 to 5 of m_ganhadores and m_rateio, giving three winner columns and then three
    // prize columns in that order.
    for (int acertos = 3; acertos <= 5; ++acertos)
        campos.push_back(std::to_string(resultado.m_ganhadores[acertos]));
    for (int acertos = 3; acertos <= 5; ++acertos)
        campos.push_back(reais(resultado.m_rateio[acertos]));
    campos.push_back(reais(resultado.m_valorAcumulado));
    return campos;
}

void EscreverResultadosEmCsv(const CListaDeResultados& lista, std::ostream& saida)
{
    const std::vector<std::string> cabecalho(std::begin(kColunasDoCsv), std::end(kColunasDoCsv));
    saida << LinhaDeCsv(cabecalho, kSeparadorDoCsv) << '\n';
    for (const auto& resultado : lista)
        saida << LinhaDeCsv(CamposDoResultado(*resultado, EFormaDosCampos::kCsv), kSeparadorDoCsv) << '\n';
}

bool GravarResultadosEmCsv(const CListaDeResultados& lista, const std::filesystem::path& caminho)
{
    // Whatever GravarComSeguranca returns is reduced to a plain success flag.
    return static_cast<bool>(GravarComSeguranca(caminho, [&](std::ostream& saida) { EscreverResultadosEmCsv(lista, saida); }));
}
