/*
 * Runs a choice list over the working copy. The provider loads from it before the dialog opens and
 * writes back only after OK; AfterChoice then adjusts the result.
 */
#include "charts/settings/ChoiceCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/settings/ChoiceListDlg.h"
#include "charts/settings/ChoiceProvider.h"

BOOL CChoiceCommand::EditCopy(CKChartPaneWnd* pPane, CKChartModeData&, CKChartModeData& copy)
{
    CChoiceProvider& provider = GetProvider();
    provider.Init(&copy);
    CChoiceListDlg dlg(pPane);
    dlg.SetProvider(&provider);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    provider.ApplyTo(&copy);
    AfterChoice(copy);
    return TRUE;
}

void CChoiceCommand::AfterChoice(CKChartModeData&) const {}
