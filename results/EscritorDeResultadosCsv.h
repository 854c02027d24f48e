#pragma once

#include "results/ResultadoVarenta.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Os campos de um registro: como "resultados listar" os mostra (a data sem a hora, os
// valores com duas casas) ou como o CSV os guarda para que, lidos de volta, deem o mesmo
// registro.
enum class EFormaDosCampos { kListagem, kCsv };
std::vector<std::string> CamposDoResultado(const CResultadoVarenta& resultado, EFormaDosCampos forma);

// Escreve o CSV de resultados (FormatoDoCsvDeResultados.h): o cabeçalho e uma linha por
// registro, na ordem da lista, com LF no fim de cada linha e sem BOM. Os campos são os de
// "resultados listar" na forma do CSV: a data leva " hh:mm:ss" quando a hora não é
// 00:00:00, e um valor que duas casas não representam sai com as casas que precisa (0.125).
void EscreverResultadosEmCsv(const CListaDeResultados& lista, std::ostream& saida);
// Grava o arquivo inteiro pela gravação segura: falso se não gravou, e então o arquivo
// que existia fica como estava.
bool GravarResultadosEmCsv(const CListaDeResultados& lista, const std::filesystem::path& caminho);
