// Runs a sub-chart dialog on the slot of the selected area of the copy. The
// main area's settings live in the property sheet, which the pane does not
// have yet, so a selected main area changes nothing; neither does a chart
// type without areas.
#pragma once

#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartCommand.h"
#include "charts/settings/KChartModeData.h"

template <class TSlotDlg>
BOOL EditSelectedSlot(CKChartPaneWnd* pPane, CKChartModeData& copy)
{
    if (IsBlockedChartType(copy.GetChartTypeOf(copy.GetFreq())) || copy.GetSelectedArea() == 0)
        return FALSE;
    const int nSlot = pPane->FindShownSubChart(copy.GetSelectedArea());
    if (nSlot < 0)
        return FALSE;
    TSlotDlg dlg(pPane);
    dlg.SetSubChart(&copy, nSlot);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.ApplyTo(&copy);
    return TRUE;
}
