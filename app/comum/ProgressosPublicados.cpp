/*
 * Each published progress copies what the worker thread reports into its CProgressoCompartilhado
 * under the lock, so the interface thread reading later always gets a whole state. Iniciar
 * replaces the whole state and zeroes the counters, while Atualizar overwrites only the counters,
 * so the label and totals appear only after Iniciar. Analysis lines pile up until the interface
 * takes them.
 */
#include "app/comum/ProgressosPublicados.h"

void CGeracaoPublicada::Iniciar(const std::string& rotulo, bool habilitar_parar, double a_gerar)
{
    // The brace assignment also sets geradas and aprovadas back to 0, so counts from an earlier
    // run never show under the new label.
    m_estado.Alterar([&](SEstadoDaGeracao& estado) { estado = {true, rotulo, habilitar_parar, a_gerar, 0, 0}; });
}

void CGeracaoPublicada::Atualizar(double geradas, double aprovadas)
{
    // Both counters change under one lock, so a reader never pairs geradas from one report with
    // aprovadas from another.
    m_estado.Alterar([&](SEstadoDaGeracao& estado) {
        estado.geradas = geradas;
        estado.aprovadas = aprovadas;
    });
}

void CFiltragemPublicada::Iniciar(int total)
{
    m_estado.Alterar([&](SEstadoDaFiltragem& estado) { estado = {true, total, 0, 0}; });
}

void CFiltragemPublicada::Atualizar(int verificadas, int reprovadas)
{
    m_estado.Alterar([&](SEstadoDaFiltragem& estado) {
        estado.verificadas = verificadas;
        estado.reprovadas = reprovadas;
    });
}

void CFechamentoPublicado::Atualizar(const SProgressoDoFechamento& progresso)
{
    // Only the latest copy survives: updates the interface did not read in time are lost.
    m_estado.Alterar([&](SProgressoDoFechamento& estado) { estado = progresso; });
}

void CAnalisePublicada::ConcursoConcluido(const SLinhaDaAnalise& linha)
{
    // Nothing is lost between reads here, because TomarConcluidos empties the vector only when it
    // takes the lines.
    m_concluidos.Alterar([&](std::vector<SLinhaDaAnalise>& concluidos) { concluidos.push_back(linha); });
}

void CRelatorioPublicado::Iniciar(int64_t total)
{
    m_estado.Alterar([&](SEstadoDoRelatorio& estado) { estado = {total, 0}; });
}

void CRelatorioPublicado::Atualizar(int64_t escritos)
{
    m_estado.Alterar([&](SEstadoDoRelatorio& estado) { estado.escritos = escritos; });
}

void CAtualizacaoPublicada::DefinirUltimo(int ultimo)
{
    // Only the range end changes; the last concurso shown stays.
    m_estado.Alterar([&](SEstadoDaAtualizacao& estado) { estado.ultimo = ultimo; });
}

void CAtualizacaoPublicada::MostrarConcurso(int n)
{
    m_estado.Alterar([&](SEstadoDaAtualizacao& estado) { estado.concurso = n; });
}
