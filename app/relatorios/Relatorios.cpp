/*
 * Dispatches the report menu commands. The bets listing is size-checked first and then written in
 * the background with its progress dialog. The results listing and the charts are written
 * directly. Both paths end in AbrirRelatorio, which runs the writer and handles the outcome: an
 * interruption is ignored, a file error becomes a warning, and otherwise the path is announced on
 * the status bar and the file opens through the navegador service.
 */
#include "app/relatorios/Relatorios.h"

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/relatorios/GravandoRelatorioDlg.h"
#include "app/shell/Comandos.h"
#include "app/shell/Mensagens.h"
#include "app/shell/Servicos.h"
#include "core/ErroAoAbrirArquivo.h"
#include "core/ErroAoSalvarArquivo.h"
#include "core/ListaDeVolantes.h"
#include "core/Navegador.h"
#include "document/VarentaDoc.h"
#include "reports/Graficos.h"
#include "reports/ListagemDeApostas.h"
#include "reports/ListagemDeResultados.h"
#include "reports/RelatorioInterrompido.h"

#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <memory>

namespace {
// O gráfico de cada comando do menu "Gráficos".
std::optional<EGrafico> GraficoDoMenu(int id)
{
    // Any id outside the six chart commands gives nullopt.
    switch (id) {
    case Comando::kFrequenciaResultados:
        return EGrafico::FrequenciaDeResultados;
    case Comando::kGolsPorTime:
        return EGrafico::GolsPorTime;
    case Comando::kTotalDeGols:
        return EGrafico::TotalDeGols;
    case Comando::kResultadosPorColunaTime1:
        return EGrafico::ResultadosPorColunaTime1;
    case Comando::kResultadosPorColunaTime2:
        return EGrafico::ResultadosPorColunaTime2;
    case Comando::kTotalResultadosPorColuna:
        return EGrafico::TotalDeResultadosPorColuna;
    default:
        return std::nullopt;
    }
}

// Uma listagem grande leva tempo e disco: o usuário sabe do tamanho antes e pode desistir.
bool ConfirmarTamanho(int64_t cartoes, QWidget* pai)
{
    // Listings at or below the limit skip the question.
    if (cartoes <= kCartoesSemAvisoDeTamanho)
        return true;
    // Dividing by 1e6 gives decimal megabytes, which the 'f', 0 format below rounds to a whole
    // number.
    const double megabytes = static_cast<double>(TamanhoAproximadoDaListagem(cartoes)) / 1e6;
    QMessageBox caixa(QMessageBox::Question, TituloDasMensagens(),
                      QStringLiteral("A listagem dos %1 cartões terá cerca de %2 MB. Deseja gravá-la?")
                          .arg(cartoes)
                          .arg(megabytes, 0, 'f', 0),
                      QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    // Closing the box without pressing "Sim" leaves clickedButton different from sim, which counts
    // as No.
    return caixa.clickedButton() == sim;
}

// A listagem é escrita fora da interface, com o seu diálogo; no fim, o mesmo que
// AbrirRelatorio faz com qualquer relatório.
void EscreverListagemComProgresso(const CListaDeVolantes& volantes, const SServicos& servicos, QWidget* pai)
{
    auto* dialogo = new CGravandoRelatorioDlg(pai);
    // Shared so the work closure, running away from the interface, can hand the written path to
    // the conclusion closure.
    auto caminho = std::make_shared<std::filesystem::path>();
    const bool comecou = dialogo->Executar(
        [&pastas = servicos.pastas, &volantes, caminho](IProgressoDoRelatorio& progresso) {
            *caminho = EscreverListagemDeApostas(pastas, volantes, progresso);
        },
        [dialogo, caminho, servicos, pai](std::exception_ptr erro) {
            // The dialog is deleted later, once control has left the call that runs this closure.
            dialogo->deleteLater();
            Proteger(pai, [&] {
                // This writer rethrows the work's exception, if there was one, so interruption and
                // file errors get the same handling as the direct reports.
                AbrirRelatorio(
                    [&] {
                        RelancarErroDoTrabalho(erro);
                        return *caminho;
                    },
                    servicos, pai);
            });
        });
    // When Executar refuses because another run is in progress, no closure will ever delete the
    // dialog, so it is deleted here.
    if (!comecou)
        delete dialogo;
}

// Nenhum navegador pode abrir: a barra de status diz onde o arquivo ficou.
void AnunciarRelatorio(const std::filesystem::path& caminho, QWidget* pai)
{
    // Only a main window has a status bar to write on; without one, the announcement is skipped.
    auto* janela = pai ? qobject_cast<QMainWindow*>(pai->window()) : nullptr;
    if (janela == nullptr)
        return;
    janela->statusBar()->showMessage(QStringLiteral("Relatório gravado em %1")
                                         .arg(QDir::toNativeSeparators(QString::fromStdString(caminho.string()))));
}
}  // namespace

void ExecutarRelatorio(int id, const CVarentaDoc& documento, const SServicos& servicos, QWidget* pai)
{
    // The listing returns right after starting; the report opens later, from the conclusion
    // closure.
    if (id == Comando::kRelatorioDeApostas) {
        if (ConfirmarTamanho(documento.m_volantes.Quantidade(), pai))
            EscreverListagemComProgresso(documento.m_volantes, servicos, pai);
        return;
    }
    AbrirRelatorio(
        [&]() -> std::filesystem::path {
            if (id == Comando::kResultadosVarenta)
                return EscreverListagemDeResultados(servicos.pastas);
            // Only chart ids reach this line, so GraficoDoMenu is expected to return a value here.
            return EscreverGrafico(servicos.pastas, *GraficoDoMenu(id));
        },
        servicos, pai);
}

void AbrirRelatorio(const std::function<std::filesystem::path()>& escrever, const SServicos& servicos, QWidget* pai)
{
    std::filesystem::path caminho;
    try {
        caminho = escrever();
    } catch (const CRelatorioInterrompido&) {
        return;
    } catch (const CErroAoAbrirArquivo& erro) {
        MostrarAviso(pai, QString::fromStdString(erro.what()));
        return;
    } catch (const CErroAoSalvarArquivo& erro) {
        MostrarAviso(pai, QString::fromStdString(erro.what()));
        return;
    }
    // The path is announced before opening, so it is shown even when no browser opens.
    AnunciarRelatorio(caminho, pai);
    servicos.navegador.Abrir(caminho);
}
