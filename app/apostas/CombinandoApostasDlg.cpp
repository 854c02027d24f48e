/*
 * Progress dialog for card generation. Executar wraps the caller's work around a shared
 * CGeracaoPublicada: the work writes its state there and the dialog reads it with Ler. The base
 * dialog runs the work and calls back "mostrar" to redraw, through Mostrar, the label, the
 * counters, the bar and the stop button. At the end it calls "concluir", which draws the final
 * state through Concluir and then hands the error, if any, to the caller's callback. m_executando
 * mirrors whether a run started and has not yet finished.
 */
#include "app/apostas/CombinandoApostasDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "core/TextosDeProgresso.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {
QString Contador(double valor)
{
    return QString::fromStdString(FormatarContador(valor));
}
}  // namespace

CCombinandoApostasDlg::CCombinandoApostasDlg(QWidget* pai) : CDialogoDeProgresso(pai), m_rotulo(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Processando..."));
    const QString zero = QStringLiteral("0");
    // MontarQuadro returns the value labels in the order of .linhas, so indexes 0, 1 and 2 are
    // generated, approved and rejected.
    const QList<QLabel*> valores = MontarQuadro({
        .acima = {m_rotulo},
        .linhas = {{QStringLiteral("Quantidade de apostas geradas:"), {}, zero},
                   {QStringLiteral("Quantidade de apostas aprovadas:"), {}, zero},
                   {QStringLiteral("Quantidade de apostas reprovadas:"), {}, zero}},
    });
    m_geradas = valores[0];
    m_aprovadas = valores[1];
    m_reprovadas = valores[2];
    MostrarBotaoParar();
}

bool CCombinandoApostasDlg::Executar(Trabalho trabalho, Conclusao concluir)
{
    // The shared_ptr keeps the published progress alive for as long as any of the three callbacks
    // holds a copy, whatever happens to this stack frame.
    auto progresso = std::make_shared<CGeracaoPublicada>(Execucao());
    // Iniciar runs before the base decides whether to start, so the label and button are reset
    // even when the call returns false.
    Iniciar();
    const bool comecou = CDialogoDeProgresso::Executar({
        .trabalho = [progresso, trabalho = std::move(trabalho)] { trabalho(*progresso); },
        .mostrar = [this, progresso] { Mostrar(progresso->Ler()); },
        .concluir =
            [this, progresso, concluir = std::move(concluir)](std::exception_ptr erro) {
                Concluir(progresso->Ler());
                concluir(erro);
            },
    });
    // Set to 1 only when the base accepted the run; Concluir puts it back to 0.
    m_executando = comecou ? 1 : 0;
    return comecou;
}

// Até a geração dizer o seu rótulo, a linha de cima fica vazia.
void CCombinandoApostasDlg::Iniciar()
{
    MostrarBotaoParar();
    // Mostrar({}) draws from a value-initialized state: an empty label and the counters and bar
    // that such a state gives.
    Mostrar({});
}

// O botão só volta a valer pelo pedido da geração enquanto ninguém pediu a parada.
void CCombinandoApostasDlg::Mostrar(const SEstadoDaGeracao& estado)
{
    m_rotulo->setText(QString::fromStdString(estado.rotulo));
    // After a stop request (m_parar) the button keeps the state that request left it in. Before
    // that, it is enabled until the generation reports it has started, and afterwards only while
    // the generation allows stopping.
    if (!m_parar)
        m_botao->setEnabled(!estado.iniciada || estado.habilitar_parar);
    m_geradas->setText(Contador(estado.geradas));
    m_aprovadas->setText(Contador(estado.aprovadas));
    // The rejected count is derived, not read. For example, 1000 generated and 640 approved shows
    // 360.
    m_reprovadas->setText(Contador(estado.geradas - estado.aprovadas));
    m_barra->setValue(PosicaoDaGeracao(estado.geradas, estado.a_gerar));
}

// Mesmo uma execução que começou com o botão desabilitado termina com ele usável.
void CCombinandoApostasDlg::Concluir(const SEstadoDaGeracao& estado)
{
    Mostrar(estado);
    // Overwrites the label that Mostrar just took from the final state.
    m_rotulo->setText(QStringLiteral("Operação Concluída ..."));
    m_barra->setValue(kFimDaBarraDeProgresso);
    m_executando = 0;
    MostrarBotaoFechar();
    m_botao->setEnabled(true);
    // show() makes sure the dialog is visible when the result is ready.
    show();
}

void CCombinandoApostasDlg::AoPressionarBotao()
{
    PararOuFechar();
}

QString CCombinandoApostasDlg::Rotulo() const
{
    return m_rotulo->text();
}

QString CCombinandoApostasDlg::Geradas() const
{
    return m_geradas->text();
}

QString CCombinandoApostasDlg::Aprovadas() const
{
    return m_aprovadas->text();
}

QString CCombinandoApostasDlg::Reprovadas() const
{
    return m_reprovadas->text();
}
