/*
 * Edits the defaults for side, quantities, after-order masks and settlement, and leaves the stored
 * settings alone until OnApply. LoadSetting takes the masks and product copies from the settings
 * and fills the controls. The handlers change those members, while the quantities stay in the
 * edits until they are read. OnAfterDialog passes the masks through a CTradeAfterSettingTab.
 * Products go by number: 0 is stock, 1 futures, 2 options and 4 HK.
 */
#include "trade/settings/TradeAftDefSettingTab.h"

#include "base/AppContext.h"
#include "outside/muCommon/muCommon.h"
#include "trade/settings/TradeAfterSettingTab.h"

#include <cstdlib>

namespace {
const int kStockPieces = 1121;
const int kFutPieces = 1122;
const int kStockShares = 1123;
const int kOptPieces = 1124;
const int kSideBuy = 1161;
const int kSideNone = 1163;
const int kAfterOn = 1165;
const int kAfterOff = 1166;
const int kSettleOn = 1167;
const int kSettleOff = 1168;
const int kAfterButton = 1101;
const int kHiddenControl = 1141;

const int kMaxStockPieces = 499;
const int kMaxStockShares = 999;
const int kMaxFutPieces = 100;
const int kMaxOptPieces = 200;

const int kSafetyBit = 0x0400;
const int kStockAfterBits = 0x0200 | 0x0100 | 0x0080;
const int kFutOptAfterBits = 0x0200 | 0x0100 | 0x0080 | 0x0020 | 0x0010;
const int kHKAfterBits = 0x0200 | 0x0100;
// The bits removed when the after-order switch is off: the detail bits plus the product's own high
// bit, so 0x1380 for stock, 0x23B0 for futures and options, 0x4300 for HK.
const int kStockClearOff = kStockAfterBits | 0x1000;
const int kFutOptClearOff = kFutOptAfterBits | 0x2000;
const int kHKClearOff = kHKAfterBits | 0x4000;

// In the order of the button identifiers, since OnSide indexes it with nID - kSideBuy.
const ZK_BS kSides[] = {ZK_BS_BUY, ZK_BS_SELL, ZK_BS_NONE};
} // namespace

IMPLEMENT_DYNCREATE(CTradeAftDefSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeAftDefSettingTab, CTradeSettingTabBase)
    ON_COMMAND_RANGE(kSideBuy, kSideNone, OnSide)
    ON_COMMAND_RANGE(kAfterOn, kAfterOff, OnAfterOrder)
    ON_COMMAND_RANGE(kSettleOn, kSettleOff, OnSettlement)
    ON_BN_CLICKED(kAfterButton, OnAfterDialog)
END_MESSAGE_MAP()

CTradeAftDefSettingTab::CTradeAftDefSettingTab() : CTradeSettingTabBase(25162) {}

BOOL CTradeAftDefSettingTab::OnInitDialog()
{
    CTradeSettingTabBase::OnInitDialog();
    // The settlement pair is hidden, yet LoadSetting still checks it and OnApply still saves
    // m_nSettlement.
    for (int nID : {kHiddenControl, kSettleOn, kSettleOff})
        ShowItem(nID, FALSE);
    return TRUE;
}

// A value out of range writes nothing, so the edit stays as LoadSetting blanked it. A stored 0
// thus shows as empty, which ReadQuantity turns back into 0.
void CTradeAftDefSettingTab::ShowQuantity(int nEditID, int nValue, int nMax)
{
    if (nValue >= 1 && nValue <= nMax)
        SetDlgItemInt(nEditID, static_cast<UINT>(nValue), FALSE);
}

void CTradeAftDefSettingTab::LoadSetting()
{
    BuildProductList(DefaultProducts(), TRADE_PRODUCTS_ACCOUNTS);
    m_copies.clear();
    if (const CTradePriceSetting* pSetting = GetTradePriceSetting()) {
        m_nStockClear = pSetting->GetSTOCKClearType();
        m_nFutOptClear = pSetting->GetFUTOPTClearType();
        m_nOptionClear = pSetting->GetOPTIONClearType();
        m_nHKClear = pSetting->GetHKClearType();
        m_nSettlement = pSetting->GetSettlement();
        LoadCopies();
    }
    for (int nID : {kStockPieces, kFutPieces, kStockShares, kOptPieces})
        SetDlgItemText(nID, "");
    if (const CTPSettingType* pStock = FindCopy(0)) {
        ShowQuantity(kStockPieces, pStock->GetDefPieces(), kMaxStockPieces);
        ShowQuantity(kStockShares, pStock->GetDefShares(), kMaxStockShares);
    }
    if (const CTPSettingType* pFutures = FindCopy(1))
        ShowQuantity(kFutPieces, pFutures->GetDefPieces(), kMaxFutPieces);
    if (const CTPSettingType* pOptions = FindCopy(2))
        ShowQuantity(kOptPieces, pOptions->GetDefPieces(), kMaxOptPieces);

    // One side stands for the whole page, and stock's copy supplies it; without that copy, none is
    // selected.
    const CTPSettingType* pStock = FindCopy(0);
    const ZK_BS side = pStock != NULL ? pStock->GetDefBuySell() : ZK_BS_NONE;
    for (int nID = kSideBuy; nID <= kSideNone; ++nID)
        SetCheck(nID, FALSE);
    SetCheck(side == ZK_BS_BUY ? kSideBuy : side == ZK_BS_SELL ? kSideBuy + 1 : kSideNone, TRUE);

    // A detail bit in one mask is enough: 0x0382 shows the switch on, while 0x0402 alone would
    // not.
    const BOOL bAfter = (m_nStockClear & kStockAfterBits) != 0 || (m_nFutOptClear & kFutOptAfterBits) != 0
        || (m_nOptionClear & kFutOptAfterBits) != 0 || (m_nHKClear & kHKAfterBits) != 0;
    SetCheck(kAfterOn, bAfter);
    SetCheck(kAfterOff, !bAfter);
    EnableItem(kAfterButton, bAfter);
    SetCheck(kSettleOn, m_nSettlement != 0);
    SetCheck(kSettleOff, m_nSettlement == 0);
}

void CTradeAftDefSettingTab::OnSide(UINT nID)
{
    const ZK_BS side = kSides[nID - kSideBuy];
    for (auto& copy : m_copies)
        copy.second.SetDefBuySell(side);
}

// The masks keep their bits until OnApply, so switching off and on again loses nothing.
void CTradeAftDefSettingTab::OnAfterOrder(UINT nID) { EnableItem(kAfterButton, nID == kAfterOn); }

void CTradeAftDefSettingTab::OnSettlement(UINT nID) { m_nSettlement = nID == kSettleOn ? 1 : 0; }

void CTradeAftDefSettingTab::OnAfterDialog()
{
    int* clearTypes[] = {&m_nStockClear, &m_nFutOptClear, &m_nOptionClear, &m_nHKClear};
    const int products[] = {0, 1, 2, 4};
    // The dialog rebuilds a mask from its check boxes, and none stands for 0x0400, so that bit is
    // noted here and put back afterwards. A stock mask of 0x0402 changed to all actions returns as
    // 0x1302 and is kept as 0x1702.
    BOOL hadSafety[4];
    for (int i = 0; i < 4; ++i)
        hadSafety[i] = (*clearTypes[i] & kSafetyBit) != 0;
    CTradeAfterSettingTab dialog;
    for (int i = 0; i < 4; ++i)
        dialog.SetClearType(products[i], *clearTypes[i], i == 0);
    if (muDoModal(&dialog) != IDOK)
        return;
    for (int i = 0; i < 4; ++i) {
        *clearTypes[i] = dialog.GetClearType(products[i]);
        if (hadSafety[i])
            *clearTypes[i] |= kSafetyBit;
    }
}

// A typed 0 is refused, so emptying the edit is the way to store 0.
BOOL CTradeAftDefSettingTab::ReadQuantity(int nEditID, int nMax, UINT nMessageID, int& nValue)
{
    CString strText;
    GetDlgItemText(nEditID, strText);
    strText.Trim();
    nValue = 0;
    if (strText.IsEmpty())
        return TRUE;
    char* pszEnd = NULL;
    const long nRead = std::strtol(strText, &pszEnd, 10);
    // The whole text must be a number: "abc" stops at its start, "12a" before its end. A number
    // too large for long comes back as LONG_MAX and fails the range test.
    if (pszEnd == static_cast<LPCTSTR>(strText) || *pszEnd != '\0' || nRead < 1 || nRead > nMax) {
        ShowMessageID(this, nMessageID, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* pEdit = GetDlgItem(nEditID))
            pEdit->SetFocus();
        return FALSE;
    }
    nValue = static_cast<int>(nRead);
    return TRUE;
}

BOOL CTradeAftDefSettingTab::OnApply()
{
    int nStockPieces = 0;
    int nStockShares = 0;
    int nFutPieces = 0;
    int nOptPieces = 0;
    // All four edits are read before anything is written, so a refused value leaves the settings
    // as they were.
    if (!ReadQuantity(kStockPieces, kMaxStockPieces, 64677, nStockPieces)
        || !ReadQuantity(kStockShares, kMaxStockShares, 64678, nStockShares)
        || !ReadQuantity(kFutPieces, kMaxFutPieces, 64679, nFutPieces)
        || !ReadQuantity(kOptPieces, kMaxOptPieces, 64680, nOptPieces))
        return FALSE;
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return FALSE;

    // The side comes from the first listed product with both a setting and a copy; if there is
    // none, it stays ZK_BS_BUY.
    BOOL bSideKnown = FALSE;
    ZK_BS side = ZK_BS_BUY;
    for (const auto& product : m_products) {
        CTPSettingType* pType = pSetting->GetTPSettingType(product.first);
        CTPSettingType* pCopy = FindCopy(product.first);
        if (pType == NULL || pCopy == NULL)
            continue;
        int nPieces = 0;
        int nShares = 0;
        if (product.first == 0) {
            nPieces = nStockPieces;
            nShares = nStockShares;
        } else if (product.first == 1) {
            nPieces = nFutPieces;
        } else if (product.first == 2) {
            nPieces = nOptPieces;
        }
        pCopy->SetDefPieces(nPieces);
        pCopy->SetDefShares(nShares);
        if (!bSideKnown) {
            side = pCopy->GetDefBuySell();
            bSideKnown = TRUE;
        }
        pType->SetDefPieces(nPieces);
        pType->SetDefShares(nShares);
    }
    // Product 6 takes the quantities of 1, and 3 those of 2: with 5 futures pieces entered, 6 gets
    // 5 pieces and 0 shares. This must follow the loop above, which puts the entered values into
    // the copies.
    const std::pair<int, int> followers[] = {{1, 6}, {2, 3}};
    for (const auto& [nSource, nTarget] : followers) {
        CTPSettingType* pTarget = pSetting->GetTPSettingType(nTarget);
        const CTPSettingType* pCopy = FindCopy(nSource);
        if (pTarget == NULL || pCopy == NULL)
            continue;
        pTarget->SetDefPieces(pCopy->GetDefPieces());
        pTarget->SetDefShares(pCopy->GetDefShares());
    }
    // Runs over the full range of types, so those not listed on the page get the side too.
    for (int nType = 0; nType < MUT_PRODUCT_COUNT; ++nType) {
        if (CTPSettingType* pType = pSetting->GetTPSettingType(nType))
            pType->SetDefBuySell(side);
    }
    // Stock's 0x0382 becomes 0x0002 here; 0x0400 lies outside the masks and survives.
    if (Checked(kAfterOff)) {
        m_nStockClear &= ~kStockClearOff;
        m_nFutOptClear &= ~kFutOptClearOff;
        m_nOptionClear &= ~kFutOptClearOff;
        m_nHKClear &= ~kHKClearOff;
    }
    pSetting->SetSTOCKClearType(m_nStockClear);
    pSetting->SetFUTOPTClearType(m_nFutOptClear);
    pSetting->SetOPTIONClearType(m_nOptionClear);
    pSetting->SetHKClearType(m_nHKClear);
    pSetting->SetSettlement(m_nSettlement);
    return TRUE;
}
