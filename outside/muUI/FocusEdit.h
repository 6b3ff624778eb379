// CFocusEdit: an edit whose whole text is selected whenever it takes the
// focus, by the keyboard or by a click, so that what is typed next replaces
// it (a price typed over the last one).
#pragma once

#include "platform/mfc/Edit.h"

class CFocusEdit : public CEdit {
    DECLARE_DYNAMIC(CFocusEdit)
public:
    CFocusEdit() = default;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The click that gave the focus keeps the selection when released.
    BOOL m_bFocusClick = FALSE;
};
