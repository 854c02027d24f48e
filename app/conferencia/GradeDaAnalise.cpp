#include "app/conferencia/GradeDaAnalise.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QSet>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

CGradeDaAnalise::CGradeDaAnalise(QWidget* pai) : QTableWidget(pai)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // O canto é o único botão filho da tabela; só ele precisa mostrar o título.
    m_canto = findChild<QAbstractButton*>();
    if (m_canto != nullptr)
        m_canto->installEventFilter(this);
}

void CGradeDaAnalise::DefinirTextoDoCanto(const QString& texto)
{
    m_texto_do_canto = texto;
    AjustarLarguras();
    if (m_canto != nullptr)
        m_canto->update();
}

QString CGradeDaAnalise::TextoDaLinha(int linha) const
{
    const QTableWidgetItem* item = verticalHeaderItem(linha);
    return item ? item->text() : QString();
}

void CGradeDaAnalise::DefinirTextoDaLinha(int linha, const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(Qt::AlignCenter);
    setVerticalHeaderItem(linha, item);
}

// O total fica na última linha: a largura considera todas as linhas, não só as à vista,
// mas só as preenchidas (a grade reserva uma por concurso da faixa, e medir as vazias de
// uma análise parada custava mais que a análise), e cada texto uma vez por coluna.
void CGradeDaAnalise::AjustarLarguras()
{
    const int grade = showGrid() ? 1 : 0;
    for (int coluna = 0; coluna < columnCount(); ++coluna) {
        int largura = horizontalHeader()->sectionSizeHint(coluna);
        QSet<QString> medidos;
        for (int linha = 0; linha < rowCount(); ++linha) {
            const QTableWidgetItem* celula = item(linha, coluna);
            if (celula == nullptr || medidos.contains(celula->text()))
                continue;
            medidos.insert(celula->text());
            largura = std::max(largura, sizeHintForIndex(indexFromItem(celula)).width() + grade);
        }
        setColumnWidth(coluna, largura);
    }
    // O cabeçalho dos concursos tem de caber também o título do canto.
    QStyleOptionHeader opcao;
    opcao.initFrom(verticalHeader());
    opcao.text = m_texto_do_canto;
    const int canto = style()->sizeFromContents(QStyle::CT_HeaderSection, &opcao, QSize(), verticalHeader()).width();
    verticalHeader()->setMinimumWidth(canto);
}

bool CGradeDaAnalise::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == m_canto && evento->type() == QEvent::Paint) {
        PintarCanto(m_canto);
        return true;
    }
    return QTableWidget::eventFilter(alvo, evento);
}

void CGradeDaAnalise::PintarCanto(QWidget* canto)
{
    QStyleOptionHeader opcao;
    opcao.initFrom(canto);
    opcao.state |= QStyle::State_Enabled;
    opcao.rect = canto->rect();
    opcao.position = QStyleOptionHeader::OnlyOneSection;
    opcao.text = m_texto_do_canto;
    opcao.textAlignment = Qt::AlignCenter;
    QStylePainter pintor(canto);
    pintor.drawControl(QStyle::CE_Header, opcao);
}
