/*
 * Loads the Hong Kong switch word and the currency into members, shows them as a check box and two
 * radios, and writes them back on apply. The radios are enabled only while the switch is on.
 */
#include "trade/settings/TradeSafeHKTab.h"

namespace {
const int kSwitch = 1181;
const int kCurrency0 = 1161;
const int kCurrency1 = 1162;
} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeHKTab, CTradeSafeTab)

BEGIN_MESSAGE_MAP(CTradeSafeHKTab, CTradeSafeTab)
    ON_BN_CLICKED(kSwitch, OnSwitch)
END_MESSAGE_MAP()

CTradeSafeHKTab::CTradeSafeHKTab() : CTradeSafeTab(25184) {}

void CTradeSafeHKTab::LoadSetting()
{
    const CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return;
    m_nSetting = pSafe->GetHKSetting();
    m_nCurrency = pSafe->GetHKSettleCurType();
    SetCheck(kSwitch, (m_nSetting & 0x01) != 0);
    RefreshRadios();
}

void CTradeSafeHKTab::RefreshRadios()
{
    SetCheck(kCurrency0, m_nCurrency == 0);
    SetCheck(kCurrency1, m_nCurrency == 1);
    // A currency other than 0 or 1 checks neither radio; the first is then taken, unless a window
    // of this thread holds the mouse capture.
    if (!Checked(kCurrency0) && !Checked(kCurrency1) && ::GetCapture() == NULL)
        SetCheck(kCurrency0, TRUE);
    EnableItem(kCurrency0, Checked(kSwitch));
    EnableItem(kCurrency1, Checked(kSwitch));
}

void CTradeSafeHKTab::OnSwitch() { RefreshRadios(); }

BOOL CTradeSafeHKTab::OnApply()
{
    CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return FALSE;
    // Only bit 0x01 belongs to the switch and the others go back as loaded, so 0x06 becomes 0x07
    // when it is on. With the switch off the stored currency is left alone.
    m_nSetting = Checked(kSwitch) ? (m_nSetting | 0x01u) : (m_nSetting & ~0x01u);
    pSafe->SetHKSetting(m_nSetting);
    if (Checked(kSwitch))
        pSafe->SetHKSettleCurType(Checked(kCurrency0) ? 0 : 1);
    return TRUE;
}
