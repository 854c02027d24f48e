/*
 * Lets the user pick one contest from the results file. Escolher stores the path, fills the combo
 * with each result's contest number, runs the dialog and turns the chosen text back into a number.
 * accept saves the combo's text so Escolher can parse it after exec returns.
 */
#include "app/resultados/EscolhaConcursoDlg.h"

#include "app/comum/UnidadesDeDialogo.h"
#include "app/resultados/ResultadosNaTela.h"
#include "app/resultados/TextoDoConcurso.h"

#include <QComboBox>
#include <QPushButton>

CEscolhaConcursoDlg::CEscolhaConcursoDlg(QWidget* pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Selecione o concurso:"));
    const CUnidadesDeDialogo dlu(*this);
    // Sizes and positions are given in dialog units and converted to pixels by CUnidadesDeDialogo.
    setFixedSize(dlu.Retangulo(0, 0, 126, 95).size());
    m_combo = new QComboBox(this);
    m_combo->setGeometry(dlu.Retangulo(35, 32, 52, 14));
    m_combo->setMaxVisibleItems(12);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(dlu.Retangulo(7, 74, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setGeometry(dlu.Retangulo(69, 74, 50, 14));
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

int CEscolhaConcursoDlg::Escolher(const std::filesystem::path& caminho)
{
    m_caminho = caminho;
    OnInitDialog();
    if (exec() != QDialog::Accepted)
        return -1;
    // Parses the leading number of the saved text, which is the contest as formatted by
    // ConcursoComCincoAlgarismos.
    return NumeroNoInicio(m_texto);
}

bool CEscolhaConcursoDlg::OnInitDialog()
{
    // The combo is cleared first, so a second call to Escolher does not append to the first list.
    m_combo->clear();
    const auto resultados = ResultadosNaTela(this, m_caminho);
    if (!resultados)
        return false;
    for (const auto& resultado : *resultados)
        m_combo->addItem(ConcursoComCincoAlgarismos(resultado->m_concurso));
    // Selects the first contest, in the order ResultadosNaTela returns them.
    m_combo->setCurrentIndex(0);
    return true;
}

void CEscolhaConcursoDlg::accept()
{
    m_texto = m_combo->currentText();
    QDialog::accept();
}
