/*
 * Progress dialog for filtering the document's cards, timed by an injectable clock in whole
 * seconds. Executar shares a CFiltragemPublicada between the work and the dialog's callbacks.
 * Iniciar records the start time and zeroes every label. Mostrar turns the published state into
 * elapsed time, remaining estimate, counters, percentage and bar position. Concluir draws the
 * final state, turns the button into "Fechar" and brings the dialog back to normal size.
 */
#include "app/apostas/FiltrandoDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "core/TextosDeProgresso.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <ctime>
#include <memory>
#include <utility>

namespace {
QString Texto(const std::string& texto)
{
    return QString::fromStdString(texto);
}
}  // namespace

int64_t CFiltrandoDlg::SegundosAgora()
{
    // std::time gives whole seconds, so the elapsed time shown advances in one-second steps.
    return static_cast<int64_t>(std::time(nullptr));
}

CFiltrandoDlg::CFiltrandoDlg(QWidget* pai, Relogio relogio)
    : CDialogoDeProgresso(pai), m_relogio(std::move(relogio)), m_porcentagem(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Filtrando..."));
    m_porcentagem->setAlignment(Qt::AlignCenter);
    const QList<QLabel*> valores = MontarQuadro({
        .acima = {new QLabel(QStringLiteral("Desmembrando e filtrando cartões ..."), this)},
        .linhas = {{QStringLiteral("Tempo Decorrido:")},
                   {QStringLiteral("Tempo Estimado para Término dessa etapa :")},
                   {QStringLiteral("Quantidade de Apostas Verificadas:")},
                   {QStringLiteral("Quantidade de Apostas Aprovadas:")},
                   {QStringLiteral("Quantidade de Apostas Reprovadas:")}},
        .abaixo = {m_porcentagem},
        .largura_minima = 400,
    });
    // Indexes follow the order of .linhas: elapsed, estimated, checked, approved, rejected.
    m_decorrido = valores[0];
    m_estimado = valores[1];
    m_verificadas = valores[2];
    m_aprovadas = valores[3];
    m_reprovadas = valores[4];
    MostrarBotaoParar();
}

bool CFiltrandoDlg::Executar(Trabalho trabalho, Conclusao concluir)
{
    // The shared_ptr lets the worker and both interface callbacks use the same progress object
    // after this function returns.
    auto progresso = std::make_shared<CFiltragemPublicada>(Execucao());
    // The labels are reset before the base decides whether to start; a refused call returns false
    // after the reset.
    Iniciar();
    return CDialogoDeProgresso::Executar({
        .trabalho = [progresso, trabalho = std::move(trabalho)] { trabalho(*progresso); },
        .mostrar = [this, progresso] { Mostrar(progresso->Ler()); },
        .concluir =
            [this, progresso, concluir = std::move(concluir)](std::exception_ptr erro) {
                Concluir(progresso->Ler());
                concluir(erro);
            },
    });
}

void CFiltrandoDlg::Iniciar()
{
    // The start time comes from the injected clock, so elapsed time and the estimate follow
    // whatever clock was passed to the constructor.
    m_inicio = m_relogio();
    m_total = 0;
    MostrarBotaoParar();
    m_decorrido->setText(Texto(FormatarDuracao(0)));
    m_estimado->setText(Texto(FormatarDuracao(0)));
    m_verificadas->setText(QStringLiteral("0"));
    m_aprovadas->setText(QStringLiteral("0"));
    m_reprovadas->setText(QStringLiteral("0"));
    m_porcentagem->setText(QStringLiteral("0"));
    m_barra->setValue(0);
}

// Antes de a filtragem dizer o total, os números ficam como Iniciar os deixou.
void CFiltrandoDlg::Mostrar(const SEstadoDaFiltragem& estado)
{
    if (!estado.iniciada)
        return;
    // The total is kept in m_total so the bar, the estimate and the percentage all use the same
    // value.
    m_total = estado.total;
    const int verificadas = estado.verificadas;
    const int reprovadas = estado.reprovadas;
    m_barra->setValue(PosicaoDaFiltragem(verificadas, m_total));
    // For example, a start at 100 s with the clock now at 160 s gives 60 s elapsed.
    const int64_t decorrido = m_relogio() - m_inicio;
    m_decorrido->setText(Texto(FormatarDuracao(static_cast<double>(decorrido))));
    m_verificadas->setText(QString::number(verificadas));
    // Approved is derived: 500 checked with 120 rejected shows 380.
    m_aprovadas->setText(QString::number(verificadas - reprovadas));
    m_reprovadas->setText(QString::number(reprovadas));
    // When MostraEstimativa refuses, the estimate label keeps its last text, which is 0 right
    // after Iniciar.
    if (MostraEstimativa(verificadas))
        m_estimado->setText(Texto(FormatarDuracao(SegundosParaTerminar(decorrido, verificadas, m_total))));
    m_porcentagem->setText(Texto(FormatarPorcentagem(verificadas, m_total)));
}

void CFiltrandoDlg::Concluir(const SEstadoDaFiltragem& estado)
{
    // If the state never started, Mostrar changes nothing and the labels keep Iniciar's zeros.
    Mostrar(estado);
    MostrarBotaoFechar();
    // showNormal also restores the dialog if the user minimized or maximized it during the run.
    showNormal();
}

void CFiltrandoDlg::AoPressionarBotao()
{
    PararOuFechar();
}

QString CFiltrandoDlg::TempoDecorrido() const
{
    return m_decorrido->text();
}

QString CFiltrandoDlg::TempoEstimado() const
{
    return m_estimado->text();
}

QString CFiltrandoDlg::Verificadas() const
{
    return m_verificadas->text();
}

QString CFiltrandoDlg::Aprovadas() const
{
    return m_aprovadas->text();
}

QString CFiltrandoDlg::Reprovadas() const
{
    return m_reprovadas->text();
}

QString CFiltrandoDlg::Porcentagem() const
{
    return m_porcentagem->text();
}
