#include "trade/settings/TradeSafeTFXTab.h"

namespace {
const int kVolumeOn = 1181;
const int kSecondSwitch = 1182;
const int kDetailOn = 1183;
const int kHiddenSwitch = 1184;
const int kVolumeEdit = 1121;
const int kDetailFirst = 688;
const int kDetailSecond = 689;
const int kMaxVolume = 100;
} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeTFXTab, CTradeSafeTab)

BEGIN_MESSAGE_MAP(CTradeSafeTFXTab, CTradeSafeTab)
    ON_COMMAND_RANGE(kVolumeOn, kHiddenSwitch, OnSwitch)
END_MESSAGE_MAP()

CTradeSafeTFXTab::CTradeSafeTFXTab() : CTradeSafeTab(25181) {}

void CTradeSafeTFXTab::LoadSetting()
{
    const CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return;
    m_nSetting = pSafe->GetTFXSetting();
    m_nDetail = pSafe->GetTFXDetailSet();
    if ((m_nDetail & 0x03) == 0)
        m_nDetail = 0x01;
    for (int nID = kVolumeOn; nID <= kDetailOn; ++nID)
        SetCheck(nID, (m_nSetting & (1u << (nID - kVolumeOn))) != 0);
    ShowItem(kHiddenSwitch, FALSE);
    SetCheck(kDetailFirst, (m_nDetail & 0x01) != 0);
    SetCheck(kDetailSecond, (m_nDetail & 0x02) != 0);
    EnableItem(kDetailFirst, (m_nSetting & 0x04) != 0);
    EnableItem(kDetailSecond, (m_nSetting & 0x04) != 0);
    SetDlgItemInt(kVolumeEdit, static_cast<UINT>(pSafe->GetTFXVol()), TRUE);
    EnableItem(kVolumeEdit, (m_nSetting & 0x01) != 0);
}

void CTradeSafeTFXTab::OnSwitch(UINT nID)
{
    if (static_cast<int>(nID) == kVolumeOn)
        EnableItem(kVolumeEdit, Checked(kVolumeOn));
    else if (static_cast<int>(nID) == kDetailOn) {
        EnableItem(kDetailFirst, Checked(kDetailOn));
        EnableItem(kDetailSecond, Checked(kDetailOn));
    }
}

BOOL CTradeSafeTFXTab::OnApply()
{
    UINT nSetting = m_nSetting & ~0x07u;
    for (int nID = kVolumeOn; nID <= kDetailOn; ++nID) {
        if (Checked(nID))
            nSetting |= 1u << (nID - kVolumeOn);
    }
    const int nVolume = ReadInt(kVolumeEdit);
    if (Checked(kVolumeOn) && (nVolume <= 0 || nVolume > kMaxVolume)) {
        ShowError(nVolume <= 0 ? 62708 : 62705);
        return FALSE;
    }
    int nDetail = m_nDetail & ~0x03;
    if (Checked(kDetailFirst))
        nDetail |= 0x01;
    if (Checked(kDetailSecond))
        nDetail |= 0x02;
    CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return FALSE;
    m_nSetting = nSetting;
    m_nDetail = nDetail;
    pSafe->SetTFXSetting(nSetting);
    if (Checked(kVolumeOn))
        pSafe->SetTFXVOL(nVolume);
    pSafe->SetTFXDetailSet(nDetail);
    return TRUE;
}
