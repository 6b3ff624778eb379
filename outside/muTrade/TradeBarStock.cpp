/*
 * Runs the order form for securities, or for emerging stocks when that flag is set, and is the
 * base of the futures and options page. The fields are filled from the service's accounts or a
 * loaded order; BuildOrder reads them back, checks them and fills a COrder, and SubmitOrder hands
 * it to the bar's owner. Beside this runs the quote side: WatchSymbol holds one pooled key at a
 * time, named by m_strWatched, and price stepping and the quote fields find the key by that name.
 * A key that was added is given back on a symbol change, on WM_DESTROY or in the destructor.
 */
#include "outside/muTrade/TradeBarStock.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// A symbol's quote changed (the trade side's stock manager relays it).
const UINT kQuoteNotice = 0x464;
// The pooled key is kept fresh by the quote hub's rounds; the page shows it
// again at each relayed notice and, where none is relayed, once a second.
const UINT_PTR kQuoteTimer = 1;
const UINT kQuoteMs = 1000;
const int kStockAccount = 1;
const int kSharesPerLot = 1000;
const int kOddLots = 1;
const UINT kAccountMissing = 46106;
const UINT kNoSuchSymbol = 46105;
const UINT kNoPrice = 46107;
const UINT kNoVolume = 46108;
const UINT kCashText = 46109;
const UINT kSendText = 46103;
const UINT kAddText = 46104;
const UINT kNotEmerging = 46110;
const UINT kEmergingText = 46111;
const UINT kNoSymbol = 46112;
const int kEmergingDeal = 5;
const int kEmergingTradeType = 9;
// The exchange suffix of the Taiwan market's stock codes: a user types 2330.
const char kStockSuffix[] = ".TW";

struct Choice {
    UINT nText;
    int nValue;
};

// Board lots, odd lots, after-hours.
const Choice kTradeTypes[] = {{37145, 0}, {37148, 1}, {37147, 2}};
const Choice kEmergingTradeTypes[] = {{kEmergingText, kEmergingTradeType}};
// Limit and market; emerging stocks trade at a limit only.
const Choice kPriceTypes[] = {{59340, 0}, {37229, 4}};
const Choice kLimitOnly[] = {{59340, 0}};
const Choice kOrderTypes[] = {{kCashText, MUT_OT_CASH}, {48001, MUT_OT_MARGIN}, {48002, MUT_OT_SHORT}};

// A price without a quote to say otherwise has the Taiwan ticks' two decimals.
const int kDefaultPriceDecimals = 2;
}

CTradeBarStock::CTradeBarStock() : CTradeBarCtxBase(MUT_STOCKPAGE_TEMPLATE) {}

void CTradeBarStock::ShowMessage(CWnd* pOwner, const CString& strText)
{
    ::MessageBox(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, strText, muGetCaption(), MB_OK | MB_ICONEXCLAMATION);
}

CTradeBarStock::CTradeBarStock(UINT nIDTemplate) : CTradeBarCtxBase(nIDTemplate) {}

CTradeBarStock::~CTradeBarStock()
{
    // WM_DESTROY normally gives the key back and empties the name. If the window outlives this
    // destructor, the key must go here, because this class's WindowProc no longer runs afterwards.
    if (!m_strWatched.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strWatched);
}

void CTradeBarStock::SetupOTSelection(int nCreditType, int nSelect)
{
    m_nCreditType = nCreditType;
    // Cash comes first and is always offered, so it is what a selection that is not offered falls
    // back to. With margin credit only, a selection of short becomes cash.
    m_anOrderTypes.assign(1, MUT_OT_CASH);
    // Emerging stocks trade for cash only.
    if ((nCreditType & MUT_CREDIT_MARGIN) && !m_bEmerging)
        m_anOrderTypes.push_back(MUT_OT_MARGIN);
    if ((nCreditType & MUT_CREDIT_SHORT) && !m_bEmerging)
        m_anOrderTypes.push_back(MUT_OT_SHORT);
    bool bOffered = std::find(m_anOrderTypes.begin(), m_anOrderTypes.end(), nSelect) != m_anOrderTypes.end();
    m_nSelected = bOffered ? nSelect : m_anOrderTypes.front();
    ShowOrderTypes();
}

void CTradeBarStock::SetTradeType(int nTradeType)
{
    // The value is kept without a window too; FillChoices selects it once the list exists.
    m_nTradeType = nTradeType;
    if (m_hWnd != NULL)
        SelectByData(GetDlgItem(MUT_STOCKPAGE_TRADETYPE), static_cast<DWORD_PTR>(nTradeType));
}

BOOL CTradeBarStock::OnInitDialog()
{
    CTradeBarCtxBase::OnInitDialog();
    FillChoices();
    FillAccounts();
    // Sets the mode it already has, because only now is there a button to take the mode's text.
    SetWndMode(GetWndMode());
    CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, MUT_STOCKPAGE_BUY);
    // An edit that is already attached is not subclassed again, and a template without the field
    // is passed over.
    if (m_edPrice.m_hWnd == NULL && GetDlgItem(MUT_STOCKPAGE_PRICE) != NULL)
        m_edPrice.SubclassDlgItem(MUT_STOCKPAGE_PRICE, this);
    if (m_edLots.m_hWnd == NULL && GetDlgItem(MUT_STOCKPAGE_LOTS) != NULL)
        m_edLots.SubclassDlgItem(MUT_STOCKPAGE_LOTS, this);
    m_edLots.SetNumberForm(FALSE, 0);
    FitPriceForm();
    SetItemText(MUT_STOCKPAGE_LOTS, "1");
    // An order loaded before the window existed reaches the controls only now. This comes after
    // the lists and accounts are filled, since loading selects among their entries; the virtual
    // call lets a derived page fill its own fields as well.
    if (m_bLoaded)
        LoadOrder(m_order);
    return TRUE;
}

void CTradeBarStock::SetEmerging(BOOL bEmerging)
{
    if (bEmerging == m_bEmerging)
        return;
    // The flag and the trade type change before FillChoices, which picks its lists by the one and
    // its selection by the other.
    m_bEmerging = bEmerging;
    m_nTradeType = bEmerging ? kEmergingTradeType : 0;
    if (m_hWnd == NULL)
        return;
    FillChoices();
    DropSymbolOfOtherBoard();
}

// Clears the symbol and price when the symbol is known but belongs to the other board: an emerging
// stock on the securities form, or the reverse. An empty or unknown symbol is left in place, and
// BuildOrder refuses it later. WatchSymbol then finds the field empty and gives up the old key.
void CTradeBarStock::DropSymbolOfOtherBoard()
{
    ZNSymbolInfo info = {};
    const CString strSymbol = SymbolText();
    if (strSymbol.IsEmpty() || !ZNGetTradeSymbolInfo2(strSymbol, &info, sizeof(info))
        || (info.m_nType == MU_TYPE_EMG) == (m_bEmerging != FALSE))
        return;
    SetItemText(MUT_STOCKPAGE_SYMBOL, "");
    SetItemText(MUT_STOCKPAGE_PRICE, "");
    WatchSymbol();
}

int CTradeBarStock::GetDealType() const
{
    return m_bEmerging ? kEmergingDeal : 0;
}

void CTradeBarStock::AddChoice(CWnd* pCombo, const CString& strText, int nValue)
{
    const LRESULT nIndex = pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
    // The value goes to the index CB_ADDSTRING returned, which in a sorted list need not be the
    // last one.
    pCombo->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), nValue);
}

int CTradeBarStock::GetAccountKind() const
{
    return kStockAccount;
}

// The shares in one entered unit: 3 typed means 3000 for board lots and after-hours, but 3 for odd
// lots and emerging stocks. BuildOrder multiplies by this unit and LoadOrder divides by it, so
// both must use the same rule.
int CTradeBarStock::GetLotUnit(int nTradeType) const
{
    // Emerging stocks count shares.
    return nTradeType == kOddLots || m_bEmerging ? 1 : kSharesPerLot;
}

UINT CTradeBarStock::GetSymbolTypeRefusal(int nType) const
{
    return m_bEmerging && nType != MU_TYPE_EMG ? kNotEmerging : 0;
}

CString CTradeBarStock::GetSymbolSuffix() const
{
    // This page's own deal type is 0 unless it is emerging, so the empty suffix is for a derived
    // page that has another deal type and does not override this method.
    return GetDealType() != 0 && !m_bEmerging ? "" : kStockSuffix;
}

void CTradeBarStock::FillChoices()
{
    CWnd* pTradeTypes = GetDlgItem(MUT_STOCKPAGE_TRADETYPE);
    CWnd* pPriceTypes = GetDlgItem(MUT_STOCKPAGE_PRICETYPE);
    if (pTradeTypes == NULL || pPriceTypes == NULL)
        return;
    pTradeTypes->SendMessage(CB_RESETCONTENT);
    pPriceTypes->SendMessage(CB_RESETCONTENT);
    if (m_bEmerging) {
        for (const Choice& choice : kEmergingTradeTypes)
            AddChoice(pTradeTypes, CStrUtil::LoadResourceString(choice.nText), choice.nValue);
        for (const Choice& choice : kLimitOnly)
            AddChoice(pPriceTypes, CStrUtil::LoadResourceString(choice.nText), choice.nValue);
    } else {
        for (const Choice& choice : kTradeTypes)
            AddChoice(pTradeTypes, CStrUtil::LoadResourceString(choice.nText), choice.nValue);
        for (const Choice& choice : kPriceTypes)
            AddChoice(pPriceTypes, CStrUtil::LoadResourceString(choice.nText), choice.nValue);
    }
    SelectByData(pTradeTypes, static_cast<DWORD_PTR>(m_nTradeType));
    SelectByData(pPriceTypes, 0);
    ShowOrderTypes();
}

void CTradeBarStock::ShowOrderTypes()
{
    CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(MUT_STOCKPAGE_ORDERTYPE) : NULL;
    if (pCombo == NULL)
        return;
    pCombo->SendMessage(CB_RESETCONTENT);
    for (int nType : m_anOrderTypes)
        for (const Choice& choice : kOrderTypes)
            if (choice.nValue == nType)
                AddChoice(pCombo, CStrUtil::LoadResourceString(choice.nText), nType);
    SelectByData(pCombo, static_cast<DWORD_PTR>(m_nSelected));
}

void CTradeBarStock::FillAccounts()
{
    CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(MUT_STOCKPAGE_ACCOUNT) : NULL;
    if (pCombo == NULL)
        return;
    pCombo->SendMessage(CB_RESETCONTENT);
    CTradeServiceMut* pService = GetTSID().IsEmpty() ? NULL : DealMgr()->GetTradeService(GetTSID());
    if (pService == NULL)
        return;
    for (const TSAccountRecord& account : pService->GetAccounts()) {
        if (account.m_nType != GetAccountKind())
            continue;
        const LRESULT nIndex = pCombo->SendMessage(CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(account.GetDisplayName())));
        // The item data is the account's index in m_accountIDs and not its place in the list, so a
        // sorted list still leads back to the right ID.
        m_accountIDs.push_back(account.m_strID);
        pCombo->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(m_accountIDs.size() - 1));
    }
    // With no matching account the list stays without a selection, which BuildOrder reports as a
    // missing account.
    pCombo->SendMessage(CB_SETCURSEL, 0);
}

BOOL CTradeBarStock::SyncAccount()
{
    if (!CTradeBarCtxBase::SyncAccount())
        return FALSE;
    // The list's item data points into m_accountIDs, so the IDs are cleared here just before
    // FillAccounts empties the list and appends them anew.
    m_accountIDs.clear();
    FillAccounts();
    // The accounts of a login decide whether credit orders are offered; the
    // bar may hear of them before the trade manager reads them again.
    DealMgr()->UpdateAccount(GetTSID());
    SetupOTSelection(DealMgr()->GetCreditType(), m_nSelected);
    return TRUE;
}

void CTradeBarStock::OnServiceState(LPCTSTR lpszTSID, int nState, int nArg)
{
    // Read before the base updates the flag, so that only the change from logged out to logged in
    // sets the side back to buy. A repeated login notice leaves the user's side alone.
    const BOOL bWasLoggedIn = IsLoggedIn();
    CTradeBarCtxBase::OnServiceState(lpszTSID, nState, nArg);
    if (!bWasLoggedIn && IsLoggedIn() && m_hWnd != NULL)
        CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, MUT_STOCKPAGE_BUY);
}

// Selects the entry whose item data is nData. When none has it, the first entry is selected, so a
// filled list does not end up without a selection.
void CTradeBarStock::SelectByData(CWnd* pCombo, DWORD_PTR nData)
{
    if (pCombo == NULL)
        return;
    const int nCount = static_cast<int>(pCombo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
        if (static_cast<DWORD_PTR>(pCombo->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(i))) == nData) {
            pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(i));
            return;
        }
    pCombo->SendMessage(CB_SETCURSEL, 0);
}

// Returns nDefault both for a missing list and for one without a selection. BuildOrder passes -1
// for the account, which as an unsigned value lies beyond any index and so fails its range check.
DWORD_PTR CTradeBarStock::SelectedData(CWnd* pCombo, DWORD_PTR nDefault)
{
    const LRESULT nSel = pCombo != NULL ? pCombo->SendMessage(CB_GETCURSEL) : CB_ERR;
    return nSel == CB_ERR ? nDefault : static_cast<DWORD_PTR>(pCombo->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nSel)));
}

CString CTradeBarStock::ItemText(UINT nID) const
{
    CString strText;
    if (m_hWnd != NULL)
        GetDlgItemText(static_cast<int>(nID), strText);
    strText.Trim();
    return strText;
}

void CTradeBarStock::SetItemText(UINT nID, const CString& strText)
{
    if (m_hWnd != NULL)
        SetDlgItemText(static_cast<int>(nID), strText);
}

BOOL CTradeBarStock::LoadOrder(const COrder& order)
{
    CTradeBarCtxBase::LoadOrder(order);
    if (m_hWnd == NULL)
        return TRUE;
    if (!order.GetAccount().IsEmpty()) {
        // An account that is not among the listed ones leaves the current selection as it is.
        auto it = std::find(m_accountIDs.begin(), m_accountIDs.end(), order.GetAccount());
        if (it != m_accountIDs.end())
            SelectByData(GetDlgItem(MUT_STOCKPAGE_ACCOUNT), static_cast<DWORD_PTR>(it - m_accountIDs.begin()));
    }
    SetItemText(MUT_STOCKPAGE_SYMBOL, order.GetSymbol());
    CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, order.GetSide() == 'S' ? MUT_STOCKPAGE_SELL : MUT_STOCKPAGE_BUY);
    SetTradeType(order.GetTradeType());
    m_nSelected = order.GetOrderType();
    ShowOrderTypes();
    SelectByData(GetDlgItem(MUT_STOCKPAGE_PRICETYPE), static_cast<DWORD_PTR>(order.GetPriceType()));
    CString strPrice;
    if (order.GetPrice() > 0)
        strPrice.Format("%g", order.GetPrice());
    SetItemText(MUT_STOCKPAGE_PRICE, strPrice);
    // In board lots 3000 shares show as 3, in odd lots as 3000; an order without a quantity shows
    // 1.
    const int nUnit = GetLotUnit(order.GetTradeType());
    CString strLots;
    strLots.Format("%d", order.GetQuantity() > 0 ? order.GetQuantity() / nUnit : 1);
    SetItemText(MUT_STOCKPAGE_LOTS, strLots);
    // Setting the text from code brings no EN_KILLFOCUS, so the new symbol has to be taken here
    // for its quote to show.
    WatchSymbol();
    return TRUE;
}

void CTradeBarStock::SetWndMode(int nMode)
{
    CTradeBarCtxBase::SetWndMode(nMode);
    if (m_hWnd != NULL)
        SetItemText(MUT_STOCKPAGE_SEND, CStrUtil::LoadResourceString(nMode == 1 ? kAddText : kSendText));
}

// Returns the typed symbol, completed with the page's suffix only if the bare text is unknown and
// the completed one is known: 2330 then becomes 2330.TW, which is also written back to the field.
// Text with a dot, or unknown either way, is returned as typed, so a refusal names what the user
// entered.
CString CTradeBarStock::SymbolText()
{
    const CString strTyped = ItemText(MUT_STOCKPAGE_SYMBOL);
    const CString strSuffix = GetSymbolSuffix();
    if (strSuffix.IsEmpty() || strTyped.IsEmpty() || strTyped.Find('.') >= 0 || ZNGetTradeSymbolInfo2(strTyped, NULL, 0))
        return strTyped;
    const CString strCode = strTyped + strSuffix;
    if (!ZNGetTradeSymbolInfo2(strCode, NULL, 0))
        return strTyped;
    SetItemText(MUT_STOCKPAGE_SYMBOL, strCode);
    return strCode;
}

// Checks the symbol, account, price and volume in that order and shows a message for the first
// that fails. The caller's order is not touched until all the checks have passed.
BOOL CTradeBarStock::BuildOrder(COrder& order)
{
    const CString strSymbol = SymbolText();
    if (strSymbol.IsEmpty()) {
        ShowMessage(this, CStrUtil::LoadResourceString(kNoSymbol));
        return FALSE;
    }
    ZNSymbolInfo info = {};
    const BOOL bKnown = !strSymbol.IsEmpty() && ZNGetTradeSymbolInfo2(strSymbol, &info, sizeof(info));
    const UINT nRefusal = bKnown ? GetSymbolTypeRefusal(info.m_nType) : kNoSuchSymbol;
    if (nRefusal != 0) {
        CString strText;
        strText.Format(CStrUtil::LoadResourceString(nRefusal), static_cast<LPCTSTR>(strSymbol));
        ShowMessage(this, strText);
        return FALSE;
    }
    const DWORD_PTR nAccount = SelectedData(GetDlgItem(MUT_STOCKPAGE_ACCOUNT), static_cast<DWORD_PTR>(-1));
    if (nAccount >= m_accountIDs.size()) {
        ShowMessage(this, CStrUtil::LoadResourceString(kAccountMissing));
        return FALSE;
    }
    const int nPriceType = static_cast<int>(SelectedData(GetDlgItem(MUT_STOCKPAGE_PRICETYPE), 0));
    const double dPrice = atof(ItemText(MUT_STOCKPAGE_PRICE));
    // Empty or non-numeric text reads as 0 and is refused. The negated test also refuses a NaN,
    // which dPrice <= 0 would let through. A market order needs no price.
    if (nPriceType == 0 && !(dPrice > 0)) {
        ShowMessage(this, CStrUtil::LoadResourceString(kNoPrice));
        return FALSE;
    }
    const long nLots = strtol(ItemText(MUT_STOCKPAGE_LOTS), NULL, 10);
    const int nTradeType = static_cast<int>(SelectedData(GetDlgItem(MUT_STOCKPAGE_TRADETYPE), 0));
    const int nUnit = GetLotUnit(nTradeType);
    // The upper bound keeps the multiplication below within an int: at 1000 shares a lot the
    // largest entry accepted is 2147483. Text without a number reads as 0 and is refused.
    if (nLots <= 0 || nLots > INT_MAX / nUnit) {
        ShowMessage(this, CStrUtil::LoadResourceString(kNoVolume));
        return FALSE;
    }
    // Starts from a default order, so nothing the caller's object held before carries over.
    order = COrder();
    order.m_nDeal = GetDealType();
    // The market gives the order its lot size: the volume checks count lots.
    order.SetMarket(MUT_MARKET_STOCK);
    order.SetTSID(GetTSID());
    order.SetAccount(m_accountIDs[nAccount]);
    order.SetSymbol(strSymbol);
    order.SetSide(IsDlgButtonChecked(MUT_STOCKPAGE_SELL) ? 'S' : 'B');
    order.SetTradeType(nTradeType);
    order.SetOrderType(static_cast<int>(SelectedData(GetDlgItem(MUT_STOCKPAGE_ORDERTYPE), MUT_OT_CASH)));
    order.SetPriceType(nPriceType);
    order.SetPrice(nPriceType == 0 ? dPrice : 0.0);
    order.SetQuantity(static_cast<int>(nLots) * nUnit);
    // The current price comes from the watched key; when no key is held, m_dPrice2 keeps its
    // default.
    if (CStockKey* pKey = SymbolKey())
        order.m_dPrice2 = CStockMgr2::GetPriceNow(pKey, NULL, "");
    return TRUE;
}

BOOL CTradeBarStock::SubmitOrder()
{
    COrder order;
    if (!BuildOrder(order))
        return FALSE;
    // The owner receives a pointer, so the order is copied into a member that outlives this call.
    // The next submission overwrites it.
    m_sendOrder = order;
    // Docking moves the bar into the kit's pane container: its owner, not
    // its parent, is the window that takes the order.
    CWnd* pBar = GetParent();
    CWnd* pOwner = pBar != NULL ? pBar->GetOwner() : NULL;
    if (pOwner == NULL)
        return FALSE;
    const WPARAM nCommand = static_cast<WPARAM>(GetWndMode() == 1 ? MUT_TRADECMD_ADD : MUT_TRADECMD_SEND);
    // The owner's answer is not looked at: TRUE means the order was handed over, not that it was
    // accepted.
    pOwner->SendMessage(MUT_WM_TRADECMD, nCommand, reinterpret_cast<LPARAM>(&m_sendOrder));
    return TRUE;
}

// Looks the key up by name at each call instead of keeping a pointer. The result is NULL when
// nothing is watched, and callers have to allow for that.
CStockKey* CTradeBarStock::SymbolKey() const
{
    return m_strWatched.IsEmpty() ? NULL : StockMgr()->GetPoolStockKey(m_strWatched);
}

void CTradeBarStock::WatchSymbol()
{
    const CString strSymbol = SymbolText();
    // The symbol already watched needs no work, which makes repeated calls from the spin button
    // cheap. An unknown symbol leaves m_strWatched empty, so it is tried again at each call.
    if (strSymbol == m_strWatched)
        return;
    if (!m_strWatched.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strWatched);
    // Emptied before the new key is tried: if the symbol is unknown or the pool does not take it,
    // the old name must not remain, or its key would be given back twice.
    m_strWatched.Empty();
    if (!strSymbol.IsEmpty() && ZNGetTradeSymbolInfo2(strSymbol, NULL, 0) && StockMgr()->AddPoolStockKey(strSymbol, 0))
        m_strWatched = strSymbol;
    if (m_hWnd != NULL && StockMgr()->GetSafeHwnd() != NULL)
        StockMgr()->AddNotifyWnd(m_hWnd);
    // Setting a timer with the same ID replaces the running one, so changing symbols does not pile
    // up timers. It keeps running when no key is held, and RefreshQuote then just writes empty
    // texts.
    if (m_hWnd != NULL && !m_strWatched.IsEmpty())
        SetTimer(kQuoteTimer, kQuoteMs, NULL);
    // The decimals and the quotes are both read through m_strWatched, so these calls must follow
    // its update.
    FitPriceForm();
    RefreshQuote();
    OnSymbolTaken(strSymbol);
}

void CTradeBarStock::FitPriceForm()
{
    const CStockKey* pKey = SymbolKey();
    m_edPrice.SetNumberForm(FALSE, pKey != NULL ? pKey->GetDecimalPt() : kDefaultPriceDecimals);
}

BOOL CTradeBarStock::StepPrice(int nSteps)
{
    CStockKey* pKey = SymbolKey();
    if (pKey == NULL)
        return FALSE;
    // An empty or non-positive price field steps from the current price instead. When no key is
    // held, or the step would end at zero or below, the field keeps its text.
    double dPrice = atof(ItemText(MUT_STOCKPAGE_PRICE));
    if (!(dPrice > 0))
        dPrice = CStockMgr2::GetPriceNow(pKey, NULL, "");
    const CString strStepped = SteppedPrice(pKey, dPrice, nSteps);
    if (strStepped.IsEmpty())
        return FALSE;
    SetItemText(MUT_STOCKPAGE_PRICE, strStepped);
    return TRUE;
}

// Steps in whole price units. With a decimal base of 100, a price of 0.29 multiplies to slightly
// less than 29; lround gives 29 where a plain cast would give 28. The price goes through
// FindNearestPrice before it is stepped, and a result that is not positive returns an empty
// string.
CString CTradeBarStock::SteppedPrice(CStockKey* pKey, double dPrice, int nSteps) const
{
    const int nBase = CStockMgr2::GetDecimalBase(pKey, 0);
    const int nRaw = static_cast<int>(std::lround(dPrice * nBase));
    const int nStepped = pKey->StepPrice(CStockMgr2::FindNearestPrice(nRaw, pKey), nSteps);
    return nStepped > 0 ? pKey->FormatPrice(nStepped) : CString();
}

void CTradeBarStock::RefreshQuote()
{
    CStockKey* pKey = SymbolKey();
    static const struct {
        UINT nID;
        int nField;
    } kPrices[] = {{MUT_STOCKPAGE_BID, MU_FIELD_BID1}, {MUT_STOCKPAGE_ASK, MU_FIELD_ASK1}, {MUT_STOCKPAGE_LAST, MU_FIELD_LAST}};
    for (const auto& price : kPrices) {
        CString strText;
        if (pKey != NULL)
            pKey->GetFieldString(price.nField, strText);
        // Without a key the text is empty, which wipes the quotes of the symbol watched before.
        SetItemText(price.nID, strText);
    }
}

BOOL CTradeBarStock::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == MUT_STOCKPAGE_SEND && nCode == BN_CLICKED) {
        SubmitOrder();
        return TRUE;
    }
    if (nID == MUT_STOCKPAGE_SYMBOL && nCode == EN_KILLFOCUS) {
        // The symbol is taken when the focus leaves the field and not at each keystroke, so
        // half-typed codes are not looked up.
        WatchSymbol();
        return TRUE;
    }
    if (nID == MUT_STOCKPAGE_PRICETYPE && nCode == CBN_SELCHANGE) {
        // Price type 0 is a limit order. For a market order the price field is disabled, and
        // BuildOrder sets the price to 0 whatever text remains in it.
        const BOOL bLimit = SelectedData(GetDlgItem(MUT_STOCKPAGE_PRICETYPE), 0) == 0;
        if (CWnd* pPrice = GetDlgItem(MUT_STOCKPAGE_PRICE))
            pPrice->EnableWindow(bLimit);
        return TRUE;
    }
    return CTradeBarCtxBase::OnCommand(wParam, lParam);
}

BOOL CTradeBarStock::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    // The spin control serves only as a trigger. The nonzero result below keeps it from moving its
    // own position, so it does not run into the end of its range.
    if (pHdr != NULL && pHdr->idFrom == MUT_STOCKPAGE_PRICESPIN && pHdr->code == UDN_DELTAPOS) {
        // Takes the symbol first, so that the step uses the ticks of what the field shows now.
        WatchSymbol();
        // The arrow up gives a negative delta; it raises the price.
        StepPrice(-reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1;
        return TRUE;
    }
    return CTradeBarCtxBase::OnNotify(wParam, lParam, pResult);
}

LRESULT CTradeBarStock::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kQuoteNotice || (message == WM_TIMER && wParam == kQuoteTimer)) {
        RefreshQuote();
        return 0;
    }
    // The clean-up runs while m_hWnd still names the window, which RemoveNotifyWnd needs. Emptying
    // the name afterwards keeps the destructor from giving the same key back again.
    if (message == WM_DESTROY) {
        if (StockMgr()->GetSafeHwnd() != NULL)
            StockMgr()->RemoveNotifyWnd(m_hWnd);
        if (!m_strWatched.IsEmpty())
            StockMgr()->DelPoolStockKey(m_strWatched);
        m_strWatched.Empty();
    }
    return CTradeBarCtxBase::WindowProc(message, wParam, lParam);
}

// Only 送出 sends: Enter on it does; Enter in 商品 takes the symbol, and in
// any other field it goes on to the next, as Tab does.
void CTradeBarStock::OnOK()
{
    // The base OnOK is not called on any path, because it would end the dialog and hide the page
    // inside its bar. A focus outside the page counts as 0 and does nothing.
    CWnd* pFocus = GetFocus();
    const int nFocus = pFocus != NULL && IsChild(pFocus) ? pFocus->GetDlgCtrlID() : 0;
    if (nFocus == MUT_STOCKPAGE_SEND) {
        SubmitOrder();
        return;
    }
    if (nFocus == MUT_STOCKPAGE_SYMBOL)
        WatchSymbol();
    if (pFocus != NULL && IsChild(pFocus))
        NextDlgCtrl();
}

// Left empty so that Escape does nothing; the base version would end the dialog and hide the page.
void CTradeBarStock::OnCancel() {}
