/*
 * Passes the working copy to EditSelectedSlot with the indicator dialog; the result decides
 * whether it is applied.
 */
#include "charts/settings/EditAreaIndicatorCommand.h"

#include "charts/settings/IndicatorSelectDlg.h"
#include "charts/settings/SelectedSlotEdit.h"

BOOL CEditAreaIndicatorCommand::EditCopy(CKChartPaneWnd* pPane, CKChartModeData&, CKChartModeData& copy)
{
    return EditSelectedSlot<CIndicatorSelectDlg>(pPane, copy);
}
