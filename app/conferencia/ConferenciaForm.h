#pragma once

#include "results/ResultadoVarenta.h"

#include <QSize>
#include <QWidget>

#include <array>

class CChildFrame;
class CColorListBox;
class CGradeDoResultado;
class CSessao;
class CVarentaDoc;
class QComboBox;
class QListWidget;
class QPushButton;
struct SServicos;

// Tela de conferência: o jogador escolhe um concurso gravado ou marca um resultado à
// mão, confere os cartões do documento e lê o resumo e os cartões premiados. Daqui
// abre-se a análise de vários concursos.
class CConferenciaForm : public QWidget {
    Q_OBJECT
public:
    explicit CConferenciaForm(CSessao& sessao, QWidget* pai = nullptr);
    ~CConferenciaForm() override;

    // O tamanho do desenho, ou a largura que a fonte pede para o resumo caber inteiro.
    QSize TamanhoDaMoldura(const CChildFrame& moldura) const;
    // A tela volta ao começo: sem resultado marcado, listas vazias e os concursos relidos.
    void Recomecar();

    void OnConferir();
    void OnLimparTudo();
    void OnAvancado();
    void OnSelchangeConcurso();

    // Lê o arquivo de resultados para a lista da tela: ao recomeçar e a cada aviso de
    // que o arquivo mudou.
    void CarregarResultados();
    // Relê o arquivo mudado; o concurso escolhido continua escolhido se ainda estiver nele.
    // Escondida, a tela relê quando voltar.
    void RecarregarResultados();
    // "Nenhum" e os concursos da lista, com cinco algarismos.
    void PreencherConcursos();

    const CListaDeResultados& Resultados() const { return m_resultados; }

    QComboBox* m_concurso = nullptr;
    QPushButton* m_botao_conferir = nullptr;
    QPushButton* m_botao_limpar = nullptr;
    QPushButton* m_botao_avancado = nullptr;
    CGradeDoResultado* m_grade = nullptr;
    QListWidget* m_analise = nullptr;
    CColorListBox* m_premiados = nullptr;

private:
    void CriarControles();
    void Conectar();
    void EsvaziarListas();
    CVarentaDoc& Doc() const;
    const SServicos& Servicos() const;

    CSessao& m_sessao;
    // Dez colunas de resultado (time 1 e time 2 de cada jogo), mostradas nos botões.
    std::array<int, 10> m_colunas{};
    CListaDeResultados m_resultados;
};
