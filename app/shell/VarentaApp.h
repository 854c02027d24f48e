#pragma once

#include "app/shell/AjudaDeContexto.h"
#include "app/shell/ArquivosRecentes.h"
#include "app/shell/Comandos.h"
#include "app/shell/Servicos.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <memory>

class CChildFrame;
class CComandosDeImpressao;
class CConferenciaForm;
class CMainFrame;
class CScoreForm;
class CSessao;

// O programa: a janela principal, a sessão com o documento e as duas telas, criadas uma
// vez e mostradas ou escondidas; liga cada comando a quem o trata e o habilita pelos
// sinais da sessão e da tela ativa.
class CVarentaApp : public QObject {
    Q_OBJECT

public:
    explicit CVarentaApp(const SServicos& servicos);
    ~CVarentaApp() override;

    // argumentos: a linha de comando sem o nome do programa. Falso encerra o programa.
    bool InitInstance(const QStringList& argumentos);

    CMainFrame* JanelaPrincipal() const { return m_principal.get(); }
    CSessao& Sessao() const { return *m_sessao; }
    const SServicos& Servicos() const { return m_servicos; }
    const CArquivosRecentes& Recentes() const { return m_recentes; }
    CScoreForm* TelaDeApostas() const { return m_apostas; }
    CConferenciaForm* TelaDeConferencia() const { return m_conferencia; }
    CChildFrame* Moldura(ETela tela) const;

    // Abre um arquivo de apostas (o já aberto só é trazido para a frente), depois de
    // perguntar pelas alterações do documento aberto. Verdadeiro se ao fim há documento
    // aberto: o do arquivo, ou o de antes quando o usuário desistiu.
    bool AbrirArquivo(const QString& caminho);
    void OnNovo();
    void OnAbrir();
    void OnArquivoRecente(int indice);
    void OnSobre();
    // A página "help/index.htm" da pasta de ajuda no navegador.
    void OnAjuda();
    // Uma seção do manual da pasta de ajuda no navegador.
    void AbrirAjuda(const SSecaoDaAjuda& secao);
    // Traz a tela para a frente, no estado da moldura ativa (maximizada continua
    // maximizada); a que volta depois de fechada recomeça do documento.
    void MostrarTela(ETela tela);

private:
    void CriarTelas();
    void LigarSessao();
    void DefinirComandos();
    void DefinirComandosDaTelaDeApostas();
    void DefinirComandosDeImpressao();
    void AtualizarComandos();
    void AoTrocarODocumento();
    void AoFecharODocumento();
    // O usuário fechou a moldura: a última tela à vista leva o documento junto.
    bool FecharTela(ETela tela);
    void PrepararTela(ETela tela);
    void AdicionarRecente(const QString& caminho);
    // A seção do manual da tela ativa; a página inicial sem tela.
    SSecaoDaAjuda SecaoDaTelaAtiva() const;
    std::filesystem::path PastaDaAjuda() const;

    SServicos m_servicos;
    CArquivosRecentes m_recentes;
    std::unique_ptr<CMainFrame> m_principal;
    std::unique_ptr<CSessao> m_sessao;
    std::unique_ptr<CComandosDeImpressao> m_impressao;
    CScoreForm* m_apostas = nullptr;
    CConferenciaForm* m_conferencia = nullptr;
    CChildFrame* m_moldura_de_apostas = nullptr;
    CChildFrame* m_moldura_de_conferencia = nullptr;
    // A tela volta a ser preparada do documento na próxima vez que aparecer.
    bool m_apostas_a_preparar = true;
    bool m_conferencia_a_preparar = true;
};
