/*
 * Lets the user edit a copy of the settings in a modal sheet and applies it on acceptance; the two
 * handlers differ in the page flag they set before the shared opening code.
 */
#include "charts/KChartPaneWnd.h"

#include "base/ModalGuard.h"
#include "charts/settings/KChartModeData.h"
#include "panes/PaneSettingsDispatch.h"

// The settings button opens the sheet without the general pages; the
// settings command with every page.

void CKChartPaneWnd::OnSettingsSheet()
{
    m_bSheetFirstPage = TRUE;
    OpenSettingsSheet();
}

void CKChartPaneWnd::OnSettingsButton()
{
    m_bSheetFirstPage = FALSE;
    OpenSettingsSheet();
}

void CKChartPaneWnd::OpenSettingsSheet()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    pData->RestoreChartAreas(pData->GetFreq());
    pData->MarkParamsValid(pData->GetFreq());
    // Copied after the two calls above, so the sheet starts from their result and a cancelled
    // sheet discards just its own edits.
    CKChartModeData copy(*pData);
    if (CPaneSettingsDispatch::EditModeSettings(CKChartModeData::MODE, this, copy, {m_bSheetFirstPage ? 1 : 2, TRUE})
        && ApplyKChartSettings(pData, &copy))
        Invalidate();
}
