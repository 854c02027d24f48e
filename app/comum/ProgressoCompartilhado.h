#pragma once

#include <mutex>
#include <utility>

// O progresso que a thread de trabalho publica e a interface lê quando tem a vez: a trava
// só dura a cópia, e o que a interface não leu a tempo é substituído pelo mais novo.
template <typename TEstado>
class CProgressoCompartilhado {
public:
    template <typename Alteracao>
    void Alterar(Alteracao&& alterar)
    {
        const std::lock_guard trava(m_trava);
        alterar(m_estado);
    }

    TEstado Ler() const
    {
        const std::lock_guard trava(m_trava);
        return m_estado;
    }

    // Lê e esvazia: o que se acumula (linhas prontas) só é mostrado uma vez.
    TEstado Tomar()
    {
        const std::lock_guard trava(m_trava);
        return std::exchange(m_estado, TEstado{});
    }

private:
    mutable std::mutex m_trava;
    TEstado m_estado{};
};
