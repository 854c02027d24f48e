/*
 * Shows the progress of writing the bets listing. Executar wraps the caller's work so that it
 * reports into a shared CRelatorioPublicado, and the base dialog runs that work away from the
 * interface. While it runs, the base dialog keeps calling Mostrar with the latest state it reads.
 * The stop button asks the base to halt, and Escritos reads back the counter label.
 */
#include "app/relatorios/GravandoRelatorioDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "core/TextosDeProgresso.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

CGravandoRelatorioDlg::CGravandoRelatorioDlg(QWidget* pai) : CDialogoDeProgresso(pai)
{
    setWindowTitle(QStringLiteral("Gravando Relatório..."));
    // MontarQuadro returns the value labels of its rows; the only row here is the written-card
    // counter.
    m_escritos = MontarQuadro({
        .acima = {new QLabel(QStringLiteral("Gravando a listagem das apostas ..."), this)},
        .linhas = {{QStringLiteral("Cartões escritos:"), {}, QStringLiteral("0")}},
    })[0];
    MostrarBotaoParar();
}

bool CGravandoRelatorioDlg::Executar(Trabalho trabalho, Conclusao concluir)
{
    // Shared by the work and display closures, so it lives as long as either of them.
    auto progresso = std::make_shared<CRelatorioPublicado>(Execucao());
    MostrarBotaoParar();
    // Resets the counter and the bar left by a previous run before the new one starts.
    Mostrar({});
    return CDialogoDeProgresso::Executar({
        .trabalho = [progresso, trabalho = std::move(trabalho)] { trabalho(*progresso); },
        .mostrar = [this, progresso] { Mostrar(progresso->Ler()); },
        .concluir = std::move(concluir),
    });
}

// O relatório para no próximo milhar de cartões e o diálogo some com ele.
void CGravandoRelatorioDlg::AoPressionarBotao()
{
    m_parar = 1;
    m_botao->setEnabled(false);
    PedirParada();
}

void CGravandoRelatorioDlg::Mostrar(const SEstadoDoRelatorio& estado)
{
    m_escritos->setText(QString::number(estado.escritos));
    // Scales written cards to the end of the bar, so 250 of 1000 cards gives a quarter of
    // kFimDaBarraDeProgresso. A total of zero or less keeps the bar at 0 without dividing, and the
    // min keeps the bar at its end if escritos passes total.
    const int64_t posicao = estado.total <= 0 ? 0 : estado.escritos * kFimDaBarraDeProgresso / estado.total;
    m_barra->setValue(static_cast<int>(std::min<int64_t>(posicao, kFimDaBarraDeProgresso)));
}

QString CGravandoRelatorioDlg::Escritos() const
{
    return m_escritos->text();
}
