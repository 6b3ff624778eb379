// A forward walk over the tokens of a character range: runs of characters
// the predicate takes, separators skipped, so that no token is empty.
#pragma once

#include "outside/muUtil/Delimiters.h"

#include <string>

class CTokenIterator {
public:
    // The end of every walk.
    CTokenIterator() = default;
    CTokenIterator(const char* pBegin, const char* pEnd, Delimiters delims);

    void Advance();
    CTokenIterator& operator++()
    {
        Advance();
        return *this;
    }
    std::string operator*() const { return m_token; }
    // Whether this walk is over; the other iterator is only the end mark.
    bool operator==(const CTokenIterator&) const { return m_token.empty() && m_pCur == m_pEnd; }
    bool operator!=(const CTokenIterator& other) const { return !(*this == other); }

private:
    const char* m_pCur = nullptr;
    const char* m_pEnd = nullptr;
    std::string m_token;
    Delimiters m_delims;
};
