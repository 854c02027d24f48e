/*
 * Shows an internet update as a frameless progress dialog. Executar starts the worker through
 * CDialogoDeProgresso, and one shared CAtualizacaoPublicada carries progress from the worker to
 * Mostrar and carries the stop request from the button back to the worker.
 */
#include "app/internet/AtualizandoDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "app/comum/UnidadesDeDialogo.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

CAtualizandoDlg::CAtualizandoDlg(QWidget* pai) : CDialogoDeProgresso(pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Atualizando"));
    const CUnidadesDeDialogo unidades(*this);
    resize(unidades.Retangulo(0, 0, 382, 79).size());
    m_rotulo_do_titulo = new QLabel(QStringLiteral("Título"), this);
    m_rotulo_do_titulo->setGeometry(unidades.Retangulo(31, 22, 158, 8));
    m_concurso = new QLabel(this);
    m_concurso->setGeometry(unidades.Retangulo(31, 36, 158, 8));
    m_progresso = new QProgressBar(this);
    m_progresso->setGeometry(unidades.Retangulo(31, 49, 329, 14));
    m_progresso->setTextVisible(false);
    // Hands the bar to the base class as its m_barra.
    m_barra = m_progresso;
    m_botao->setText(QStringLiteral("Parar"));
    m_botao->setGeometry(unidades.Retangulo(310, 19, 50, 14));
    m_botao->setAutoDefault(false);
}

bool CAtualizandoDlg::Executar(Trabalho trabalho, Conclusao concluir)
{
    m_titulo = QStringLiteral("Puxando dados da Varenta");
    m_rotulo_do_titulo->setText(m_titulo);
    // Held by shared_ptr so that the worker, display and stop lambdas all keep it alive, whichever
    // finishes last.
    auto progresso = std::make_shared<CAtualizacaoPublicada>();
    return CDialogoDeProgresso::Executar({
        .trabalho = [progresso, trabalho = std::move(trabalho)] { trabalho(*progresso, progresso->Parada()); },
        .mostrar = [this, progresso] { Mostrar(progresso->Ler()); },
        .concluir = std::move(concluir),
        .parar = [progresso] { progresso->Parada().Pedir(); },
    });
}

void CAtualizandoDlg::AoPressionarBotao()
{
    // The button is disabled after the first press, so the stop is requested only once from here.
    m_parar = 1;
    m_botao->setEnabled(false);
    m_botao->setText(QStringLiteral("Parando..."));
    PedirParada();
}

// "Concurso: %d" com n - 1 (o recém-pedido) e a barra em n.
void CAtualizandoDlg::Mostrar(const SEstadoDaAtualizacao& estado)
{
    // A zero ultimo keeps the previous range.
    if (estado.ultimo > 0)
        m_progresso->setRange(0, estado.ultimo);
    if (estado.concurso == 0)
        return;
    m_concurso->setText(QStringLiteral("Concurso: %1").arg(estado.concurso - 1));
    // The value is clamped to the bar's maximum: with ultimo 10 and concurso 12, the bar stops at
    // 10.
    m_progresso->setValue(std::min(estado.concurso, m_progresso->maximum()));
}
