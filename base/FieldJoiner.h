// Joins the fields of a stored text: the first item bare, every later one
// after the separator, or, with a group separator, after the group separator
// at every fourth item.
#pragma once

#include "platform/afx.h"

class CFieldJoiner {
public:
    explicit CFieldJoiner(char chSeparator) : m_chSeparator(chSeparator) {}
    CFieldJoiner(char chGroupSeparator, char chSeparator)
        : m_chSeparator(chSeparator), m_chGroupSeparator(chGroupSeparator)
    {
    }

    void AddInt(long nValue);
    // Six decimals.
    void AddDouble(double dValue);
    void AddString(const CString& strItem);
    CString GetText() const { return m_strText; }
    void Reset();

private:
    char m_chSeparator;
    char m_chGroupSeparator = '\0';
    int m_nCount = 0;
    CString m_strText;
};
