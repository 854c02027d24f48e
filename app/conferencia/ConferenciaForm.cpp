/*
 * The results check screen: the user picks a draw from the results file or marks one by hand in
 * the grid, and Conferir checks the document's cards against the marked columns, filling the
 * summary list and the coloured list of winning cards. m_colunas carries the marks between the
 * grid and the check. The combo's first item "Nenhum" stands for no draw, so item n maps to
 * m_resultados[n-1]. When the results file changes, the visible form rereads it and keeps the
 * chosen draw. Avançado opens the range analysis dialog over the same cards and price.
 */
#include "app/conferencia/ConferenciaForm.h"

#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"
#include "app/controles/ColorListBox.h"
#include "app/resultados/AvisoDeResultados.h"
#include "app/resultados/GradeDoResultado.h"
#include "app/resultados/ResultadosNaTela.h"
#include "app/resultados/TextoDoConcurso.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/CursorDeEspera.h"
#include "app/shell/Mensagens.h"
#include "app/shell/Servicos.h"
#include "app/shell/Sessao.h"
#include "checking/ColunasDoResultado.h"
#include "checking/Conferencia.h"
#include "document/VarentaDoc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Default frame size; TamanhoDaMoldura widens it only when the content's minimum width plus the
// borders exceeds it.
constexpr int kLarguraDaMoldura = 550;
constexpr int kAlturaDaMoldura = 480;
// O maior número de cartões de uma aposta (25^5): a linha mais larga do resumo.
constexpr int kMaisCartoes = 9765625;

// Largura em que toda linha possível do resumo cabe inteira, sem rolar para o lado.
int LarguraDoResumo(const QListWidget& lista)
{
    const QFontMetrics medida(lista.font());
    // Tries every class from 0 to 5 with the quantities 0, 1 and kMaisCartoes, and keeps the
    // widest text.
    int maior = 0;
    for (int acertos = 0; acertos <= 5; ++acertos)
        for (const int quantidade : {0, 1, kMaisCartoes})
            maior = std::max(maior, medida.horizontalAdvance(
                                        QString::fromStdString(TextoDaAnalise(acertos, quantidade))));
    // As margens do texto no item e a moldura da lista, dos dois lados.
    const int margem = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
    // One average character more is added as slack beyond the margins and the frame.
    return maior + 2 * margem + 2 * lista.frameWidth() + medida.averageCharWidth();
}

} // namespace

CConferenciaForm::CConferenciaForm(CSessao& sessao, QWidget* pai) : QWidget(pai), m_sessao(sessao)
{
    setObjectName(QStringLiteral("CConferenciaForm"));
    // CriarControles has to run first, because Conectar and the icon lines use the buttons it
    // creates.
    CriarControles();
    Conectar();
    m_botao_conferir->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_botao_limpar->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_botao_avancado->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
}

CVarentaDoc& CConferenciaForm::Doc() const
{
    return m_sessao.Doc();
}

const SServicos& CConferenciaForm::Servicos() const
{
    return m_sessao.Servicos();
}

CConferenciaForm::~CConferenciaForm() = default;

void CConferenciaForm::CriarControles()
{
    auto* cabecalho = new QGroupBox(QStringLiteral("Conferência de Resultados"), this);
    auto* escolha = new QVBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Concurso:"), cabecalho));
    m_concurso = new QComboBox(cabecalho);
    m_concurso->setMinimumWidth(90);
    m_concurso->setMaxVisibleItems(15);
    escolha->addWidget(m_concurso);
    m_botao_conferir = new QPushButton(QStringLiteral("Conferir"), cabecalho);
    m_botao_limpar = new QPushButton(QStringLiteral("LimparTudo"), cabecalho);
    m_botao_avancado = new QPushButton(QStringLiteral("Avançado"), cabecalho);
    auto* linha_de_cima = new QHBoxLayout(cabecalho);
    linha_de_cima->addLayout(escolha);
    linha_de_cima->addStretch();
    for (QPushButton* botao : {m_botao_conferir, m_botao_limpar, m_botao_avancado})
        linha_de_cima->addWidget(botao, 0, Qt::AlignBottom);

    m_grade = new CGradeDoResultado(this);
    m_analise = new QListWidget(this);
    m_analise->setSelectionMode(QAbstractItemView::NoSelection);
    // Measured with the list's own font, so the summary lines fit without scrolling sideways.
    m_analise->setMinimumWidth(LarguraDoResumo(*m_analise));
    m_premiados = new CColorListBox(this);
    m_premiados->setSelectionMode(QAbstractItemView::NoSelection);
    auto* listas = new QVBoxLayout;
    listas->addWidget(new QLabel(QStringLiteral("Análise das Apostas:"), this));
    listas->addWidget(m_analise);
    listas->addWidget(new QLabel(QStringLiteral("Cartões Premiados:"), this));
    listas->addWidget(m_premiados);

    auto* corpo = new QHBoxLayout;
    // Aligned to the top, the grid keeps its natural size, and the lists take the extra space
    // through stretch 1.
    corpo->addWidget(m_grade, 0, Qt::AlignTop);
    corpo->addLayout(listas, 1);
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(cabecalho);
    tela->addLayout(corpo, 1);
}

void CConferenciaForm::Conectar()
{
    connect(m_botao_conferir, &QPushButton::clicked, this, &CConferenciaForm::OnConferir);
    connect(m_botao_limpar, &QPushButton::clicked, this, &CConferenciaForm::OnLimparTudo);
    connect(m_botao_avancado, &QPushButton::clicked, this, &CConferenciaForm::OnAvancado);
    // Cada escolha do usuário carrega o concurso, mesmo a do item que já estava escolhido
    // (depois de "LimparTudo" o seletor continua nele).
    connect(m_concurso, &QComboBox::activated, this, &CConferenciaForm::OnSelchangeConcurso);
    connect(&CAvisoDeResultados::Instancia(), &CAvisoDeResultados::resultadosMudaram, this,
            &CConferenciaForm::RecarregarResultados);
}

QSize CConferenciaForm::TamanhoDaMoldura(const CChildFrame& moldura) const
{
    // A largura da tela mais as bordas da janela e da rolagem.
    int bordas = 2 * moldura.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &moldura);
    // The scroll area's frame is counted only when the frame's widget is a QScrollArea; otherwise
    // only the subwindow border counts.
    if (const auto* rolagem = qobject_cast<const QScrollArea*>(moldura.widget()))
        bordas += 2 * rolagem->frameWidth();
    // Example: a minimum width of 500 plus 10 of borders gives 510, which is below 550, so the
    // frame is 550 wide; the height is always 480.
    return {std::max(kLarguraDaMoldura, minimumSizeHint().width() + bordas), kAlturaDaMoldura};
}

void CConferenciaForm::Recomecar()
{
    // Marks, lists and grid are cleared before the file is reread, so the screen starts with
    // nothing marked.
    m_colunas.fill(0);
    EsvaziarListas();
    m_grade->DefinirColunas(m_colunas);
    CarregarResultados();
}

void CConferenciaForm::CarregarResultados()
{
    // lido stays false when Proteger catches an error or ResultadosNaTela returns nothing, and the
    // combo then stays empty, without even "Nenhum".
    bool lido = false;
    // Arquivo danificado: a mensagem do erro; a tela fica sem concursos, mas marcar um
    // resultado à mão e conferir continuam valendo.
    m_resultados.clear();
    // Os itens apontam posições da lista: sem lista, sem itens.
    {
        // Signals are blocked, so emptying the combo sends no index-change notice.
        const QSignalBlocker sem_avisos(m_concurso);
        m_concurso->clear();
    }
    Proteger(this, [&] {
        auto lidos = ResultadosNaTela(this, Servicos().pastas);
        lido = lidos.has_value();
        if (lido)
            m_resultados = std::move(*lidos);
    });
    if (lido)
        PreencherConcursos();
}

void CConferenciaForm::RecarregarResultados()
{
    // A hidden form does not reread the file; its combo keeps the old items.
    if (!isVisible())
        return;
    // Only a real draw (index above 0) is remembered; with "Nenhum" the text stays empty and the
    // reload leaves item 0.
    const QString escolhido = m_concurso->currentIndex() > 0 ? m_concurso->currentText() : QString();
    CarregarResultados();
    const int item = escolhido.isEmpty() ? -1 : m_concurso->findText(escolhido);
    // A match at 0 would be "Nenhum" and is skipped. The index is set without a user action, so
    // activated does not fire and the grid keeps its current marks; a draw that vanished leaves
    // the combo on "Nenhum".
    if (item > 0) {
        const QSignalBlocker sem_avisos(m_concurso);
        m_concurso->setCurrentIndex(item);
    }
}

void CConferenciaForm::PreencherConcursos()
{
    const QSignalBlocker sem_avisos(m_concurso);
    m_concurso->clear();
    // "Nenhum" at index 0 moves every draw up by one, and OnSelchangeConcurso subtracts that one
    // back.
    m_concurso->addItem(QStringLiteral("Nenhum"));
    for (const auto& resultado : m_resultados)
        m_concurso->addItem(ConcursoComCincoAlgarismos(resultado->m_concurso));
    m_concurso->setCurrentIndex(0);
}

void CConferenciaForm::EsvaziarListas()
{
    m_analise->clear();
    m_premiados->clear();
}

void CConferenciaForm::OnSelchangeConcurso()
{
    EsvaziarListas();
    const int item = m_concurso->currentIndex();
    // Example: item 3 loads m_resultados[2]; item 0 gives all-zero columns, which clears the grid.
    m_colunas = item > 0 ? ColunasDoResultado(*m_resultados[static_cast<size_t>(item - 1)]) : std::array<int, 10>{};
    m_grade->DefinirColunas(m_colunas);
}

void CConferenciaForm::OnConferir()
{
    // The flag lives outside the block, so the wait cursor object is destroyed before the modal
    // warning opens.
    bool cinco_acertos = false;
    {
        CCursorDeEspera espera;
        // The columns come from the grid, so marks made by hand count as well as a chosen draw.
        m_colunas = m_grade->Colunas();
        const CCartaoResultado resultado(m_colunas);
        std::vector<std::string> resumo;
        std::vector<SLinhaColorida> premios;
        // The call fills the summary and prize lines, and a true result brings up the five-hit
        // congratulation.
        cinco_acertos = Doc().ConferirVolantes(resultado.Volante(), resumo, premios);
        EsvaziarListas();
        for (const std::string& linha : resumo)
            m_analise->addItem(QString::fromStdString(linha));
        for (const SLinhaColorida& linha : premios)
            m_premiados->AdicionarLinha(QString::fromStdString(linha.texto), linha.cor);
    }
    if (cinco_acertos)
        MostrarAviso(this, QString::fromUtf8(kParabensPelosCincoAcertos));
}

void CConferenciaForm::OnLimparTudo()
{
    m_colunas.fill(0);
    EsvaziarListas();
    m_grade->DefinirColunas(m_colunas);
}

void CConferenciaForm::OnAvancado()
{
    // Sem dono explícito: a janela principal é a dona do diálogo.
    CConferenciaAvancadaVarentaDlg dialogo(Servicos(), window());
    // The price and cards must be set before AbrirAnalise, which runs the dialog modally and
    // returns only when it closes; the dialog is on the stack, so it is destroyed when this method
    // ends.
    dialogo.DefinirPrecoDaAposta(Doc().Preco());
    dialogo.AbrirAnalise(Doc().m_volantes);
}
