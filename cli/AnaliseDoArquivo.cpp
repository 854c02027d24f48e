/*
 * Reads a bets file and the user's stored results, then runs the contest analysis at construction
 * over the range given by --de and --ate. Retorno turns that finished analysis into prize, cost
 * and balance, passing the same first position so each analysis row matches its contest.
 */
#include "cli/AnaliseDoArquivo.h"

#include "checking/ProgressoDaAnalise.h"
#include "cli/Argumentos.h"
#include "cli/PosicaoDoConcurso.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"
#include "platform/PastasDoSistema.h"
#include "results/ResultadosDoUsuario.h"

namespace {

int Posicao(const CListaDeResultados& resultados, const std::optional<int>& concurso, int sem_concurso)
{
    // A given contest number becomes its position in the list through PosicaoDoConcurso; without
    // one, the caller's default position is used.
    return concurso ? static_cast<int>(PosicaoDoConcurso(resultados, *concurso)) : sem_concurso;
}

} // namespace

CAnaliseDoArquivo::CAnaliseDoArquivo(const std::string& arquivo, const CArgumentos& args)
    : m_documento(LerArquivoDeApostas(arquivo)),
      m_resultados(LerResultadosDoUsuario(CPastasDoSistema())),
      m_analise(m_resultados)
{
    m_inicial = Posicao(m_resultados, args.Inteiro("--de"), 0);
    // Without --ate the range runs to the last stored result; with no stored results this default
    // is -1.
    const int final = Posicao(m_resultados, args.Inteiro("--ate"), static_cast<int>(m_resultados.size()) - 1);
    CProgressoAnaliseSilencioso progresso;
    m_analise.Analisar(m_documento->m_volantes, m_inicial, final, progresso);
}

CAnaliseDoArquivo::~CAnaliseDoArquivo() = default;

CRetornoDaAposta CAnaliseDoArquivo::Retorno() const
{
    return CRetornoDaAposta(m_resultados, m_inicial, m_analise,
                            m_documento->Preco());
}
