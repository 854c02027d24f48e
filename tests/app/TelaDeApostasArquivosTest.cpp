// A tela de apostas sobre arquivos gravados: o que o arquivo guarda aparece como está, o
// "Executar" da tela grava o mesmo arquivo que o quinaro-cli, e arquivos legíveis com
// valores extremos não travam nem derrubam a tela, a grade, o cartão, a conferência e o
// relatório.

#include "app/apostas/GerarApostasDlg.h"
#include "app/apostas/ScoreForm.h"
#include "app/conferencia/ConferenciaForm.h"
#include "app/controles/CampoInteiro.h"
#include "app/controles/ComboGridCtrl.h"
#include "app/controles/StaticCartaoVarenta.h"
#include "app/shell/Comandos.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Sessao.h"
#include "core/CartaoCheio.h"
#include "core/Chave.h"
#include "core/Volante.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "results/CaminhoDeDados.h"
#include "tests/app/Interacao.h"
#include "tests/app/ProgramaEmTeste.h"
#include "tests/app/ResultadosDeTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The two ends of the 32-bit range, written into fields that the file stores as int32 so that the
// screen has to show and keep them unchanged.
constexpr int32_t kMenor = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaior = std::numeric_limits<int32_t>::max();
// Position of the "1 x 0" cell in the board order, the tenth of the 25 cells listed in the
// keyboard tests' kPlacares.
constexpr int k1x0 = 9;

// One key as stored in the file: its name, its min/max range of hits and its game count.
// DocumentoDoQuadro copies these into a CChave without checking them, so any int32 can reach the
// file.
struct SChaveDoArquivo {
    std::string nome;
    int32_t min = 0;
    int32_t max = 0;
    int32_t jogos = 0;
};

// Um quadro como a tela o grava: as primeiras células de cada jogo favoritas, as
// seguintes alternativas, o resto removido.
struct SQuadro {
    const char* caso;
    int favoritos = 1;
    int alternativas = 0;
    std::array<std::string, 5> chave_do_jogo;
    std::vector<SChaveDoArquivo> chaves;
    int32_t min_completas = 0;
    int32_t max_completas = 0;
    int32_t valor_da_aposta = 0;
};

// Starts from a fresh document and then overwrites every game's 25 cells by position. With
// favoritos 3 and alternativas 2, cells 0–2 are favorito, 3–4 alternativa and 5–24 removido. Keys
// are appended in the given order, with no sorting or merging of repeated names. The caller owns
// the returned document.
std::unique_ptr<CVarentaDoc> DocumentoDoQuadro(const SQuadro& quadro)
{
    auto documento = std::make_unique<CVarentaDoc>();
    documento->OnNewDocument();
    for (auto& jogo : documento->m_celulas)
        for (int k = 0; k < 25; ++k)
            jogo[static_cast<size_t>(k)] = k < quadro.favoritos                         ? kFavorito
                                           : k < quadro.favoritos + quadro.alternativas ? kAlternativa
                                                                                        : kRemovido;
    documento->m_chave_do_jogo = quadro.chave_do_jogo;
    for (const SChaveDoArquivo& dados : quadro.chaves) {
        auto chave = std::make_shared<CChave>(dados.nome);
        chave->m_min = dados.min;
        chave->m_max = dados.max;
        chave->m_qtde_jogos = dados.jogos;
        documento->m_chaves.push_back(chave);
    }
    documento->m_min_completas = quadro.min_completas;
    documento->m_max_completas = quadro.max_completas;
    documento->m_valor_da_aposta = quadro.valor_da_aposta;
    return documento;
}

// Cartões com o 1x0 em todos os jogos, apontando para a tabela cheia.
void AdicionarCartoes(CVarentaDoc& documento, int quantos)
{
    // Each card marks 5 games, and each game points at the full-card table's 1x0 cell.
    // m_qtde_apostas is overwritten at the end, so a case that wants a different count must set it
    // after this call, as "faixas fora de sentido" does.
    for (int i = 0; i < quantos; ++i) {
        CVolante cartao;
        cartao.m_qtde = 5;
        for (int m = 0; m < 5; ++m)
            cartao.m_scores[m] = CCartaoCheio::Instancia().Celula(m, k1x0);
        documento.m_volantes.Adicionar(cartao);
    }
    documento.m_qtde_apostas = quantos;
}

std::string LerBytesDoArquivo(const std::filesystem::path& arquivo)
{
    // Binary mode reads bytes without newline translation. A file that cannot be opened gives an
    // empty string, which the byte comparison rejects with ASSERT_FALSE(empty).
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Onde dois conteúdos começam a diferir, para a mensagem da falha.
std::string Diferenca(const std::string& a, const std::string& b)
{
    // i stops at the first mismatch or at the end of the shorter content. "abc" against "abd"
    // reports sizes 3 and 3 and a first difference at 2. When one is a prefix of the other, i is
    // the shorter length.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "tamanhos " + std::to_string(a.size()) + " e " + std::to_string(b.size()) + ", primeira diferença em " +
           std::to_string(i);
}

// Each test starts its own program. m_tela is replaced on every Abrir and may point at the screen
// of the previous document until then.
class TelaDeApostasArquivos : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_programa.Iniciar()); }

    std::filesystem::path Gravar(const CVarentaDoc& documento, const std::string& nome) const
    {
        // Files go into the program's test folder, so the app and quinaro-cli read them from the
        // same place.
        const auto arquivo = m_programa.m_pasta / nome;
        GravarArquivoDeApostas(documento, arquivo);
        return arquivo;
    }

    // O que o teste mexeu no documento anterior é descartado sem a pergunta de salvar.
    CScoreForm* Abrir(const std::filesystem::path& arquivo)
    {
        if (m_programa.Documento() != nullptr)
            m_programa.Documento()->MarcarSemAlteracoes();
        // Abrir returns a value, so it uses EXPECT: gtest's ASSERT_* only works in void functions.
        // A failed open still returns whatever TelaDeApostas gives, and callers ASSERT_NE on that.
        EXPECT_TRUE(m_programa.m_app.AbrirArquivo(QString::fromStdString(arquivo.string())));
        m_tela = m_programa.TelaDeApostas();
        return m_tela;
    }

    template <class T>
    T* Controle(const QString& nome) const
    {
        T* controle = m_tela->findChild<T*>(nome);
        // The same gtest limit applies: a missing control is reported by name and returned as
        // null.
        EXPECT_NE(controle, nullptr) << nome.toStdString();
        return controle;
    }
    QAbstractButton* Botao(const char* nome) const { return Controle<QAbstractButton>(QString::fromLatin1(nome)); }
    CComboGridCtrl* Grade() const { return Controle<CComboGridCtrl>(QStringLiteral("grade")); }
    QString TextoDe(const char* nome) const { return Controle<CCampoInteiro>(QString::fromLatin1(nome))->text(); }

    // "Executar" respondendo "Somente gerar as apostas." à pergunta "Gerar Apostas".
    void ExecutarSomenteGerar()
    {
        // The answer is registered before the click because the question is modal. The lambda runs
        // when the dialog shows, picks the option and presses OK. Pendente() then confirms that
        // the planned answer was actually used.
        m_respostas.Responder([](QWidget* modal) {
            auto* pergunta = qobject_cast<CGerarApostasDlg*>(modal);
            ASSERT_NE(pergunta, nullptr) << modal->windowTitle().toStdString();
            for (QRadioButton* opcao : pergunta->findChildren<QRadioButton*>())
                if (opcao->text() == "Somente gerar as apostas.")
                    Clicar(opcao);
            for (QPushButton* botao : pergunta->findChildren<QPushButton*>())
                if (botao->text() == "OK")
                    Clicar(botao);
        });
        Clicar(Botao("executar"));
        EXPECT_FALSE(m_respostas.Pendente());
        // Generation runs outside the click. Waiting here keeps later reads of the document or its
        // cards from seeing a half-built result.
        EsperarAsExecucoes();
    }

    CVarentaDoc& Doc() const { return m_programa.Documento()->Doc(); }

    CProgramaEmTeste m_programa;
    CRespostasModais m_respostas;
    CScoreForm* m_tela = nullptr;
};

TEST_F(TelaDeApostasArquivos, MinEMaxDoArquivoAparecemComoEstaoESoAsSetasFicamNaFaixa)
{
    // Only the case name is given: one favorite per game and no alternatives, by the struct
    // defaults.
    SQuadro quadro{"duas chaves, completas de 3 a 7"};
    quadro.chave_do_jogo = {"A", "A", "B", "", ""};
    quadro.chaves = {{"A", 1, 2, 2}, {"B", 0, 1, 1}};
    quadro.min_completas = 3;
    quadro.max_completas = 7;
    ASSERT_NE(Abrir(Gravar(*DocumentoDoQuadro(quadro), "faixa.vrt")), nullptr);
    auto* minimo = Controle<CCampoInteiro>(QStringLiteral("min_completas"));
    auto* maximo = Controle<CCampoInteiro>(QStringLiteral("max_completas"));
    EXPECT_EQ(minimo->text(), "3");
    EXPECT_EQ(maximo->text(), "7");
    // Um clique numa célula grava o quadro sem mexer na faixa guardada.
    Clicar(m_tela->findChild<QAbstractButton*>(QStringLiteral("celula_0_5")));
    EXPECT_EQ(Doc().m_min_completas, 3);
    EXPECT_EQ(Doc().m_max_completas, 7);

    // As setas andam dentro de 0 .. número de chaves, partindo do que está escrito.
    struct SPasso {
        CCampoInteiro* campo;
        int passos;
        const char* esperado;
    };
    // Two keys give a range of 0..2, and each step starts from the text. Max 7+1 clamps to 2, then
    // goes 1, then -5 clamps to 0, then 1. Min 3-1 gives 2, and 2+4 clamps to 2. The document
    // keeps min 2 above max 1, with no cross-check.
    const SPasso passos[] = {{maximo, 1, "2"}, {maximo, -1, "1"}, {maximo, -5, "0"}, {maximo, 1, "1"},
                             {minimo, -1, "2"}, {minimo, 4, "2"}};
    for (const SPasso& passo : passos) {
        passo.campo->stepBy(passo.passos);
        EXPECT_EQ(passo.campo->text(), passo.esperado) << passo.campo->objectName().toStdString() << " " << passo.passos;
    }
    EXPECT_EQ(Doc().m_min_completas, 2);
    EXPECT_EQ(Doc().m_max_completas, 1);

    // O que se digita vale como está, mesmo fora da faixa das setas.
    struct SDigitado {
        CCampoInteiro* campo;
        const char* texto;
        int32_t esperado_min;
        int32_t esperado_max;
    };
    // Each line leaves the other field as it was: "9" raises max past the two keys, "-4" lowers
    // min below zero, and the int32 maximum is typed without overflowing.
    const SDigitado digitados[] = {{maximo, "9", 2, 9}, {minimo, "-4", -4, 9}, {maximo, "2147483647", -4, kMaior}};
    for (const SDigitado& digitado : digitados) {
        // Selecting all first makes the typed text replace the field instead of being appended to
        // it.
        digitado.campo->CampoDeTexto()->selectAll();
        QTest::keyClicks(digitado.campo->CampoDeTexto(), QString::fromLatin1(digitado.texto));
        EXPECT_EQ(Doc().m_min_completas, digitado.esperado_min) << digitado.texto;
        EXPECT_EQ(Doc().m_max_completas, digitado.esperado_max) << digitado.texto;
    }
    SalvarCaptura(&m_programa.Janela(), QStringLiteral("tela_de_apostas_faixa_digitada.png"));
}

TEST_F(TelaDeApostasArquivos, NomesDeChaveLidosFicamInteirosEEmOrdemDeBytesDoArquivo)
{
    // The 300 same-letter name sorts before "a" in byte order, which puts it on the first key row.
    const std::string longo(300, 'Q');
    SQuadro quadro{"nomes fora do ASCII e longo"};
    quadro.chave_do_jogo = {"É", "€", longo, "a", ""};
    quadro.chaves = {{"É", 0, 1, 1}, {"€", 0, 1, 1}, {longo, 0, 1, 1}, {"a", 0, 1, 1}};
    ASSERT_NE(Abrir(Gravar(*DocumentoDoQuadro(quadro), "nomes.vrt")), nullptr);
    auto* campo = Controle<QLineEdit>(QStringLiteral("chave3"));
    EXPECT_EQ(campo->text().toStdString(), longo);
    // Em Windows-1252: Q (51) < a (61) < € (80) < É (C9); em UTF-8 o € viria por último.
    const QStringList esperadas = {QString::fromStdString("Ch " + longo), "Ch a", "Ch €", "Ch É"};
    // Rows 1 to 4 of the grid hold the four keys. The comparison is per row so that a failure
    // names the row.
    for (int linha = 1; linha <= 4; ++linha)
        EXPECT_EQ(Grade()->Texto(linha, 0), esperadas[linha - 1]) << linha;

    // Guardado de volta como estava; digitar num nome longo não o faz crescer.
    Clicar(m_tela->findChild<QAbstractButton*>(QStringLiteral("celula_1_3")));
    // Clicking a cell writes the board back; the long name must survive that round trip unchanged.
    EXPECT_EQ(Doc().m_chave_do_jogo[2], longo);
    auto* vazio = Controle<QLineEdit>(QStringLiteral("chave5"));
    QTest::keyClicks(vazio, "xy");
    // The expected results show that an empty field keeps one typed character, upper-cased, and
    // that the full long name accepts no extra "Z".
    EXPECT_EQ(vazio->text(), "X");
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClicks(campo, "Z");
    EXPECT_EQ(campo->text().toStdString(), longo);
}

TEST_F(TelaDeApostasArquivos, LimparEGravarGravaOQuadroLimpo)
{
    // Three favorites and two alternatives per game, so that Limpar has all three states to reset.
    SQuadro quadro{"favoritos e removidos", 3, 2};
    ASSERT_NE(Abrir(Gravar(*DocumentoDoQuadro(quadro), "limpar.vrt")), nullptr);
    Clicar(Botao("limpar"));
    const auto salvo = m_programa.m_pasta / "limpo.vrt";
    // The document is written directly and marked unchanged, so the save question never appears as
    // a modal that no answer was planned for.
    GravarArquivoDeApostas(m_programa.Documento()->Doc(), salvo);
    m_programa.Documento()->MarcarSemAlteracoes();
    const auto relido = LerArquivoDeApostas(salvo);
    // Reading the file back checks what was stored, not just what the screen shows: every cell of
    // every game must be alternativa.
    for (const auto& jogo : relido->m_celulas)
        for (uint16_t estado : jogo)
            ASSERT_EQ(estado, kAlternativa);
}

// Um arquivo que a tela gravou (chaves com as faixas que a grade mostra): "Executar"
// com "Somente gerar as apostas." e gravar dá os mesmos bytes que quinaro-cli gerar.
TEST_F(TelaDeApostasArquivos, ExecutarNaTelaGravaOMesmoArquivoQueOCli)
{
    const std::string longo(300, 'N');
    // Fields in aggregate order: case, favorites, alternatives, key of each game, keys, min and
    // max complete, value of the bet. The cases cover negative and extreme ranges, non-ASCII
    // names, a 300-character name and keys listed out of order.
    const std::vector<SQuadro> quadros = {
        {"sem chaves", 2, 0, {}, {}, 0, 0, 0},
        {"duas chaves", 1, 2, {"A", "A", "B", "B", ""}, {{"A", 1, 2, 2}, {"B", 0, 1, 2}}, 0, 2, 2},
        {"completas de 3 a 7 com duas chaves", 1, 1, {"A", "A", "B", "", ""}, {{"A", 0, 2, 2}, {"B", 0, 1, 1}}, 3, 7, 1},
        {"completas de -4 a 9", 1, 1, {"A", "A", "B", "", ""}, {{"A", 1, 2, 2}, {"B", 0, 1, 1}}, -4, 9, 0},
        {"completas nos extremos", 1, 1, {"A", "B", "C", "", ""}, {{"A", 0, 1, 1}, {"B", 0, 1, 1}, {"C", 0, 0, 1}},
         kMenor, kMaior, 0},
        {"completas de 2 a 5 com uma chave", 2, 1, {"A", "A", "A", "", ""}, {{"A", 1, 3, 3}}, 2, 5, 0},
        {"nomes fora do ASCII", 1, 1, {"€", "É", "É", "", ""}, {{"€", 0, 1, 1}, {"É", 1, 2, 2}}, 0, 2, 0},
        {"nome longo", 1, 1, {longo, "", "", "", longo}, {{longo, 1, 2, 2}}, 0, 1, 0},
        {"chaves fora de ordem", 1, 1, {"B", "A", "B", "", ""}, {{"B", 0, 2, 2}, {"A", 0, 1, 1}}, 1, 2, 0},
    };
    // The case number goes into the file names, so no case overwrites or reads another case's
    // files.
    int n = 0;
    for (const SQuadro& quadro : quadros) {
        SCOPED_TRACE(quadro.caso);
        ++n;
        const auto entrada = Gravar(*DocumentoDoQuadro(quadro), "entrada" + std::to_string(n) + ".vrt");
        const auto da_tela = m_programa.m_pasta / ("tela" + std::to_string(n) + ".vrt");
        const auto do_cli = m_programa.m_pasta / ("cli" + std::to_string(n) + ".vrt");

        ASSERT_NE(Abrir(entrada), nullptr);
        ExecutarSomenteGerar();
        GravarArquivoDeApostas(m_programa.Documento()->Doc(), da_tela);
    m_programa.Documento()->MarcarSemAlteracoes();

        QProcess cli;
        cli.start(QStringLiteral(QUINARO_BIN "/quinaro-cli"),
                  {"gerar", QString::fromStdString(entrada.string()), QString::fromStdString(do_cli.string())});
        // Waiting with -1 has no timeout. A nonzero exit prints the cli's stderr to show why it
        // failed.
        ASSERT_TRUE(cli.waitForFinished(-1));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

        const std::string bytes_da_tela = LerBytesDoArquivo(da_tela);
        const std::string bytes_do_cli = LerBytesDoArquivo(do_cli);
        ASSERT_FALSE(bytes_da_tela.empty());
        // A plain boolean check keeps the failure message to the size and offset summary instead
        // of printing both byte strings.
        EXPECT_TRUE(bytes_da_tela == bytes_do_cli) << Diferenca(bytes_da_tela, bytes_do_cli);
    }
}

// montar edits a base board before it is written. relatorio turns off the report step for that
// case.
struct SArquivoHostil {
    const char* caso;
    std::function<void(CVarentaDoc&)> montar;
    bool relatorio = true;  // o relatório de um milhão de cartões seria uma página de 100 MB
};

TEST_F(TelaDeApostasArquivos, ArquivosComValoresExtremosNaoTravamATela)
{
    // Every hostile key also carries the extreme counters m_padroes and m_visitados, not just odd
    // ranges.
    const auto chave = [](CVarentaDoc& documento, const std::string& nome, int32_t min, int32_t max, int32_t jogos) {
        auto nova = std::make_shared<CChave>(nome);
        nova->m_min = min;
        nova->m_max = max;
        nova->m_qtde_jogos = jogos;
        nova->m_padroes = kMaior;
        nova->m_visitados = kMenor;
        documento.m_chaves.push_back(nova);
    };
    const std::vector<SArquivoHostil> arquivos = {
        {"jogos da chave extremos",
         [&](CVarentaDoc& d) {
             d.m_chave_do_jogo = {"A", "A", "B", "C", ""};
             chave(d, "A", 0, 2, kMaior);
             chave(d, "B", kMenor, kMaior, -7);
             chave(d, "C", kMaior, kMenor, kMenor);
             d.m_max_completas = 3;
             AdicionarCartoes(d, 3);
         }},
        {"faixas fora de sentido",
         [&](CVarentaDoc& d) {
             d.m_chave_do_jogo = {"A", "B", "A", "", "B"};
             chave(d, "A", kMaior, kMaior, 2);
             chave(d, "B", kMenor, kMenor, 2);
             d.m_min_completas = kMenor;
             d.m_max_completas = kMaior;
             d.m_valor_da_aposta = kMaior;
             AdicionarCartoes(d, 2);
             d.m_qtde_apostas = kMenor;
         }},
        {"milhares de chaves",
         [&](CVarentaDoc& d) {
             d.m_chave_do_jogo = {"K0001", "K0001", "K0002", "K4999", ""};
             for (int i = 0; i < 5000; ++i)
                 chave(d, "K" + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i), 0, i, i);
             // Adds a second "K0001" after the loop, with a different range.
             chave(d, "K0001", 0, 5, 2);  // nome repetido
             d.m_min_completas = 0;
             d.m_max_completas = kMaior;
             AdicionarCartoes(d, 10);
         }},
        {"nomes longos",
         [&](CVarentaDoc& d) {
             const std::string longo(100000, 'L');
             d.m_chave_do_jogo = {longo, longo, "", "", std::string(70000, 'M')};
             chave(d, longo, 0, 2, 2);
             chave(d, std::string(70000, 'M'), 0, 1, 1);
             d.m_resumo = std::string(100000, 'r');
             for (auto& texto : d.m_textos_reservados)
                 texto = std::string(100000, 't');
             d.m_max_completas = 2;
             AdicionarCartoes(d, 4);
         }},
        {"sem cartões", [&](CVarentaDoc& d) { d.m_qtde_apostas = kMaior; }},
        {"um milhão de cartões", [&](CVarentaDoc& d) { AdicionarCartoes(d, 1000000); }, false},
    };
    // Writes a results file for the conference step below; the comment at 896 says the result is
    // all 0x0.
    GravarResultados(CaminhoDeDados(m_programa.m_pastas, kArquivoDeResultados), {{7, "0x0 0x0 0x0 0x0 0x0"}});

    int n = 0;
    for (const SArquivoHostil& hostil : arquivos) {
        SCOPED_TRACE(hostil.caso);
        auto documento = DocumentoDoQuadro(SQuadro{hostil.caso, 1, 2});
        hostil.montar(*documento);
        // The stored values are read before the document is freed, because the screen must show
        // them exactly as written to disk.
        const int32_t min_gravado = documento->m_min_completas;
        const int32_t max_gravado = documento->m_max_completas;
        const int cartoes = documento->m_volantes.Quantidade();
        ASSERT_NE(Abrir(Gravar(*documento, "hostil" + std::to_string(++n) + ".vrt")), nullptr);
        // Releasing the source document leaves only the copy loaded from the file, the one the
        // screen uses.
        documento.reset();
        EXPECT_EQ(TextoDe("min_completas"), QString::number(min_gravado));
        EXPECT_EQ(TextoDe("max_completas"), QString::number(max_gravado));

        // A grade oferece no máximo as escolhas de uma chave de 5 jogos; editar grava.
        CComboGridCtrl* grade = Grade();
        // Row 0 is skipped by the loop, so 0 can safely mean that no key row offers choices.
        int editavel = 0;  // a primeira linha de uma chave que tem jogos
        for (int linha = 1; linha < grade->rowCount(); ++linha) {
            for (int coluna : {1, 2})
                ASSERT_LE(grade->Escolhas(linha, coluna).size(), 5) << linha;
            if (editavel == 0 && !grade->Escolhas(linha, 2).isEmpty())
                editavel = linha;
        }
        if (editavel > 0) {
            // Opens the max column's editor on the first editable row. Emitting activated(0) picks
            // the first choice the way a user would, which makes the grid write to the document.
            grade->setCurrentCell(editavel, 2);
            grade->editItem(grade->item(editavel, 2));
            auto* lista = grade->findChild<QComboBox*>();
            ASSERT_NE(lista, nullptr);
            emit lista->activated(0);
            QApplication::processEvents();
        }

        // O cartão: último e primeiro.
        EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("qtde_de_cartoes"))->text(), QString::number(cartoes));
        // With no cards there is nothing to navigate, and the last/first buttons are skipped.
        if (cartoes > 0) {
            Clicar(Botao("ultimo"));
            EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("cartao_atual"))->text(), QString::number(cartoes));
            Clicar(Botao("primeiro"));
        }

        // A conferência com o resultado marcado à mão (tudo 0x0: nenhum acerto).
        m_programa.Comando(Comando::kConferencia);
        CConferenciaForm* conferencia = nullptr;
        conferencia = m_programa.TelaDeConferencia();
        ASSERT_NE(conferencia, nullptr);
        Clicar(conferencia->m_botao_conferir);

        // Each report opens exactly one page in the test browser, and the count of opened pages
        // shows it.
        if (hostil.relatorio) {
            const size_t abertos = m_programa.m_navegador.m_abertos.size();
            m_programa.Comando(Comando::kRelatorioDeApostas);
            EXPECT_EQ(m_programa.m_navegador.m_abertos.size(), abertos + 1);
        }

        // Back on the betting screen, the bets are generated again from the hostile data. The card
        // counter must match the document before moving to the last and previous cards.
        m_programa.Comando(Comando::kTelaDeApostas);
        ExecutarSomenteGerar();
        EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("qtde_de_cartoes"))->text(),
                  QString::number(Doc().m_volantes.Quantidade()));
        Clicar(Botao("ultimo"));
        Clicar(Botao("anterior"));
    }
}

}  // namespace
