/*
 * Runs EditSelectedSlot with the parameter dialog on the working copy; the original settings stay
 * unused.
 */
#include "charts/settings/EditAreaParamsCommand.h"

#include "charts/settings/IndicatorParamDlg.h"
#include "charts/settings/SelectedSlotEdit.h"

BOOL CEditAreaParamsCommand::EditCopy(CKChartPaneWnd* pPane, CKChartModeData&, CKChartModeData& copy)
{
    return EditSelectedSlot<CIndicatorParamDlg>(pPane, copy);
}
