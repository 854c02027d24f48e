/*
 * Holds the single open bets document and detects changes by comparing ConteudoDoDocumento of the
 * document with a snapshot taken when it was created, read or written. Novo and Abrir end in
 * Trocar, which installs the document, lets the screens show it through documentoTrocado, and only
 * then takes the snapshot. Descartar emits documentoFechado before releasing the document. Fechar
 * and PerguntarPorAlteracoes ask the user and may write through Gravar, which asks for a path only
 * when told to.
 */
#include "app/shell/Sessao.h"

#include "app/shell/CursorDeEspera.h"
#include "app/shell/Mensagens.h"
#include "app/shell/PastaDasApostas.h"
#include "core/ErroDoUsuario.h"
#include "document/ArquivoDeApostas.h"
#include "document/VarentaDoc.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

CSessao::CSessao(const SServicos& servicos, QWidget* janela) : m_servicos(servicos), m_janela(janela) {}

CSessao::~CSessao() = default;

bool CSessao::Novo()
{
    auto doc = std::make_unique<CVarentaDoc>();
    if (!doc->OnNewDocument()) {
        Descartar();
        return false;
    }
    // The counter is never reset within a session, so the second Novo gets suffix 2 even if the
    // first untitled document was already closed.
    ++m_sem_titulo;
    Trocar(std::move(doc), QString::fromUtf8(kNomeDoDocumento) + QString::number(m_sem_titulo), QString());
    return true;
}

bool CSessao::Abrir(const QString& caminho)
{
    // O anterior sai antes da leitura: se ela falhar, não fica documento aberto.
    Descartar();
    std::unique_ptr<CVarentaDoc> doc;
    try {
        CCursorDeEspera espera;
        doc = LerArquivoDeApostas(caminho.toStdString());
    } catch (const CErroDoUsuario& falha) {
        MostrarAviso(m_janela, QString::fromStdString(falha.what()));
        return false;
    }
    Trocar(std::move(doc), QFileInfo(caminho).fileName(), caminho);
    emit lido(caminho);
    return true;
}

void CSessao::Trocar(std::unique_ptr<CVarentaDoc> doc, const QString& titulo, const QString& caminho)
{
    m_doc = std::move(doc);
    m_caminho = caminho;
    m_titulo = titulo;
    emit documentoTrocado();
    // Depois que as telas o mostraram: o que elas acertaram do arquivo não conta como alteração.
    MarcarSemAlteracoes();
    emit tituloMudou();
}

void CSessao::Descartar()
{
    if (m_doc == nullptr)
        return;
    // As telas largam o documento antes de ele sair.
    emit documentoFechado();
    m_doc.reset();
    m_caminho.clear();
    m_titulo.clear();
    // The snapshot is cleared together with the document; Modificado already reports false when no
    // document is open.
    m_gravado = {};
    emit tituloMudou();
}

bool CSessao::Fechar()
{
    if (!PerguntarPorAlteracoes())
        return false;
    Descartar();
    return true;
}

bool CSessao::Salvar()
{
    return Aberto() && Gravar(m_caminho.isEmpty());
}

bool CSessao::SalvarComo()
{
    return Aberto() && Gravar(true);
}

bool CSessao::Modificado() const
{
    // Only contents are compared, so a document edited and then edited back to its saved state
    // counts as unmodified.
    return m_doc != nullptr && ConteudoDoDocumento(*m_doc) != m_gravado;
}

void CSessao::MarcarSemAlteracoes()
{
    m_gravado = ConteudoDoDocumento(*m_doc);
}

bool CSessao::PerguntarPorAlteracoes()
{
    if (!Modificado())
        return true;
    switch (PerguntarSimNaoCancelar(m_janela, QStringLiteral("Salvar alterações em %1?").arg(m_titulo))) {
    case ERespostaDeTres::kSim:
        return Gravar(m_caminho.isEmpty());
    case ERespostaDeTres::kNao:
        return true;
    case ERespostaDeTres::kCancelar:
        break;
    }
    return false;
}

void CSessao::AnunciarCartoesMudaram()
{
    emit cartoesMudaram();
}

QString CSessao::PerguntarOndeSalvar() const
{
    // An untitled document suggests its title as the file name, placed in the remembered bets
    // folder.
    const QString nome = m_caminho.isEmpty() ? m_titulo : QFileInfo(m_caminho).fileName();
    QFileDialog dialogo(m_janela, QString(), QDir(CPastaDasApostas(m_servicos).Inicial()).filePath(nome),
                        QString::fromUtf8(kFiltroDoDocumento));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // mid(1) drops the leading dot because setDefaultSuffix expects the bare suffix: ".vrt"
    // becomes "vrt", added when the typed name has no suffix.
    dialogo.setDefaultSuffix(QString::fromUtf8(kExtensaoDoDocumento).mid(1));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

bool CSessao::Gravar(bool perguntar)
{
    const QString caminho = perguntar ? PerguntarOndeSalvar() : m_caminho;
    if (caminho.isEmpty())
        return false;
    try {
        CCursorDeEspera espera;
        GravarArquivoDeApostas(*m_doc, caminho.toStdString());
    } catch (const CErroDoUsuario& erro) {
        MostrarAviso(m_janela, QString::fromStdString(erro.what()));
        return false;
    }
    // Snapshot, path and title change only after a successful write, so a failed write leaves the
    // document modified and under its old name.
    MarcarSemAlteracoes();
    m_caminho = caminho;
    m_titulo = QFileInfo(caminho).fileName();
    emit tituloMudou();
    // salvo is emitted on every successful write, even when the path did not change, so the file
    // goes back to the top of the recent list.
    emit salvo(caminho);
    return true;
}
