#include "charts/settings/EditAreaIndicatorCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/settings/IndicatorSelectDlg.h"
#include "charts/settings/KChartModeData.h"

BOOL CEditAreaIndicatorCommand::EditCopy(CKChartPaneWnd* pPane, CKChartModeData&, CKChartModeData& copy)
{
    if (IsBlockedChartType(copy.GetChartTypeOf(copy.GetFreq())) || copy.GetSelectedArea() == 0)
        return FALSE;
    const int nSlot = pPane->FindShownSubChart(copy.GetSelectedArea());
    if (nSlot < 0)
        return FALSE;
    CIndicatorSelectDlg dlg(pPane);
    dlg.SetSubChart(&copy, nSlot);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.ApplyTo(&copy);
    return TRUE;
}
