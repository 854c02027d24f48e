/*
 * Implements the CSV commands. Each command asks for a file with PedirArquivo, which starts in the
 * remembered CSV folder and remembers the new one, and then reads or writes under a wait cursor.
 * Import reads the whole file first and lists any rejected lines. It writes the accepted results
 * into the results file only if there are none or the user answers yes. The exports write either
 * the results on screen or the given document. Save failures become warnings, and a successful
 * import notifies CAvisoDeResultados.
 */
#include "app/resultados/ComandosDeCsv.h"

#include "app/resultados/AvisoDeResultados.h"
#include "app/resultados/ResultadosNaTela.h"
#include "app/shell/CursorDeEspera.h"
#include "app/shell/Mensagens.h"
#include "app/shell/PastaDasApostas.h"
#include "core/ErroDoUsuario.h"
#include "document/CartoesEmCsv.h"
#include "results/BancoDeDados.h"
#include "results/CaminhoDeDados.h"
#include "results/EscritorDeResultadosCsv.h"
#include "results/LeitorDeResultadosCsv.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString kErroAoSalvar = QStringLiteral("Erro ao Salvar Arquivo");
const QString kFiltro = QStringLiteral("Arquivos CSV (*.csv)");
// Uma caixa com milhares de linhas não caberia na tela; o resto fica contado.
constexpr size_t kRecusasNaMensagem = 15;

std::filesystem::path Caminho(const QString& arquivo)
{
    return std::filesystem::path(arquivo.toStdString());
}

QString TextoDasRecusas(const SResultadosDoCsv& lidos, const QString& arquivo)
{
    QString texto = QStringLiteral("%1 linha(s) recusada(s) em %2:\n")
                        .arg(lidos.recusadas.size())
                        .arg(QDir::toNativeSeparators(arquivo));
    // The list stops at kRecusasNaMensagem lines; for example, 20 rejected lines show the first 15
    // and end with "... e mais 5.".
    for (size_t i = 0; i < lidos.recusadas.size() && i < kRecusasNaMensagem; ++i)
        texto += QString::fromStdString(TextoDaRecusa(lidos.recusadas[i])) + QLatin1Char('\n');
    if (lidos.recusadas.size() > kRecusasNaMensagem)
        texto += QStringLiteral("... e mais %1.\n").arg(lidos.recusadas.size() - kRecusasNaMensagem);
    return texto;
}

// O CSV lido, ou vazio quando ele não serve (mensagem já mostrada).
std::optional<SResultadosDoCsv> LerCsv(QWidget* janela, const QString& arquivo)
{
    try {
        // The wait cursor lasts only while reading; it is destroyed before any warning appears in
        // the catch.
        const CCursorDeEspera espera;
        return LerResultadosDeCsv(Caminho(arquivo));
    } catch (const CErroDoUsuario& erro) {
        MostrarAviso(janela, QString::fromStdString(erro.what()));
    }
    return std::nullopt;
}

} // namespace

CComandosDeCsv::CComandosDeCsv(const SServicos& servicos, QWidget* janela) : m_servicos(servicos), m_janela(janela) {}

QString CComandosDeCsv::PedirArquivo(const QString& titulo, QFileDialog::AcceptMode modo, const QString& nome)
{
    CPastaDasApostas pasta(m_servicos, kValorUltimaPastaCsv);
    // With a suggested name, the dialog opens on that name inside the starting folder.
    QFileDialog dialogo(m_janela, titulo, nome.isEmpty() ? pasta.Inicial() : QDir(pasta.Inicial()).filePath(nome),
                        kFiltro);
    dialogo.setAcceptMode(modo);
    // Opening requires an existing file, while saving also accepts a new name.
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without an extension gets .csv.
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString arquivo = dialogo.selectedFiles().constFirst();
    // The folder is remembered only after a confirmed choice, so cancelling keeps the previous
    // one.
    pasta.Lembrar(arquivo);
    return arquivo;
}

void CComandosDeCsv::OnImportarResultados()
{
    const QString arquivo = PedirArquivo(QStringLiteral("Importar Resultados CSV"), QFileDialog::AcceptOpen);
    if (arquivo.isEmpty())
        return;
    auto lidos = LerCsv(m_janela, arquivo);
    if (!lidos)
        return;
    if (!lidos->recusadas.empty()) {
        const QString recusas = TextoDasRecusas(*lidos, arquivo);
        // With no accepted line there is nothing to offer, so the rejections are shown and the
        // command ends.
        if (lidos->resultados.empty()) {
            MostrarAviso(m_janela, recusas + QStringLiteral("\nNada foi gravado."));
            return;
        }
        if (!PerguntarSimNao(m_janela, recusas + QStringLiteral("\nGravar os %1 concursos das outras linhas?")
                                                     .arg(lidos->resultados.size())))
            return;
    }
    // Arquivo de resultados danificado: o erro acaba o comando (Proteger), nada gravado.
    const CCursorDeEspera espera;
    // The accepted results are moved into the insert; lidos is not used afterwards.
    if (!CBancoDeDados::InserirResultados(CaminhoDeDados(m_servicos.pastas, kArquivoDeResultados),
                                          std::move(lidos->resultados)))
        MostrarAviso(m_janela, kErroAoSalvar);
    else
        CAvisoDeResultados::Instancia().Avisar();
}

void CComandosDeCsv::OnExportarResultados()
{
    const auto resultados = ResultadosNaTela(m_janela, m_servicos.pastas);
    // With nothing to export, the command ends before asking for a file.
    if (!resultados)
        return;
    const QString arquivo =
        PedirArquivo(QStringLiteral("Exportar Resultados CSV"), QFileDialog::AcceptSave, QStringLiteral("resultados.csv"));
    if (arquivo.isEmpty())
        return;
    const CCursorDeEspera espera;
    if (!GravarResultadosEmCsv(*resultados, Caminho(arquivo)))
        MostrarAviso(m_janela, kErroAoSalvar);
}

void CComandosDeCsv::OnExportarCartoes(const CVarentaDoc& documento, const QString& titulo)
{
    const QString arquivo = PedirArquivo(QStringLiteral("Exportar Cartões CSV"), QFileDialog::AcceptSave,
                                         QFileInfo(titulo).completeBaseName() + QStringLiteral(".csv"));
    if (arquivo.isEmpty())
        return;
    const CCursorDeEspera espera;
    if (!GravarCartoesEmCsv(documento, Caminho(arquivo)))
        MostrarAviso(m_janela, kErroAoSalvar);
}
