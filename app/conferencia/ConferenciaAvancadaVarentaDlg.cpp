#include "app/conferencia/ConferenciaAvancadaVarentaDlg.h"

#include "app/comum/ProgressosPublicados.h"
#include "app/conferencia/GradeDaAnalise.h"
#include "app/relatorios/Relatorios.h"
#include "app/resultados/AvisoDeResultados.h"
#include "app/resultados/ResultadosNaTela.h"
#include "app/resultados/TextoDoConcurso.h"
#include "app/shell/Mensagens.h"
#include "app/shell/Servicos.h"
#include "checking/AnaliseDeConcursos.h"
#include "reports/RelatorioDoRetorno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// As seis classes de acertos e os três valores do retorno; os concursos ficam no
// cabeçalho das linhas.
constexpr int kClasses = 6;
constexpr int kColunas = kClasses + 3;
// Prêmio, custo e saldo entre os textos do retorno (os três primeiros são os premiados,
// já nas colunas das classes).
constexpr size_t kPrimeiroValor = 3;
const QColor kCorDoTotal(240, 240, 150);
const QColor kCorDoPrejuizo(200, 0, 0);

// Fundo das células de 3, 4 e 5 acertos de um concurso (só quando passam de 0).
QColor CorDaClasse(int acertos)
{
    switch (acertos) {
    case 3:
        return QColor(15, 150, 240);
    case 4:
        return QColor(150, 240, 150);
    case 5:
        return QColor(240, 150, 150);
    default:
        return QColor();
    }
}

QStringList Cabecalhos()
{
    QStringList textos;
    for (const char* coluna : kColunasDaAnalise)
        textos.append(QString::fromUtf8(coluna));
    for (size_t coluna = kPrimeiraColunaDeValor; coluna < kColunasDoRetorno.size(); ++coluna)
        textos.append(QString::fromUtf8(kColunasDoRetorno[coluna]));
    return textos;
}

int PosicaoDoItem(const QComboBox* seletor)
{
    return seletor->currentIndex() < 0 ? -1 : seletor->currentData().toInt();
}

} // namespace

CConferenciaAvancadaVarentaDlg::CConferenciaAvancadaVarentaDlg(const SServicos& servicos, QWidget* pai)
    : QDialog(pai), m_servicos(servicos)
{
    setWindowTitle(QStringLiteral("Conferência"));
    m_inicial = new QComboBox(this);
    m_final = new QComboBox(this);
    m_grade = new CGradeDaAnalise(this);
    m_botao_relatorio = new QPushButton(QStringLiteral("Relatório"), this);
    m_botao_analisar = new QPushButton(QStringLiteral("Analisar"), this);
    m_botao_parar = new QPushButton(QStringLiteral("Parar"), this);
    m_botao_ok = new QPushButton(QStringLiteral("OK"), this);
    m_botao_ok->setDefault(true);
    // Só há o que relatar depois de uma análise.
    m_botao_relatorio->setEnabled(false);

    auto* seletores = new QGridLayout;
    seletores->addWidget(new QLabel(QStringLiteral("Concurso Inicial:"), this), 0, 0);
    seletores->addWidget(m_inicial, 1, 0);
    seletores->addWidget(new QLabel(QStringLiteral("Concurso Final:"), this), 0, 1);
    seletores->addWidget(m_final, 1, 1);
    seletores->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* botao : {m_botao_relatorio, m_botao_analisar, m_botao_parar, m_botao_ok})
        botoes->addWidget(botao);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(seletores);
    tudo->addWidget(m_grade, 1);
    tudo->addLayout(botoes);
    // Largura para as seis classes e os três valores sem rolar.
    resize(840, 420);

    connect(m_botao_relatorio, &QPushButton::clicked, this, &CConferenciaAvancadaVarentaDlg::OnRelatorio);
    connect(m_botao_analisar, &QPushButton::clicked, this, &CConferenciaAvancadaVarentaDlg::Analisar);
    connect(m_botao_parar, &QPushButton::clicked, &m_execucao, &CExecucaoEmSegundoPlano::PedirParada);
    connect(m_botao_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&CAvisoDeResultados::Instancia(), &CAvisoDeResultados::resultadosMudaram, this,
            &CConferenciaAvancadaVarentaDlg::RecarregarResultados);
}

int CConferenciaAvancadaVarentaDlg::AbrirAnalise(const CListaDeVolantes& volantes)
{
    m_volantes = &volantes;
    PrepararGrade();
    return exec();
}

// A linha e a coluna fixas são os cabeçalhos da grade.
void CConferenciaAvancadaVarentaDlg::PrepararGrade()
{
    m_grade->setRowCount(0);
    m_grade->setColumnCount(kColunas);
    m_grade->setHorizontalHeaderLabels(Cabecalhos());
    m_grade->DefinirTextoDoCanto(QString::fromUtf8(kColunaDosConcursos));
    CarregarResultados();
}

void CConferenciaAvancadaVarentaDlg::Analisar()
{
    const int inicial = PosicaoInicial();
    const int final = PosicaoFinal();
    auto progresso = std::make_shared<CAnalisePublicada>(m_execucao);
    auto analise = std::make_shared<CAnaliseDeConcursos>(m_resultados);
    const CListaDeVolantes& volantes = *m_volantes;
    const bool comecou = m_execucao.Iniciar({
        .trabalho = [progresso, analise, &volantes, inicial, final] {
            analise->Analisar(volantes, inicial, final, *progresso);
        },
        .mostrar = [this, progresso] {
            for (const SLinhaDaAnalise& linha : progresso->TomarConcluidos())
                EscreverConcurso(linha);
        },
        .concluir = [this, analise, inicial](std::exception_ptr erro) {
            // Um erro deixa a grade com os concursos que chegaram, sem total nem valores.
            if (!erro) {
                m_grade->DefinirTextoDaLinha(m_linha_atual, QStringLiteral("Total:"));
                EscreverContagens(m_linha_atual, analise->Total(), true);
                EscreverRetorno(m_retorno.emplace(m_resultados, inicial, *analise, m_preco));
            }
            // Só agora as contagens são conhecidas: larguras antes disso cortariam os números.
            m_grade->AjustarLarguras();
            m_grade->viewport()->update();
            MarcarAnalise(false);
            Proteger(this, [erro] {
                if (erro)
                    std::rethrow_exception(erro);
            });
        },
    });
    if (!comecou)
        return;
    MarcarAnalise(true);
    m_retorno.reset();
    m_grade->setRowCount(0);
    // A linha de títulos da faixa é o cabeçalho da grade.
    const int linhas = CAnaliseDeConcursos::LinhasDaGrade(inicial, final) - 1;
    m_grade->setRowCount(linhas);
    for (int linha = 0; linha < linhas; ++linha)
        m_grade->DefinirTextoDaLinha(linha, QString());
    m_linha_atual = 0;
}

void CConferenciaAvancadaVarentaDlg::OnRelatorio()
{
    if (!m_retorno)
        return;
    AbrirRelatorio([this] { return EscreverRelatorioDoRetorno(m_servicos.pastas, *m_retorno); }, m_servicos, this);
}

int CConferenciaAvancadaVarentaDlg::PosicaoInicial() const
{
    return PosicaoDoItem(m_inicial);
}

int CConferenciaAvancadaVarentaDlg::PosicaoFinal() const
{
    return PosicaoDoItem(m_final);
}

void CConferenciaAvancadaVarentaDlg::reject()
{
    if (!m_execucao.EmCurso())
        QDialog::reject();
}

void CConferenciaAvancadaVarentaDlg::MarcarAnalise(bool analisando)
{
    m_botao_ok->setEnabled(!analisando);
    m_botao_analisar->setEnabled(!analisando);
    m_botao_relatorio->setEnabled(!analisando && m_retorno.has_value());
    if (!analisando && m_recarregar_ao_fim) {
        m_recarregar_ao_fim = false;
        RecarregarResultados();
    }
}

void CConferenciaAvancadaVarentaDlg::CarregarResultados()
{
    // Arquivo danificado: a mensagem do erro e os seletores vazios, como sem arquivo.
    Proteger(this, [this] {
        auto lidos = ResultadosNaTela(this, m_servicos.pastas);
        if (!lidos)
            return;
        m_resultados = std::move(*lidos);
        PreencherSeletores();
    });
}

void CConferenciaAvancadaVarentaDlg::RecarregarResultados()
{
    if (m_execucao.EmCurso()) {
        m_recarregar_ao_fim = true;
        return;
    }
    const QString inicial = m_inicial->currentText();
    const QString final = m_final->currentText();
    // O final no último concurso segue no último: a faixa inteira ganha os novos.
    const bool ate_o_ultimo = m_final->currentIndex() == m_final->count() - 1;
    CarregarResultados();
    if (const int item = m_inicial->findText(inicial); item >= 0)
        m_inicial->setCurrentIndex(item);
    if (const int item = m_final->findText(final); item >= 0 && !ate_o_ultimo)
        m_final->setCurrentIndex(item);
}

void CConferenciaAvancadaVarentaDlg::PreencherSeletores()
{
    // Cada item leva a posição do seu concurso na lista: a ordem alfabética dos itens
    // não precisa coincidir com a do arquivo para a faixa ser a escolhida.
    for (QComboBox* seletor : {m_inicial, m_final}) {
        seletor->clear();
        for (size_t posicao = 0; posicao < m_resultados.size(); ++posicao)
            seletor->addItem(ConcursoComCincoAlgarismos(m_resultados[posicao]->m_concurso), int(posicao));
        seletor->model()->sort(0);
    }
    m_inicial->setCurrentIndex(0);
    m_final->setCurrentIndex(m_final->count() - 1);
}

void CConferenciaAvancadaVarentaDlg::EscreverConcurso(const SLinhaDaAnalise& linha)
{
    m_grade->DefinirTextoDaLinha(m_linha_atual, QString::number(linha.m_concurso));
    EscreverContagens(m_linha_atual, linha.m_acertos, false);
    ++m_linha_atual;
    m_grade->viewport()->update();
}

void CConferenciaAvancadaVarentaDlg::EscreverContagens(int linha, const std::array<int64_t, 6>& acertos, bool total)
{
    for (int k = 0; k < kClasses; ++k) {
        auto* item = new QTableWidgetItem(QString::number(acertos[k]));
        item->setTextAlignment(Qt::AlignCenter);
        if (total)
            item->setBackground(kCorDoTotal);
        else if (acertos[k] > 0 && CorDaClasse(k).isValid())
            item->setBackground(CorDaClasse(k));
        m_grade->setItem(linha, k, item);
    }
}

void CConferenciaAvancadaVarentaDlg::EscreverRetorno(const CRetornoDaAposta& retorno)
{
    // Os valores chegam só no fim: as linhas dos concursos terminados e a do total.
    int linha = 0;
    for (const SRetornoDoConcurso& concurso : retorno.Concursos())
        EscreverValores(linha++, concurso, false);
    EscreverValores(linha, retorno.Total(), true);
}

void CConferenciaAvancadaVarentaDlg::EscreverValores(int linha, const SRetornoDoConcurso& retorno, bool total)
{
    const auto textos = TextosDoRetorno(retorno);
    for (size_t k = kPrimeiroValor; k < textos.size(); ++k) {
        auto* item = new QTableWidgetItem(QString::fromStdString(textos[k]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (total)
            item->setBackground(kCorDoTotal);
        if (k + 1 == textos.size() && retorno.Saldo() < 0)
            item->setForeground(kCorDoPrejuizo);
        m_grade->setItem(linha, kClasses + int(k - kPrimeiroValor), item);
    }
}
