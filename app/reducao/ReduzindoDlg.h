#pragma once

#include "app/comum/DialogoDeProgresso.h"
#include "checking/ProgressoDoFechamento.h"

#include <QElapsedTimer>

#include <exception>
#include <functional>

class IProgressoFechamento;
class QLabel;
struct SReducaoDeApostas;

// "Reduzindo...": progresso da redução dos cartões do documento (etapa, trocas da busca,
// cartões garantidos e escolhidos) e, no fim, os cartões e o preço antes e depois, o piso
// e o título dizendo que acabou. O botão para a busca na primeira vez (fica o menor
// conjunto válido até ali) e fecha o diálogo na segunda, depois do fim.
class CReduzindoDlg : public CDialogoDeProgresso {
    Q_OBJECT
public:
    using Trabalho = std::function<void(IProgressoFechamento& progresso)>;
    using Conclusao = std::function<void(std::exception_ptr erro)>;

    explicit CReduzindoDlg(QWidget* pai);

    // Roda trabalho(progresso) fora da interface com o diálogo mostrando o progresso, e no
    // fim concluir, que mostra o resultado (Concluir) ou trata o erro. Falso, e nada começa,
    // com outra execução em curso.
    bool Executar(Trabalho trabalho, Conclusao concluir);
    // Fim: os números finais, o antes e o depois, botão "Fechar".
    void Concluir(const SReducaoDeApostas& reducao, const QString& preco_antes, const QString& preco_depois);

    QString Situacao() const;
    QString Cartoes() const;
    QString Preco() const;
    QString Piso() const;

protected:
    void AoPressionarBotao() override;

private:
    void Iniciar();
    void Mostrar(const SProgressoDoFechamento& progresso);

    // O último mostrado: o fim guarda a etapa e as trocas da busca.
    SProgressoDoFechamento m_progresso;
    QElapsedTimer m_inicio;
    QLabel* m_situacao;
    QLabel* m_decorrido = nullptr;
    QLabel* m_passos = nullptr;
    QLabel* m_cobertos = nullptr;
    QLabel* m_escolhidos = nullptr;
    QLabel* m_melhor = nullptr;
    QLabel* m_cartoes = nullptr;
    QLabel* m_preco = nullptr;
    QLabel* m_piso;
};
