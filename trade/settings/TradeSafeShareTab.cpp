/*
 * Shows two check boxes: one stands for a bit in all four clear types, the other for
 * user-information item 18, which is read and written apart from the settings object.
 */
#include "trade/settings/TradeSafeShareTab.h"

#include "outside/MUSProxy/MUSProxy.h"

#include <cstdlib>

namespace {
const int kClearSafety = 1181;
const int kUserInfo = 1182;
const int kShareUserInfo = 18;
const int kSafetyBits = 0x400 | 0x001;
const int kSafetyBit = 0x400;
} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeShareTab, CTradeSafeTab)

CTradeSafeShareTab::CTradeSafeShareTab() : CTradeSafeTab(25185) {}

void CTradeSafeShareTab::LoadSetting()
{
    if (const CTradePriceSetting* pSetting = GetTradePriceSetting()) {
        const int nAny = pSetting->GetSTOCKClearType() | pSetting->GetFUTOPTClearType()
            | pSetting->GetOPTIONClearType() | pSetting->GetHKClearType();
        // Either bit in any one of the four types checks the box; applying it checked then sets
        // 0x400 in all four.
        SetCheck(kClearSafety, (nAny & kSafetyBits) != 0);
    }
    char szValue[64] = {};
    const BOOL bRead = MUSGetUserInfo(kShareUserInfo, szValue, "", sizeof szValue);
    // A failed read, an empty value or text that doesn't start with a number counts as off.
    SetCheck(kUserInfo, bRead && std::atoi(szValue) != 0);
}

BOOL CTradeSafeShareTab::OnApply()
{
    if (CTradePriceSetting* pSetting = GetTradePriceSetting()) {
        // Only 0x400 changes and the other bits stay: 0x003 becomes 0x403 when the box is checked.
        auto apply = [this](int nValue) { return Checked(kClearSafety) ? nValue | kSafetyBit : nValue & ~kSafetyBit; };
        pSetting->SetSTOCKClearType(apply(pSetting->GetSTOCKClearType()));
        pSetting->SetFUTOPTClearType(apply(pSetting->GetFUTOPTClearType()));
        pSetting->SetOPTIONClearType(apply(pSetting->GetOPTIONClearType()));
        pSetting->SetHKClearType(apply(pSetting->GetHKClearType()));
    }
    MUSSetUserInfo(kShareUserInfo, Checked(kUserInfo) ? "1" : "0", "");
    return TRUE;
}
