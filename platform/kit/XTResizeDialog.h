// A dialog the user can size: it gets a sizing frame when its template has
// none, and its controls follow the rules given with SetResize.
#pragma once

#include "platform/kit/XTResize.h"
#include "platform/mfc/Dialog.h"

class CXTResizeDialog : public CDialog, public CXTResize {
    DECLARE_DYNAMIC(CXTResizeDialog)
public:
    CXTResizeDialog();
    // nFlags: XT_RESIZE_* values.
    explicit CXTResizeDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr, UINT nFlags = 0);
    explicit CXTResizeDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr, UINT nFlags = 0);

    // The sizing frame, then Init; set the rules after calling it.
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnNcHitTest(CPoint point);

    DECLARE_MESSAGE_MAP()
};
