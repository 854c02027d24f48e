/*
 * Runs the two internet commands. Updating results builds the client and the results service
 * inside a worker started through CAtualizandoDlg, and stores the summary in a shared
 * SResumoDaAtualizacao. On completion it either rethrows any worker error or shows that summary.
 * Configuring opens CDlgProxy modally.
 */
#include "app/internet/ComandosDeInternet.h"

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/internet/AtualizandoDlg.h"
#include "app/internet/DlgProxy.h"
#include "app/resultados/AvisoDeResultados.h"
#include "app/shell/Mensagens.h"
#include "platform/ValoresDeInternetQt.h"
#include "results/BancoDeDados.h"
#include "results/CaminhoDeDados.h"
#include "results/ServicoDeResultados.h"
#include "results/web/ClienteDaInternet.h"
#include "results/web/DataRegional.h"

#include <QMessageBox>

#include <memory>

namespace {

void MostrarResumo(const SResumoDaAtualizacao& resumo, QWidget* janela)
{
    // An update that was not saved shows only the error and skips the results notice.
    if (!resumo.gravado) {
        MostrarAviso(janela, QStringLiteral("Erro ao Salvar Arquivo"));
        return;
    }
    CAvisoDeResultados::Instancia().Avisar();
    QMessageBox caixa(QMessageBox::Information, TituloDasMensagens(), QString::fromStdString(TextoDaAtualizacao(resumo)),
                      QMessageBox::Ok, janela);
    // Plain text, so characters in the summary are never read as rich-text markup.
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

}  // namespace

CComandosDeInternet::CComandosDeInternet(IConfiguracoes& configuracoes, const IPastas& pastas, QWidget* janela)
    : m_configuracoes(configuracoes), m_pastas(pastas), m_janela(janela)
{
}

void CComandosDeInternet::OnAtualizarResultados()
{
    // Pedido que falha, resposta que não serve, último inválido ou arquivo danificado: o
    // erro acaba o comando sem gravar nada e Proteger o mostra, já sem o diálogo de
    // progresso. Terminada (ou parada com "Parar"), diz o que veio.
    const auto caminho = CaminhoDeDados(m_pastas, kArquivoDeResultados);
    const std::string servidor = ServidorDeResultados(m_configuracoes);
    // Shared by the worker, which fills it, and the completion, which reads it after the work
    // ends.
    auto resumo = std::make_shared<SResumoDaAtualizacao>();
    QWidget* janela = m_janela;
    auto* progresso = new CAtualizandoDlg(janela);
    // The regional date is read here on the interface thread when the lambda is created, not
    // inside the worker.
    const bool comecou = progresso->Executar(
        [caminho, servidor, regional = DataRegionalDoSistema(), resumo](IProgressoDaAtualizacao& andamento,
                                                                        const CParadaDaAtualizacao& parada) {
            // Os logins são lidos a cada pedido: o armazém deles é desta thread.
            CValoresDeInternetQt valores;
            SOpcoesDoCliente opcoes_do_cliente;
            // The same stop object goes to the client and to the update, so both see the stop that
            // Parar requests.
            opcoes_do_cliente.parada = &parada;
            CClienteDaInternet cliente(valores, opcoes_do_cliente);
            CServicoDeResultados servico(cliente, servidor, regional);
            SOpcoesDaAtualizacao opcoes;
            opcoes.parada = &parada;
            *resumo = CBancoDeDados::AtualizarPelaInternet(caminho, servico, andamento, opcoes);
        },
        [progresso, janela, resumo](std::exception_ptr erro) {
            // deleteLater defers destruction to the event loop, so the dialog still exists while
            // this callback runs.
            progresso->deleteLater();
            Proteger(janela, [&] {
                // Rethrows the worker's error, if any, so the summary is shown only after a run
                // that did not throw.
                RelancarErroDoTrabalho(erro);
                MostrarResumo(*resumo, janela);
            });
        });
    // When Executar refuses, the completion never runs, so the dialog is deleted here instead.
    if (!comecou)
        delete progresso;
}

void CComandosDeInternet::OnConfigurarInternet()
{
    CValoresDeInternetQt valores;
    // Settings are written only by the dialog's accept, so cancelling changes nothing.
    CDlgProxy dialogo(valores, m_configuracoes, m_janela);
    dialogo.exec();
}
