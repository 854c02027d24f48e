/*
 * Turns dialog field text into 32-bit integers or finite doubles, accepting surrounding spaces and
 * one leading "+" and refusing empty text, out-of-range values and any leftover character;
 * RecusarCampo then warns and sends the user back to the refused field.
 */
#include "app/comum/TrocaDeDados.h"

#include "app/shell/Mensagens.h"
#include "results/ValoresDoResultado.h"

#include <QLineEdit>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Texto sem os espaços em volta e sem o "+" inicial (que from_chars não aceita).
std::string TextoDoNumero(const QString& texto)
{
    std::string numero = texto.trimmed().toStdString();
    // The '+' goes only when a non-sign follows: "+5" becomes "5", while "+-5", "++5" and a lone
    // "+" keep it, and from_chars then fails on them.
    if (numero.size() > 1 && numero[0] == '+' && numero[1] != '-' && numero[1] != '+')
        numero.erase(0, 1);
    return numero;
}

template <typename Inteiro>
std::optional<Inteiro> LerInteiroSemSobra(const QString& texto)
{
    const std::string numero = TextoDoNumero(texto);
    Inteiro valor = 0;
    const char* fim = numero.data() + numero.size();
    // For uint32_t, from_chars refuses "-1" as invalid and "4294967296" as out of range.
    const auto [ptr, erro] = std::from_chars(numero.data(), fim, valor);
    // ptr != fim refuses trailing text such as "12a"; the empty check catches a field of only
    // spaces.
    if (numero.empty() || erro != std::errc() || ptr != fim)
        return std::nullopt;
    return valor;
}

} // namespace

std::optional<int32_t> LerInteiroDoCampo(const QString& texto)
{
    return LerInteiroSemSobra<int32_t>(texto);
}

std::optional<uint32_t> LerSemSinalDoCampo(const QString& texto)
{
    return LerInteiroSemSobra<uint32_t>(texto);
}

std::optional<double> LerNumeroDoCampo(const QString& texto)
{
    // from_chars ignores the locale and reads only a decimal point, so the comma form is converted
    // before parsing.
    const std::string numero = ComPontoDecimal(TextoDoNumero(texto));
    double valor = 0;
    const char* fim = numero.data() + numero.size();
    const auto [ptr, erro] = std::from_chars(numero.data(), fim, valor, std::chars_format::general);
    // isfinite refuses "inf" and "nan", which from_chars accepts in general format.
    if (numero.empty() || erro != std::errc() || ptr != fim || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

void RecusarCampo(QWidget* dialogo, QLineEdit* campo, const QString& mensagem)
{
    MostrarAviso(dialogo, mensagem);
    // A caixa fechada devolve o teclado ao diálogo, e nele ao campo recusado.
    campo->window()->activateWindow();
    campo->setFocus();
    // With the text selected, the next keystroke replaces the refused value.
    campo->selectAll();
}
