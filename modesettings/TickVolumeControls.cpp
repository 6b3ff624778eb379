/*
 * Turns the volume and scale numbers into the state of four controls and back. Load and Toggle
 * change the controls; VolumeOf and ScaleOf read them. The kept scale and style carry the choice
 * over the time when volume is off and the boxes are cleared.
 */
#include "modesettings/TickVolumeControls.h"

namespace {

constexpr int kShow = 1181;
constexpr int kStyle2 = 1182;
constexpr int kScaleFirst = 1172;
constexpr int kScaleSecond = 1173;

BOOL IsOn(const CWnd* pPage, int nID)
{
    return pPage->IsDlgButtonChecked(nID) == BST_CHECKED;
}

} // namespace

void CTickVolumeControls::Set(CWnd* pPage, int nID, BOOL bOn)
{
    pPage->CheckDlgButton(nID, bOn ? BST_CHECKED : BST_UNCHECKED);
}

void CTickVolumeControls::Enable(CWnd* pPage, BOOL bEnable)
{
    for (int nID : {kScaleFirst, kScaleSecond, kStyle2}) {
        if (CWnd* pItem = pPage->GetDlgItem(nID))
            pItem->EnableWindow(bEnable);
        // Disabling also unticks, so the values to be kept must be read before this runs.
        if (!bEnable)
            Set(pPage, nID, FALSE);
    }
}

void CTickVolumeControls::ShowKept(CWnd* pPage)
{
    Set(pPage, kShow, TRUE);
    Enable(pPage, TRUE);
    Set(pPage, kScaleFirst, m_nKeptScale == 1);
    Set(pPage, kScaleSecond, m_nKeptScale != 1);
    Set(pPage, kStyle2, m_bKeptStyle2);
}

void CTickVolumeControls::Load(CWnd* pPage, int nVolume, int nScale)
{
    Set(pPage, kShow, FALSE);
    // The kept values stay untouched here; on a new object a later Toggle shows scale 1 and the
    // plain style, which is volume 2.
    if (nVolume == 1) {
        Enable(pPage, FALSE);
        return;
    }
    // Any scale but 1 counts as 2, so one radio of the pair is set.
    m_nKeptScale = nScale == 1 ? 1 : 2;
    m_bKeptStyle2 = nVolume == 3;
    ShowKept(pPage);
}

void CTickVolumeControls::Toggle(CWnd* pPage)
{
    if (!IsOn(pPage, kShow)) {
        ShowKept(pPage);
        return;
    }
    // Read while the controls still hold the choice; Enable clears them below.
    m_nKeptScale = ScaleOf(pPage);
    m_bKeptStyle2 = IsOn(pPage, kStyle2);
    Set(pPage, kShow, FALSE);
    Enable(pPage, FALSE);
}

int CTickVolumeControls::VolumeOf(const CWnd* pPage)
{
    return !IsOn(pPage, kShow) ? 1 : IsOn(pPage, kStyle2) ? 3 : 2;
}

int CTickVolumeControls::ScaleOf(const CWnd* pPage)
{
    return IsOn(pPage, kScaleFirst) ? 1 : 2;
}
