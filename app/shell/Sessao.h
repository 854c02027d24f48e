#pragma once

#include "app/shell/Servicos.h"
#include "document/ConteudoDoDocumento.h"

#include <QObject>
#include <QString>

#include <memory>

class CVarentaDoc;
class QWidget;

// Cadeias do tipo de documento.
inline constexpr const char* kNomeDoDocumento = "Quinaro";
inline constexpr const char* kFiltroDoDocumento = "Arquivos Quinaro (*.vrt)";
inline constexpr const char* kExtensaoDoDocumento = ".vrt";

// A sessão do programa de mesa: o único documento de apostas aberto (ou nenhum), com
// título, caminho e o conteúdo gravado, e o que se faz com ele: novo, abrir, salvar,
// fechar e a pergunta pelas alterações. As telas leem e mudam o documento por aqui e
// ouvem os sinais; nenhuma tela cria ou apaga documento.
class CSessao : public QObject {
    Q_OBJECT

public:
    // janela: dona das mensagens e dos diálogos de arquivo.
    CSessao(const SServicos& servicos, QWidget* janela);
    ~CSessao() override;

    const SServicos& Servicos() const { return m_servicos; }
    bool Aberto() const { return m_doc != nullptr; }
    // Só com um documento aberto.
    CVarentaDoc& Doc() { return *m_doc; }
    const CVarentaDoc& Doc() const { return *m_doc; }
    const QString& Titulo() const { return m_titulo; }
    const QString& Caminho() const { return m_caminho; }

    // Troca o documento aberto, sem perguntar pelas alterações (quem chama já perguntou).
    // Documento novo: "Quinaro1", "Quinaro2"...; falso se não pôde ser criado.
    bool Novo();
    // Falso se a leitura falhou: a mensagem já foi mostrada e não fica documento aberto.
    bool Abrir(const QString& caminho);
    // Salvar (pergunta o nome se ainda não houver) ou Salvar Como (sempre pergunta).
    // Falso se falhou (com a mensagem) ou o usuário desistiu.
    bool Salvar();
    bool SalvarComo();
    // Fecha o documento depois de perguntar pelas alterações; falso se o usuário desistiu.
    bool Fechar();
    // Fecha sem perguntar.
    void Descartar();

    // Há alterações desde que o documento foi criado, aberto ou salvo.
    bool Modificado() const;
    // O conteúdo de agora passa a ser o gravado.
    void MarcarSemAlteracoes();
    // Antes de fechar um documento alterado: "Salvar alterações em %s?". Sim salva (uma
    // gravação que falha ou é desistida cancela), Não descarta, Cancelar desiste.
    // Falso: a ação que ia fechar o documento não continua. Verdadeiro sem documento.
    bool PerguntarPorAlteracoes();

    // A tela que mudou os cartões do documento avisa as outras.
    void AnunciarCartoesMudaram();

signals:
    // Um documento (novo ou lido) entrou no lugar do anterior: as telas o mostram.
    void documentoTrocado();
    void documentoFechado();
    void tituloMudou();
    void cartoesMudaram();
    // Caminhos que vão para a lista de arquivos recentes.
    void lido(const QString& caminho);
    void salvo(const QString& caminho);

private:
    void Trocar(std::unique_ptr<CVarentaDoc> doc, const QString& titulo, const QString& caminho);
    bool Gravar(bool perguntar);
    QString PerguntarOndeSalvar() const;

    SServicos m_servicos;
    QWidget* m_janela;
    std::unique_ptr<CVarentaDoc> m_doc;
    QString m_titulo;
    QString m_caminho;
    SConteudoDoDocumento m_gravado;
    int m_sem_titulo = 0;
};
