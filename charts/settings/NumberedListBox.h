// A list box whose items start with their number: typing digits selects the
// item of that number, and the digits of one number run together for two
// seconds from its first.
#pragma once

#include "platform/mfc.h"

// The item numbered index + 1, when that is within the count: the number
// left in three columns, two blanks, then the text.
void FormatNumberedItem(int nIndex, UINT nCount, CString& strText);

// Posted to the parent after each digit typed.
constexpr UINT WM_NUMBERED_LIST_TYPED = 0x5F4;

class CNumberedListBox : public CListBox {
public:
    CNumberedListBox();

    // Rows tall enough for what the list's font draws: a face standing in for
    // a CJK one can draw its glyphs taller than the font's cell, and rows of
    // the cell's height then run into each other. Done when attached.
    void FitRowsToText();

protected:
    void PreSubclassWindow() override;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTyped;
    CTime m_timeNumberStart;
};
