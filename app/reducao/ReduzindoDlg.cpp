/*
 * Shows the progress of a card reduction and then its result. Executar resets the labels and timer
 * through Iniciar, then starts the worker with a shared CFechamentoPublicado whose latest reading
 * goes to Mostrar. Mostrar keeps the last progress in m_progresso, so Concluir can reuse its stage
 * and search steps when it writes the final counts, title, floor text and closing button.
 */
#include "app/reducao/ReduzindoDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "core/TextosDeProgresso.h"
#include "document/ReducaoDeApostas.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {

QString TextoDaEtapa(EEtapaDoFechamento etapa)
{
    switch (etapa) {
    case EEtapaDoFechamento::Contando:
        return QStringLiteral("Contando os vizinhos de cada cartão ...");
    case EEtapaDoFechamento::Escolhendo:
        return QStringLiteral("Escolhendo os cartões ...");
    case EEtapaDoFechamento::Completando:
        return QStringLiteral("Completando a garantia ...");
    case EEtapaDoFechamento::Retirando:
        return QStringLiteral("Retirando os cartões que sobram ...");
    case EEtapaDoFechamento::Buscando:
        return QStringLiteral("Procurando um conjunto menor ...");
    case EEtapaDoFechamento::Verificando:
        return QStringLiteral("Conferindo a garantia ...");
    }
    // Reached only for a value outside the listed stages, which shows an empty status.
    return {};
}

}  // namespace

CReduzindoDlg::CReduzindoDlg(QWidget* pai) : CDialogoDeProgresso(pai), m_situacao(new QLabel(this)), m_piso(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Reduzindo..."));
    m_situacao->setWordWrap(true);
    m_piso->setObjectName(QStringLiteral("piso"));
    m_piso->setWordWrap(true);
    // MontarQuadro returns the value labels in the order of linhas, so the indices below must
    // follow that order.
    const QList<QLabel*> valores = MontarQuadro({
        .acima = {m_situacao},
        .linhas = {{QStringLiteral("Tempo Decorrido:"), QStringLiteral("decorrido")},
                   {QStringLiteral("Trocas da Busca:"), QStringLiteral("passos")},
                   {QStringLiteral("Cartões Garantidos:"), QStringLiteral("cobertos")},
                   {QStringLiteral("Cartões Escolhidos:"), QStringLiteral("escolhidos")},
                   {QStringLiteral("Menor Conjunto até Agora:"), QStringLiteral("melhor")},
                   {QStringLiteral("Cartões (antes / depois):"), QStringLiteral("cartoes")},
                   {QStringLiteral("Preço (antes / depois):"), QStringLiteral("preco")}},
        .abaixo = {m_piso},
        .largura_dos_valores = 120,
        .largura_minima = 420,
    });
    m_decorrido = valores[0];
    m_passos = valores[1];
    m_cobertos = valores[2];
    m_escolhidos = valores[3];
    m_melhor = valores[4];
    m_cartoes = valores[5];
    m_preco = valores[6];
    MostrarBotaoParar();
}

bool CReduzindoDlg::Executar(Trabalho trabalho, Conclusao concluir)
{
    // Shared by the worker and the display lambda, so it outlives whichever ends last.
    auto progresso = std::make_shared<CFechamentoPublicado>(Execucao());
    // Resets the dialog before the run starts, so a dialog used again after Concluir does not show
    // the previous result or title.
    Iniciar();
    return CDialogoDeProgresso::Executar({
        .trabalho = [progresso, trabalho = std::move(trabalho)] { trabalho(*progresso); },
        .mostrar = [this, progresso] { Mostrar(progresso->Ler()); },
        .concluir = std::move(concluir),
    });
}

void CReduzindoDlg::Iniciar()
{
    setWindowTitle(QStringLiteral("Reduzindo..."));
    MostrarBotaoParar();
    m_inicio.start();
    m_cartoes->clear();
    m_preco->clear();
    m_piso->clear();
    // Shows a value-initialised progress, so no count left from an earlier run remains on screen.
    Mostrar({});
}

void CReduzindoDlg::Mostrar(const SProgressoDoFechamento& progresso)
{
    m_progresso = progresso;
    m_situacao->setText(TextoDaEtapa(progresso.etapa));
    // The division is done on integer milliseconds, so the time shown counts whole seconds: 2750
    // ms gives 2.
    m_decorrido->setText(QString::fromStdString(FormatarDuracao(static_cast<double>(m_inicio.elapsed() / 1000))));
    m_passos->setText(QString::number(progresso.passos));
    m_cobertos->setText(QStringLiteral("%1 de %2").arg(progresso.cobertos).arg(progresso.distintos));
    m_escolhidos->setText(QString::number(progresso.escolhidos));
    m_melhor->setText(progresso.melhor > 0 ? QString::number(progresso.melhor) : QStringLiteral("-"));
    // This is the fraction of distinct cards covered: 30 of 120 gives 0.25 of
    // kFimDaBarraDeProgresso. With no distinct cards, the bar stays at 0.
    const double parte = progresso.distintos > 0
                             ? static_cast<double>(progresso.cobertos) / static_cast<double>(progresso.distintos)
                             : 0.0;
    m_barra->setValue(static_cast<int>(parte * kFimDaBarraDeProgresso));
}

void CReduzindoDlg::Concluir(const SReducaoDeApostas& reducao, const QString& preco_antes, const QString& preco_depois)
{
    // Os números do fim são os do conjunto que ficou, conferido: todos os cartões garantidos.
    SProgressoDoFechamento fim = m_progresso;
    // Copying m_progresso keeps the last stage and search steps. Covered and distinct are both set
    // to cartoes_antes, so the counts read as fully guaranteed.
    fim.distintos = reducao.cartoes_antes;
    fim.cobertos = reducao.cartoes_antes;
    fim.escolhidos = reducao.cartoes_depois;
    fim.melhor = reducao.cartoes_depois;
    // The status text written by Mostrar is replaced just below.
    Mostrar(fim);
    setWindowTitle(reducao.interrompida ? QStringLiteral("Redução interrompida") : QStringLiteral("Redução concluída"));
    m_piso->setText(QString::fromStdString(TextoDoPiso(reducao)));
    m_situacao->setText(reducao.interrompida
                            ? QStringLiteral("Redução interrompida: os cartões que ficaram garantem os pontos, "
                                             "mas com mais tempo poderiam ser menos.")
                            : QStringLiteral("Redução concluída."));
    m_cartoes->setText(QStringLiteral("%1 / %2").arg(reducao.cartoes_antes).arg(reducao.cartoes_depois));
    m_preco->setText(QStringLiteral("%1 / %2").arg(preco_antes, preco_depois));
    // Needed even after Mostrar: with cartoes_antes at 0 the fraction above is 0, and this line
    // fills the bar regardless.
    m_barra->setValue(kFimDaBarraDeProgresso);
    MostrarBotaoFechar();
    // showNormal brings the dialog back if it was minimised while the reduction ran.
    showNormal();
}

void CReduzindoDlg::AoPressionarBotao()
{
    PararOuFechar();
}

QString CReduzindoDlg::Situacao() const
{
    // These accessors return the label texts as currently shown, including the final ones written
    // by Concluir.
    return m_situacao->text();
}

QString CReduzindoDlg::Cartoes() const
{
    return m_cartoes->text();
}

QString CReduzindoDlg::Preco() const
{
    return m_preco->text();
}

QString CReduzindoDlg::Piso() const
{
    return m_piso->text();
}
