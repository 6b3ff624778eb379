/*
 * Connects the overlay editor to the sheet page: loads its records when the page opens, follows
 * the frequency combo box, and writes the records to the sheet's copy on OK. Leaving the page only
 * stores the controls in the editor's record, so edits for several frequencies wait there until
 * SaveData.
 */
#include "modesettings/KChartOverlayPage.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "charts/settings/KChartModeData.h"

namespace {

constexpr UINT kTemplate = 320;
constexpr int kFrequency = 1242;
constexpr int kApplyToAll = 1101;
constexpr UINT kSARMessage = 43517;

} // namespace

CKChartOverlayPage::CKChartOverlayPage() : CKChartSheetPage(kTemplate, 2), m_editor(this) {}

void CKChartOverlayPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    m_editor.Exchange(pDX);
}

void CKChartOverlayPage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    // The exchange attaches the combo box, which must be filled before a frequency can be
    // selected; Show then needs both the selection and the loaded records.
    UpdateData(FALSE);
    m_editor.FillFrequencies();
    m_editor.SelectFrequency(pData->GetFreq());
    m_editor.Load(*pData);
    m_editor.Show();
    LoadPageCheck();
}

BOOL CKChartOverlayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kFrequency && HIWORD(wParam) == CBN_SELCHANGE) {
        m_editor.OnFrequencyChange();
        LoadPageCheck();
        return TRUE;
    }
    // A control's own notification carries its window handle in lParam; menu and accelerator
    // commands carry 0 and go to the base.
    if (LOWORD(wParam) == kApplyToAll && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        ApplyToAllFrequencies();
        return TRUE;
    }
    return CKChartSheetPage::OnCommand(wParam, lParam);
}

BOOL CKChartOverlayPage::OnSetActive()
{
    // A frequency chosen on another page is the one shown here.
    if (CKChartModeData* pData = GetKChartModeData()) {
        m_editor.SelectFrequency(pData->GetFreq());
        // Shows the editor's records instead of loading again, which would drop edits not yet
        // written.
        m_editor.Show();
        LoadPageCheck();
    }
    return CKChartSheetPage::OnSetActive();
}

BOOL CKChartOverlayPage::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    m_editor.Store(m_editor.GetShownFrequency());
    return CKChartSheetPage::OnKillActive();
}

// The SAR is checked before any frequency is written, so a refusal leaves
// the settings as they were.
BOOL CKChartOverlayPage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    // Brings the visible edits into the records, since Write reads nothing else.
    m_editor.Store(m_editor.GetShownFrequency());
    if (!CheckSARLimits()) {
        ShowMessageStr(this, LoadResString(kSARMessage), MB_OK);
        return FALSE;
    }
    m_editor.Write(*pData);
    return TRUE;
}

BOOL CKChartOverlayPage::CheckSARLimits() const
{
    return m_editor.CheckSAR();
}

BOOL CKChartOverlayPage::ApplyToAllFrequencies()
{
    return m_editor.ApplyToAll();
}
