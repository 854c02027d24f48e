#pragma once

// O programa inteiro montado para um teste: configurações na memória, pastas
// temporárias e um navegador que só anota o que lhe pedem para abrir.

#include "app/shell/VarentaApp.h"
#include "core/ConfiguracoesEmMemoria.h"
#include "core/Navegador.h"
#include "core/Pastas.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/RelogioParado.h"

#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

class CChildFrame;
class CConferenciaForm;
class CMainFrame;
class CScoreForm;
class CSessao;
class QAction;

class CNavegadorDeTeste : public INavegador {
public:
    void Abrir(const std::filesystem::path& arquivo) override { m_abertos.push_back(arquivo); }
    // A página entra também nos abertos; a seção pedida fica ao lado, como "pagina#secao".
    void AbrirNaSecao(const std::filesystem::path& pagina, const std::string& secao) override
    {
        m_abertos.push_back(pagina);
        m_secoes.push_back(pagina.filename().string() + "#" + secao);
    }
    std::vector<std::filesystem::path> m_abertos;
    std::vector<std::string> m_secoes;
};

class CProgramaEmTeste {
public:
    CProgramaEmTeste();
    ~CProgramaEmTeste();

    bool Iniciar(const QStringList& argumentos = {});

    CMainFrame& Janela() const;
    // A sessão com o documento aberto; nenhuma sem documento.
    CSessao* Documento() const;
    // A tela de apostas do documento aberto (nenhuma se não houver).
    CScoreForm* TelaDeApostas() const;
    // A tela de conferência, se estiver à vista.
    CConferenciaForm* TelaDeConferencia() const;
    // A moldura da tela, com o documento aberto e a tela à vista; nenhuma senão.
    CChildFrame* Moldura(ETela tela) const;
    QAction* Acao(int id) const;
    // Executa o comando pelo menu, como o usuário, e espera a execução longa que ele começar.
    void Comando(int id) const;

    std::filesystem::path Documentos() const { return m_pasta / "documentos"; }
    std::filesystem::path Instalacao() const { return m_pasta / "instalacao"; }

    CPastaTemporaria m_pasta;
    CConfiguracoesEmMemoria m_configuracoes;
    CPastasFixas m_pastas;
    CNavegadorDeTeste m_navegador;
    CRelogioParado m_relogio;
    CVarentaApp m_app;
};
