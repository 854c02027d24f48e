#pragma once

#include "app/comum/DialogoDeProgresso.h"

#include <cstdint>
#include <exception>
#include <functional>

class IProgressoFiltragem;
class QLabel;
struct SEstadoDaFiltragem;

// "Filtrando...": progresso da filtragem dos cartões do documento, com tempo decorrido,
// estimativa de término, contadores e porcentagem. O botão para a execução na primeira
// vez e fecha o diálogo na segunda, depois do fim.
class CFiltrandoDlg : public CDialogoDeProgresso {
    Q_OBJECT
public:
    // Relógio em segundos inteiros (trocado nos testes).
    using Relogio = std::function<int64_t()>;
    static int64_t SegundosAgora();

    using Trabalho = std::function<void(IProgressoFiltragem& progresso)>;
    using Conclusao = std::function<void(std::exception_ptr erro)>;

    explicit CFiltrandoDlg(QWidget* pai, Relogio relogio = SegundosAgora);

    int32_t m_total = 0;
    int64_t m_inicio = 0;

    // Roda trabalho(progresso) fora da interface com o diálogo mostrando o progresso; no
    // fim, os números exatos e "Fechar", e então concluir. Falso, e nada começa, com outra
    // execução em curso.
    bool Executar(Trabalho trabalho, Conclusao concluir);

    QString TempoDecorrido() const;
    QString TempoEstimado() const;
    QString Verificadas() const;
    QString Aprovadas() const;
    QString Reprovadas() const;
    QString Porcentagem() const;

protected:
    void AoPressionarBotao() override;

private:
    void Iniciar();
    void Mostrar(const SEstadoDaFiltragem& estado);
    void Concluir(const SEstadoDaFiltragem& estado);

    Relogio m_relogio;
    QLabel* m_decorrido = nullptr;
    QLabel* m_estimado = nullptr;
    QLabel* m_verificadas = nullptr;
    QLabel* m_aprovadas = nullptr;
    QLabel* m_reprovadas = nullptr;
    QLabel* m_porcentagem;
};
