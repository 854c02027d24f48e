#pragma once

#include "app/comum/DialogoDeProgresso.h"

#include <exception>
#include <functional>

class CParadaDaAtualizacao;
class IProgressoDaAtualizacao;
class QLabel;
class QProgressBar;
struct SEstadoDaAtualizacao;

// Progresso da atualização pela internet: sem barra de título; o botão "Parar" (ou Esc)
// pede a parada, e a atualização grava os concursos completos que já vieram. Enquanto
// roda, nenhum comando mexe no arquivo de resultados; o diálogo some quando ela termina.
class CAtualizandoDlg : public CDialogoDeProgresso {
    Q_OBJECT

public:
    using Trabalho = std::function<void(IProgressoDaAtualizacao& progresso, const CParadaDaAtualizacao& parada)>;
    using Conclusao = std::function<void(std::exception_ptr erro)>;

    explicit CAtualizandoDlg(QWidget* pai);

    // Mostra "Puxando dados da Varenta" e roda trabalho(progresso, parada) fora da interface
    // (a parada é a que o "Parar" pede); no fim o diálogo some e vem concluir. Falso, e
    // nada começa, com outra execução em curso.
    bool Executar(Trabalho trabalho, Conclusao concluir);

    QString m_titulo;
    QLabel* m_rotulo_do_titulo;
    QLabel* m_concurso;
    QProgressBar* m_progresso;

protected:
    void AoPressionarBotao() override;

private:
    void Mostrar(const SEstadoDaAtualizacao& estado);
};
