/*
 * Main betting form. It holds five 5×5 grids of state cells with a key-name field each, min/max
 * fields for complete keys, a bet-value list, a per-key hit grid, totals, the current card and
 * card navigation. Member copies such as m_chaves and m_min_completas sit between the widgets and
 * the session's CVarentaDoc. CarregarDoDocumento and MostrarMembros carry data from the document
 * to the widgets, and LerControles, LerGrade and SalvarNoDocumento carry it back, all gated by
 * m_iniciado. Generate, filter and reduce run through their progress dialogs, while
 * ReservarParaExecucao disables the form and the completion callbacks refresh it.
 */
#include "app/apostas/ScoreForm.h"

#include "app/apostas/BuscaDlg.h"
#include "app/apostas/CombinandoApostasDlg.h"
#include "app/apostas/ConcursoDlg.h"
#include "app/apostas/FiltrandoDlg.h"
#include "app/apostas/FiltrosDlg.h"
#include "app/apostas/GerarApostasDlg.h"
#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/controles/CampoInteiro.h"
#include "app/controles/ComboGridCtrl.h"
#include "app/controles/EditColor.h"
#include "app/controles/ScoreButton.h"
#include "app/controles/StaticCartaoVarenta.h"
#include "app/controles/StaticQuadro.h"
#include "app/reducao/ReduzindoDlg.h"
#include "app/reducao/ReduzirApostasDlg.h"
#include "app/relatorios/Relatorios.h"
#include "app/shell/CursorDeEspera.h"
#include "app/shell/Mensagens.h"
#include "app/shell/Servicos.h"
#include "app/shell/Sessao.h"
#include "checking/CartaoNaoSimples.h"
#include "checking/ProgressoDoFechamento.h"
#include "core/Aposta.h"
#include "core/CartaoCheio.h"
#include "core/Chave.h"
#include "core/PrecoDaAposta.h"
#include "core/Progresso.h"
#include "document/GeracaoDeApostas.h"
#include "document/OrdemDasChaves.h"
#include "document/ReducaoDeApostas.h"
#include "document/RegrasDasChaves.h"
#include "document/VarentaDoc.h"
#include "reports/Comprovantes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace {
// Tamanho do formulário e da moldura que a tela ganha ao abrir.
constexpr int kLarguraDoFormulario = 770;
constexpr int kAlturaDoFormulario = 440;
constexpr int kLarguraDaMoldura = 780;
constexpr int kAlturaDaMoldura = 480;

const QColor kFundoDosTotais(230, 200, 170);
const QColor kTextoDoCartaoAtual(252, 252, 252);

// Posições no formulário: quadro à esquerda, comandos no meio, cartão à direita.
constexpr int kXQuadros = 6;
constexpr int kYQuadros = 54;
constexpr int kPassoDosQuadros = 76;
constexpr int kXMeio = 300;
constexpr int kLarguraDoMeio = 156;
constexpr int kXDireita = 464;
constexpr int kYCartao = 56;

QLabel* Rotulo(const QString& texto, QWidget* pai, const QRect& lugar)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setGeometry(lugar);
    return rotulo;
}
}  // namespace

CScoreForm::CScoreForm(CSessao& sessao, QWidget* pai)
    : QWidget(pai), m_filtro(sessao.Servicos().configuracoes), m_sessao(sessao)
{
    setMinimumSize(kLarguraDoFormulario, kAlturaDoFormulario);
    // The three progress dialogs are created once and reused by every run of their command.
    m_dialogo_de_geracao = new CCombinandoApostasDlg(this);
    m_dialogo_de_filtragem = new CFiltrandoDlg(this);
    m_dialogo_de_reducao = new CReduzindoDlg(this);
    CriarControles();
    Conectar();
    // Cells come last because they go inside the frames that CriarQuadros built, and OrdenarOTab
    // needs every other widget to exist already.
    CriarCelulas();
}

QSize CScoreForm::TamanhoDaMoldura()
{
    return {kLarguraDaMoldura, kAlturaDaMoldura};
}

CVarentaDoc& CScoreForm::Doc() const
{
    return m_sessao.Doc();
}

const SServicos& CScoreForm::Servicos() const
{
    return m_sessao.Servicos();
}

// As chaves são do documento e desta tela ao mesmo tempo: os ponteiros compartilhados
// soltam cada uma quando a última das duas a larga.
CScoreForm::~CScoreForm() = default;

void CScoreForm::CriarControles()
{
    CriarQuadros();
    CriarBotoesDeComando();
    CriarLegenda();
    CriarTotais();
    CriarBotoesDoCartao();
}

void CScoreForm::CriarQuadros()
{
    auto* completas = new QGroupBox(QStringLiteral("Acerto de chaves completas"), this);
    completas->setGeometry(kXQuadros, 2, 287, 48);
    Rotulo(QStringLiteral("Mín."), completas, QRect(8, 20, 30, 20));
    // Campos de texto com setas: só as setas ficam entre 0 e o número de chaves; o que se
    // digita, ou o que o arquivo traz, vale como está.
    m_campo_min = new CCampoInteiro(completas);
    m_campo_min->setObjectName(QStringLiteral("min_completas"));
    // Largos o bastante para qualquer inteiro de 32 bits que o arquivo traga.
    m_campo_min->setGeometry(38, 18, 104, 24);
    Rotulo(QStringLiteral("Máx."), completas, QRect(148, 20, 30, 20));
    m_campo_max = new CCampoInteiro(completas);
    m_campo_max->setObjectName(QStringLiteral("max_completas"));
    m_campo_max->setGeometry(178, 18, 104, 24);
    // O foco fica no texto de dentro: é ele que o leitor de tela anuncia, depois do título
    // do quadro "Acerto de chaves completas".
    for (const auto& [campo, nome] : {std::pair{m_campo_min, QStringLiteral("Mín.")},
                                      std::pair{m_campo_max, QStringLiteral("Máx.")}}) {
        campo->setAccessibleName(nome);
        campo->CampoDeTexto()->setAccessibleName(nome);
    }
    for (CCampoInteiro* campo : {m_campo_min, m_campo_max}) {
        QPalette cores = campo->palette();
        cores.setColor(QPalette::Base, kFundoDosTotais);
        cores.setColor(QPalette::Text, Qt::black);
        campo->setPalette(cores);
        campo->setAlignment(Qt::AlignLeft);
        // The range 0..0 holds until a document sets it to the number of keys, in
        // CarregarDoDocumento or RecontarChaves.
        campo->DefinirFaixa(0, 0);
        campo->DefinirValor(0);
    }

    // m indexes the five games: frame, key-name field and cell block all share it.
    for (int m = 0; m < 5; ++m) {
        const int y = kYQuadros + kPassoDosQuadros * m;
        m_quadros[m] = new CStaticQuadro(m, this);
        m_quadros[m]->setGeometry(kXQuadros, y, CStaticQuadro::kLargura, CStaticQuadro::kAltura);
        auto* campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("chave%1").arg(m + 1));
        // Um caractere ao digitar; o nome lido de um arquivo fica inteiro.
        campo->setMaxLength(1);
        campo->setAlignment(Qt::AlignCenter);
        campo->setToolTip(QStringLiteral("Chave do jogo %1").arg(m + 1));
        campo->setAccessibleName(campo->toolTip());
        campo->setGeometry(kXQuadros + CStaticQuadro::kLargura + 6, y + 24, 24, 24);
        m_campos_de_chave[m] = campo;
    }
}

void CScoreForm::CriarBotoesDeComando()
{
    QStyle* estilo = style();
    // meia = (156 - 6) / 2 = 75, so two 75-pixel buttons with a 6-pixel gap fill the 156-pixel
    // middle column.
    const int meia = (kLarguraDoMeio - 6) / 2;
    auto botao = [this, meia](const QString& texto, const char* nome, int coluna, int linha, QIcon icone) {
        auto* novo = new QPushButton(icone, texto, this);
        novo->setObjectName(QString::fromLatin1(nome));
        // Column 0 sits at x 300 and column 1 at x 381; row 0 is at y 8 and row 1 at y 40.
        novo->setGeometry(kXMeio + coluna * (meia + 6), 8 + linha * 32, meia, 28);
        return novo;
    };
    m_executar = botao(QStringLiteral("Executar"), "executar", 0, 0, estilo->standardIcon(QStyle::SP_MediaPlay));
    m_filtrar = botao(QStringLiteral("Filtrar"), "filtrar", 1, 0,
                      estilo->standardIcon(QStyle::SP_FileDialogContentsView));
    m_limpar = botao(QStringLiteral("Limpar"), "limpar", 0, 1, estilo->standardIcon(QStyle::SP_DialogResetButton));
    m_remover = botao(QStringLiteral("Remover"), "remover", 1, 1,
                      estilo->standardIcon(QStyle::SP_DialogDiscardButton));

    QLabel* valor = Rotulo(QStringLiteral("Valor das apostas:"), this, QRect(kXMeio, 76, kLarguraDoMeio, 20));
    m_valor_das_apostas = new QComboBox(this);
    m_valor_das_apostas->setObjectName(QStringLiteral("valor_das_apostas"));
    // The item index is the value that LerControles stores as m_valor_da_aposta and that
    // MostrarMembros selects again.
    m_valor_das_apostas->addItems({QStringLiteral("R$ 1,00"), QStringLiteral("R$ 2,00"), QStringLiteral("R$ 4,00")});
    m_valor_das_apostas->setGeometry(kXMeio, 96, kLarguraDoMeio, 26);
    // Numa lista o leitor de tela lê o item escolhido; o rótulo chega pela relação.
    valor->setBuddy(m_valor_das_apostas);

    QLabel* condicao = Rotulo(QStringLiteral("Condição de acertos por chave:"), this, QRect(kXMeio, 224, kLarguraDoMeio, 36));
    condicao->setWordWrap(true);
    constexpr int kYGrade = 262;
    m_grade = new CComboGridCtrl(this);
    m_grade->setObjectName(QStringLiteral("grade"));
    m_grade->setGeometry(kXMeio, kYGrade, kLarguraDoMeio,
                         kYQuadros + 4 * kPassoDosQuadros + CStaticQuadro::kAltura - kYGrade);
    m_grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->setAccessibleName(QStringLiteral("Condição de acertos por chave"));
}

void CScoreForm::CriarLegenda()
{
    auto* legenda = new QGroupBox(QStringLiteral("Legenda"), this);
    legenda->setGeometry(kXMeio, 128, kLarguraDoMeio, 94);
    const char* nomes[] = {"Favorito", "Alternativa", "Removido"};
    const int estados[] = {kFavorito, kAlternativa, kRemovido};
    for (int i = 0; i < 3; ++i) {
        auto* caixa = new CScoreButton(legenda);
        caixa->setObjectName(QStringLiteral("legenda_%1").arg(QString::fromLatin1(nomes[i]).toLower()));
        caixa->setGeometry(14, 26 + 22 * i, 13, 13);
        caixa->DefinirDescricao(QStringLiteral("Legenda"));
        caixa->DefinirEstado(estados[i]);
        // Ilustração, não comando: fica fora do Tab.
        caixa->setFocusPolicy(Qt::NoFocus);
        // Só ilustram os três estados: voltam ao seu depois de um clique.
        connect(caixa, &CScoreButton::estadoMudou, caixa, [caixa, estado = estados[i]] { caixa->DefinirEstado(estado); });
        m_legenda[static_cast<size_t>(i)] = caixa;
        Rotulo(QString::fromLatin1(nomes[i]), legenda, QRect(36, 22 + 22 * i, 110, 20));
    }
}

void CScoreForm::CriarTotais()
{
    auto campo = [this](const QString& rotulo, const char* nome, int x, int largura, QColor fundo, QColor texto) {
        Rotulo(rotulo, this, QRect(x, 6, largura, 20));
        auto* novo = new CEditColor(fundo, texto, this);
        novo->setObjectName(QString::fromLatin1(nome));
        novo->setReadOnly(true);
        novo->setAlignment(Qt::AlignRight);
        novo->setGeometry(x, 26, largura, 24);
        novo->setAccessibleName(rotulo);
        return novo;
    };
    // Largos para o maior preço (9765625 cartões a R$ 4,00) e a maior contagem de cartões.
    m_campo_valor = campo(QStringLiteral("Valor"), "valor", kXDireita, 104, kFundoDosTotais, Qt::black);
    m_campo_qtde = campo(QStringLiteral("Qtde de Cartões"), "qtde_de_cartoes", kXDireita + 110, 108, kFundoDosTotais,
                         Qt::black);
    m_campo_atual = campo(QStringLiteral("Cartão Atual"), "cartao_atual", kXDireita + 224, 78, Qt::black,
                          kTextoDoCartaoAtual);
    m_cartao = new CStaticCartaoVarenta(this);
    m_cartao->setObjectName(QStringLiteral("cartao"));
    m_cartao->setGeometry(kXDireita, kYCartao, CStaticCartaoVarenta::kLargura, CStaticCartaoVarenta::kAltura);
}

void CScoreForm::CriarBotoesDoCartao()
{
    int linha = 0;
    // linha is captured by reference and incremented on each call, so every button sits 36 pixels
    // below the previous one, in call order.
    auto botao = [this, &linha](QStyle::StandardPixmap icone, const char* nome, const QString& dica) {
        auto* novo = new QToolButton(this);
        novo->setObjectName(QString::fromLatin1(nome));
        novo->setIcon(style()->standardIcon(icone));
        novo->setToolTip(dica);
        novo->setAccessibleName(dica);
        novo->setGeometry(kXDireita + CStaticCartaoVarenta::kLargura + 4, kYCartao + 36 * linha++, 28, 30);
        return novo;
    };
    m_primeiro = botao(QStyle::SP_MediaSkipBackward, "primeiro", QStringLiteral("Primeiro cartão"));
    m_anterior = botao(QStyle::SP_MediaSeekBackward, "anterior", QStringLiteral("Cartão anterior"));
    m_proximo = botao(QStyle::SP_MediaSeekForward, "proximo", QStringLiteral("Próximo cartão"));
    m_ultimo = botao(QStyle::SP_MediaSkipForward, "ultimo", QStringLiteral("Último cartão"));
    m_remover_cartao = botao(QStyle::SP_DialogCancelButton, "remover_cartao", QStringLiteral("Remover este cartão"));
    m_buscar = botao(QStyle::SP_FileDialogContentsView, "buscar", QStringLiteral("Buscar cartão"));
    m_remover_cartoes = botao(QStyle::SP_TrashIcon, "remover_cartoes", QStringLiteral("Remover todos os cartões"));
}

void CScoreForm::Conectar()
{
    // Um erro que o comando não trata termina o comando com a mensagem.
    auto ligar = [this](QAbstractButton* botao, auto acao) {
        // Every command runs inside Proteger, so an exception escaping the handler ends only that
        // command.
        connect(botao, &QAbstractButton::clicked, this, [this, acao] { Proteger(this, [this, acao] { (this->*acao)(); }); });
    };
    ligar(m_executar, &CScoreForm::OnExecutar);
    ligar(m_filtrar, &CScoreForm::OnFiltrar);
    ligar(m_limpar, &CScoreForm::OnLimpar);
    ligar(m_remover, &CScoreForm::OnRemover);
    ligar(m_remover_cartao, &CScoreForm::OnRemoverCartao);
    ligar(m_buscar, &CScoreForm::OnBuscar);
    ligar(m_remover_cartoes, &CScoreForm::OnRemoverCartoes);
    const std::pair<QToolButton*, int> navegacao[] = {
        {m_primeiro, CStaticCartaoVarenta::kPrimeiro},
        {m_anterior, CStaticCartaoVarenta::kAnterior},
        {m_proximo, CStaticCartaoVarenta::kProximo},
        {m_ultimo, CStaticCartaoVarenta::kUltimo},
    };
    for (const auto& [botao, modo] : navegacao)
        connect(botao, &QToolButton::clicked, this, [this, modo] { OnNavegar(modo); });

    for (int m = 0; m < 5; ++m)
        connect(m_campos_de_chave[m], &QLineEdit::textEdited, this,
                [this, m](const QString& texto) { KeyNameEditado(m, texto); });
    for (CCampoInteiro* campo : {m_campo_min, m_campo_max})
        connect(campo->CampoDeTexto(), &QLineEdit::textChanged, this, [this] { SalvarNoDocumento(); });
    // The price comes from the document, so the new value is saved before AtualizarTotais
    // recomputes it.
    connect(m_valor_das_apostas, &QComboBox::currentIndexChanged, this, [this] {
        SalvarNoDocumento();
        AtualizarTotais();
    });
    // O valor escolhido na grade vai já para a chave, para que salvar o arquivo logo
    // depois não o perca.
    connect(m_grade, &CComboGridCtrl::celulaAlterada, this, [this] {
        LerGrade();
        SalvarNoDocumento();
    });
}

void CScoreForm::CriarCelulas()
{
    for (int m = 0; m < 5; ++m)
        for (int k = 0; k < 25; ++k) {
            auto* celula = new CScoreButton(m_quadros[m]);
            celula->setObjectName(QStringLiteral("celula_%1_%2").arg(m).arg(k));
            // AdicionarCelula places the cell at position k inside frame m.
            m_quadros[m]->AdicionarCelula(k, celula);
            celula->show();
            connect(celula, &CScoreButton::estadoMudou, this, [this] { SalvarNoDocumento(); });
            // The flat index is 25*m + k; for example, game 2, cell 3 is m_celulas[53]. The
            // document side uses the same mapping.
            m_celulas[static_cast<size_t>(25 * m + k)] = celula;
        }
    OrdenarOTab();
}

// As células nascem por último; o Tab segue a ordem de leitura da tela: chaves
// completas, os cinco quadros, os nomes das chaves, os comandos, a grade e, à direita,
// os totais e os botões do cartão.
void CScoreForm::OrdenarOTab()
{
    QList<QWidget*> ordem = {m_campo_min, m_campo_max};
    for (CScoreButton* celula : m_celulas)
        ordem.append(celula);
    for (QLineEdit* campo : m_campos_de_chave)
        ordem.append(campo);
    ordem.append({m_executar, m_filtrar, m_limpar, m_remover, m_valor_das_apostas, m_grade, m_campo_valor, m_campo_qtde,
                  m_campo_atual, m_primeiro, m_anterior, m_proximo, m_ultimo, m_remover_cartao, m_buscar,
                  m_remover_cartoes});
    // Each consecutive pair is chained, so Tab walks the list in order.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void CScoreForm::MostrarDocumento()
{
    // While m_iniciado is false, the signal-driven SalvarNoDocumento, RecontarChaves and
    // AtualizarTotais do nothing, so half-loaded widgets are never written back.
    m_iniciado = false;
    m_filtrado = false;
    m_cartao_atual = 0;
    CarregarDoDocumento();
    m_cartao->DefinirDocumento(&Doc());
    MostrarMembros();
    m_iniciado = true;
    // Navigation happens after m_iniciado is set, because AtualizarTotais returns at once while it
    // is false.
    m_cartao->Navegar(CStaticCartaoVarenta::kPrimeiro, true);
    AtualizarTotais();
}

void CScoreForm::LargarDocumento()
{
    // Clearing m_iniciado first stops any later widget signal from writing into a document that is
    // no longer shown.
    m_iniciado = false;
    m_cartao->DefinirDocumento(nullptr);
}

void CScoreForm::CarregarDoDocumento()
{
    const CVarentaDoc& doc = Doc();
    for (size_t m = 0; m < 5; ++m)
        for (size_t k = 0; k < 25; ++k)
            m_celulas[25 * m + k]->DefinirEstado(doc.m_celulas[m][k]);
    m_chave_do_jogo = doc.m_chave_do_jogo;
    // This copies the list of shared pointers, so both lists point to the same key objects, and
    // LerGrade's writes to m_min and m_max are seen through doc.m_chaves too.
    m_chaves = doc.m_chaves;
    // PreencherGrade sorts m_chaves by name; the document gets that order back on the next
    // SalvarNoDocumento.
    PreencherGrade();
    m_qtde_cartoes = doc.m_volantes.Quantidade();
    m_valor_da_aposta = doc.m_valor_da_aposta;
    m_valor = Preco();
    m_min_completas = doc.m_min_completas;
    m_max_completas = doc.m_max_completas;
    // The complete-key fields can be stepped from 0 up to the number of keys.
    DefinirFaixaDasCompletas(static_cast<int>(m_chaves.size()));
}

void CScoreForm::DefinirFaixaDasCompletas(int chaves)
{
    m_campo_min->DefinirFaixa(0, chaves);
    m_campo_max->DefinirFaixa(0, chaves);
}

void CScoreForm::LerControles()
{
    for (size_t m = 0; m < 5; ++m)
        m_chave_do_jogo[m] = m_campos_de_chave[m]->text().toStdString();
    // Um texto que não é inteiro, ou um valor sem item na lista, deixa o membro como está.
    m_min_completas = m_campo_min->Valor().value_or(m_min_completas);
    m_max_completas = m_campo_max->Valor().value_or(m_max_completas);
    // currentIndex is -1 when nothing is selected, and then the stored value stays.
    if (m_valor_das_apostas->currentIndex() >= 0)
        m_valor_da_aposta = m_valor_das_apostas->currentIndex();
}

void CScoreForm::MostrarMembros()
{
    for (size_t m = 0; m < 5; ++m)
        MostrarNomeDaChave(m, QString::fromStdString(m_chave_do_jogo[m]));
    {
        // The signals are blocked so that textChanged does not save halfway, with the new minimum
        // already in the field but the old maximum still there.
        const QSignalBlocker bloqueio_min(m_campo_min->CampoDeTexto());
        const QSignalBlocker bloqueio_max(m_campo_max->CampoDeTexto());
        m_campo_min->DefinirValor(m_min_completas);
        m_campo_max->DefinirValor(m_max_completas);
    }
    {
        // Blocked for the same reason: currentIndexChanged would save and recompute the totals in
        // the middle of a redisplay.
        const QSignalBlocker bloqueio(m_valor_das_apostas);
        m_valor_das_apostas->setCurrentIndex(m_valor_da_aposta);
    }
    m_campo_valor->setText(m_valor);
    m_campo_qtde->setText(QString::number(m_qtde_cartoes));
    m_campo_atual->setText(QString::number(m_cartao_atual));
}

int CScoreForm::SalvarNoDocumento()
{
    // Returns 0 and writes nothing before MostrarDocumento finishes or after LargarDocumento;
    // otherwise it returns 1.
    if (!m_iniciado)
        return 0;
    // The widgets are read first, so the document gets what is on screen now rather than older
    // member values.
    LerControles();
    CVarentaDoc& doc = Doc();
    for (size_t m = 0; m < 5; ++m)
        for (size_t k = 0; k < 25; ++k)
            doc.m_celulas[m][k] = static_cast<uint16_t>(m_celulas[25 * m + k]->Estado());
    doc.m_chave_do_jogo = m_chave_do_jogo;
    doc.m_min_completas = m_min_completas;
    doc.m_max_completas = m_max_completas;
    doc.m_valor_da_aposta = m_valor_da_aposta;
    // This also writes back the key order that PreencherGrade left in m_chaves.
    doc.m_chaves = m_chaves;
    return 1;
}

// O limite de um caractere é só para o que se digita: um nome mais longo (de um arquivo)
// aparece inteiro e pode ser apagado, mas não cresce.
void CScoreForm::MostrarNomeDaChave(size_t jogo, const QString& nome)
{
    QLineEdit* campo = m_campos_de_chave[jogo];
    const QSignalBlocker bloqueio(campo);
    // For example, "AB" from a file allows 2 characters. Deleting one calls this again with "A",
    // which drops the limit to 1, so the name can shrink but never grow.
    campo->setMaxLength(std::max<qsizetype>(1, nome.size()));
    // Skipping an unchanged setText leaves the cursor where the user had it.
    if (campo->text() != nome)
        campo->setText(nome);
}

void CScoreForm::KeyNameEditado(int jogo, const QString& texto)
{
    // O nome da chave aparece sempre em maiúscula.
    MostrarNomeDaChave(static_cast<size_t>(jogo), texto.toUpper());
    RecontarChaves();
}

void CScoreForm::RecontarChaves()
{
    // Key-name edits made during loading are ignored, since the loaded names are already in the
    // members.
    if (!m_iniciado)
        return;
    LerControles();
    LerGrade();
    // The document must hold the current names, cells and grid limits before the key list is
    // recounted from it.
    SalvarNoDocumento();
    ::RecontarChaves(Doc());
    // After the recount the document is the source: the keys and complete limits come back from
    // it, and the field ranges follow the new key count.
    const CVarentaDoc& doc = Doc();
    m_chaves = doc.m_chaves;
    m_min_completas = doc.m_min_completas;
    m_max_completas = doc.m_max_completas;
    DefinirFaixaDasCompletas(static_cast<int>(m_chaves.size()));
    MostrarMembros();
    PreencherGrade();
    // The second save stores the list that PreencherGrade has just sorted, together with the
    // members that were redisplayed.
    SalvarNoDocumento();
}

void CScoreForm::PreencherGrade()
{
    // Estável como a ordenação por trocas de vizinhos.
    OrdenarChavesPorNome(m_chaves);
    // Setting zero rows first drops every old row before the grid is rebuilt.
    m_grade->setRowCount(0);
    m_grade->setColumnCount(3);
    // One header row plus one row per key; for example, 3 keys give 4 rows.
    m_grade->setRowCount(1 + static_cast<int>(m_chaves.size()));
    m_grade->DefinirTexto(0, 0, QString());
    m_grade->DefinirTexto(0, 1, QStringLiteral("Mín"));
    m_grade->DefinirTexto(0, 2, QStringLiteral("Máx"));
    int linha = 1;
    for (const auto& chave : m_chaves) {
        const SFaixaDaChave faixa = FaixaDaChave(*chave);
        // A lista de escolhas vai até o número de jogos que a chave tem de fato, não até o
        // que o arquivo diz.
        m_grade->DefinirLimite(linha, QtdeDeJogosDaChave(Doc(), chave->m_nome));
        m_grade->DefinirTexto(linha, 0, QStringLiteral("Ch ") + QString::fromStdString(chave->m_nome));
        m_grade->DefinirTexto(linha, 1, QString::number(faixa.min));
        m_grade->DefinirTexto(linha, 2, QString::number(faixa.max));
        ++linha;
    }
    // Colunas na largura da grade, sem rolagem para o lado.
    const int largura = m_grade->viewport()->width();
    // For example, a viewport 150 pixels wide gives 45 pixels to each of Mín and Máx and the
    // remaining 60 to the name column.
    m_grade->setColumnWidth(0, largura - 2 * (largura * 3 / 10));
    m_grade->setColumnWidth(1, largura * 3 / 10);
    m_grade->setColumnWidth(2, largura * 3 / 10);
    m_grade->viewport()->update();
}

void CScoreForm::LerGrade()
{
    int linha = 1;
    for (const auto& chave : m_chaves) {
        // Reading stops when the grid has fewer rows than keys; the keys left over keep their
        // values.
        if (linha >= m_grade->rowCount())
            break;
        // atoi gives 0 for text that does not start with a number.
        chave->m_min = std::atoi(m_grade->Texto(linha, 1).toStdString().c_str());
        chave->m_max = std::atoi(m_grade->Texto(linha, 2).toStdString().c_str());
        ++linha;
    }
}

bool CScoreForm::ValidarFavoritos()
{
    // ::ValidarFavoritos returns 0 when every game passes; otherwise it returns the game number
    // that goes into the warning.
    const int jogo = ::ValidarFavoritos(Doc());
    if (jogo == 0)
        return true;
    MostrarAviso(this, QString::fromStdString(MensagemDeJogoSemFavorito(jogo)));
    return false;
}

QString CScoreForm::Preco() const
{
    return QString::fromStdString(TextoComDuasCasas(Doc().Preco()));
}

void CScoreForm::AtualizarTotais()
{
    if (!m_iniciado)
        return;
    CCursorDeEspera espera;
    const CVarentaDoc& doc = Doc();
    // The current position is taken from the card widget, not kept separately, so navigation and
    // removal show up here.
    m_cartao_atual = m_cartao->Posicao();
    m_valor_da_aposta = doc.m_valor_da_aposta;
    m_max_completas = doc.m_max_completas;
    m_min_completas = doc.m_min_completas;
    m_qtde_cartoes = doc.m_volantes.Quantidade();
    m_valor = Preco();
    LerGrade();
    MostrarMembros();
    HabilitarNavegacao();
    // Reduzir depende de haver cartões; cada mudança deles passa por aqui.
    m_sessao.AnunciarCartoesMudaram();
}

void CScoreForm::HabilitarNavegacao()
{
    const int cartoes = Doc().m_volantes.Quantidade();
    const bool tem_cartoes = cartoes > 0;
    const int posicao = m_cartao->Posicao();
    // Positions are 1-based. At position 1 the first and previous buttons are disabled; with 10
    // cards at position 10, next and last are.
    m_primeiro->setEnabled(tem_cartoes && posicao != 1);
    m_anterior->setEnabled(tem_cartoes && posicao != 1);
    m_proximo->setEnabled(tem_cartoes && posicao != cartoes);
    m_ultimo->setEnabled(tem_cartoes && posicao != cartoes);
    m_remover_cartao->setEnabled(tem_cartoes);
    m_buscar->setEnabled(tem_cartoes);
    m_remover_cartoes->setEnabled(tem_cartoes);
}

void CScoreForm::OnExecutar()
{
    // The command does nothing while any run is in progress anywhere.
    if (CExecucoesEmCurso::Instancia().Alguma())
        return;
    // Widgets, cells and grid limits reach the document before the favorites are checked and the
    // work reads the document.
    LerControles();
    SalvarNoDocumento();
    LerGrade();
    if (!ValidarFavoritos())
        return;
    CGerarApostasDlg pergunta(this);
    pergunta.m_opcao = CGerarApostasDlg::kGerarEFiltrar;
    if (pergunta.exec() != QDialog::Accepted)
        return;

    struct SGeracao {
        bool filtrado;
    };
    // The shared struct lets the work update the filtered flag and the completion callback read it
    // afterwards; it starts from the form's current m_filtrado.
    auto geracao = std::make_shared<SGeracao>(SGeracao{m_filtrado});
    const bool filtrar = pergunta.m_opcao == CGerarApostasDlg::kGerarEFiltrar;
    CVarentaDoc& documento = Doc();
    IConfiguracoes& configuracoes = Servicos().configuracoes;
    // The form is reserved before the start. It is released either by the completion callback or,
    // when the run did not start, by the check below.
    ReservarParaExecucao(true);
    const bool comecou = m_dialogo_de_geracao->Executar(
        [&documento, &configuracoes, filtrar, geracao](IProgressoGeracao& progresso) {
            CAposta aposta(configuracoes, progresso);
            GerarApostasDoDocumento(documento, aposta, filtrar, geracao->filtrado, configuracoes);
        },
        [this, geracao](std::exception_ptr erro) {
            // The flag, the controls and the displayed state are all restored before the work's
            // error is rethrown, so the form is usable again even when the run failed.
            m_filtrado = geracao->filtrado;
            ReservarParaExecucao(false);
            MostrarMembros();
            m_cartao->Navegar(CStaticCartaoVarenta::kPrimeiro, true);
            AtualizarTotais();
            // The error is rethrown inside Proteger, which reports it the same way a command
            // handler's error would be reported.
            Proteger(this, [erro] { RelancarErroDoTrabalho(erro); });
        });
    if (!comecou)
        ReservarParaExecucao(false);
}

void CScoreForm::OnFiltrar()
{
    if (CExecucoesEmCurso::Instancia().Alguma())
        return;
    CFiltrosDlg filtros(Servicos().configuracoes, this);
    // Filtering starts only after the new settings are accepted; true asks for the summary to be
    // rebuilt.
    if (filtros.exec() == QDialog::Accepted)
        FiltrarCartoes(true);
}

void CScoreForm::OnConfigurarFiltros()
{
    // This only edits and saves the settings. It starts no run and does not check for one in
    // progress.
    CFiltrosDlg filtros(Servicos().configuracoes, this);
    filtros.exec();
}

void CScoreForm::FiltrarCartoes(bool refazer_resumo)
{
    if (CExecucoesEmCurso::Instancia().Alguma())
        return;
    // The shared bool carries the filtered flag from the work back to the completion callback.
    auto filtrado = std::make_shared<bool>(m_filtrado);
    CVarentaDoc& documento = Doc();
    const IConfiguracoes& configuracoes = Servicos().configuracoes;
    ReservarParaExecucao(true);
    const bool comecou = m_dialogo_de_filtragem->Executar(
        [&documento, &filtro = m_filtro, refazer_resumo, filtrado, &configuracoes](IProgressoFiltragem& progresso) {
            FiltrarApostasDoDocumento(documento, filtro, progresso, refazer_resumo, *filtrado, configuracoes);
        },
        [this, filtrado](std::exception_ptr erro) {
            m_filtrado = *filtrado;
            ReservarParaExecucao(false);
            // Filtering changes the card list, so the card count and the price are read again from
            // the document.
            m_qtde_cartoes = Doc().m_volantes.Quantidade();
            m_valor = Preco();
            MostrarMembros();
            m_cartao->Navegar(CStaticCartaoVarenta::kPrimeiro, true);
            AtualizarTotais();
            Proteger(this, [erro] { RelancarErroDoTrabalho(erro); });
        });
    if (!comecou)
        ReservarParaExecucao(false);
}

void CScoreForm::OnReduzirApostas()
{
    if (CExecucoesEmCurso::Instancia().Alguma())
        return;
    CReduzirApostasDlg pergunta(this);
    if (pergunta.exec() != QDialog::Accepted)
        return;
    const QString preco_antes = Preco();
    // The worker fills the reduction result and the completion callback reads it; preco_antes is
    // taken before the run for the comparison.
    auto reducao = std::make_shared<SReducaoDeApostas>();
    CVarentaDoc& documento = Doc();
    const int garantia = pergunta.m_garantia;
    const std::chrono::seconds prazo(pergunta.m_segundos);
    ReservarParaExecucao(true);
    const bool comecou = m_dialogo_de_reducao->Executar(
        [&documento, garantia, prazo, reducao](IProgressoFechamento& progresso) {
            *reducao = ReduzirApostasDoDocumento(documento, garantia, prazo, progresso);
        },
        [this, reducao, preco_antes](std::exception_ptr erro) {
            // Com erro a lista ficou como estava (só muda depois da conferência): a tela
            // volta ao que havia.
            ReservarParaExecucao(false);
            m_cartao->Navegar(CStaticCartaoVarenta::kPrimeiro, true);
            AtualizarTotais();
            Proteger(this, [&] {
                try {
                    RelancarErroDoTrabalho(erro);
                } catch (const CCartaoNaoSimples& recusa) {
                    MostrarAviso(this, QString::fromStdString(recusa.what()) +
                                           QStringLiteral("\nOs cartões ficaram como estavam."));
                    return;
                }
                // Concluir receives the prices from before and after the reduction.
                m_dialogo_de_reducao->Concluir(*reducao, preco_antes, Preco());
            });
        });
    if (!comecou)
        ReservarParaExecucao(false);
}

// Enquanto o trabalho mexe no documento nada da tela o lê: o cartão some e os controles
// ficam desabilitados até o resultado ser aplicado (a navegação volta com AtualizarTotais).
void CScoreForm::ReservarParaExecucao(bool reservar)
{
    if (reservar)
        m_cartao->EsconderCartao();
    // Only direct, non-window children are touched. The progress dialogs are windows and stay
    // usable, while nested widgets follow their disabled parents.
    for (QWidget* controle : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!controle->isWindow())
            controle->setEnabled(!reservar);
}

// O quadro limpo vai já para o documento, para que salvar logo depois não o perca.
void CScoreForm::OnLimpar()
{
    for (CScoreButton* celula : m_celulas)
        celula->DefinirEstado(kAlternativa);
    SalvarNoDocumento();
}

void CScoreForm::OnRemover()
{
    for (CScoreButton* celula : m_celulas)
        if (celula->Estado() == kAlternativa)
            celula->DefinirEstado(kRemovido);
    SalvarNoDocumento();
}

void CScoreForm::OnNavegar(int modo)
{
    m_cartao->Navegar(modo, true);
    AtualizarTotais();
}

void CScoreForm::OnRemoverCartao()
{
    // Whatever RemoverAtual returns is taken off the document's bet count.
    Doc().m_qtde_apostas -= m_cartao->RemoverAtual();
    AtualizarTotais();
}

void CScoreForm::OnBuscar()
{
    CBuscaDlg busca(this);
    // The search field opens at 0 rather than at the current card.
    busca.m_numero = 0;
    if (busca.exec() != QDialog::Accepted)
        return;
    const int numero = busca.m_numero;
    // Valid numbers run from 1 to the card count; with 10 cards, 0 or 11 shows the warning and the
    // card does not move.
    if (numero < 1 || numero > Doc().m_volantes.Quantidade())
        MostrarAviso(this, QStringLiteral("Cartão não encontrado."));
    else
        m_cartao->IrPara(numero);
    AtualizarTotais();
}

void CScoreForm::OnRemoverCartoes()
{
    Doc().RemoverVolantes();
    m_cartao->Navegar(CStaticCartaoVarenta::kPrimeiro, true);
    AtualizarTotais();
}

void CScoreForm::OnComprovantes()
{
    // Quem desiste do concurso desiste dos comprovantes: nada é gravado nem aberto.
    CConcursoDlg concurso(this);
    if (concurso.exec() != QDialog::Accepted)
        return;
    LerControles();
    // The cell states are taken from the widgets, not from the document, so the receipts show what
    // is on screen.
    std::array<std::array<uint16_t, 25>, 5> celulas{};
    for (size_t m = 0; m < 5; ++m)
        for (size_t k = 0; k < 25; ++k)
            celulas[m][k] = static_cast<uint16_t>(m_celulas[25 * m + k]->Estado());
    AbrirRelatorio(
        [&] {
            return EscreverComprovantes(Servicos().pastas, static_cast<uint32_t>(concurso.m_concurso), celulas, m_chave_do_jogo,
                                        Doc().m_resumo);
        },
        Servicos(), this);
}
