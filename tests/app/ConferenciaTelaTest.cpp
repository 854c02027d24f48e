// Tela de conferência: escolha do concurso, marcação à mão, conferência e limpeza.
#include "app/conferencia/ConferenciaForm.h"
#include "app/controles/ColorListBox.h"
#include "app/resultados/GradeDoResultado.h"
#include "app/shell/ChildFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "checking/Conferencia.h"
#include "document/VarentaDoc.h"
#include "results/CaminhoDeDados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"
#include "tests/support/Montagem.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>


namespace {

// Results of concurso 123: five games written as "team1 x team2", with "+" as the fifth column.
// kColunas123 is the same thing row by row; for example "+x1" gives columns 4 and 1 on rows 4 and
// 5.
const std::string kResultado123 = "1x0 2x2 +x1 0x0 3x+";
const std::array<int, 10> kColunas123 = {1, 0, 2, 2, 4, 1, 0, 0, 3, 4};
// Value-initialised, so all ten columns are 0. The grade holds this when "Nenhum" is chosen or
// after clearing.
const std::array<int, 10> kZeros{};

class ConferenciaTela : public testing::Test {
protected:
    // Every test needs the program running, and ASSERT stops the test before its body when Iniciar
    // fails.
    void SetUp() override { ASSERT_TRUE(m_programa.Iniciar()); }

    std::filesystem::path ArquivoDeResultados() const
    {
        // The results file sits inside the test program's own folders, so the tests write it
        // freely.
        return CaminhoDeDados(m_programa.m_pastas, kArquivoDeResultados);
    }

    // The three numbers cover the selector's cases: 7 and 123 are padded to five digits, while
    // 123456 already has more and is shown whole.
    void GravarTresConcursos()
    {
        GravarResultados(ArquivoDeResultados(),
                         {{7, "0x0 0x0 0x0 0x0 0x0"}, {123, kResultado123}, {123456, "+x+ 3x3 2x2 1x1 0x0"}});
    }

    CVarentaDoc& Doc() const { return m_programa.Documento()->Doc(); }

    // A tela pelo menu "Conferência", como o usuário a abre.
    CConferenciaForm& AbrirTela()
    {
        // Opening through the menu command, rather than building the form directly, also runs the
        // path that creates the frame and makes the form current.
        m_programa.Comando(Comando::kConferencia);
        CConferenciaForm* tela = nullptr;
        tela = m_programa.TelaDeConferencia();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void and this helper returns a reference.
        EXPECT_NE(tela, nullptr);
        return *tela;
    }

    static QStringList Itens(const QComboBox* seletor)
    {
        QStringList itens;
        // Items are collected in index order, so a whole QStringList can be compared at once.
        for (int i = 0; i < seletor->count(); ++i)
            itens.append(seletor->itemText(i));
        return itens;
    }

    static QStringList Linhas(const QListWidget* lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->count(); ++i)
            linhas.append(lista->item(i)->text());
        return linhas;
    }

    // Escolhe o item na lista aberta do seletor, com o mouse, como o usuário.
    static void Escolher(QComboBox* seletor, int item)
    {
        // The popup is shown and its events processed first, so the view has laid-out rows for
        // visualRect to measure.
        seletor->showPopup();
        QApplication::processEvents();
        QAbstractItemView* lista = seletor->view();
        const QRect lugar = lista->visualRect(lista->model()->index(item, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lugar.center());
        QApplication::processEvents();
        // Confirms the click landed on the intended row, so a failure points at the selection
        // rather than at later checks.
        EXPECT_EQ(seletor->currentIndex(), item);
    }

    // Clica, linha a linha, o botão da coluna pedida.
    static void Marcar(CGradeDoResultado& grade, const std::array<int, 10>& colunas)
    {
        // The ten rows are the team lines, two per game, in the order of kColunas123. One click
        // per row sets that row's column.
        for (int linha = 0; linha < 10; ++linha)
            Clicar(grade.Botao(linha, colunas[linha]));
    }

    // The running program, started afresh for each test by SetUp.
    CProgramaEmTeste m_programa;
};

TEST_F(ConferenciaTela, SeletorTemNenhumEOsConcursosComCincoAlgarismos)
{
    GravarTresConcursos();
    // The command is available before the screen exists, so the test reaches the screen as a user
    // would.
    EXPECT_TRUE(m_programa.Acao(Comando::kConferencia)->isEnabled());
    CConferenciaForm& tela = AbrirTela();
    ASSERT_NE(m_programa.Moldura(ETela::kConferencia), nullptr);
    // O tamanho do desenho, mais largo quando a fonte pede para o resumo caber.
    EXPECT_GE(m_programa.Moldura(ETela::kConferencia)->width(), 550);
    EXPECT_EQ(m_programa.Moldura(ETela::kConferencia)->height(), 480);
    EXPECT_EQ(m_programa.Janela().MenuAtual(), ETela::kConferencia);
    // "Nenhum" comes first, followed by the three concursos in the order they were written.
    EXPECT_EQ(Itens(tela.m_concurso), (QStringList{"Nenhum", "00007", "00123", "123456"}));
    EXPECT_EQ(tela.m_concurso->currentIndex(), 0);
    // With "Nenhum" current, the grade starts with every row at column 0.
    EXPECT_EQ(tela.m_grade->Colunas(), kZeros);
}

TEST_F(ConferenciaTela, EscolherConcursoMarcaOResultadoENenhumVoltaAoZero)
{
    GravarTresConcursos();
    CConferenciaForm& tela = AbrirTela();
    tela.m_concurso->setFocus();
    // Two Down presses from index 0 reach index 2, concurso 123; keyboard changes select just as
    // mouse ones do.
    QTest::keyClick(tela.m_concurso, Qt::Key_Down);
    QTest::keyClick(tela.m_concurso, Qt::Key_Down);
    ASSERT_EQ(tela.m_concurso->currentText(), "00123");
    // Choosing a concurso fills the grade from its results without any click on the buttons.
    EXPECT_EQ(tela.m_grade->Colunas(), kColunas123);
    EXPECT_TRUE(tela.m_grade->Botao(4, 4)->isChecked());  // jogo 3, time 1: "+"

    Clicar(tela.m_botao_conferir);
    // Six summary lines, one for each hit count from 0 to 5.
    EXPECT_EQ(tela.m_analise->count(), 6);
    // Home returns to "Nenhum", which has to reset the grade and empty both result lists, not only
    // the selector.
    QTest::keyClick(tela.m_concurso, Qt::Key_Home);
    EXPECT_EQ(tela.m_concurso->currentText(), "Nenhum");
    EXPECT_EQ(tela.m_grade->Colunas(), kZeros);
    EXPECT_EQ(tela.m_analise->count(), 0);
    EXPECT_EQ(tela.m_premiados->count(), 0);
}

TEST_F(ConferenciaTela, LimparTudoZeraOResultadoEMantemOConcursoEscolhido)
{
    GravarTresConcursos();
    // Only games 3, 4 and 5 agree with concurso 123456, and that is enough to reach the premiados
    // list.
    AdicionarCartao(Doc().m_volantes, "0x0 0x0 2x2 1x1 0x0");  // 3 acertos no 123456
    CConferenciaForm& tela = AbrirTela();
    // Index 3 is "123456", after "Nenhum" and the two padded entries.
    Escolher(tela.m_concurso, 3);
    Clicar(tela.m_botao_conferir);
    ASSERT_EQ(tela.m_premiados->count(), 1);
    // LimparTudo clears the marks and both lists but leaves the selector untouched.
    Clicar(tela.m_botao_limpar);
    EXPECT_EQ(tela.m_concurso->currentText(), "123456");
    EXPECT_EQ(tela.m_grade->Colunas(), kZeros);
    EXPECT_EQ(tela.m_analise->count(), 0);
    EXPECT_EQ(tela.m_premiados->count(), 0);
}

TEST_F(ConferenciaTela, EscolherDeNovoOMesmoConcursoRecarregaAsColunas)
{
    GravarTresConcursos();
    CConferenciaForm& tela = AbrirTela();
    Escolher(tela.m_concurso, 2);
    ASSERT_EQ(tela.m_grade->Colunas(), kColunas123);
    // Depois de "LimparTudo" e depois de uma marcação à mão, a mesma escolha recarrega.
    const std::function<void()> desfazer[] = {
        [&] { Clicar(tela.m_botao_limpar); },
        [&] { Clicar(tela.m_grade->Botao(0, 3)); },
    };
    // Each entry moves the grade away from kColunas123 in a different way. Row 0, column 3 differs
    // from kColunas123's first value, 1.
    for (const auto& mexer : desfazer) {
        mexer();
        // Proves the change took effect, so the later equality can only come from the repeated
        // choice reloading the columns.
        ASSERT_NE(tela.m_grade->Colunas(), kColunas123);
        // Picks the index that is already current.
        Escolher(tela.m_concurso, 2);
        EXPECT_EQ(tela.m_grade->Colunas(), kColunas123);
    }
}

TEST_F(ConferenciaTela, LinhasDaAnaliseSeLeemInteiras)
{
    GravarTresConcursos();
    // One card is enough for Conferir to fill the summary with its six lines.
    AdicionarCartao(Doc().m_volantes, "0x0 0x0 0x0 0x0 0x0");
    CConferenciaForm& tela = AbrirTela();
    Escolher(tela.m_concurso, 2);
    Clicar(tela.m_botao_conferir);
    ASSERT_EQ(tela.m_analise->count(), 6);
    // Lets the list lay out and size its viewport before any width is measured.
    QApplication::processEvents();
    // Cada linha, e a mais larga que um resumo pode ter, cabe inteira na lista aberta com
    // o seu tamanho: nada a rolar para o lado.
    const QFontMetrics medida(tela.m_analise->font());
    QStringList linhas = Linhas(tela.m_analise);
    // Two texts from TextoDaAnalise are added to the measured lines, so the width check also
    // covers summaries the current cards do not produce.
    linhas << QString::fromStdString(TextoDaAnalise(1, 0)) << QString::fromStdString(TextoDaAnalise(0, 9765625));
    for (const QString& linha : linhas)
        EXPECT_LE(medida.horizontalAdvance(linha), tela.m_analise->viewport()->width()) << linha.toStdString();
    // A maximum of 0 leaves the horizontal scroll bar no range to scroll.
    EXPECT_EQ(tela.m_analise->horizontalScrollBar()->maximum(), 0);
    SalvarCaptura(m_programa.Moldura(ETela::kConferencia), QStringLiteral("conferencia_analise.png"));
}

TEST_F(ConferenciaTela, CadaBotaoDoResultadoTemAColunaEmCimaEOTimeAoLado)
{
    GravarTresConcursos();
    CConferenciaForm& tela = AbrirTela();
    // Processes pending layout so the geometries read below are final.
    QApplication::processEvents();
    CGradeDoResultado& grade = *tela.m_grade;
    const QList<QLabel*> rotulos = grade.findChildren<QLabel*>();
    // O rótulo com o texto dado cujo centro cai na faixa pedida (horizontal ou vertical).
    const auto rotulo_em = [&](const QString& texto, bool na_horizontal, int de, int ate) {
        for (const QLabel* rotulo : rotulos) {
            const QPoint centro = rotulo->geometry().center();
            const int posicao = na_horizontal ? centro.x() : centro.y();
            if (rotulo->text() == texto && posicao >= de && posicao <= ate)
                return rotulo;
        }
        // Both return statements must have the same type for the lambda's deduced return type,
        // hence the cast of nullptr.
        return static_cast<const QLabel*>(nullptr);
    };
    // Column captions in button order, with "+" as the fifth column, as in the results strings.
    const QStringList colunas = {"0", "1", "2", "3", "+"};
    for (int coluna = 0; coluna < 5; ++coluna) {
        const QRect botao = grade.Botao(0, coluna)->geometry();
        const QLabel* nome = rotulo_em(colunas[coluna], true, botao.left(), botao.right());
        ASSERT_NE(nome, nullptr) << coluna;
        // A caption in the button's horizontal span whose bottom lies above the button's top sits
        // directly over it.
        EXPECT_LT(nome->geometry().bottom(), botao.top()) << coluna;
    }
    for (int linha = 0; linha < 10; ++linha) {
        const QRect botao = grade.Botao(linha, 0)->geometry();
        // Rows alternate teams through linha % 2 + 1: row 0 is "Time 1", row 1 is "Time 2", row 2
        // is "Time 1" again.
        const QLabel* time = rotulo_em(QStringLiteral("Time %1").arg(linha % 2 + 1), false, botao.top(), botao.bottom());
        ASSERT_NE(time, nullptr) << linha;
        EXPECT_LT(time->geometry().right(), botao.left()) << linha;
        // The caption's text fits its label's width, so the team name is not cut off.
        EXPECT_LE(time->fontMetrics().horizontalAdvance(time->text()), time->width()) << linha;
    }
    SalvarCaptura(&grade, QStringLiteral("conferencia_resultado.png"));
}

TEST_F(ConferenciaTela, ConferirMostraOResumoEOsPremiadosComSuasCores)
{
    GravarTresConcursos();
    // Posições: 1 e 3 com 5 acertos, 2 com 4, 4 com 3, 5 sem acerto.
    for (const char* placares : {"1x0 2x2 +x1 0x0 3x+", "1x0 2x2 +x1 0x0 3x3", "1x0 2x2 +x1 0x0 3x+",
                                 "1x0 2x2 +x1 1x1 3x3", "0x0 0x0 0x0 1x1 0x0"})
        AdicionarCartao(Doc().m_volantes, placares);
    CConferenciaForm& tela = AbrirTela();
    // The grade is marked by hand while "Nenhum" stays chosen, instead of picking concurso 123.
    Marcar(*tela.m_grade, kColunas123);

    CRespostasModais respostas;
    // Arranges for the next message box to be accepted, so the congratulation does not hold the
    // test.
    respostas.AceitarMensagem();
    Clicar(tela.m_botao_conferir);
    // Processes events for 50 ms so that whatever the click queued is handled before the checks.
    QTest::qWait(50);
    // Dois cartões com os 5 acertos, uma só mensagem.
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens()[0].texto, "Parabéns. Você acertou os 5 resultados !!!!");
    // No modal box is left open once the message has been answered.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(Linhas(tela.m_analise), (QStringList{"Foi encontrado 1 cartão com nenhum acerto",
                                                   "Não foi encontrado nenhum cartão com apenas 1 acerto.",
                                                   "Não foi encontrado nenhum cartão com 2 acertos.",
                                                   "Foi encontrado 1 cartão com 3 acertos.",
                                                   "Foi encontrado 1 cartão com 4 acertos.",
                                                   "Foram encontrados 2 cartões com 5 acertos."}));
    EXPECT_EQ(Linhas(tela.m_premiados),
              (QStringList{"O volante 1 tem 5 pontos !!!", "O volante 2 tem 4 pontos !!!",
                           "O volante 3 tem 5 pontos !!!", "O volante 4 tem 3 pontos !!!"}));
    EXPECT_EQ(tela.m_premiados->CorDaLinha(0), Rgb(255, 0, 0));
    EXPECT_EQ(tela.m_premiados->CorDaLinha(1), Rgb(0, 0, 255));
    EXPECT_EQ(tela.m_premiados->CorDaLinha(3), Rgb(30, 150, 50));
    SalvarCaptura(&tela, QStringLiteral("conferencia_tela.png"));
}

TEST_F(ConferenciaTela, SemArquivoDeResultadosOSeletorFicaVazioEAConferenciaFunciona)
{
    // No results file is written here, so opening the screen runs into the read error.
    AdicionarCartao(Doc().m_volantes, "0x0 0x0 0x0 0x0 0x0");
    CRespostasModais respostas;
    respostas.AceitarMensagem();
    // Two answers: one for the open error, and one for the congratulation the all-0x0 card earns
    // against the untouched grade.
    respostas.AceitarMensagem();
    CConferenciaForm& tela = AbrirTela();
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens()[0].texto, "Erro ao Abrir Arquivo");
    EXPECT_EQ(respostas.Mensagens()[0].icone, QMessageBox::Warning);
    // Without a file the selector has no items at all, not even "Nenhum".
    EXPECT_EQ(tela.m_concurso->count(), 0);

    Clicar(tela.m_botao_conferir);
    QTest::qWait(50);
    // The grade still holds column 0 on every row, so the all-0x0 card scores all five games.
    EXPECT_EQ(respostas.Textos().last(), "Parabéns. Você acertou os 5 resultados !!!!");
    EXPECT_EQ(Linhas(tela.m_premiados), QStringList{"O volante 1 tem 5 pontos !!!"});
}

TEST_F(ConferenciaTela, ArquivoDanificadoMostraOErroComIconeDeParada)
{
    GravarTresConcursos();
    const std::string bytes = LerBytes(ArquivoDeResultados());
    // Cutting the last three bytes leaves the file shorter than its content needs, so reading runs
    // past its end.
    GravarBytes(ArquivoDeResultados(), bytes.substr(0, bytes.size() - 3));
    CRespostasModais respostas;
    respostas.AceitarMensagem();
    CConferenciaForm& tela = AbrirTela();
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens()[0].icone, QMessageBox::Critical);
    EXPECT_EQ(respostas.Mensagens()[0].texto,
              QString::fromStdString("Attempted to access " + ArquivoDeResultados().string() + " past its end."));
    // After the read error no concurso is offered.
    EXPECT_EQ(tela.m_concurso->count(), 0);
}

TEST_F(ConferenciaTela, ResultadosLidosUmaVezSo)
{
    GravarTresConcursos();
    CConferenciaForm& tela = AbrirTela();
    // The file is overwritten after the screen has opened. The list and the columns checked below
    // must still come from the three concursos read earlier.
    GravarResultados(ArquivoDeResultados(), {{1, kResultado123}});
    Escolher(tela.m_concurso, 2);
    EXPECT_EQ(tela.m_grade->Colunas(), kColunas123);
    // Still four items, so the new file was not read again.
    EXPECT_EQ(tela.m_concurso->count(), 4);
}

} // namespace
