#pragma once

#include "app/comum/DialogoDeProgresso.h"

#include <exception>
#include <functional>

class IProgressoDoRelatorio;
class QLabel;
struct SEstadoDoRelatorio;

// Progresso da listagem das apostas, que com milhões de cartões passa de um gigabyte:
// cartões escritos, barra e "Parar". Parado, o relatório não é gravado; no fim o diálogo
// some.
class CGravandoRelatorioDlg : public CDialogoDeProgresso {
    Q_OBJECT
public:
    using Trabalho = std::function<void(IProgressoDoRelatorio& progresso)>;
    using Conclusao = std::function<void(std::exception_ptr erro)>;

    explicit CGravandoRelatorioDlg(QWidget* pai);

    // Roda trabalho(progresso) fora da interface com o diálogo mostrando o progresso; no
    // fim o diálogo some e vem concluir. Falso, e nada começa, com outra execução em curso.
    bool Executar(Trabalho trabalho, Conclusao concluir);

    QString Escritos() const;

protected:
    void AoPressionarBotao() override;

private:
    void Mostrar(const SEstadoDoRelatorio& estado);

    QLabel* m_escritos = nullptr;
};
