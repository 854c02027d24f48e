/*
 * Dialog that edits the filter criteria stored in the "filtros" section of IConfiguracoes. Each
 * criterion gets a checkbox and min/max integer fields, and each widget's object name is the key
 * its value is stored under. The constructor builds grouped grid rows from criterion indexes, then
 * CarregarValores fills them through a CFiltro that loads the same settings. accept writes each
 * criterion's checkbox, minimum and maximum in index order and stops at the first field without an
 * integer.
 */
#include "app/apostas/FiltrosDlg.h"

#include "app/comum/TrocaDeDados.h"
#include "app/controles/CampoInteiro.h"
#include "core/Configuracoes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {
constexpr int kLarguraDoCampo = 60;
constexpr int kEspacoEntreBlocos = 10;

// Key names are a prefix plus the filter's nome. The same strings serve as widget object names and
// as setting keys, so the two always match.
std::string ChaveLigado(const SDefinicaoDeFiltro& filtro)
{
    return std::string("m_bool_") + filtro.nome;
}

std::string ChaveMinimo(const SDefinicaoDeFiltro& filtro)
{
    return std::string("m_min_") + filtro.nome;
}

std::string ChaveMaximo(const SDefinicaoDeFiltro& filtro)
{
    return std::string("m_max_") + filtro.nome;
}

// Row 0 holds the column headers over columns 1 and 2; criterion rows start at row 1.
void AdicionarCabecalho(QGridLayout* grade, QWidget* pai)
{
    grade->addWidget(new QLabel(QStringLiteral("Min."), pai), 0, 1, Qt::AlignCenter);
    grade->addWidget(new QLabel(QStringLiteral("Max."), pai), 0, 2, Qt::AlignCenter);
}
}  // namespace

CFiltrosDlg::CFiltrosDlg(IConfiguracoes& configuracoes, QWidget* pai) : QDialog(pai), m_configuracoes(configuracoes)
{
    setWindowTitle(QStringLiteral("Filtros"));
    // Critérios numerados de 0 a 25; no segundo grupo a ordem da tela é 4, 5, 6, 8, 7.
    auto* esquerda = new QVBoxLayout;
    // Each inner list is a block of criterion indexes, and its order is the on-screen order.
    esquerda->addWidget(NovoGrupo({{0, 1, 2}}));
    esquerda->addWidget(NovoGrupo({{3, 4, 5, 7, 6}}));
    esquerda->addWidget(NovoGrupo({{8, 9, 10}}));
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(NovoGrupo({{11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}}));
    direita->addStretch();
    auto* colunas = new QHBoxLayout;
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);

    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &CFiltrosDlg::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CFiltrosDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(colunas);
    layout->addWidget(botoes);
    CarregarValores();
}

QWidget* CFiltrosDlg::NovoGrupo(std::initializer_list<std::initializer_list<int>> blocos)
{
    auto* grupo = new QGroupBox(this);
    auto* grade = new QGridLayout(grupo);
    AdicionarCabecalho(grade, grupo);
    int linha = 1;
    for (const auto& bloco : blocos) {
        // linha is still 1 only before anything was added, so a spacer separates blocks but never
        // comes before the first one.
        if (linha > 1)
            grade->addItem(new QSpacerItem(0, kEspacoEntreBlocos), linha++, 0);
        for (const int criterio : bloco)
            AdicionarCriterio(grade, linha++, criterio);
    }
    return grupo;
}

void CFiltrosDlg::AdicionarCriterio(QGridLayout* grade, int linha, int criterio)
{
    // Precondition: criterio must index both kFiltros and m_campos, since it is used for both
    // without a check.
    const SDefinicaoDeFiltro& filtro = kFiltros[static_cast<size_t>(criterio)];
    // The widgets are parented to the group box that owns the grid, so they are destroyed with it.
    QWidget* grupo = grade->parentWidget();
    SCampos& campos = m_campos[static_cast<size_t>(criterio)];
    campos.ligado = new QCheckBox(QString::fromUtf8(filtro.rotulo_do_dialogo), grupo);
    campos.ligado->setObjectName(QString::fromStdString(ChaveLigado(filtro)));
    campos.minimo = new CCampoInteiro(grupo);
    campos.minimo->setObjectName(QString::fromStdString(ChaveMinimo(filtro)));
    campos.maximo = new CCampoInteiro(grupo);
    campos.maximo->setObjectName(QString::fromStdString(ChaveMaximo(filtro)));
    for (CCampoInteiro* campo : {campos.minimo, campos.maximo}) {
        // The minimum and the maximum share one range, from 0 to the filter's own maximo.
        campo->DefinirFaixa(0, filtro.maximo);
        campo->setFixedWidth(kLarguraDoCampo);
    }
    grade->addWidget(campos.ligado, linha, 0);
    grade->addWidget(campos.minimo, linha, 1);
    grade->addWidget(campos.maximo, linha, 2);
}

// Os valores guardados (ou os padrões) são os que o filtro usaria.
void CFiltrosDlg::CarregarValores()
{
    CFiltro filtro(m_configuracoes);
    filtro.CarregarFiltros();
    for (size_t i = 0; i < m_campos.size(); ++i) {
        // m_criterios is indexed in parallel with m_campos and kFiltros.
        const CFiltro::SCriterio& criterio = filtro.m_criterios[i];
        // ligado is stored as an integer, and any nonzero value shows as checked.
        m_campos[i].ligado->setChecked(criterio.ligado != 0);
        m_campos[i].minimo->DefinirValor(criterio.minimo);
        m_campos[i].maximo->DefinirValor(criterio.maximo);
    }
}

void CFiltrosDlg::accept()
{
    for (size_t i = 0; i < m_campos.size(); ++i) {
        const SDefinicaoDeFiltro& filtro = kFiltros[i];
        // The checkbox is written before its fields are checked. If criterion i fails, its
        // checkbox and the earlier criteria are already saved, and so is its minimum when only the
        // maximum fails.
        m_configuracoes.GravarInteiro(kSecaoFiltros, ChaveLigado(filtro), m_campos[i].ligado->isChecked() ? 1 : 0);
        if (!GravarCampo(ChaveMinimo(filtro), m_campos[i].minimo) ||
            !GravarCampo(ChaveMaximo(filtro), m_campos[i].maximo))
            return;
    }
    QDialog::accept();
}

bool CFiltrosDlg::GravarCampo(const std::string& nome, CCampoInteiro* campo)
{
    // Valor is empty when the text is not an integer; the dialog then stays open on that field.
    const std::optional<int> valor = campo->Valor();
    if (!valor) {
        RecusarCampo(this, campo->CampoDeTexto(), QStringLiteral("Enter an integer."));
        return false;
    }
    m_configuracoes.GravarInteiro(kSecaoFiltros, nome, *valor);
    return true;
}
