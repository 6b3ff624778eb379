// The edit window of a bar's control (an edit box, a combo's edit part): its
// focus and its keys reach the control first.
#pragma once

#include "platform/kit/XTPEdit.h"

class CXTPControl;

class CXTPControlEditCtrl : public CXTPEdit {
    DECLARE_DYNAMIC(CXTPControlEditCtrl)
public:
    CXTPControlEditCtrl() : m_pControl(nullptr) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The control the window belongs to.
    CXTPControl* m_pControl;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};
