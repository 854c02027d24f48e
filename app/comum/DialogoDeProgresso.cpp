/*
 * Base for progress dialogs: it builds one fixed layout (text rows, right-aligned value labels, a
 * progress bar and one centered button) and runs a background execution while shown window-modal.
 * Executar wraps the caller's concluir so the dialog is already hidden, non-modal, marked stopped
 * and re-enabled when that callback runs. The button click and reject both lead to the subclass's
 * AoPressionarBotao. The wait cursor exists only between a successful start and the end of the
 * run.
 */
#include "app/comum/DialogoDeProgresso.h"

#include "core/TextosDeProgresso.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

CDialogoDeProgresso::CDialogoDeProgresso(QWidget* pai, Qt::WindowFlags tipo)
    : QDialog(pai, tipo), m_botao(new QPushButton(this))
{
    connect(m_botao, &QPushButton::clicked, this, [this] { AoPressionarBotao(); });
}

// Esc and closing the window come here; while the button is disabled (stop requested, work still
// running) they are ignored, so the dialog cannot vanish mid-run.
void CDialogoDeProgresso::reject()
{
    if (m_botao->isEnabled())
        AoPressionarBotao();
}

QList<QLabel*> CDialogoDeProgresso::MontarQuadro(const SQuadro& quadro)
{
    auto* layout = new QVBoxLayout(this);
    for (QWidget* linha : quadro.acima)
        layout->addWidget(linha);
    auto* numeros = new QFormLayout;
    // Labels are returned in the order of quadro.linhas, so callers reach each value by its row
    // position.
    QList<QLabel*> valores;
    for (const SLinha& linha : quadro.linhas) {
        auto* valor = new QLabel(linha.inicial, this);
        valor->setObjectName(linha.nome);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(quadro.largura_dos_valores);
        numeros->addRow(linha.rotulo, valor);
        valores.append(valor);
    }
    layout->addLayout(numeros);
    for (QWidget* linha : quadro.abaixo)
        layout->addWidget(linha);
    m_barra = new QProgressBar(this);
    m_barra->setRange(0, kFimDaBarraDeProgresso);
    m_barra->setTextVisible(false);
    layout->addWidget(m_barra);
    auto* linha_do_botao = new QHBoxLayout;
    linha_do_botao->addStretch();
    linha_do_botao->addWidget(m_botao);
    linha_do_botao->addStretch();
    layout->addLayout(linha_do_botao);
    setMinimumWidth(quadro.largura_minima);
    return valores;
}

bool CDialogoDeProgresso::Executar(CExecucaoEmSegundoPlano::SEtapas etapas)
{
    // Cleanup runs before the caller's concluir, so that callback can show the dialog again to
    // display the outcome.
    etapas.concluir = [this, concluir = std::move(etapas.concluir)](std::exception_ptr erro) {
        m_espera.reset();
        DeixarDeSerModal();
        m_parar = 1;
        m_botao->setEnabled(true);
        concluir(erro);
    };
    // With another execution in progress nothing here changes, and the wrapped concluir is simply
    // dropped.
    if (!m_execucao.Iniciar(std::move(etapas)))
        return false;
    // A previous run leaves m_parar at 1; clearing it makes the next click a stop request again.
    m_parar = 0;
    m_botao->setEnabled(true);
    MostrarModal();
    m_espera.emplace();
    return true;
}

// A modalidade só muda com a janela escondida: o diálogo pode estar mostrando o fim da
// execução anterior.
void CDialogoDeProgresso::MostrarModal()
{
    hide();
    setWindowModality(Qt::WindowModal);
    // adjustSize is only useful once MontarQuadro has installed a layout.
    if (layout() != nullptr)
        adjustSize();
    if (const QWidget* dono = parentWidget()) {
        const QRect area = dono->window()->frameGeometry();
        // Example: owner frame centered at (500,400) and a 340x200 dialog give a top-left corner
        // of (330,300).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void CDialogoDeProgresso::DeixarDeSerModal()
{
    hide();
    setWindowModality(Qt::NonModal);
}

void CDialogoDeProgresso::MostrarBotaoParar()
{
    m_botao->setText(QStringLiteral("Parar"));
    m_botao->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
}

void CDialogoDeProgresso::MostrarBotaoFechar()
{
    m_botao->setText(QStringLiteral("Fechar"));
    m_botao->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

void CDialogoDeProgresso::Fechar()
{
    done(QDialog::Rejected);
}

void CDialogoDeProgresso::PararOuFechar()
{
    // Once a stop was asked or the run ended, the next click closes.
    if (m_parar) {
        Fechar();
        return;
    }
    m_parar = 1;
    MostrarBotaoFechar();
    // The button stays disabled until the wrapped concluir re-enables it.
    m_botao->setEnabled(false);
    PedirParada();
}
