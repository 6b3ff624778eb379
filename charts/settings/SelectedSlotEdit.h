// Runs a sub-chart dialog on the slot of the selected area of the copy; with
// the main area selected the settings sheet's indicator page edits the copy
// instead. A chart type without areas changes nothing.
#pragma once

#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartCommand.h"
#include "charts/settings/KChartModeData.h"
#include "panes/PaneSettingsDispatch.h"

template <class TSlotDlg>
BOOL EditSelectedSlot(CKChartPaneWnd* pPane, CKChartModeData& copy)
{
    if (IsBlockedChartType(copy.GetChartTypeOf(copy.GetFreq())))
        return FALSE;
    if (copy.GetSelectedArea() == 0)
        return CPaneSettingsDispatch::EditModeSettings(CKChartModeData::MODE, pPane, copy, {3, FALSE});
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
