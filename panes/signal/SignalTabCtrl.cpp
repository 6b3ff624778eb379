/*
 * Refills the tab strip for a number of alert ids and ends on tab 0, so a caller restores another
 * selection itself.
 */
#include "panes/signal/SignalTabCtrl.h"

#include "panes/signal/SignalPaneWnd.h"

void CSignalTabCtrl::Rebuild(CSignalPaneWnd* pPane, int nAlertIDs)
{
    RemoveAllTabs();
    CString all;
    all.LoadString(47331);
    InsertTab(0, all, FALSE);
    // A single id gets no numbered tab.
    if (nAlertIDs >= 2)
        for (int i = 1; i <= nAlertIDs; ++i) {
            CString text;
            text.Format("  %d  ", i);
            InsertTab(i, text, FALSE);
        }
    for (int i = 0; i < GetTabCount() && pPane != NULL; ++i) {
        CString tip;
        if (pPane->GetTabTip(i, tip))
            SetToolTipText(i, tip);
    }
    RecalcTabPositions();
    SetCurSel(0, FALSE);
}
