#pragma once

#include "app/comum/ExecucaoEmSegundoPlano.h"
#include "app/shell/CursorDeEspera.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// Base dos diálogos de progresso das execuções longas, criados escondidos com o dono.
// Durante a execução (numa thread de trabalho) o diálogo fica à vista, modal só para a
// janela do dono e sem laço de eventos próprio, com um único botão; depois deixa de ser
// modal. Esc e o fechamento da janela valem como o botão, e o diálogo nunca some com o
// trabalho ainda rodando.
class CDialogoDeProgresso : public QDialog {
    Q_OBJECT
public:
    // Uma linha do quadro de números: o rótulo e o valor alinhado à direita.
    struct SLinha {
        QString rotulo;
        QString nome = {};     // nome do objeto do valor (vazio: nenhum)
        QString inicial = {};  // texto do valor ao criar
    };

    // O quadro de sempre, de cima para baixo: as linhas de texto de `acima`, os números,
    // as de `abaixo`, a barra e o botão no meio.
    struct SQuadro {
        QList<QWidget*> acima = {};
        QList<SLinha> linhas = {};
        QList<QWidget*> abaixo = {};
        int largura_dos_valores = 90;
        int largura_minima = 340;
    };

    explicit CDialogoDeProgresso(QWidget* pai, Qt::WindowFlags tipo = {});

    // Parada pedida ou execução terminada.
    int32_t m_parar = 0;

    QPushButton* Botao() const { return m_botao; }
    QProgressBar* Barra() const { return m_barra; }
    const CExecucaoEmSegundoPlano& Execucao() const { return m_execucao; }
    void reject() override;

protected:
    // Devolve os valores, na ordem das linhas; a barra vai de 0 a kFimDaBarraDeProgresso.
    QList<QLabel*> MontarQuadro(const SQuadro& quadro);

    // Mostra o diálogo centrado na janela do dono, com "Parar", e começa as etapas. No fim,
    // antes do concluir das etapas, o diálogo fica escondido e não modal, com m_parar
    // marcado e o botão habilitado: quem quer mostrar o fim o mostra de novo. Falso, e nada
    // acontece, com outra execução em curso.
    bool Executar(CExecucaoEmSegundoPlano::SEtapas etapas);
    void PedirParada() { m_execucao.PedirParada(); }

    virtual void AoPressionarBotao() = 0;
    void MostrarBotaoParar();
    void MostrarBotaoFechar();
    void Fechar();
    // O botão de uma execução que só para: o primeiro clique pede a parada (o botão vira
    // "Fechar", desabilitado até o trabalho acabar de fato), o seguinte fecha.
    void PararOuFechar();

    QPushButton* m_botao;
    QProgressBar* m_barra = nullptr;

private:
    void MostrarModal();
    void DeixarDeSerModal();

    CExecucaoEmSegundoPlano m_execucao;
    std::optional<CCursorDeEspera> m_espera;
};
