// CMutInplaceEdit: the grids' in-place edit: numbers only (digits, one
// point, '-'), at most m_nMaxDecimals decimals, the item told at each
// change; the edit stays open while the focus moves to the grid's own
// spin or list, or to a column's picker.
#pragma once

#include "platform/kit.h"

class CMutInplaceEdit : public CXTPReportInplaceEdit {
    DECLARE_DYNAMIC(CMutInplaceEdit)
public:
    CMutInplaceEdit() = default;

    int m_bSettingValue = 0;
    // -1 no limit.
    int m_nMaxDecimals = -1;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEditUpdate();

    DECLARE_MESSAGE_MAP()
};
