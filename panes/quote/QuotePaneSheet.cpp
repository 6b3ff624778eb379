/*
 * Edits a copy of the mode data under a modal guard, so the live object stays untouched until
 * ApplySettings compares the two, and a declined edit changes nothing.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/ModalGuard.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/quote/QuoteModeData.h"

void CQuotePaneWnd::OnPaneSettings()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CQuoteModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CQuoteModeData::MODE, this, copy) && ApplySettings(pData, &copy))
        Invalidate(FALSE);
}
