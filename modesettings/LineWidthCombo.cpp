/*
 * Fills a line-width combo on first use and selects index width minus one, so width 3 picks index
 * 2.
 */
#include "modesettings/LineWidthCombo.h"

void LoadLineWidthCombo(CComboBox& combo, int nWidth)
{
    if (combo.GetCount() == 0) {
        for (LPCTSTR pszWidth : {"1", "2", "3", "4", "5"})
            combo.AddString(pszWidth);
    }
    combo.SetCurSel(nWidth - 1);
    CClientDC dc(&combo);
    CFont* pOld = dc.SelectObject(combo.GetFont());
    // Index -1 addresses the selection field, not a list entry.
    combo.SetItemHeight(-1, static_cast<UINT>(dc.GetTextExtent("1").cy));
    dc.SelectObject(pOld);
}
