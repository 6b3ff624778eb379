// CNumEdit: an edit that takes only what can make a decimal number: digits,
// one point and a leading minus; other typed or pasted characters are
// refused. A form may leave out the minus and bound the decimals.
#pragma once

#include "platform/mfc/Edit.h"

class CNumEdit : public CEdit {
    DECLARE_DYNAMIC(CNumEdit)
public:
    CNumEdit() = default;

    // bSigned: a leading minus may be typed; nDecimals: at most that many
    // digits after the point (0: no point), -1 for any.
    void SetNumberForm(BOOL bSigned, int nDecimals);
    // Whether the character may go into the text at the selection.
    BOOL IsAllowedChar(UINT nChar) const;
    // Whether the text is, or begins, a number of the form.
    BOOL IsAllowedText(const CString& strText) const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The text with the selection replaced by strInsert.
    CString TextWith(const CString& strInsert) const;

    BOOL m_bSigned = TRUE;
    int m_nDecimals = -1;
};
