#pragma once

// Os comandos dos menus e da barra de ferramentas: cada um é uma QAction da janela
// principal, achada por este nome; quem a trata liga-se a ela diretamente.
namespace Comando {
enum EComando : int {
    kNovo,
    kAbrir,
    kFechar,
    kSalvar,
    kSalvarComo,
    kConfigurarImpressora,
    kImprimir,
    kVisualizarImpressao,
    kArquivoRecente1,
    kArquivoRecente2,
    kArquivoRecente3,
    kArquivoRecente4,
    kIcones,
    kCascata,
    kFaixas,
    kSobre,
    kSair,
    kBarraDeFerramentas,
    kBarraDeStatus,
    kTelaDeApostas,
    kConferencia,
    kFrequenciaResultados,
    kConfigurarImpressaoDoCartao,
    kAjuda,
    kRelatorioDeApostas,
    kGolsPorTime,
    kConfigurarFiltros,
    kFiltrar,
    kTotalDeGols,
    kResultadosVarenta,
    kResultadosPorColunaTime2,
    kAtualizarPelaInternet,
    kTotalResultadosPorColuna,
    kInserirResultado,
    kRemoverResultado,
    kComprovantes,
    kResultadosPorColunaTime1,
    kConfigurarInternet,
    kReduzirApostas,
    kImportarResultadosCsv,
    kExportarResultadosCsv,
    kExportarCartoesCsv,
    // O botão "Executar" da tela de apostas, também no menu (F5).
    kExecutar,
};
}  // namespace Comando

// As duas telas do documento; o menu e o ícone de cada uma (kNenhuma: sem documento).
enum class ETela { kNenhuma, kApostas, kConferencia };
