#include "connector/PairTextWriter.h"

void CPairTextWriter::Init(char chSeparator, int nMode)
{
    m_chSeparatorA = chSeparator;
    m_chSeparatorB = chSeparator;
    m_bAlternate = false;
    m_nMode = nMode;
    Reset();
}

void CPairTextWriter::InitAlternating(char chSeparatorA, char chSeparatorB, int nMode)
{
    m_chSeparatorA = chSeparatorA;
    m_chSeparatorB = chSeparatorB;
    m_bAlternate = true;
    m_nMode = nMode;
    Reset();
}

void CPairTextWriter::Reset()
{
    m_text.Reset();
    m_nItems = 0;
    m_bFirst = true;
}

void CPairTextWriter::AddSeparator()
{
    if (!m_bFirst)
        m_text.AppendByte(m_bAlternate && (m_nItems % 2) == 1 ? m_chSeparatorB : m_chSeparatorA);
    m_bFirst = false;
    ++m_nItems;
}

void CPairTextWriter::AddText(LPCTSTR lpszText)
{
    AddSeparator();
    m_text.Append(lpszText, -1);
}

void CPairTextWriter::AddChar(char c)
{
    AddSeparator();
    m_text.AppendByte(c);
}

void CPairTextWriter::SetMode(int nMode)
{
    if (nMode != m_nMode)
        m_text.AppendByte('\x0F');
    m_nMode = nMode;
}
