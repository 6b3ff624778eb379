/*
 * Shows an account's open futures and options positions in a grid with their floating profit, and
 * turns chosen rows into closing orders. A reply is imported into m_raw; m_merged joins equal
 * positions for the sums, the risk list and the held quote keys, while m_shown holds the merged
 * positions of the chosen trade type and feeds the rows. Each row owns its own copy of its
 * position, so a new price is written to the three lists and to the row's order as well. Keys must
 * be held and rows built before prices are refreshed, since the refresh walks m_heldSymbols and
 * the grid.
 */
#include "trade/editions/ViewRAVFutOptTFXQueryOI.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/FutOptRiskSummary.h"
#include "trade/workspace/MutView.h"
#include "trade/TradeMessages.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "trade/records/FutOptTFXQueryOIRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/RUVServiceInfo.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <memory>

// Lets the framework create the view from its runtime class, which is why the constructor takes no
// arguments.
IMPLEMENT_DYNCREATE(CViewRAVFutOptTFXQueryOI, CViewTitleReport)

BEGIN_MESSAGE_MAP(CViewRAVFutOptTFXQueryOI, CViewTitleReport)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The trade type of every futures and options product.
const int kFutOptTradeType = 7;
const UINT kTitle = 37322;
const UINT kSummaryLabel = 37935;
const UINT kNoneChecked = 37462;
// These four numbers serve both as menu command ids and as the string resources of the menu texts,
// so the two have to stay in step.
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kCheckNone = 58233;
const int kCloseImage = 4;
// One label column and three pairs of currency name and amount: 1 + 3 * 2 = 7. The loops that fill
// the summary stop at this width.
const int kSummaryColumns = 7;
const int kSummaryColumnWidth = 80;
// View targets are numbered from here; ClosePositions gives up below it and posts the offset above
// it.
const int kGroupDocBase = 500;
const int kAccountDataKind = 2;
// The trade notices of the view's accounts it asks again on.
const int kTradeNoticeClass = 5;
// Shown where a figure cannot be computed, to keep it apart from a real zero.
const char* const kNoValue = "--";

#define COL(n, caption, width, align, sortable, visible) \
    { RUNTIME_CLASS(CMutReportCol), n, caption, width, -1, sortable, align, false, visible, true }

// The array is sized by FUTOI_COL_COUNT and passed on with that count, so a new column id needs an
// entry here; a missing one would leave a zero-filled element without a runtime class.
const COLUMNDESC kColumns[FUTOI_COL_COUNT] = {
    // The user checks a closable position's box: the column must be editable.
    { RUNTIME_CLASS(CMutRepColCheck), FUTOI_COL_CHECK, 37920, 36, 0, true, 1, true, true, false },
    COL(FUTOI_COL_COMMAND, 37931, 38, 5, false, true),
    COL(FUTOI_COL_DATE, 37921, 76, 6, true, true),
    COL(FUTOI_COL_SIDE, 37922, 60, 5, true, true),
    COL(FUTOI_COL_SYMBOL, 37923, 180, 5, true, true),
    COL(FUTOI_COL_QTY, 37924, 60, 6, true, true),
    COL(FUTOI_COL_CLOSABLE, 37936, 60, 6, true, true),
    COL(FUTOI_COL_COST, 37925, 60, 6, true, true),
    COL(FUTOI_COL_PRICE, 37926, 64, 6, true, true),
    COL(FUTOI_COL_PROFIT, 37932, 60, 6, true, true),
    COL(FUTOI_COL_CURRENCY, 37930, 64, 5, true, true),
    COL(FUTOI_COL_RETURN, 37933, 60, 6, true, true),
    COL(FUTOI_COL_MARGIN, 37934, 60, 6, true, true),
    COL(FUTOI_COL_REFPRICE, 37929, 60, 6, true, true),
};

// The trade-type choices: text and trade type.
const std::pair<UINT, int> kTradeTypes[] = {
    { 37293, MUT_TT_FUTOPT },
    { 37937, MUT_TT_FUTURES },
    { 37938, MUT_TT_OPTIONS },
};

// Profit is price gain times this sign: a bought position gains when the price rises, a sold one
// when it falls. A side that is neither counts as nothing.
int Sign(int nSide)
{
    return nSide == 'B' ? 1 : nSide == 'S' ? -1 : 0;
}

int Reverse(int nSide)
{
    return nSide == 'B' ? 'S' : nSide == 'S' ? 'B' : 'N';
}

int LegSide(const COrder& order)
{
    return order.m_nLegBS;
}

// Weights each cost by its quantity: 2 at 100 and 1 at 106 give (200 + 106) / 3 = 102. With a
// total quantity of zero the first cost is kept, which avoids dividing by zero.
double Average(double dCost1, int nQty1, double dCost2, int nQty2)
{
    const int nQty = nQty1 + nQty2;
    return nQty != 0 ? (dCost1 * nQty1 + dCost2 * nQty2) / nQty : dCost1;
}

CString Money(double dValue)
{
    CString strValue;
    strValue.Format("%.2f", dValue);
    return COrderUtil::ConvertNumber(strValue, -1);
}

// The product of a leg: the contract key's, else the part of the contract
// before its month.
CString ProductOf(const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return CString();
    // The lookup only finds keys already in the pool, so positions have to be held by
    // HoldPositionKeys first. Without a key the product stays empty and the point value is
    // unknown.
    CStockKey* pKey = StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(strSymbol) : nullptr;
    CString strProduct;
    if (pKey != nullptr)
        pKey->GetFieldString(MU_FIELD_PRODUCT, strProduct);
    return strProduct;
}

// Searches the product table for the row whose first string is the product and reads the third as
// a number. No table, no product or no matching row gives nullopt, which callers must keep apart
// from a value of zero.
std::optional<double> PointValue(const CString& strProduct)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_PRODUCTS);
    if (strProduct.IsEmpty() || pRows == nullptr)
        return std::nullopt;
    for (int i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        // The size test comes first because a row with fewer than three strings has no element 2
        // to read.
        if (pRow != nullptr && pRow->GetSize() >= 3 && pRow->GetAt(0) == strProduct)
            return atof(pRow->GetAt(2));
    }
    return std::nullopt;
}

}

CViewRAVFutOptTFXQueryOI::CViewRAVFutOptTFXQueryOI() : CViewTitleReport(FUTOI_TEMPLATE_ID)
{
    m_bPooledKeys = TRUE;
    m_bAutoQuery = true;
}

CViewRAVFutOptTFXQueryOI::~CViewRAVFutOptTFXQueryOI() = default;

// The combined futures and options choice accepts whatever type comes in. Choosing options also
// takes in option combinations, and choosing futures takes in futures combinations; the reverse
// does not hold, so a combination type as the choice matches only itself.
BOOL CViewRAVFutOptTFXQueryOI::AcceptTradeType(int nType, int nChosen)
{
    return nType == nChosen || nChosen == MUT_TT_FUTOPT || (nType == MUT_TT_OPTION_COMBO && nChosen == MUT_TT_OPTIONS)
        || (nType == MUT_TT_FUTURES_COMBO && nChosen == MUT_TT_FUTURES);
}

// Tells whether two records may be joined into one position. Cost and quantity are left out, as
// MergePositions averages and adds them; currency is compared, so amounts in different currencies
// are never mixed.
BOOL CViewRAVFutOptTFXQueryOI::IsSamePosition(const COrder& a, const COrder& b)
{
    if (a.GetTradeType() != b.GetTradeType())
        return FALSE;
    switch (a.GetTradeType()) {
    case MUT_TT_OPTION_COMBO:
    case MUT_TT_FUTURES_COMBO:
        // Combinations must agree on the second leg too, then fall through to the first-leg test
        // that single contracts use.
        if (LegSide(a) != LegSide(b) || a.GetSymbol2() != b.GetSymbol2())
            return FALSE;
        [[fallthrough]];
    case MUT_TT_FUTURES:
    case MUT_TT_OPTIONS:
    case MUT_TT_FUTOPT:
        return a.m_nBS == b.m_nBS && a.GetSymbol() == b.GetSymbol() && a.m_strCurrency == b.m_strCurrency;
    // A trade type not listed here matches nothing, not even an identical record, so each such
    // record stays a position of its own.
    default:
        return FALSE;
    }
}

// Joins equal positions and keeps them in the order in which each first appeared. The input is
// left untouched, so the same raw records can be merged again under another filter.
std::vector<COrder> CViewRAVFutOptTFXQueryOI::MergePositions(const std::vector<COrder>& positions)
{
    std::vector<COrder> merged;
    for (const COrder& p : positions) {
        auto it = std::find_if(merged.begin(), merged.end(), [&p](const COrder& e) { return IsSamePosition(e, p); });
        if (it == merged.end()) {
            merged.push_back(p);
            continue;
        }
        COrder& e = *it;
        e.m_tOrderDate = std::max(e.m_tOrderDate, p.m_tOrderDate);
        // The average must be taken before the quantity is raised, as it weights the old cost by
        // the old quantity. For 2 at 100 joined with 1 at 106 the cost becomes 102, then the
        // quantity 3.
        e.m_dMatchPrice = Average(e.m_dMatchPrice, e.GetQuantity(), p.m_dMatchPrice, p.GetQuantity());
        e.SetQuantity(e.GetQuantity() + p.GetQuantity());
        e.m_vExtValue1 = COrder::ExtFigure(e.m_vExtValue1) + COrder::ExtFigure(p.m_vExtValue1);
        if (e.m_nDeal == 3 || e.m_nDeal == 6) {
            // The second leg has its own price and quantity and follows the same order: average
            // first, then add.
            e.m_dLegMatchPrice = Average(e.m_dLegMatchPrice, e.m_nQty2, p.m_dLegMatchPrice, p.m_nQty2);
            e.m_nQty2 += p.m_nQty2;
            e.m_vExtValue2 = COrder::ExtFigure(e.m_vExtValue2) + COrder::ExtFigure(p.m_vExtValue2);
        }
        // The flags are united, so a merged position can be closed as soon as one of its parts
        // can; BuildRows and CheckBySide only test them for nonzero.
        e.m_dwFlags2 |= p.m_dwFlags2;
    }
    return merged;
}

// Both legs of a combination are valued with the first leg's point value. The second leg's product
// is only required to be known; if it is not, the whole position has no multiplier.
std::optional<double> CViewRAVFutOptTFXQueryOI::GetContractMultiplier(const COrder& position)
{
    const CString strProduct = ProductOf(position.GetSymbol());
    if (CFutOptTFXQueryOIRec::IsCombination(position) && ProductOf(position.GetSymbol2()).IsEmpty())
        return std::nullopt;
    return PointValue(strProduct);
}

// Picks the price a leg is valued at: the last traded price, then a positive fallback from the
// caller, then the key's reference price, and 0 if none is usable. Without a pooled key the
// fallback is returned as it is.
double CViewRAVFutOptTFXQueryOI::GetLegPrice(LPCTSTR lpszSymbol, double dFallback)
{
    CStockKey* pKey = StockMgr() != nullptr && lpszSymbol != nullptr ? StockMgr()->GetPoolStockKey(lpszSymbol) : nullptr;
    if (pKey == nullptr)
        return dFallback;
    pKey->UpdateQuote();
    // Key prices are integers scaled by a decimal base: 2150 with base 100 is 21.50. The lower
    // limit of 1 keeps the divisions below from dividing by zero.
    const int nBase = std::max(CStockMgr2::GetDecimalBase(pKey, 0), 1);
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    if (nLast > 0 && nLast != MU_NOVALUE)
        return static_cast<double>(nLast) / nBase;
    if (dFallback > 0)
        return dFallback;
    const int nPrice = pKey->GetField(MU_FIELD_REF);
    return nPrice > 0 && nPrice != MU_NOVALUE ? static_cast<double>(nPrice) / nBase : 0;
}

// Nullopt means that the profit is unknown, and callers show a placeholder or leave the position
// out of the sums; it is not the same as a profit of 0.
std::optional<double> CViewRAVFutOptTFXQueryOI::CalcFloatingProfit(const COrder& position)
{
    const std::optional<double> multiplier = GetContractMultiplier(position);
    if (!multiplier)
        return std::nullopt;
    if (StockMgr() == nullptr || StockMgr()->GetPoolStockKey(position.GetSymbol()) == nullptr)
        return 0.0;
    const double m = *multiplier;
    // Price gain times point value times quantity, signed by side. Bought 2 at 100, now 105, with
    // 50 a point gives 5 * 50 * 2 = 500; the same position sold gives -500.
    const double dLeg1 = (GetLegPrice(position.GetSymbol(), position.m_adExt[MUT_OI_REF_PRICE]) - position.m_dMatchPrice)
        * m * position.GetQuantity() * Sign(position.m_nBS);
    switch (position.GetTradeType()) {
    case MUT_TT_FUTURES:
    case MUT_TT_OPTIONS:
    case MUT_TT_FUTOPT:
        return dLeg1;
    case MUT_TT_OPTION_COMBO:
    case MUT_TT_FUTURES_COMBO:
        // Each leg is signed by its own side and the results are added. With 50 a point and one
        // lot, a bought leg going from 100 to 110 and a sold leg going from 60 to 65 give 500 -
        // 250 = 250.
        return dLeg1
            + (GetLegPrice(position.GetSymbol2(), position.m_dLegRefPrice) - position.m_dLegMatchPrice)
            * m * position.m_nQty2 * Sign(LegSide(position));
    default:
        return 0.0;
    }
}

// Gives the price of a closing order. For a combination both legs' prices are joined into one
// figure, by the relation between the sides.
double CViewRAVFutOptTFXQueryOI::GetComboPrice(const COrder& position)
{
    // A leg that has not traded closes at the price the service delivered.
    const double dLeg1 = position.m_dPrice2 > 0 ? position.m_dPrice2 : position.m_adExt[MUT_OI_REF_PRICE];
    if (!CFutOptTFXQueryOIRec::IsCombination(position))
        return dLeg1;
    const double dLeg2 =
        position.m_adExt[MUT_OI_LEG_PRICE] > 0 ? position.m_adExt[MUT_OI_LEG_PRICE] : position.m_dLegRefPrice;
    // Legs on the same side add up: 50 and 30 make 80. On opposite sides the first is taken from
    // the second, so 50 and 80 make 30, and 80 and 50 make -30; the result can be negative.
    return position.m_nBS == LegSide(position) ? dLeg1 + dLeg2 : dLeg2 - dLeg1;
}

// Starts from a full copy of the position, so contract, account and service carry over, and then
// replaces side, price, quantity and the offset mark. The position itself is not changed.
COrder CViewRAVFutOptTFXQueryOI::MakeClosingOrder(const COrder& position, int nQty)
{
    COrder order = position;
    if (CFutOptTFXQueryOIRec::IsCombination(position)) {
        // Both legs are reversed, and the order's own side comes from the position's second leg,
        // the same side CheckBySide judges a combination by. A position with first leg B and
        // second leg S gives leg side S and order side B.
        order.m_anExt[MUT_OI_LEG_SIDE] = Reverse(position.m_nBS);
        order.SetSide(static_cast<char>(Reverse(LegSide(position))));
    } else {
        order.SetSide(static_cast<char>(Reverse(position.m_nBS)));
    }
    // The price is worked out from the position, not from the reversed copy, because the copy's
    // side fields have just been rewritten.
    order.SetPrice(GetComboPrice(position));
    order.SetQuantity(nQty);
    // Offset: the order closes the position.
    order.m_nOpenClose = 1;
    return order;
}

int CViewRAVFutOptTFXQueryOI::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base has to succeed first, as the steps below work on the report control. Returning -1
    // makes the window creation fail.
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    ClearContent();
    if (!InitReportColumns(m_pReport, kColumns, FUTOI_COL_COUNT))
        return -1;
    m_pReport->Populate();
    // Registers for quote notices, which arrive in WindowProc; OnDestroy takes the registration
    // back while the handle is still valid.
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewRAVFutOptTFXQueryOI::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    // Rows and keys are released before the base handler runs, since clearing the rows still needs
    // the report control.
    UnsubscribePositions();
    CViewTitleReport::OnDestroy();
}

void CViewRAVFutOptTFXQueryOI::UnsubscribePositions()
{
    // The rows give back their keys as they go; the view's own go after.
    ClearContent();
    // With m_merged empty, HoldPositionKeys builds an empty symbol list and so gives back every
    // key the view held.
    m_merged.clear();
    HoldPositionKeys();
}

void CViewRAVFutOptTFXQueryOI::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleReport::OnSize(nType, cx, cy);
    // A minimized or empty window has no area to lay out, so the last layout is kept.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CRect rc(0, 0, cx, cy);
    RecalcLayout(&rc, m_pReport, GetSummaryList(), GetListWidth(0), GetFooterWnd());
}

void CViewRAVFutOptTFXQueryOI::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    // The dialog controls are attached once; the handle test prevents a second subclassing of a
    // control that is already attached.
    if (m_wndSummary.GetSafeHwnd() == nullptr && GetDlgItem(FUTOI_SUMMARY_ID) != nullptr)
        m_wndSummary.SubclassDlgItem(FUTOI_SUMMARY_ID, this);
    InitSummaryList();
    if (m_wndRisk.GetSafeHwnd() == nullptr && GetDlgItem(FUTOI_RISK_ID) != nullptr)
        m_wndRisk.SubclassDlgItem(FUTOI_RISK_ID, this);
    CFutOptRiskSummary::InitList(GetRiskList());
    InitTradeTypes();
    // Asks for the product table that PointValue reads. Until it is there, multipliers are unknown
    // and profits show as the placeholder.
    CStockKey::AddInfoData(MU_INFO_PRODUCTS);
    CViewTitleReport::OnInitialUpdate();
}

void CViewRAVFutOptTFXQueryOI::InitTradeTypes()
{
    auto* pCombo = GetTradeTypeCombo();
    // A list that already has entries is left alone, so a repeated call neither doubles the
    // choices nor resets the user's selection.
    if (pCombo == nullptr || pCombo->GetCount() > 0)
        return;
    for (const auto& entry : kTradeTypes) {
        const int nIndex = pCombo->AddString(CStrUtil::LoadResourceString(entry.first));
        // The trade type travels as item data under the index AddString returned, so reading the
        // choice does not depend on the order of the entries.
        pCombo->SetItemData(nIndex, static_cast<DWORD_PTR>(entry.second));
    }
    pCombo->SetCurSel(0);
}

void CViewRAVFutOptTFXQueryOI::InitSummaryList()
{
    if (m_wndSummary.GetSafeHwnd() == nullptr)
        return;
    m_wndSummary.DeleteAllItems();
    // Deletes the first column until none is left, as the others move up after each deletion.
    while (m_wndSummary.DeleteColumn(0))
        ;
    m_wndSummary.SetExtendedStyle(0x421);
    m_wndSummary.ShowWindow(SW_HIDE);
    // The label and the currency names, in columns 0, 1, 3 and 5, are left aligned; the amounts in
    // 2, 4 and 6 are right aligned.
    for (int i = 0; i < kSummaryColumns; ++i)
        m_wndSummary.InsertColumn(i, "", i == 0 || i % 2 == 1 ? LVCFMT_LEFT : LVCFMT_RIGHT, kSummaryColumnWidth);
}

void CViewRAVFutOptTFXQueryOI::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

// Positions are dropped on connecting as well as on disconnecting, so nothing from an earlier
// connection stays on screen. The rows and their keys go before the lists they were built from.
void CViewRAVFutOptTFXQueryOI::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleReport::OnTradeConnChanged(pszTSID, bConnected);
    UnsubscribePositions();
    m_raw.clear();
    m_shown.clear();
    m_summary.clear();
    if (m_wndSummary.GetSafeHwnd() != nullptr)
        m_wndSummary.DeleteAllItems();
    if (m_wndRisk.GetSafeHwnd() != nullptr)
        m_wndRisk.DeleteAllItems();
}

// Must run before the rows are removed or replaced. Pointers to row orders taken earlier are not
// valid afterwards.
void CViewRAVFutOptTFXQueryOI::ClearContent()
{
    // A leg row shows its parent's order, which the base deletes once.
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRow = pRecords->GetAt(i);
        CXTPReportRecords* pChilds = pRow != nullptr && pRow->HasChildren() ? pRow->GetChilds() : nullptr;
        for (int j = 0; pChilds != nullptr && j < pChilds->GetCount(); ++j)
            if (auto* pLeg = dynamic_cast<CStockTradeRec*>(pChilds->GetAt(j)))
                pLeg->SetOrder(nullptr);
    }
    CViewTitleReport::ClearContent();
}

void CViewRAVFutOptTFXQueryOI::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

BOOL CViewRAVFutOptTFXQueryOI::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

int CViewRAVFutOptTFXQueryOI::GetCheckColumn()
{
    return FUTOI_COL_CHECK;
}

// Attaches the combo box on first use, so it can be called at any stage; it returns null while the
// window or the control does not exist yet.
CComboBox* CViewRAVFutOptTFXQueryOI::GetTradeTypeCombo()
{
    if (m_wndTradeTypes.GetSafeHwnd() == nullptr && GetSafeHwnd() != nullptr && GetDlgItem(FUTOI_TRADETYPE_ID) != nullptr)
        m_wndTradeTypes.SubclassDlgItem(FUTOI_TRADETYPE_ID, this);
    return m_wndTradeTypes.GetSafeHwnd() != nullptr ? &m_wndTradeTypes : nullptr;
}

// Gives -1 without a combo box or a selection. MakeRequest then sends nothing, and BuildRows shows
// no rows.
int CViewRAVFutOptTFXQueryOI::GetChosenTradeType()
{
    auto* pCombo = GetTradeTypeCombo();
    const int nIndex = pCombo != nullptr ? pCombo->GetCurSel() : -1;
    return nIndex >= 0 ? static_cast<int>(pCombo->GetItemData(nIndex)) : -1;
}

// Needs a chosen trade type, a trade connection and a current account, and returns FALSE if one is
// lacking. The trade date is taken for futures and options as a whole, whatever type is chosen.
BOOL CViewRAVFutOptTFXQueryOI::MakeRequest()
{
    const int nChosen = GetChosenTradeType();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (nChosen < 0 || !object || GetCurAccountData() == nullptr)
        return FALSE;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = GetActiveTradeDate(CDealMgr::ConvertTT2TDateType(kFutOptTradeType));
    info.nTradeType = nChosen;
    // Tells the service whether the user asked (0) or the view did so by itself (1); the callers
    // of Query set this through SetUserQuery beforehand.
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryOI(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    return StartViewRequest(*this, request);
}

BOOL CViewRAVFutOptTFXQueryOI::HandleResult(ITSResult* pResult)
{
    CTSPtr<ITSResultTFXQueryOI> positions;
    if (ZKPResult_TFXQueryOI(pResult, &positions) == 0 || !positions)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    return ReloadPositions(positions.Get());
}

// Replaces the content with a new result. The steps depend on each other: the keys come from
// m_merged, the rows from m_raw, and the prices need both keys and rows.
BOOL CViewRAVFutOptTFXQueryOI::ReloadPositions(ITSResultTFXQueryOI* pResult)
{
    if (pResult == nullptr)
        return FALSE;
    m_raw.clear();
    m_raw.reserve(static_cast<size_t>(std::max(pResult->GetCount(), 0)));
    const TSAccountRecord* pAccount = GetCurAccountData();
    for (int i = 0; i < pResult->GetCount(); ++i) {
        COrder order;
        if (!ImportFutOptQueryOIData(&order, pResult->GetRecord(i)))
            continue;
        order.SetTSID(DealMgr()->GetActServiceTSID());
        if (pAccount != nullptr) {
            order.SetAccount(pAccount->m_strID);
            order.m_strAccountName = pAccount->GetDisplayName();
        }
        // The index in the reply is kept, so records that fail to import leave gaps: if the second
        // of three fails, the sequences are 0 and 2.
        order.m_nSequence = i;
        m_raw.push_back(order);
    }
    m_merged = MergePositions(m_raw);
    HoldPositionKeys();
    BuildRows();
    ShowRiskSummary();
    RefreshPrices();
    return TRUE;
}

// Computed over m_merged, so the risk figures do not change when the user narrows the grid to one
// trade type.
void CViewRAVFutOptTFXQueryOI::ShowRiskSummary()
{
    CFutOptRiskSummary::Fill(GetRiskList(), CFutOptRiskSummary::Calc(m_merged, [](const CString& strSymbol) {
        return StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(strSymbol) : nullptr;
    }));
}

// The base places the footer first, and the risk list is then laid out in the rectangle it
// returns.
CRect CViewRAVFutOptTFXQueryOI::LayoutFooter(CRect* pRect, CWnd* pFooter)
{
    CRect rc = CViewTitleReport::LayoutFooter(pRect, pFooter);
    return LayoutListCtrl(&rc, GetRiskList(), GetListWidth(0), VIEWBASE_LIST_ROWS);
}

// Filters m_raw by the chosen trade type and merges again, so a change of the choice needs no new
// query. Checks set in the old rows are lost, as the rows are made anew.
void CViewRAVFutOptTFXQueryOI::BuildRows()
{
    const int nChosen = GetChosenTradeType();
    std::vector<COrder> accepted;
    for (const COrder& order : m_raw)
        if (nChosen >= 0 && AcceptTradeType(order.GetTradeType(), nChosen))
            accepted.push_back(order);
    m_shown = MergePositions(accepted);
    ClearContent();
    for (const COrder& position : m_shown) {
        auto* pLinks = new CRowCmdLinkArray;
        // Only a position with closing flags gets the close link.
        if (position.m_dwFlags2 != 0)
            pLinks->Add(new CRowCmdLink(FUTOI_CMD_CLOSE, kCloseImage, TRUE));
        // The row gets a copy of the position on the heap, so a later change to m_shown does not
        // reach it; ApplySymbolPrice updates both.
        m_pReport->AddRecord(new CFutOptTFXQueryOIRec(FALSE, pLinks, new COrder(position)));
    }
    m_pReport->Populate();
    m_pReport->ExpandAll();
    SubscribePositions();
}

// Keeps one pooled key for each symbol of m_merged, both legs included, whatever the grid shows.
// Calling it after each change of m_merged takes the new keys and gives back the old.
void CViewRAVFutOptTFXQueryOI::HoldPositionKeys()
{
    std::vector<CString> symbols;
    for (const COrder& order : m_merged) {
        symbols.push_back(order.GetSymbol());
        if (CFutOptTFXQueryOIRec::IsCombination(order) && !order.GetSymbol2().IsEmpty())
            symbols.push_back(order.GetSymbol2());
    }
    std::sort(symbols.begin(), symbols.end());
    // A symbol found in several positions is held once, so the list given back later matches the
    // one taken: A, B, A becomes A, B.
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    // The new keys are taken before the old go, so that a key of both is
    // not dropped and made again.
    for (const CString& strSymbol : symbols)
        StockMgr()->AddPoolStockKey(strSymbol, 0);
    // With A and B held and B and C new, B is added a second time before the old list gives one
    // hold back, so it stays in the pool throughout.
    StockMgr()->ReclaimPoolStockKey(m_heldSymbols);
    m_heldSymbols = std::move(symbols);
}

void CViewRAVFutOptTFXQueryOI::SubscribePositions()
{
    // A key for each leg of each row, as clearing the rows gives them back;
    // the prices are read after, once for each symbol.
    CString strSymbols;
    for (const COrder& order : m_shown) {
        strSymbols += order.GetSymbol() + ",";
        if (CFutOptTFXQueryOIRec::IsCombination(order) && !order.GetSymbol2().IsEmpty())
            strSymbols += order.GetSymbol2() + ",";
    }
    // Each symbol was added with a comma after it, so one is left over at the end.
    strSymbols.TrimRight(",");
    SubscribeSymbols(strSymbols, 1, -1);
}

// Looks at top-level rows only and returns null for an index out of range, a record of another
// type or a row without an order. Callers skip null and may then use the order unchecked.
CFutOptTFXQueryOIRec* CViewRAVFutOptTFXQueryOI::GetRow(int nIndex)
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    if (nIndex < 0 || nIndex >= pRecords->GetCount())
        return nullptr;
    auto* pRow = dynamic_cast<CFutOptTFXQueryOIRec*>(pRecords->GetAt(nIndex));
    return pRow != nullptr && pRow->GetOrder() != nullptr ? pRow : nullptr;
}

void CViewRAVFutOptTFXQueryOI::RefreshPrices()
{
    // The prices first, then the sums over them once.
    BOOL bChanged = FALSE;
    for (const CString& strSymbol : m_heldSymbols)
        ApplySymbolPrice(strSymbol, bChanged);
    RefreshRowValues();
    SumProfitByCurrency();
    ShowProfitSummary();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(static_cast<int>(FUTOI_COL_SYMBOL), 60));
    UpdateLayout();
    m_pReport->RedrawControl();
}

// Runs for each quote notice, so it rewrites values in place and does without the column sizing
// and layout that RefreshPrices does.
void CViewRAVFutOptTFXQueryOI::OnQuoteNotify(LPCTSTR lpszSymbol)
{
    BOOL bChanged = FALSE;
    if (ApplySymbolPrice(lpszSymbol, bChanged) == nullptr)
        return;
    // Every row is valued again with the total: both read the legs' prices
    // now, so the rows add up to it (a spread's second leg moves it too).
    RefreshRowValues();
    SumProfitByCurrency();
    // Only the amounts in columns 2, 4 and 6 are rewritten; the names stay as ShowProfitSummary
    // set them. With no row in the list yet, there is nothing to update.
    if (m_wndSummary.GetSafeHwnd() != nullptr && m_wndSummary.GetItemCount() > 0)
        for (size_t i = 0; i < m_summary.size() && 2 * i + 2 < kSummaryColumns; ++i)
            m_wndSummary.SetItemText(0, static_cast<int>(2 * i + 2), Money(m_summary[i].second) + " ");
    m_pReport->RedrawControl();
}

// Writes the current price of one symbol wherever it is a leg: in the three position lists and in
// the rows. Profits are not recomputed here, so callers follow it with RefreshRowValues and
// SumProfitByCurrency. Null means that the symbol is empty or has no pooled key.
CStockKey* CViewRAVFutOptTFXQueryOI::ApplySymbolPrice(LPCTSTR lpszSymbol, BOOL& bChanged)
{
    if (lpszSymbol == nullptr || *lpszSymbol == '\0' || StockMgr() == nullptr)
        return nullptr;
    CStockKey* pKey = StockMgr()->GetPoolStockKey(lpszSymbol);
    if (pKey == nullptr)
        return nullptr;
    pKey->UpdateQuote();
    CString strPrice;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strPrice, "");
    // All three lists are updated, because the sums read m_merged, and a later BuildRows copies
    // m_raw and would otherwise bring old prices back.
    for (std::vector<COrder>* pList : { &m_raw, &m_shown, &m_merged })
        for (COrder& order : *pList) {
            if (order.GetSymbol() == lpszSymbol)
                order.m_dPrice2 = dPrice;
            if (CFutOptTFXQueryOIRec::IsCombination(order) && order.GetSymbol2() == lpszSymbol)
                order.m_adExt[MUT_OI_LEG_PRICE] = dPrice;
        }
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CFutOptTFXQueryOIRec* pRow = GetRow(i);
        if (pRow == nullptr)
            continue;
        COrder& order = *pRow->GetOrder();
        if (CFutOptTFXQueryOIRec::IsCombination(order)) {
            // The call stands before the || so that it runs for each combination row; the other
            // way round, a TRUE flag would skip the rows that follow.
            bChanged = UpdateDerivativeRow(pKey, pRow) || bChanged;
        } else if (order.GetSymbol() == lpszSymbol) {
            order.m_dPrice2 = dPrice;
            pRow->SetCell(FUTOI_COL_PRICE, dPrice, strPrice);
            bChanged = TRUE;
        }
    }
    return pKey;
}

// Updates whichever leg of a combination row the key belongs to: the first in the row itself, the
// second in its child row. The two tests are independent, so a key that matches neither leg
// changes nothing and gives FALSE.
BOOL CViewRAVFutOptTFXQueryOI::UpdateDerivativeRow(CStockKey* pKey, CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CFutOptTFXQueryOIRec*>(pRecord);
    if (pKey == nullptr || pRow == nullptr || pRow->GetOrder() == nullptr)
        return FALSE;
    CString strSymbol;
    pKey->GetID(strSymbol, 0);
    CString strPrice;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strPrice, "");
    COrder& order = *pRow->GetOrder();
    BOOL bChanged = FALSE;
    if (order.GetSymbol() == strSymbol) {
        order.m_dPrice2 = dPrice;
        pRow->SetCell(FUTOI_COL_PRICE, dPrice, strPrice);
        bChanged = TRUE;
    }
    if (order.GetSymbol2() == strSymbol && pRow->HasChildren() && pRow->GetChilds()->GetCount() > 0) {
        order.m_adExt[MUT_OI_LEG_PRICE] = dPrice;
        // The second leg is shown by the first child, which shares the parent's order, so only its
        // price cell needs setting.
        if (auto* pLeg = dynamic_cast<CFutOptTFXQueryOIRec*>(pRow->GetChilds()->GetAt(0)))
            pLeg->SetCell(FUTOI_COL_PRICE, dPrice, strPrice);
        bChanged = TRUE;
    }
    return bChanged;
}

// A null key means to value the row unconditionally. With a key, only a row whose first leg has
// that symbol is valued.
BOOL CViewRAVFutOptTFXQueryOI::UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey)
{
    auto* pRow = dynamic_cast<CFutOptTFXQueryOIRec*>(pRecord);
    if (pOrder == nullptr || pRow == nullptr)
        return FALSE;
    if (pKey != nullptr) {
        CString strSymbol;
        pKey->GetID(strSymbol, 0);
        if (pOrder->GetSymbol() != strSymbol)
            return FALSE;
    }
    // The shown positions are merged: each row is one of them.
    const std::optional<double> profit = CalcFloatingProfit(*pOrder);
    const double dMargin = CFutOptTFXQueryOIRec::GetMargin(*pOrder);
    if (profit)
        pRow->SetCell(FUTOI_COL_PROFIT, *profit, Money(*profit));
    else
        pRow->SetCell(FUTOI_COL_PROFIT, -DBL_MAX, kNoValue);
    // The return is profit as a percentage of margin: 500 on 10000 gives 5.00. An unknown profit
    // or a zero margin has no rate and shows the placeholder.
    if (profit && dMargin != 0) {
        CString strRate;
        strRate.Format("%.2f", *profit / dMargin * 100);
        pRow->SetCell(FUTOI_COL_RETURN, *profit / dMargin * 100, strRate);
    } else {
        pRow->SetCell(FUTOI_COL_RETURN, -DBL_MAX, kNoValue);
    }
    return TRUE;
}

void CViewRAVFutOptTFXQueryOI::RefreshRowValues()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (CFutOptTFXQueryOIRec* pRow = GetRow(i))
            UpdateRowValues(pRow->GetOrder(), pRow, nullptr);
}

// Starts from zero on each call, so it can be repeated after each price change. It adds up
// m_merged, so the chosen trade type does not alter the totals; positions with unknown profit are
// left out.
void CViewRAVFutOptTFXQueryOI::SumProfitByCurrency()
{
    m_summary = { { "NTD", 0.0 }, { "UST", 0.0 }, { "JPY", 0.0 } };
    for (const COrder& position : m_merged) {
        const std::optional<double> profit = CalcFloatingProfit(position);
        if (!profit)
            continue;
        auto it = std::find_if(m_summary.begin(), m_summary.end(),
            [&position](const std::pair<CString, double>& entry) { return entry.first == position.m_strCurrency; });
        // A currency beyond the three seeded ones is appended at the end, so the first three keep
        // their summary columns.
        if (it == m_summary.end())
            m_summary.emplace_back(position.m_strCurrency, *profit);
        else
            it->second += *profit;
    }
}

void CViewRAVFutOptTFXQueryOI::ShowProfitSummary()
{
    if (m_wndSummary.GetSafeHwnd() == nullptr)
        return;
    m_wndSummary.DeleteAllItems();
    m_wndSummary.InsertItem(0, CStrUtil::LoadResourceString(kSummaryLabel));
    // A currency shows by the service's name of it, not its code.
    const RUVServiceInfo* pInfo = GetTSServiceInfo(DealMgr()->GetActServiceTSID());
    // Entry i fills columns 2i + 1 and 2i + 2, so 0 to 2 use columns 1 to 6. A fourth would need
    // column 8 and is not shown, though it stays in m_summary.
    for (size_t i = 0; i < m_summary.size() && 2 * i + 2 < kSummaryColumns; ++i) {
        const CString& strCode = m_summary[i].first;
        m_wndSummary.SetItemText(
            0, static_cast<int>(2 * i + 1), " " + (pInfo != nullptr ? pInfo->GetCurrencyName(strCode) : strCode));
        m_wndSummary.SetItemText(0, static_cast<int>(2 * i + 2), Money(m_summary[i].second) + " ");
    }
    AutoSizeListColumns(&m_wndSummary, 0);
}

BOOL CViewRAVFutOptTFXQueryOI::UpdateLayout()
{
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(&rc, m_pReport, GetSummaryList(), GetListWidth(0), GetFooterWnd());
    return TRUE;
}

void CViewRAVFutOptTFXQueryOI::SelectTradeType(int nIndex)
{
    auto* pCombo = GetTradeTypeCombo();
    if (pCombo == nullptr)
        return;
    // Setting the selection in code sends no CBN_SELCHANGE, so this does not come back through
    // OnCommand.
    pCombo->SetCurSel(nIndex);
    SetUserQuery(TRUE);
    // The rows are rebuilt from the records already received; the prices are refreshed next to
    // value the new rows.
    BuildRows();
    RefreshPrices();
}

// Sets the box of each row either way, so rows of the other side and rows without closing flags
// lose an earlier check.
void CViewRAVFutOptTFXQueryOI::CheckBySide(BOOL bBuy)
{
    const int nWanted = bBuy ? 'B' : 'S';
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CFutOptTFXQueryOIRec* pRow = GetRow(i);
        if (pRow == nullptr)
            continue;
        const COrder& order = *pRow->GetOrder();
        const int nSide = CFutOptTFXQueryOIRec::IsCombination(order) ? LegSide(order) : order.m_nBS;
        if (CXTPReportRecordItem* pCheck = pRow->GetItem(FUTOI_COL_CHECK))
            pCheck->SetChecked(nSide == nWanted && order.m_dwFlags2 != 0);
    }
    m_pReport->Populate();
}

// Builds closing orders for the checked rows and hands them to the main window. FALSE means that
// nothing was checked or an order was refused; TRUE means that the orders are in m_lastClosing,
// even if there was no window to send them to.
BOOL CViewRAVFutOptTFXQueryOI::ClosePositions()
{
    m_lastClosing.clear();
    std::vector<const COrder*> checked;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CFutOptTFXQueryOIRec* pRow = GetRow(i);
        CXTPReportRecordItem* pCheck = pRow != nullptr ? pRow->GetItem(FUTOI_COL_CHECK) : nullptr;
        if (pCheck != nullptr && pCheck->IsChecked())
            checked.push_back(pRow->GetOrder());
    }
    if (checked.empty()) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(kNoneChecked), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // All checked positions are tested before the first order is built, so one refusal stops the
    // whole batch and leaves m_lastClosing empty. The test works on a copy, which keeps the row's
    // order out of its reach.
    for (const COrder* pPosition : checked) {
        COrder probe = *pPosition;
        if (const UINT nRefusal = OrderSessionRefusal(probe)) {
            ShowMessageStr(this, CStrUtil::LoadResourceString(nRefusal), MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    for (const COrder* pPosition : checked)
        m_lastClosing.push_back(MakeClosingOrder(*pPosition, pPosition->GetQuantity()));
    auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pOwner == nullptr || pFrame == nullptr)
        return TRUE;
    const std::pair<int, int> target = pOwner->GetViewTarget("OrderBucket");
    if (target.first < kGroupDocBase)
        return TRUE;
    // The message is handled later, when m_lastClosing may have changed, so it carries its own
    // copies on the heap.
    auto* pOrders = new CPtrArray;
    for (const COrder& order : m_lastClosing)
        pOrders->Add(new COrder(order));
    // Once posted, the array and its orders belong to the receiver; if posting fails nobody will
    // get them, so they are freed here. The target goes as an offset: 503 is sent as 3 in the low
    // word, with the second number in the high word.
    if (!pFrame->GetFrameWnd()->PostMessage(WM_ZUL_MULTIORDERS, MAKEWPARAM(target.first - kGroupDocBase, target.second),
            reinterpret_cast<LPARAM>(pOrders))) {
        for (int i = 0; i < pOrders->GetSize(); ++i)
            delete static_cast<COrder*>(pOrders->GetAt(i));
        delete pOrders;
    }
    return TRUE;
}

// Closes one row through the trade bar: the order is loaded into the entry dialog for the user and
// not sent from here. It returns TRUE for a valid close link even when no trade bar is there to
// take the order.
BOOL CViewRAVFutOptTFXQueryOI::OnCommandLinkClick(CXTPReportRecord* pRecord, UINT nCommand)
{
    auto* pRow = dynamic_cast<CFutOptTFXQueryOIRec*>(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr || nCommand != FUTOI_CMD_CLOSE)
        return FALSE;
    const COrder& position = *pRow->GetOrder();
    m_lastClosing = { MakeClosingOrder(position, CFutOptTFXQueryOIRec::GetClosableQuantity(position)) };
    auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    CTradeBar* pBar = pOwner != nullptr ? pOwner->GetTradeBar() : nullptr;
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return TRUE;
    // The bar is switched to futures and options first, so that the active dialog asked for next
    // is the one for this order.
    pBar->ChangeTrade(MUT_TRADE_TYPE_FUTOPT, DealMgr()->GetActServiceTSID());
    CTradeBarCtxBase* pDialog = pBar->GetActiveTradeDlg();
    if (pDialog != nullptr && pDialog->GetSafeHwnd() != nullptr)
        pDialog->LoadOrder(m_lastClosing.front());
    return TRUE;
}

void CViewRAVFutOptTFXQueryOI::BuildCheckMenu()
{
    CWnd* pButton = GetDlgItem(FUTOI_CHECKMENU_ID);
    if (pButton == nullptr)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (UINT nID : { kCheckBuy, kCheckSell, kCheckAll, kCheckNone })
        menu.AppendMenu(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
    CRect rc;
    pButton->GetWindowRect(&rc);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command. Dismissing
    // the menu gives 0, which matches no branch and leaves the checks as they are.
    const UINT nChosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, rc.left, rc.bottom, this));
    if (nChosen == kCheckBuy || nChosen == kCheckSell)
        CheckBySide(nChosen == kCheckBuy);
    else if (nChosen == kCheckAll || nChosen == kCheckNone)
        m_pReport->CheckAllItems(nChosen == kCheckAll, FUTOI_COL_CHECK);
}

BOOL CViewRAVFutOptTFXQueryOI::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nCode == BN_CLICKED && nID == VIEWTITLE_QUERY_ID) {
        CViewTitleReport::OnCommand(wParam, lParam);
        // Marked as a user query before Query runs, since MakeRequest reads the mark for its flag.
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    if (nCode == BN_CLICKED && nID == FUTOI_CLOSE_ID) {
        ClosePositions();
        return TRUE;
    }
    if (nCode == BN_CLICKED && nID == FUTOI_CHECKMENU_ID) {
        BuildCheckMenu();
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID) {
        OnAccountChange();
        RememberFutOptAccount();
        // Posted rather than called, so the new query starts from WindowProc after this command
        // has been handled.
        PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE && nID == FUTOI_TRADETYPE_ID) {
        auto* pCombo = GetTradeTypeCombo();
        SelectTradeType(pCombo->GetCurSel());
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

// Only button clicks from the grid are handled here; other notifications go to the base.
BOOL CViewRAVFutOptTFXQueryOI::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID
        || static_cast<int>(pHeader->code) != NM_ITEMBUTTONCLICK)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    // The notification carries the link's command in pt.x. A click without a row gives a null
    // record, which OnCommandLinkClick turns down, so the result is 0.
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    *pResult = OnCommandLinkClick(pRecord, static_cast<UINT>(pItem->pt.x)) ? 1 : 0;
    return TRUE;
}

void CViewRAVFutOptTFXQueryOI::OnAccountDataChanged(WPARAM wParam, LPARAM lParam)
{
    if (!IsRequeryBroadcast(this, wParam, lParam, kAccountDataKind))
        return;
    // This query is the view's own doing, so MakeRequest sends it with flag 1.
    SetUserQuery(FALSE);
    Query();
}

void CViewRAVFutOptTFXQueryOI::OnTradeServerNotify(WPARAM wParam, LPARAM lParam)
{
    OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), kTradeNoticeClass);
}

// Routes the account, quote and trade notices to their handlers and keeps them from the base. A
// quote notice without a symbol is still answered with 1 but updates nothing.
LRESULT CViewRAVFutOptTFXQueryOI::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case VIEWTITLE_WM_ACCOUNT_CHANGED:
        OnAccountDataChanged(wParam, lParam);
        return 1;
    case MUT_WM_QUOTE_NOTIFY:
        if (LPCTSTR pszSymbol = GetQuoteNoticeSymbol(wParam, lParam))
            OnQuoteNotify(pszSymbol);
        return 1;
    case MUT_WM_TRADE_NOTIFY:
        OnTradeServerNotify(wParam, lParam);
        return 0;
    default:
        return CViewTitleReport::WindowProc(message, wParam, lParam);
    }
}
