/*
 * Edits the tick chart's volume display and its indicator switch. The volume controls keep their
 * own state: LoadData fills them from the stored values, and WriteModeData reads volume and scale
 * back from the window. The indicator switch is a member instead, updated on each click.
 */
#include "modesettings/pages/TickVolumePage.h"

#include "base/DialogDrawUtil.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "panes/tick/TickModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 253;
constexpr int kShowVolume = 1181;
constexpr int kShowInd = 1183;
constexpr int kSeparator = 1142;

} // namespace

BEGIN_MESSAGE_MAP(CTickVolumePage, CTickWizardPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTickVolumePage::CTickVolumePage() : CTickWizardPage(kTemplate, 4, FALSE) {}

BOOL CTickVolumePage::OnInitDialog()
{
    CTickWizardPage::OnInitDialog();
    // The control only marks the place of the line that OnPaint draws.
    ShowItem(kSeparator, FALSE);
    RefreshControls();
    return TRUE;
}

// Nothing on the page can be refused.
BOOL CTickVolumePage::SaveData()
{
    OnControlsCommitted();
    return TRUE;
}

// The indicator box starts clear whatever is stored: the pane turns the
// indicator on from its own menu, where it is chosen.
BOOL CTickVolumePage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bShowInd = 0;
    // This value only carries the stored volume to LoadData; later changes live in the controls.
    m_nVolume = pData->GetVolume();
    return TRUE;
}

void CTickVolumePage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetShowInd(m_bShowInd);
    // Volume and scale can be read only from existing controls, so without a window the stored
    // ones stay.
    if (GetSafeHwnd() == NULL)
        return;
    pData->SetVolume(CTickVolumeControls::VolumeOf(this));
    pData->SetVolumeScale(CTickVolumeControls::ScaleOf(this));
}

void CTickVolumePage::LoadData()
{
    SetCheck(kShowInd, m_bShowInd);
    CTickModeData* pData = GetSheetModeData();
    // Outside the wizard there is no copy to ask, so the scale falls back to 1.
    m_volume.Load(this, m_nVolume, pData != NULL ? pData->GetVolumeScale() : 1);
    BuildStepTab();
}

BOOL CTickVolumePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        if (nID == kShowVolume) {
            m_volume.Toggle(this);
            return TRUE;
        }
        // Unlike the volume box, this click also goes on to the base class.
        if (nID == kShowInd)
            m_bShowInd = IsChecked(kShowInd);
    }
    return CTickWizardPage::OnCommand(wParam, lParam);
}

void CTickVolumePage::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kSeparator, 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
