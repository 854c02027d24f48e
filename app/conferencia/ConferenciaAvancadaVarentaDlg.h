#pragma once

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "checking/RetornoDaAposta.h"
#include "results/ResultadoVarenta.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class CGradeDaAnalise;
class CListaDeVolantes;
class QComboBox;
class QPushButton;
struct SLinhaDaAnalise;
struct SServicos;

// "Conferência": os cartões do documento conferidos com cada concurso de uma faixa do
// arquivo de resultados, para os cinco jogos e as seis classes de acertos desta loteria,
// com o retorno da aposta (prêmio, custo e saldo) de cada concurso e o relatório dele. A
// análise roda fora da interface: cada concurso terminado aparece na grade, "Parar" a
// encerra depois do concurso em curso, e só o fim traz o total e os valores.
class CConferenciaAvancadaVarentaDlg : public QDialog {
    Q_OBJECT
public:
    explicit CConferenciaAvancadaVarentaDlg(const SServicos& servicos, QWidget* pai = nullptr);

    // Preço da aposta inteira, pago em cada concurso (PrecoDaAposta do documento).
    void DefinirPrecoDaAposta(double preco) { m_preco = preco; }

    // Guarda os cartões, prepara a grade e mostra o diálogo (modal).
    int AbrirAnalise(const CListaDeVolantes& volantes);
    // Cabeçalhos da grade e os seletores com os concursos do arquivo de resultados.
    void PrepararGrade();
    void Analisar();
    // Grava o relatório do retorno da última análise e o abre no navegador.
    void OnRelatorio();

    // Posição na lista de resultados do item escolhido em cada seletor (-1 sem item).
    int PosicaoInicial() const;
    int PosicaoFinal() const;
    const CExecucaoEmSegundoPlano& Execucao() const { return m_execucao; }

    QComboBox* m_inicial = nullptr;
    QComboBox* m_final = nullptr;
    CGradeDaAnalise* m_grade = nullptr;
    QPushButton* m_botao_analisar = nullptr;
    QPushButton* m_botao_parar = nullptr;
    QPushButton* m_botao_relatorio = nullptr;
    QPushButton* m_botao_ok = nullptr;

public slots:
    // Fechar no meio de uma análise não vale: "OK" está desabilitado enquanto ela roda.
    void reject() override;

private:
    // Lê o arquivo de resultados e preenche os seletores (ordem alfabética; o inicial
    // no primeiro item, o final no último).
    void CarregarResultados();
    // Relê o arquivo mudado, mantendo os concursos escolhidos que ainda estão nele; no
    // meio de uma análise, só quando ela acaba (a análise lê a lista do diálogo).
    void RecarregarResultados();
    void PreencherSeletores();
    // Liga ou desliga "OK", "Analisar" e "Relatório" durante uma análise.
    void MarcarAnalise(bool analisando);
    void EscreverConcurso(const SLinhaDaAnalise& linha);
    void EscreverContagens(int linha, const std::array<int64_t, 6>& acertos, bool total);
    void EscreverValores(int linha, const SRetornoDoConcurso& retorno, bool total);
    void EscreverRetorno(const CRetornoDaAposta& retorno);

    const SServicos& m_servicos;
    CListaDeResultados m_resultados;
    const CListaDeVolantes* m_volantes = nullptr;
    double m_preco = 0.0;
    std::optional<CRetornoDaAposta> m_retorno;
    int m_linha_atual = 0;
    bool m_recarregar_ao_fim = false;
    CExecucaoEmSegundoPlano m_execucao;
};
