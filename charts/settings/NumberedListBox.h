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

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTyped;
    CTime m_timeNumberStart;
};
