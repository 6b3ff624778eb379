/*
 * Collects one token per step; the constructor already takes the first, and an empty token at the
 * range's end means finished.
 */
#include "base/TokenIterator.h"

#include <utility>

CTokenIterator::CTokenIterator(const char* pBegin, const char* pEnd, Delimiters delims)
    : m_pCur(pBegin), m_pEnd(pEnd), m_delims(std::move(delims))
{
    Advance();
}

void CTokenIterator::Advance()
{
    m_token.clear();
    while (m_pCur != m_pEnd && !m_delims(*m_pCur))
        ++m_pCur;
    while (m_pCur != m_pEnd && m_delims(*m_pCur))
        m_token += *m_pCur++;
}
