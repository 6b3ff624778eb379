/*
 * Maps eight check boxes to the low eight bits of one order word and pairs two of them with a
 * quota edit. Loading sets the checks and the enabling from the stored word, and a click updates
 * the description and, for those two, the quota edit. Applying rebuilds the word from the checks
 * and validates the quotas before anything is stored.
 */
#include "trade/settings/TradeSafeStockOrderTab.h"

#include "base/TextUtil.h"

namespace {
const int kFirstSwitch = 1181;
const int kLastSwitch = 1188;
const int kQuota1Switch = 1183;
const int kQuota2Switch = 1184;
const int kQuota1Edit = 1121;
const int kQuota2Edit = 1122;
const int kDescription = 651;
const UINT kFirstDescription = 64681;
const UINT kNotPositive = 62706;
} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeStockOrderTab, CTradeSafeTab)

BEGIN_MESSAGE_MAP(CTradeSafeStockOrderTab, CTradeSafeTab)
    ON_COMMAND_RANGE(kFirstSwitch, kLastSwitch, OnSwitch)
END_MESSAGE_MAP()

CTradeSafeStockOrderTab::CTradeSafeStockOrderTab() : CTradeSafeTab(25186) {}

void CTradeSafeStockOrderTab::LoadSetting()
{
    const CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return;
    const int nOrder = pSafe->GetSTOCKOrder();
    // The bit is the offset from 1181: switch 1183 is 0x04 and 1184 is 0x08, the two masks that
    // enable the quota edits below.
    for (int nID = kFirstSwitch; nID <= kLastSwitch; ++nID)
        SetCheck(nID, (nOrder & (1 << (nID - kFirstSwitch))) != 0);
    SetDlgItemInt(kQuota1Edit, static_cast<UINT>(pSafe->GetSTOCKQuota1()), TRUE);
    SetDlgItemInt(kQuota2Edit, static_cast<UINT>(pSafe->GetSTOCKQuota2()), TRUE);
    EnableItem(kQuota1Edit, (nOrder & 0x04) != 0);
    EnableItem(kQuota2Edit, (nOrder & 0x08) != 0);
    // Runs the first switch's handler, so the page starts with a description shown and the focus
    // on that check.
    OnSwitch(kFirstSwitch);
}

void CTradeSafeStockOrderTab::OnSwitch(UINT nID)
{
    const int nSwitch = static_cast<int>(nID);
    // The description strings follow the switch order, so switch 1184 shows string 64684.
    SetDlgItemText(kDescription, LoadResString(kFirstDescription + static_cast<UINT>(nSwitch - kFirstSwitch)));
    if (nSwitch == kFirstSwitch) {
        if (CWnd* pCheck = GetDlgItem(kFirstSwitch))
            pCheck->SetFocus();
    } else if (nSwitch == kQuota1Switch) {
        EnableItem(kQuota1Edit, Checked(kQuota1Switch));
    } else if (nSwitch == kQuota2Switch) {
        EnableItem(kQuota2Edit, Checked(kQuota2Switch));
    }
}

BOOL CTradeSafeStockOrderTab::OnApply()
{
    int nOrder = 0;
    for (int nID = kFirstSwitch; nID <= kLastSwitch; ++nID) {
        if (Checked(nID))
            nOrder |= 1 << (nID - kFirstSwitch);
    }
    const int nQuota1 = ReadInt(kQuota1Edit);
    const int nQuota2 = ReadInt(kQuota2Edit);
    // A quota has to be positive only while its switch is on; with the switch off the edit is
    // ignored and the stored quota is kept.
    if ((Checked(kQuota1Switch) && nQuota1 <= 0) || (Checked(kQuota2Switch) && nQuota2 <= 0)) {
        ShowError(kNotPositive);
        return FALSE;
    }
    CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return FALSE;
    pSafe->SetSTOCKOrder(nOrder);
    if (Checked(kQuota1Switch))
        pSafe->SetSTOCKQuota1(nQuota1);
    if (Checked(kQuota2Switch))
        pSafe->SetSTOCKQuota2(nQuota2);
    return TRUE;
}
