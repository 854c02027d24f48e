#pragma once

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/comum/ProgressoCompartilhado.h"
#include "checking/AnaliseDeConcursos.h"
#include "checking/ProgressoDaAnalise.h"
#include "checking/ProgressoDoFechamento.h"
#include "core/Progresso.h"
#include "reports/ProgressoDoRelatorio.h"
#include "results/ParadaDaAtualizacao.h"
#include "results/ProgressoDaAtualizacao.h"

#include <cstdint>
#include <string>
#include <vector>

// O lado da thread de trabalho dos progressos do domínio: cada um só publica o que a tela
// vai mostrar e responde PararSolicitado com o sinalizador da execução. BombearMensagens
// não faz nada: a interface tem a sua própria thread e lê o publicado quando tem a vez.

struct SEstadoDaGeracao {
    bool iniciada = false;
    std::string rotulo;
    bool habilitar_parar = false;
    double a_gerar = 0;
    double geradas = 0;
    double aprovadas = 0;
};

class CGeracaoPublicada : public IProgressoGeracao {
public:
    explicit CGeracaoPublicada(const CExecucaoEmSegundoPlano& execucao) : m_execucao(execucao) {}

    void Iniciar(const std::string& rotulo, bool habilitar_parar, double a_gerar) override;
    void Atualizar(double geradas, double aprovadas) override;
    void BombearMensagens() override {}
    bool PararSolicitado() const override { return m_execucao.ParadaPedida(); }
    void Concluir(double geradas, double aprovadas) override { Atualizar(geradas, aprovadas); }

    SEstadoDaGeracao Ler() const { return m_estado.Ler(); }

private:
    const CExecucaoEmSegundoPlano& m_execucao;
    CProgressoCompartilhado<SEstadoDaGeracao> m_estado;
};

struct SEstadoDaFiltragem {
    bool iniciada = false;
    int total = 0;
    int verificadas = 0;
    int reprovadas = 0;
};

class CFiltragemPublicada : public IProgressoFiltragem {
public:
    explicit CFiltragemPublicada(const CExecucaoEmSegundoPlano& execucao) : m_execucao(execucao) {}

    void Iniciar(int total) override;
    void Atualizar(int verificadas, int reprovadas) override;
    void BombearMensagens() override {}
    bool PararSolicitado() const override { return m_execucao.ParadaPedida(); }
    void Concluir() override {}

    SEstadoDaFiltragem Ler() const { return m_estado.Ler(); }

private:
    const CExecucaoEmSegundoPlano& m_execucao;
    CProgressoCompartilhado<SEstadoDaFiltragem> m_estado;
};

class CFechamentoPublicado : public IProgressoFechamento {
public:
    explicit CFechamentoPublicado(const CExecucaoEmSegundoPlano& execucao) : m_execucao(execucao) {}

    void Atualizar(const SProgressoDoFechamento& progresso) override;
    void BombearMensagens() override {}
    bool PararSolicitado() const override { return m_execucao.ParadaPedida(); }

    SProgressoDoFechamento Ler() const { return m_estado.Ler(); }

private:
    const CExecucaoEmSegundoPlano& m_execucao;
    CProgressoCompartilhado<SProgressoDoFechamento> m_estado;
};

// Os concursos terminados se acumulam até a interface tomá-los: cada linha aparece uma vez.
class CAnalisePublicada : public IProgressoAnalise {
public:
    explicit CAnalisePublicada(const CExecucaoEmSegundoPlano& execucao) : m_execucao(execucao) {}

    void BombearMensagens() override {}
    bool PararSolicitado() const override { return m_execucao.ParadaPedida(); }
    void ConcursoConcluido(const SLinhaDaAnalise& linha) override;

    std::vector<SLinhaDaAnalise> TomarConcluidos() { return m_concluidos.Tomar(); }

private:
    const CExecucaoEmSegundoPlano& m_execucao;
    CProgressoCompartilhado<std::vector<SLinhaDaAnalise>> m_concluidos;
};

struct SEstadoDoRelatorio {
    int64_t total = 0;
    int64_t escritos = 0;
};

class CRelatorioPublicado : public IProgressoDoRelatorio {
public:
    explicit CRelatorioPublicado(const CExecucaoEmSegundoPlano& execucao) : m_execucao(execucao) {}

    void Iniciar(int64_t total) override;
    void Atualizar(int64_t escritos) override;
    bool PararSolicitado() const override { return m_execucao.ParadaPedida(); }

    SEstadoDoRelatorio Ler() const { return m_estado.Ler(); }

private:
    const CExecucaoEmSegundoPlano& m_execucao;
    CProgressoCompartilhado<SEstadoDoRelatorio> m_estado;
};

struct SEstadoDaAtualizacao {
    int ultimo = 0;    // fim da faixa da barra (0: ainda sem faixa)
    int concurso = 0;  // o n do último MostrarConcurso (0: nenhum ainda)
};

// A atualização não pergunta PararSolicitado: ela e o cliente da internet leem a parada
// que a execução pede junto com o seu sinalizador.
class CAtualizacaoPublicada : public IProgressoDaAtualizacao {
public:
    void Mostrar() override {}
    void DefinirUltimo(int ultimo) override;
    void MostrarConcurso(int n) override;
    void BombearMensagens() override {}

    CParadaDaAtualizacao& Parada() { return m_parada; }
    SEstadoDaAtualizacao Ler() const { return m_estado.Ler(); }

private:
    CParadaDaAtualizacao m_parada;
    CProgressoCompartilhado<SEstadoDaAtualizacao> m_estado;
};
