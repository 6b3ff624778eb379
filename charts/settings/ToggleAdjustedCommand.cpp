/*
 * Looks up the switch command for the pane's current frequency and posts it to the pane; the
 * settings are only read here.
 */
#include "charts/settings/ToggleAdjustedCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"

namespace {

// The pane's command that switches to the other kind of the same period.
UINT SwitchCommandOf(int nFreq)
{
    // Frequencies 8 to 10 give 8613 to 8615, and 11 to 13 give 8610 to 8612. The rest give 0, for
    // which nothing is posted.
    switch (nFreq) {
    case 8: return 8613;
    case 9: return 8614;
    case 10: return 8615;
    case 11: return 8610;
    case 12: return 8611;
    case 13: return 8612;
    default: return 0;
    }
}

} // namespace

void CToggleAdjustedCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    const UINT nID = pData != NULL ? SwitchCommandOf(pData->GetFreq()) : 0;
    if (nID != 0)
        pPane->PostMessage(WM_COMMAND, nID);
}
