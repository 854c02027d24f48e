#pragma once

#include "app/shell/Comandos.h"

#include <QMdiSubWindow>

#include <functional>

// Moldura de uma das duas telas: legenda vazia (o título do documento não entra nela), o
// ícone da tela, e a tela dentro de uma área de rolagem, como um formulário. Criada uma
// vez; fechar a moldura só a esconde, e quem a criou decide o que o fechamento faz.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CChildFrame(ETela tela, QWidget* conteudo, QWidget* pai = nullptr);

    ETela Tela() const { return m_tela; }
    QWidget* Conteudo() const { return m_conteudo; }
    // Chamado no lugar do fechamento; falso: a moldura continua como estava.
    void DefinirAoFechar(std::function<bool()> ao_fechar) { m_ao_fechar = std::move(ao_fechar); }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    ETela m_tela;
    QWidget* m_conteudo;
    std::function<bool()> m_ao_fechar;
};
