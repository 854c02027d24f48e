// Células do quadro, painel de jogo e mostrador de cartões.
#include "app/controles/ScoreButton.h"
#include "app/controles/StaticCartaoVarenta.h"
#include "app/controles/StaticQuadro.h"
#include "core/CartaoCheio.h"
#include "core/Score.h"
#include "core/Volante.h"
#include "document/VarentaDoc.h"
#include "tests/app/CaixasModais.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Fill color of a drawn mark. RetanguloMarcado expects the mark's outline to be black.
const QColor kMarca(50, 50, 50);

// Índice do quadro (0..24) do placar (coluna do time 1, coluna do time 2).
int Celula(int time1, int time2)
{
    // Linear search over the 25 (team 1, team 2) column pairs of kColunasDaCelula. The first match
    // wins, and -1 means the pair is not listed.
    for (int k = 0; k < 25; ++k)
        if (kColunasDaCelula[k][0] == time1 && kColunasDaCelula[k][1] == time2)
            return k;
    return -1;
}

CVolante NovoCartao(const std::array<int, 5>& celulas)
{
    CVolante volante;
    // Every card has five games. Each score points at the shared CCartaoCheio cell for that game
    // and cell index.
    volante.m_qtde = 5;
    for (int jogo = 0; jogo < 5; ++jogo)
        volante.m_scores[jogo] = CCartaoCheio::Instancia().Celula(jogo, celulas[static_cast<size_t>(jogo)]);
    return volante;
}

// Cada pixel do retângulo (fim exclusivo) é contorno preto ou miolo da marca.
bool RetanguloMarcado(const QImage& imagem, const QRect& caixa)
{
    // QRect's right() and bottom() are inclusive, so every pixel of the box is visited. Edge
    // pixels must be black and inner ones kMarca, and the first mismatch fails.
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x) {
            const bool borda = x == caixa.left() || x == caixa.right() || y == caixa.top() || y == caixa.bottom();
            if (QColor(imagem.pixel(x, y)) != (borda ? QColor(Qt::black) : kMarca))
                return false;
        }
    return true;
}

// Returns true as soon as one pixel has exactly kMarca's color, so a partly covered box still
// counts as marked.
bool TemPixelDaMarca(const QImage& imagem, const QRect& caixa)
{
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x)
            if (QColor(imagem.pixel(x, y)) == kMarca)
                return true;
    return false;
}

bool PixelEscuro(const QImage& imagem, int x, int y)
{
    const QColor cor(imagem.pixel(x, y));
    // Either the black outline or the mark fill counts as dark, so a "nothing drawn here" check
    // catches both.
    return cor == QColor(Qt::black) || cor == kMarca;
}

bool VolanteVazio(const QImage& imagem)
{
    // Goes through 5 games × 5 columns × 2 teams, 50 mark rectangles. Any kMarca pixel means a
    // card is being drawn.
    for (int jogo = 0; jogo < 5; ++jogo)
        for (int coluna = 0; coluna < 5; ++coluna)
            for (int time = 1; time <= 2; ++time)
                if (TemPixelDaMarca(imagem, RetanguloDaMarca(jogo, coluna, time)))
                    return false;
    return true;
}

class MostradorDeCartoes : public ::testing::Test {
protected:
    // n cartões; o cartão i tem no jogo 0 o placar i x 0.
    void Preencher(int n)
    {
        for (int i = 0; i < n; ++i) {
            // i % 5 keeps the team 1 column within 0..4, so cards differ in game 0 only up to five
            // and then repeat.
            CVolante volante = NovoCartao({Celula(i % 5, 0), 0, 0, 0, 0});
            m_documento.m_volantes.Adicionar(volante);
            // Copies kept apart from the document, so tests can compare what the mostrador shows
            // with what was added.
            m_cartoes.push_back(volante);
        }
        // The document is handed over only after the cards are in it.
        m_mostrador.DefinirDocumento(&m_documento);
    }

    QImage Imagem() { return m_mostrador.grab().toImage(); }
    // O cartão que o mostrador tem como atual; sem atual, um cartão vazio.
    CVolante Atual() const
    {
        const int posicao = m_mostrador.Posicao();
        // Posicao counts from 1, with 0 meaning no current card, hence the minus one.
        return posicao > 0 ? m_documento.m_volantes.Cartao(posicao - 1) : CVolante();
    }

    // Declared before m_mostrador and so destroyed after it, since members are destroyed in
    // reverse order and the mostrador is given a pointer to this document.
    CVarentaDoc m_documento;
    CStaticCartaoVarenta m_mostrador;
    std::vector<CVolante> m_cartoes;
};

}  // namespace

TEST(CelulaDoQuadro, TresCliquesVoltamAAlternativaAvisandoACadaClique)
{
    CScoreButton celula;
    // A 13x13 cell like the ones on the panel; (6, 6) is its middle.
    celula.resize(13, 13);
    std::vector<int> estados_avisados;
    // The lambda reads the state when the signal fires, so it records the value each click
    // produced.
    QObject::connect(&celula, &CScoreButton::estadoMudou, [&] { estados_avisados.push_back(celula.Estado()); });

    for (int clique = 0; clique < 3; ++clique)
        QTest::mouseClick(&celula, Qt::LeftButton, {}, QPoint(6, 6));

    // States cycle 0 → 1 → 2 → 0, with one signal per click.
    EXPECT_EQ(estados_avisados, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(celula.Estado(), 0);
}

TEST(CelulaDoQuadro, CliqueDuploContaComoDoisCliquesEDefinirNaoAvisa)
{
    CScoreButton celula;
    celula.resize(13, 13);
    celula.show();
    QSignalSpy avisos(&celula, &CScoreButton::estadoMudou);

    // Setting the state from code changes it without the signal.
    celula.DefinirEstado(2);
    EXPECT_EQ(avisos.count(), 0);

    // A sequência que a plataforma entrega num clique duplo.
    QTest::mouseClick(&celula, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseDClick(&celula, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(&celula, Qt::LeftButton, {}, QPoint(6, 6));
    // Trace: the first click takes 2 to 0, the double click takes 0 to 1, and the final release
    // adds nothing. That leaves state 1 after two signals.
    EXPECT_EQ(celula.Estado(), 1);
    EXPECT_EQ(avisos.count(), 2);
}

TEST(PainelDoJogo, CelulasNosRetangulosDoQuadro)
{
    CStaticQuadro painel(2);
    EXPECT_EQ(painel.size(), QSize(255, 73));
    EXPECT_EQ(CStaticQuadro::RetanguloDaCelula(0), QRect(49, 2, 13, 13));
    // Cell 9 is column 4 of row 1: cells run five per row, 36 pixels apart across and 14 down.
    // Cell 24 is then at 49 + 4×36 = 193 and 2 + 4×14 = 58.
    EXPECT_EQ(CStaticQuadro::RetanguloDaCelula(9), QRect(49 + 4 * 36, 2 + 14, 13, 13));
    EXPECT_EQ(CStaticQuadro::RetanguloDaCelula(24), QRect(193, 58, 13, 13));
    EXPECT_LE(CStaticQuadro::RetanguloDaCelula(24).right(), painel.width() - 1);
    EXPECT_LE(CStaticQuadro::RetanguloDaCelula(24).bottom(), painel.height() - 1);

    for (int k = 0; k < 25; ++k) {
        // Parented to the panel, which deletes them along with itself.
        auto* celula = new CScoreButton(&painel);
        celula->setGeometry(CStaticQuadro::RetanguloDaCelula(k));
        // States 0, 1 and 2 repeat across the cells, so the capture shows every look.
        celula->DefinirEstado(k % 3);
    }
    GravarCaptura(painel, QStringLiteral("painel_do_jogo.png"));
}

TEST_F(MostradorDeCartoes, UmXZeroNosJogos0E1MarcaOsRetangulosDaRegra)
{
    m_documento.m_volantes.Adicionar(NovoCartao({Celula(1, 0), Celula(1, 0), Celula(0, 0), Celula(0, 0), Celula(0, 0)}));
    m_mostrador.DefinirDocumento(&m_documento);
    // Makes the only card current, so it is the one drawn.
    m_mostrador.Navegar(CStaticCartaoVarenta::kPrimeiro, true);
    const QImage imagem = Imagem();

    // Jogo 0: time 1 na coluna "1", time 2 na coluna "0".
    EXPECT_TRUE(RetanguloMarcado(imagem, QRect(QPoint(167, 142), QPoint(181, 151))));
    EXPECT_TRUE(RetanguloMarcado(imagem, QRect(QPoint(146, 158), QPoint(160, 167))));
    // Jogo 1: 37,8 pixels abaixo, truncados.
    EXPECT_TRUE(RetanguloMarcado(imagem, QRect(QPoint(167, 179), QPoint(181, 188))));
    EXPECT_TRUE(RetanguloMarcado(imagem, QRect(QPoint(146, 195), QPoint(160, 204))));
    // Nada além dos retângulos: a borda de fora e as caixas vizinhas ficam do volante.
    for (const QPoint& fora : {QPoint(166, 146), QPoint(182, 146), QPoint(174, 141), QPoint(174, 152),
                               QPoint(153, 157), QPoint(153, 168), QPoint(174, 178), QPoint(174, 189)})
        EXPECT_FALSE(PixelEscuro(imagem, fora.x(), fora.y())) << fora.x() << "," << fora.y();
    // Game 0, column 0 of team 1 stays empty because team 1 is marked in column 1. Game 1, column
    // 1 of team 2 stays empty because team 2 is in column 0.
    EXPECT_FALSE(TemPixelDaMarca(imagem, RetanguloDaMarca(0, 0, 1)));
    EXPECT_FALSE(TemPixelDaMarca(imagem, RetanguloDaMarca(1, 1, 2)));

    GravarCaptura(m_mostrador, QStringLiteral("mostrador_de_cartoes.png"));
}

TEST_F(MostradorDeCartoes, SoMarcasIguaisA1SaoDesenhadasECadaUmaConta)
{
    // Jogo 2 com duas colunas marcadas no time 1 e uma marca de valor 2 no time 2.
    CScore entrada;
    // entrada lives until the test ends, so the pointer put into the card stays valid while the
    // card is drawn and removed.
    entrada.m_jogo = 2;
    entrada.m_time1[0] = 1;
    entrada.m_time1[3] = 1;
    entrada.m_time2[1] = 1;
    entrada.m_time2[4] = 2;
    CVolante volante = NovoCartao({0, 0, 0, 0, 0});
    // Replaces game 2's shared cell with the hand-made score.
    volante.m_scores[2] = &entrada;
    m_documento.m_volantes.Adicionar(volante);
    m_mostrador.DefinirDocumento(&m_documento);
    m_mostrador.Navegar(CStaticCartaoVarenta::kPrimeiro, true);
    const QImage imagem = Imagem();

    EXPECT_TRUE(RetanguloMarcado(imagem, RetanguloDaMarca(2, 0, 1)));
    EXPECT_TRUE(RetanguloMarcado(imagem, RetanguloDaMarca(2, 3, 1)));
    EXPECT_TRUE(RetanguloMarcado(imagem, RetanguloDaMarca(2, 1, 2)));
    // The value 2 in time2[4] is not drawn.
    EXPECT_FALSE(TemPixelDaMarca(imagem, RetanguloDaMarca(2, 4, 2)));

    EXPECT_EQ(m_mostrador.RemoverAtual(), 2);
}

TEST_F(MostradorDeCartoes, ListaVaziaDesenhaOVolanteVazioNaPosicao0)
{
    m_mostrador.DefinirDocumento(&m_documento);
    // With no cards, navigation and removal all report 0.
    EXPECT_EQ(m_mostrador.Navegar(CStaticCartaoVarenta::kPrimeiro, true), 0);
    EXPECT_EQ(m_mostrador.Posicao(), 0);
    EXPECT_EQ(m_mostrador.Navegar(CStaticCartaoVarenta::kUltimo, true), 0);
    EXPECT_EQ(m_mostrador.RemoverAtual(), 0);
    EXPECT_TRUE(VolanteVazio(Imagem()));
}

TEST_F(MostradorDeCartoes, NavegacaoAndaPelaListaELevaOCartaoAtualDoDocumento)
{
    Preencher(3);
    struct SPasso {
        int modo;
        int posicao;
    };
    // Próximo no último, anterior no primeiro e modos desconhecidos não mudam nada.
    const SPasso passos[] = {{0, 1}, {1, 2}, {1, 3}, {1, 3}, {2, 2}, {3, 3}, {0, 1}, {2, 1}, {7, 1}};
    // Modes 0, 1, 2 and 3 act as first, next, previous and last. With three cards, next stops at
    // 3, previous stops at 1, and mode 7 leaves position 1.
    for (const SPasso& passo : passos) {
        EXPECT_EQ(m_mostrador.Navegar(passo.modo, true), passo.posicao) << "modo " << passo.modo;
        EXPECT_EQ(Atual(), m_cartoes[static_cast<size_t>(passo.posicao - 1)]);
        // The document's zero-based current index follows the mostrador's one-based position.
        EXPECT_EQ(m_documento.m_indice_atual, m_mostrador.Posicao() - 1);
    }
}

TEST_F(MostradorDeCartoes, RemoverDoMeioDoFimEDoUnico)
{
    Preencher(3);
    // Starts on the middle card of three.
    m_mostrador.IrPara(2);

    EXPECT_EQ(m_mostrador.RemoverAtual(), 1);  // do meio: o sucessor no mesmo lugar
    EXPECT_EQ(m_mostrador.Posicao(), 2);
    EXPECT_EQ(Atual(), m_cartoes[2]);

    EXPECT_EQ(m_mostrador.RemoverAtual(), 1);  // o último: o anterior, uma posição antes
    EXPECT_EQ(m_mostrador.Posicao(), 1);
    EXPECT_EQ(Atual(), m_cartoes[0]);

    EXPECT_EQ(m_mostrador.RemoverAtual(), 1);  // o único
    EXPECT_EQ(m_mostrador.Posicao(), 0);
    EXPECT_EQ(m_mostrador.Posicao(), 0);
    // With the list empty the document has no current card, which it marks as -1.
    EXPECT_EQ(m_documento.m_indice_atual, -1);
    EXPECT_EQ(m_documento.m_volantes.Quantidade(), 0);
    EXPECT_TRUE(VolanteVazio(Imagem()));
}

TEST_F(MostradorDeCartoes, IrParaForaDaListaNaoMudaNada)
{
    Preencher(3);
    m_mostrador.IrPara(3);
    EXPECT_EQ(m_mostrador.Posicao(), 3);
    EXPECT_EQ(Atual(), m_cartoes[2]);

    // 4 is past the end, while 0 and -1 are below the first position.
    for (int n : {4, 0, -1}) {
        m_mostrador.IrPara(n);
        EXPECT_EQ(m_mostrador.Posicao(), 3) << n;
        EXPECT_EQ(Atual(), m_cartoes[2]) << n;
    }
}

TEST_F(MostradorDeCartoes, EsconderCartaoMostraOVolanteVazioSemPerderAPosicao)
{
    Preencher(2);
    m_mostrador.Navegar(CStaticCartaoVarenta::kUltimo, true);
    EXPECT_FALSE(VolanteVazio(Imagem()));

    // Only the drawing is blanked: the position stays, and navigating draws the card again.
    m_mostrador.EsconderCartao();
    EXPECT_TRUE(VolanteVazio(Imagem()));
    EXPECT_EQ(m_mostrador.Posicao(), 2);

    m_mostrador.Navegar(CStaticCartaoVarenta::kPrimeiro, true);
    EXPECT_FALSE(VolanteVazio(Imagem()));
}
