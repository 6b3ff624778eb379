/*
 * Helps dialogs draw a divider beside a control and size a combo's drop-down list, both measured
 * from the live windows.
 */
#include "base/DialogDrawUtil.h"

#include <algorithm>

void DrawEtchedLine(CDC* pDC, CDialog* pDialog, UINT nControlID, int nMargin)
{
    if (pDC == NULL || pDialog == NULL)
        return;
    CWnd* pControl = pDialog->GetDlgItem(nControlID);
    if (pControl == NULL)
        return;
    CRect rcControl;
    pControl->GetWindowRect(&rcControl);
    pDialog->ScreenToClient(&rcControl);
    CRect rcClient;
    pDialog->GetClientRect(&rcClient);
    // MapDialogRect turns dialog units into pixels by the dialog's font, so the margin travels in
    // the rectangle's right side.
    CRect rcMargin(0, 0, nMargin, 0);
    pDialog->MapDialogRect(&rcMargin);
    // A control at top 10 with height 13 gives 10 + 6 = 16, and the line covers 15 to 17.
    int nY = rcControl.top + rcControl.Height() / 2;
    CRect rcLine(rcControl.left, nY - 1, rcClient.right - rcMargin.right, nY + 1);
    pDC->Draw3dRect(&rcLine, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

BOOL FitComboDropWidth(CComboBox* pCombo)
{
    if (pCombo == NULL || !::IsWindow(pCombo->GetSafeHwnd()))
        return FALSE;
    int nCount = pCombo->GetCount();
    if (nCount <= 0)
        return TRUE;
    CClientDC dc(pCombo);
    // A new DC holds the system font, so the combo's own is selected to measure correctly.
    CFont* pOldFont = dc.SelectObject(pCombo->GetFont());
    int nWidest = 0;
    for (int i = 0; i < nCount; ++i) {
        CString strItem;
        pCombo->GetLBText(i, strItem);
        nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(strItem).cx));
    }
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    // Room beyond the text for one average character, a scroll bar and both edges.
    int nWidth = nWidest + tm.tmAveCharWidth + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    pCombo->SetDroppedWidth(static_cast<UINT>(nWidth));
    return TRUE;
}
