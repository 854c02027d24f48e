#pragma once

#include "app/comum/DialogoDeProgresso.h"

#include <exception>
#include <functional>

class IProgressoGeracao;
class QLabel;
struct SEstadoDaGeracao;

// "Processando...": progresso da geração de cartões. O botão para a execução na primeira
// vez e fecha o diálogo na segunda, depois do fim.
class CCombinandoApostasDlg : public CDialogoDeProgresso {
    Q_OBJECT
public:
    using Trabalho = std::function<void(IProgressoGeracao& progresso)>;
    using Conclusao = std::function<void(std::exception_ptr erro)>;

    explicit CCombinandoApostasDlg(QWidget* pai);

    int32_t m_executando = 0;

    // Roda trabalho(progresso) fora da interface com o diálogo mostrando o progresso; no
    // fim, os contadores finais, "Operação Concluída ..." e "Fechar", e então concluir.
    // Falso, e nada começa, com outra execução em curso.
    bool Executar(Trabalho trabalho, Conclusao concluir);

    QString Rotulo() const;
    QString Geradas() const;
    QString Aprovadas() const;
    QString Reprovadas() const;

protected:
    void AoPressionarBotao() override;

private:
    void Iniciar();
    void Mostrar(const SEstadoDaGeracao& estado);
    void Concluir(const SEstadoDaGeracao& estado);

    QLabel* m_rotulo;
    QLabel* m_geradas = nullptr;
    QLabel* m_aprovadas = nullptr;
    QLabel* m_reprovadas = nullptr;
};
