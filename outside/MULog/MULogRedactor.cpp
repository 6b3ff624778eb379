#include "outside/MULog/MULogRedactor.h"

#include "outside/MULog/MULogConstants.h"

#include <cctype>
#include <cstring>

namespace {

// Whole names of the connector's form fields that carry secrets: the
// enciphered account password, the certificate signature fields and the
// quote server's user key.
const char* const kSecretNames[] = { "u4", "ca0", "ca1", "ca2", "ca3", "ca5", "znkey" };

// Endings that mark a secret, so that "TradePWD", "AuthPwd", "_passwd",
// "TradeFutOptPass" and "token" are caught while "PwdLevel" is not.
const char* const kSecretEndings[] = { "password", "passwd", "pwd", "pass", "token", "secret",
    "certificate", "cert", "key", "pin" };

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Puts the mark in place of text[begin, end) when that is not empty; answers
// the position just after the mark (or end when nothing changed).
size_t Mask(std::string& text, size_t begin, size_t end)
{
    if (end <= begin)
        return end;
    text.replace(begin, end - begin, MULOG_REDACTED);
    return begin + std::strlen(MULOG_REDACTED);
}

// End of a quoted value starting after its opening quote; a backslash
// escapes the next character, as JSON writes it.
size_t QuotedEnd(const std::string& text, size_t pos, char quote)
{
    while (pos < text.size() && text[pos] != quote) {
        if (text[pos] == '\\' && pos + 1 < text.size())
            ++pos;
        ++pos;
    }
    return pos;
}

// End of an unquoted value: it stops where a form field, a list item, a
// bracket or a tag would start.
size_t BareEnd(const std::string& text, size_t pos)
{
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '&' || c == ';' || c == ']' || c == ')' || c == '}' || c == '<' || c == '>' || c == '"'
            || c == '\'' || c == '\r' || c == '\n' || IsSpace(c))
            break;
        if (c == ',' && (pos + 1 == text.size() || IsSpace(text[pos + 1]) || text[pos + 1] == '"'))
            break;
        ++pos;
    }
    return pos;
}

// Masks the value that starts at pos (after '=' or ':'); answers where to
// go on scanning. Blanks before the value belong to it only where the
// writer spaced the separator ("name = value", JSON).
size_t MaskValue(std::string& text, size_t pos, bool skipBlanks)
{
    while (skipBlanks && pos < text.size() && IsSpace(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
        char quote = text[pos];
        size_t begin = pos + 1;
        return Mask(text, begin, QuotedEnd(text, begin, quote));
    }
    return Mask(text, pos, BareEnd(text, pos));
}

// The name that ends just before pos, in [begin, pos): for name=value the
// name characters; for JSON "name": the quoted text.
bool NameBefore(const std::string& text, size_t pos, bool quoted, size_t& begin, size_t& end)
{
    while (pos > 0 && IsSpace(text[pos - 1]))
        --pos;
    if (quoted) {
        if (pos == 0 || text[pos - 1] != '"')
            return false;
        end = pos - 1;
        begin = end;
        while (begin > 0 && text[begin - 1] != '"')
            --begin;
        return begin > 0;
    }
    end = pos;
    begin = pos;
    while (begin > 0 && IsNameChar(text[begin - 1]))
        --begin;
    return begin < end;
}

void RedactPairs(std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '=' && c != ':')
            continue;
        size_t begin = 0;
        size_t end = 0;
        if (!NameBefore(text, i, c == ':', begin, end))
            continue;
        if (!CMULogRedactor::IsSecretName(text.data() + begin, end - begin))
            continue;
        bool spaced = c == ':' || (i > 0 && IsSpace(text[i - 1]));
        i = MaskValue(text, i + 1, spaced);
        if (i > 0)
            --i;
    }
}

// <Name ...>value</Name>: the element's text up to the next tag.
void RedactElements(std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '<' || !IsNameChar(text[i + 1]) || text[i + 1] == '/')
            continue;
        size_t nameBegin = i + 1;
        size_t nameEnd = nameBegin;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd]) && text[nameEnd] != '/')
            ++nameEnd;
        if (!CMULogRedactor::IsSecretName(text.data() + nameBegin, nameEnd - nameBegin))
            continue;
        size_t close = text.find('>', nameEnd);
        if (close == std::string::npos)
            return;
        if (text[close - 1] == '/')
            continue;
        size_t valueEnd = text.find('<', close + 1);
        if (valueEnd == std::string::npos)
            valueEnd = text.size();
        i = Mask(text, close + 1, valueEnd) - 1;
    }
}

bool EqualsNoCase(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

BOOL CMULogRedactor::IsSecretName(const char* name, size_t length)
{
    for (const char* secret : kSecretNames) {
        if (std::strlen(secret) == length && EqualsNoCase(name, secret, length))
            return TRUE;
    }
    for (const char* ending : kSecretEndings) {
        size_t n = std::strlen(ending);
        if (n <= length && EqualsNoCase(name + length - n, ending, n))
            return TRUE;
    }
    return FALSE;
}

void CMULogRedactor::Redact(std::string& text)
{
    RedactPairs(text);
    RedactElements(text);
}

void CMULogRedactor::Redact(CString& text)
{
    std::string s(text.GetString(), static_cast<size_t>(text.GetLength()));
    Redact(s);
    text = s.c_str();
}
