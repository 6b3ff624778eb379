// Writes items with a separator before every item but the first; in
// alternating mode two separators take turns, so "&" and "=" give a=b&c=d.
#pragma once

#include "connector/GrowBuffer.h"

class CPairTextWriter {
public:
    CPairTextWriter() = default;

    void Init(char chSeparator, int nMode = 0);
    void InitAlternating(char chSeparatorA, char chSeparatorB, int nMode = 0);
    void Reset();
    void AddText(LPCTSTR lpszText);
    void AddChar(char c);
    // Marks a change of mode in the text with the byte 0x0F.
    void SetMode(int nMode);

    LPCTSTR GetText() { return m_text.GetText(); }
    int GetLength() const { return m_text.GetLength(); }

private:
    void AddSeparator();

    CGrowBuffer m_text { 1024, 1024 };
    int m_nMode = 0;
    bool m_bFirst = true;
    bool m_bAlternate = false;
    int m_nItems = 0;
    char m_chSeparatorA = ',';
    char m_chSeparatorB = ',';
};
