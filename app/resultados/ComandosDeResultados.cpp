/*
 * Adds or removes one contest in the results file. Each command opens its dialog inside Proteger
 * and applies the change through CBancoDeDados. A failed save becomes a warning, and a successful
 * change notifies CAvisoDeResultados so others can react.
 */
#include "app/resultados/ComandosDeResultados.h"

#include "app/resultados/AvisoDeResultados.h"
#include "app/resultados/EscolhaConcursoDlg.h"
#include "app/resultados/ResultadoVarentaDlg.h"
#include "app/shell/Mensagens.h"
#include "results/BancoDeDados.h"
#include "results/CaminhoDeDados.h"

namespace {

const QString kErroAoSalvar = QStringLiteral("Erro ao Salvar Arquivo");

} // namespace

CComandosDeResultados::CComandosDeResultados(const IPastas& pastas, const IRelogio& relogio, QWidget* janela)
    : m_pastas(pastas), m_relogio(relogio), m_janela(janela)
{
}

void CComandosDeResultados::OnInserirResultado()
{
    // Arquivo danificado: o erro acaba o comando, sem gravar nada, e é mostrado por Proteger.
    Proteger(m_janela, [this] {
        const auto caminho = CaminhoDeDados(m_pastas, kArquivoDeResultados);
        // The clock's current moment gives the dialog its initial date and the time stored with
        // the result.
        CResultadoVarentaDlg dialogo(m_janela, m_relogio.Agora());
        // Cancelling writes nothing.
        if (dialogo.exec() != QDialog::Accepted)
            return;
        if (!CBancoDeDados::InserirResultado(caminho, NovoResultado(dialogo.Valores())))
            MostrarAviso(m_janela, kErroAoSalvar);
        else
            CAvisoDeResultados::Instancia().Avisar();
    });
}

void CComandosDeResultados::OnRemoverResultado()
{
    Proteger(m_janela, [this] {
        const auto caminho = CaminhoDeDados(m_pastas, kArquivoDeResultados);
        CEscolhaConcursoDlg dialogo(m_janela);
        const int concurso = dialogo.Escolher(caminho);
        // -1 is what Escolher returns when the user cancels.
        if (concurso == -1)
            return;
        if (!CBancoDeDados::RemoverResultado(concurso, caminho))
            MostrarAviso(m_janela, kErroAoSalvar);
        else
            CAvisoDeResultados::Instancia().Avisar();
    });
}
