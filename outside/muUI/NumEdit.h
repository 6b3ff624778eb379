// CNumEdit: an edit that takes a decimal number only: digits, one point and
// a leading minus; other characters are refused as they are typed.
#pragma once

#include "platform/mfc/Edit.h"

class CNumEdit : public CEdit {
    DECLARE_DYNAMIC(CNumEdit)
public:
    CNumEdit() = default;

    // Whether the character may go in at the caret of a text holding strText.
    static BOOL IsAccepted(UINT nChar, const CString& strText, int nCaret);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
