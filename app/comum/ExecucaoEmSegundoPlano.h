#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

// As execuções longas em curso no programa (uma por vez): a janela principal não fecha
// nem começa comandos enquanto houver uma, e refaz os comandos quando isso muda.
class CExecucoesEmCurso : public QObject {
    Q_OBJECT
public:
    static CExecucoesEmCurso& Instancia();
    bool Alguma() const { return m_em_curso > 0; }

signals:
    void mudaram();

private:
    friend class CExecucaoEmSegundoPlano;
    int m_em_curso = 0;
};

// Uma função do domínio rodando numa thread de trabalho enquanto a interface segue livre.
// O progresso não chega por sinais: o trabalho o publica (com trava, o último valor basta)
// e a interface o lê a cada kIntervaloEmMs, nunca mais que isso. "Parar" é um sinalizador
// que o PararSolicitado do domínio lê; o erro que o trabalho lançar volta à interface.
class CExecucaoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    // Umas 30 vezes por segundo: repintar mais que isso não se vê.
    static constexpr int kIntervaloEmMs = 33;

    struct SEtapas {
        // Na thread de trabalho.
        std::function<void()> trabalho = {};
        // Na interface: a cada intervalo enquanto o trabalho roda e uma vez quando ele acaba.
        std::function<void()> mostrar = {};
        // Na interface, uma vez, depois do último mostrar: com o erro que o trabalho lançou
        // ou nenhum. Enquanto roda, a execução ainda conta como em curso.
        std::function<void(std::exception_ptr erro)> concluir = {};
        // Na interface, a cada pedido de parada, além do sinalizador (opcional).
        std::function<void()> parar = {};
    };

    explicit CExecucaoEmSegundoPlano(QObject* dono = nullptr);
    // Em curso: pede a parada e espera o trabalho acabar, sem concluir. O trabalho nunca
    // sobrevive a quem o pediu.
    ~CExecucaoEmSegundoPlano() override;

    // Falso, e nada começa, quando já há uma execução em curso no programa.
    bool Iniciar(SEtapas etapas);
    void PedirParada();
    // De qualquer thread: o que o PararSolicitado do domínio devolve.
    bool ParadaPedida() const { return m_parada.load(std::memory_order_relaxed); }
    // O trabalho ainda roda (o concluir já não conta).
    bool EmCurso() const { return m_thread != nullptr; }

signals:
    // Depois do concluir.
    void terminou();

private:
    void Terminar();

    SEtapas m_etapas;
    std::unique_ptr<QThread> m_thread;
    QTimer m_relogio;
    std::atomic<bool> m_parada{false};
    // Escrito pela thread de trabalho, lido depois que ela acabou.
    std::exception_ptr m_erro;
};

// No concluir: o erro do trabalho relançado na interface, para quem o trata ali.
inline void RelancarErroDoTrabalho(const std::exception_ptr& erro)
{
    if (erro)
        std::rethrow_exception(erro);
}
