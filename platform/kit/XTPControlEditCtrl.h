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

    // A control's edit text: the window's while it has one, else the text the
    // control keeps for it; setting keeps the text and shows it.
    static CString GetTextOf(const CXTPControlEditCtrl* pEdit, const CString& strKept);
    static void SetTextOf(CXTPControlEditCtrl* pEdit, CString& strKept, LPCTSTR lpszText);

    // The control the window belongs to.
    CXTPControl* m_pControl;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};
