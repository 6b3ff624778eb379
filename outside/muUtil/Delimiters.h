// Delimiters: whether a character belongs to a token, as a text walk asks it
// once per character: every character but those of the separator text.
#pragma once

#include <string>

class Delimiters {
public:
    Delimiters() = default;
    explicit Delimiters(const char* pszSeparators) : m_separators(pszSeparators != nullptr ? pszSeparators : "") {}

    bool operator()(char ch) const { return m_separators.find(ch) == std::string::npos; }

private:
    std::string m_separators;
};
