// The edit a report control opens over a cell. Typing tells the cell, Enter
// commits, Escape cancels, and the focus leaving for another window commits.
#pragma once

#include "platform/mfc/Edit.h"

class CXTPReportControl;

class CXTPReportInplaceEdit : public CEdit {
    DECLARE_DYNAMIC(CXTPReportInplaceEdit)
public:
    CXTPReportInplaceEdit();
    ~CXTPReportInplaceEdit() override;

    // Made on first use as a hidden child of the control.
    BOOL CreateFor(CXTPReportControl* pControl);
    CXTPReportControl* GetControl() const { return m_pControl; }

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnEditChange();

    CXTPReportControl* m_pControl = nullptr;

    DECLARE_MESSAGE_MAP()
};
