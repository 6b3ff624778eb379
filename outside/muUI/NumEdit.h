// CNumEdit: an edit that takes only what can make a decimal number: digits,
// one point and a leading minus; other typed characters are refused.
#pragma once

#include "platform/mfc/Edit.h"

class CNumEdit : public CEdit {
    DECLARE_DYNAMIC(CNumEdit)
public:
    CNumEdit() = default;

    // Whether the character may go into the text at the selection.
    BOOL IsAllowedChar(UINT nChar) const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
