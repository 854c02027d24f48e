// A forma do código do programa de mesa: nenhum círculo de includes entre as suas partes
// (cabeçalho e fonte de um mesmo nome são uma parte só) e nenhum laço de eventos aninhado:
// as execuções longas correm fora da interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Grafo = std::map<std::string, std::set<std::string>>;

// "app/shell/Sessao.h" e "app/shell/Sessao.cpp" são a parte "app/shell/Sessao".
std::string Parte(const fs::path& relativo)
{
    // Keeps the folder and drops the extension, so a header and its source become one node:
    // "app/shell/Sessao.cpp" gives "app/shell" + "/" + "Sessao".
    return relativo.parent_path().generic_string() + "/" + relativo.stem().string();
}

// Builds the graph from each .h or .cpp under raiz/pasta. Each file adds its part as a node, plus
// an edge to every part it includes by a quoted path that starts with pasta + "/". Angle-bracket
// includes and quoted paths into other folders are ignored.
Grafo IncludesDasPartes(const fs::path& raiz, const std::string& pasta)
{
    Grafo grafo;
    // pasta goes into the pattern as written, so any regex characters in it keep their regex
    // meaning. The leading ^\s*# means an include on a commented-out line does not match.
    const std::regex include("^\\s*#\\s*include\\s*\"(" + pasta + "/[^\"]+)\"");
    for (const auto& entrada : fs::recursive_directory_iterator(raiz / pasta)) {
        const auto extensao = entrada.path().extension();
        if (!entrada.is_regular_file() || (extensao != ".h" && extensao != ".cpp"))
            continue;
        const std::string parte = Parte(fs::relative(entrada.path(), raiz));
        // Creates the node even for a file with no matching include, so every scanned part counts
        // in the graph size.
        grafo[parte];
        std::ifstream arquivo(entrada.path());
        std::string linha;
        std::smatch achado;
        // An include of the part's own header, such as Sessao.cpp including Sessao.h, is skipped
        // so it does not count as a one-node circle.
        while (std::getline(arquivo, linha))
            if (std::regex_search(linha, achado, include) && Parte(fs::path(achado[1].str())) != parte)
                grafo[parte].insert(Parte(fs::path(achado[1].str())));
    }
    return grafo;
}

// Um círculo achado pela busca em profundidade, do começo ao fim; vazio se não houver.
class CBuscaDeCirculo {
public:
    explicit CBuscaDeCirculo(const Grafo& grafo) : m_grafo(grafo) {}

    // Starts a walk from each node in map order. The states persist between starts, so nodes
    // already cleared by an earlier start are not walked again.
    std::vector<std::string> Achar()
    {
        for (const auto& [parte, _] : m_grafo)
            if (Visitar(parte))
                return m_caminho;
        return {};
    }

private:
    // Depth-first step that returns true with m_caminho running from the start node to the first
    // node met twice. The path can begin before the circle when the start node only leads into it.
    bool Visitar(const std::string& parte)
    {
        // operator[] adds an unseen node with state 0, so a node reached only as a neighbour is
        // still tracked.
        if (m_estado[parte] == 2)
            return false;
        m_caminho.push_back(parte);
        // The node is pushed before this check, so the repeated node closes the reported circle.
        if (m_estado[parte] == 1)
            return true;
        m_estado[parte] = 1;
        const auto vizinhos = m_grafo.find(parte);
        if (vizinhos != m_grafo.end())
            for (const std::string& vizinho : vizinhos->second)
                if (Visitar(vizinho))
                    return true;
        // A node is marked 2 and popped only after all its neighbours failed. On success the path
        // is left as found.
        m_estado[parte] = 2;
        m_caminho.pop_back();
        return false;
    }

    // Held by reference, so the graph must outlive the search; in the tests it lives to the end of
    // the full expression.
    const Grafo& m_grafo;
    std::map<std::string, int> m_estado;  // 1: no caminho; 2: sem círculo dali
    std::vector<std::string> m_caminho;
};

// Joins the parts with " -> "; an empty vector gives "", which is what the tests compare against.
std::string Texto(const std::vector<std::string>& circulo)
{
    std::string texto;
    for (const std::string& parte : circulo)
        texto += (texto.empty() ? "" : " -> ") + parte;
    return texto;
}
}  // namespace

TEST(EstruturaDoCodigo, NenhumCirculoDeIncludesNoProgramaDeMesa)
{
    const Grafo grafo = IncludesDasPartes(QUINARO_FONTES, "app");
    // Without a lower bound, an empty scan would find no circle and the test would pass.
    ASSERT_GT(grafo.size(), 10u);
    EXPECT_EQ(Texto(CBuscaDeCirculo(grafo).Achar()), "");
}

TEST(EstruturaDoCodigo, NenhumLacoDeEventosAninhadoNoProgramaDeMesa)
{
    const fs::path raiz = QUINARO_FONTES;
    std::vector<std::string> achados;
    // Plain text search per line, so mentions inside comments or strings also count. Each hit is
    // kept as relative path plus a 1-based line number.
    for (const auto& entrada : fs::recursive_directory_iterator(raiz / "app")) {
        const auto extensao = entrada.path().extension();
        if (!entrada.is_regular_file() || (extensao != ".h" && extensao != ".cpp"))
            continue;
        std::ifstream arquivo(entrada.path());
        std::string linha;
        for (int numero = 1; std::getline(arquivo, linha); ++numero)
            if (linha.find("processEvents") != std::string::npos || linha.find("QEventLoop") != std::string::npos)
                achados.push_back(fs::relative(entrada.path(), raiz).generic_string() + ":" + std::to_string(numero));
    }
    // gtest streams the message only on failure, so front() is reached only when there is at least
    // one hit.
    EXPECT_TRUE(achados.empty()) << achados.front();
}

TEST(EstruturaDoCodigo, ABuscaAchaUmCirculo)
{
    const Grafo grafo = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    // "a" sorts first, so the walk goes a, b, c and meets a in state 1, giving "a -> b -> c -> a"
    // without "d".
    EXPECT_EQ(Texto(CBuscaDeCirculo(grafo).Achar()), "a -> b -> c -> a");
    // b has no neighbours, so both nodes end in state 2 and Achar returns an empty vector, which
    // Texto turns into "".
    EXPECT_EQ(Texto(CBuscaDeCirculo({{"a", {"b"}}, {"b", {}}}).Achar()), "");
}
