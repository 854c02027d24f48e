#pragma once

#include "app/shell/Comandos.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QSet>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>

class CChildFrame;
class QAction;
class QMenu;
class QToolBar;

// Janela principal: área das telas, barra de ferramentas, barra de status e os menus
// (os sem documento, ou os da tela ativa). Cada comando é uma QAction criada aqui com o
// seu texto; quem o trata liga-se a ela e a habilita pelos sinais do que mudou.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* pai = nullptr);
    ~CMainFrame() override;

    // Barra de ferramentas e barra de status; falso se alguma não pôde ser criada.
    bool Criar();

    QMdiArea* AreaMdi() const { return m_area; }
    QToolBar* BarraDeFerramentas() const { return m_barra; }
    QAction* Acao(int id) const;
    // Menus mostrados agora: os da tela ativa, ou kNenhuma.
    ETela MenuAtual() const { return m_menu_atual; }

    // O comando executa `executar`; um erro que ele não trata termina o comando com a mensagem.
    void DefinirComando(int id, std::function<void()> executar);
    void HabilitarComandos(std::initializer_list<int> ids, bool habilitar);

    // A moldura passa a ser da área das telas, escondida até ser mostrada.
    void AdicionarFrame(CChildFrame* frame);
    void MostrarFrame(CChildFrame* frame, Qt::WindowState estado);
    // A moldura da tela ativa; nenhuma sem tela à vista.
    CChildFrame* FrameAtivo() const;
    ETela TelaAtiva() const;
    // Menus, marcas das telas e título pela moldura ativa (também depois de esconder uma).
    void AtualizarTelaAtiva();
    void DefinirTituloDoDocumento(const QString& titulo);
    // Consultado antes de fechar a janela; falso: a janela continua aberta.
    void DefinirAoFechar(std::function<bool()> ao_fechar) { m_ao_fechar = std::move(ao_fechar); }

    void DefinirArquivosRecentes(const QStringList& arquivos);

signals:
    void telaAtivaMudou(ETela tela);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QAction* CriarAcao(int id, const QString& texto);
    void CriarAcoes();
    void CriarMenus();
    // com_cartoes: a tela de apostas, que exporta os cartões do documento.
    QMenu* MenuArquivo(bool com_documento, bool com_cartoes = false);
    QMenu* NovoMenu(const QString& titulo, const QList<int>& comandos);
    void CriarBarraDeFerramentas();
    void CriarBarraDeStatus();
    void DefinirComandosDaJanela();
    // "&Janela": os comandos de arrumar e, ao abrir, a lista numerada das telas.
    QMenu* MenuJanela();
    void ListarJanelas(QMenu& menu);
    QList<QMdiSubWindow*> JanelasParaArrumar(QMdiArea::WindowOrder ordem) const;
    void Cascata();
    void Faixas();
    void OrganizarIcones();
    void MostrarMenus(ETela tela);
    void AtualizarTitulo();
    void MostrarHabilitacao(int id);

    QMdiArea* m_area = nullptr;
    QToolBar* m_barra = nullptr;
    QHash<int, QAction*> m_acoes;
    QSet<int> m_habilitados;
    std::map<ETela, QList<QMenu*>> m_menus;
    QAction* m_sem_recentes = nullptr;
    ETela m_menu_atual = ETela::kNenhuma;
    bool m_menus_mostrados = false;
    QString m_titulo_do_documento;
    std::function<bool()> m_ao_fechar;
};
