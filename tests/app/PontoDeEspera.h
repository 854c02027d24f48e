#pragma once

// Ponto em que um trabalho de teste, na thread de trabalho, espera o teste: o que a tela
// mostra ali não depende da velocidade da máquina.

#include <chrono>
#include <semaphore>

// Liberado pelo teste ou pela parada (quem destrói a execução pede a parada, e o trabalho
// nunca fica preso). Declarado antes da execução ou do diálogo que roda o trabalho.
class CPontoDeEspera {
public:
    void Liberar() { m_liberado.release(); }

    // parada: qualquer coisa com PararSolicitado() (os progressos do domínio) ou ParadaPedida().
    template <typename TParada>
    void Esperar(const TParada& parada)
    {
        while (!m_liberado.try_acquire_for(std::chrono::milliseconds(1)))
            if (Pedida(parada))
                return;
    }

private:
    template <typename TParada>
    static bool Pedida(const TParada& parada)
    {
        if constexpr (requires { parada.PararSolicitado(); })
            return parada.PararSolicitado();
        else
            return parada.ParadaPedida();
    }

    std::counting_semaphore<> m_liberado{0};
};
