#include "panes/quote/QuotePaneWnd.h"

#include "base/ModalGuard.h"
#include "modesettings/QuoteModeSheet.h"
#include "panes/quote/QuoteModeData.h"

void CQuotePaneWnd::OnPaneSettings()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CQuoteModeSheet sheet(this);
    sheet.GetQuoteModeData()->CopyFrom(pData);
    if (sheet.DoModal() == IDOK && ApplySettings(pData, sheet.GetQuoteModeData()))
        Invalidate(FALSE);
}
