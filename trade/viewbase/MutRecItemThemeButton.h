// CMutRecItemThemeButton: one button in the trade library's look filling
// its cell; a click sends NM_ITEMBUTTONCLICK with (command id, 0).
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemThemeButton : public CMutBaseRecItem {
public:
    CMutRecItemThemeButton(LPCTSTR lpszCaption, UINT nCmdID);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    BOOL IsPressed() const { return m_bPressed; }

private:
    BOOL m_bPressed = FALSE;
    CRect m_rcButton;
    CString m_strCaption;
    UINT m_nCmdID;
};
