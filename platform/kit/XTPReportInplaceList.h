// The list of a cell's choices that the combo button opens under the cell.
// A click or Enter picks; Escape or the focus leaving closes it.
#pragma once

#include "platform/mfc/ListBox.h"

class CXTPReportControl;

class CXTPReportInplaceList : public CListBox {
    DECLARE_DYNAMIC(CXTPReportInplaceList)
public:
    CXTPReportInplaceList();
    ~CXTPReportInplaceList() override;

    // Made on first use as a hidden child of the control.
    BOOL CreateFor(CXTPReportControl* pControl);
    CXTPReportControl* GetControl() const { return m_pControl; }

protected:
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();

    CXTPReportControl* m_pControl = nullptr;

    DECLARE_MESSAGE_MAP()
};
