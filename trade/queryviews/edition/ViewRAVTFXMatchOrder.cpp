/*
 * Shows the fills of one answer, either a row per fill or merged into groups, with a small list of
 * bought and sold totals beside them. RebuildRows is the centre: it filters the held answer by
 * product, adds up the totals, merges if asked, makes a row per leg with its live price and
 * subscribes the symbols. m_records points either into the answer or at merged copies owned by
 * m_groups, and m_rows refers to m_records by position, so the three are cleared together.
 * Changing the product or the grouping runs RebuildRows again without a request. Cells are
 * formatted from an order that GetRowOrder fills just before.
 */
#include "trade/queryviews/edition/ViewRAVTFXMatchOrder.h"

#include "base/OrderKindText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeMessages.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/queryviews/edition/RAVTFXQueryMatchRec.h"
#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVTFXMatchOrder, CQueryListView)

BEGIN_MESSAGE_MAP(CViewRAVTFXMatchOrder, CQueryListView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int kMatchDataKind = 1;
// Futures and options notices of every kind.
const int kTradeNoticeMask = 7;
const int kEveryKind = 7;
const UINT kTitle = 37299;
const UINT kPriceCaption = 61033;
const UINT kAveragePriceCaption = 61111;
const UINT kBoughtLabel = 61106;
const UINT kSoldLabel = 61107;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kTotalsColumnWidth = 120;
const int kBuy = 1;

// The sortable flag is a parameter because of the live price column: it is the one set to false,
// and OnHeaderClicked ignores such a column.
#define TFXMATCH_COLUMN(item, caption, sortable, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, 70, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    TFXMATCH_COLUMN(TFXQM_ROW, 61002, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_ACCOUNT, 61020, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_TIME, 61017, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_ORDERNO, 61004, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_SIDE, 61022, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_SYMBOL, 61034, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_QTY, 61035, true, kRight),
    TFXMATCH_COLUMN(TFXQM_PRICE, kPriceCaption, true, kRight),
    TFXMATCH_COLUMN(TFXQM_KIND, 61038, true, kCentre),
    TFXMATCH_COLUMN(TFXQM_CURRENT, 61105, false, kRight),
    TFXMATCH_COLUMN(TFXQM_CURRENCY, 61036, true, kCentre),
};

#undef TFXMATCH_COLUMN

// The grouping entries: 0 grouped, 1 a row per fill.
const std::pair<UINT, int> kGroupings[] = {{61081, 0}, {61080, 1}};

// One leg of a group takes a fill's leg in: the quantities add, the price
// is their weighted average; no quantity at all keeps the price.
void AbsorbLeg(BYTE* pGroup, const BYTE* pFill, int nQtyOffset, int nPriceOffset)
{
    const int nHeld = ZKPGetInt(pGroup, nQtyOffset);
    const int nAdded = ZKPGetInt(pFill, nQtyOffset);
    const int nSum = nHeld + nAdded;
    // Holding 2 at 100 and taking in 3 at 110 gives (200 + 330) / 5 = 106. The test avoids a
    // division by zero when both quantities are 0, as for the unused second leg of a single fill.
    if (nSum != 0)
        ZKPPutDouble(pGroup, nPriceOffset,
            (nHeld * ZKPGetDouble(pGroup, nPriceOffset) + nAdded * ZKPGetDouble(pFill, nPriceOffset)) / nSum);
    ZKPPutInt(pGroup, nQtyOffset, nSum);
}

CString PriceText(double dPrice, int nDecimals)
{
    // Written as a negation so that a price that is not a number shows as "--" too, along with
    // zero and negative ones.
    if (!(dPrice > 0))
        return "--";
    CString strText;
    strText.Format(CStockTradeRec::GetPriceFormat(nDecimals), dPrice);
    return strText;
}

CString KeyID(CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}

}

// Fills with the same key are merged by CGroups::Merge. The key takes in order number, trade type,
// date, time and the side and symbol of both legs; quantity and price are left out because they
// are what the merge combines.
CString CViewRAVTFXMatchOrder::GroupKey(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    const BYTE* p = record.data;
    CString strKey;
    // GetString is needed because a CString object should not go through a variable argument list;
    // the temporaries live until Format has returned.
    strKey.Format("%s_%d_%d_%d_%d_%s_%d_%s", ZKPGetText(p, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE).GetString(),
        ZKPGetInt(p, ZKP_TFM_TRADETYPE_OFFSET), ZKPGetInt(p, ZKP_TFM_DATE_OFFSET), ZKPGetInt(p, ZKP_TFM_TIME_OFFSET),
        ZKPGetInt(p, ZKP_TFM_SIDE_OFFSET), ZKPGetText(p, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE).GetString(),
        ZKPGetInt(p, ZKP_TFM_SIDE2_OFFSET), ZKPGetText(p, ZKP_TFM_SYMBOL2_OFFSET, ZKP_TFM_SYMBOL_SIZE).GetString());
    return strKey;
}

// Returns TRUE and the group's record for the first fill of a key, FALSE and null for a later one,
// which has been added to the record handed out before. The caller thus lists a group once and
// still sees its sums grow.
std::pair<BOOL, const ZKP_TFX_QUERYMATCH_RECORD*> CViewRAVTFXMatchOrder::CGroups::Merge(
    const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    // Looking up an unknown key creates an empty slot, so a null pointer here means the first fill
    // of the group.
    auto& group = m_groups[GroupKey(record)];
    if (group) {
        AbsorbLeg(group->data, record.data, ZKP_TFM_QTY_OFFSET, ZKP_TFM_PRICE_OFFSET);
        AbsorbLeg(group->data, record.data, ZKP_TFM_QTY2_OFFSET, ZKP_TFM_PRICE2_OFFSET);
        return {FALSE, nullptr};
    }
    // The group works on its own copy, which leaves the answer's record as it came, ready for the
    // next rebuild. The copy sits on the heap, so its address holds while other groups are added.
    group = std::make_unique<ZKP_TFX_QUERYMATCH_RECORD>(record);
    return {TRUE, group.get()};
}

// Adds one fill's quantities to the running totals; the caller sets both to zero beforehand.
void CViewRAVTFXMatchOrder::AddToTotals(const ZKP_TFX_QUERYMATCH_RECORD& record, double& dBought, double& dSold)
{
    const BYTE* p = record.data;
    const int nQty = ZKPGetInt(p, ZKP_TFM_QTY_OFFSET);
    if (!IsTwoLegCode(ZKPGetInt(p, ZKP_TFM_TRADETYPE_OFFSET))) {
        (ZKPGetInt(p, ZKP_TFM_SIDE_OFFSET) == kBuy ? dBought : dSold) += nQty;
        return;
    }
    // For two legs the second leg's side decides, and the first leg's quantity goes to the other
    // total. With quantities 2 and 3 and a buying second leg, 3 is added to bought and 2 to sold.
    const int nQty2 = ZKPGetInt(p, ZKP_TFM_QTY2_OFFSET);
    const BOOL bSecondBuys = ZKPGetInt(p, ZKP_TFM_SIDE2_OFFSET) == kBuy;
    dBought += bSecondBuys ? nQty2 : nQty;
    dSold += bSecondBuys ? nQty : nQty2;
}

CViewRAVTFXMatchOrder::CViewRAVTFXMatchOrder() : CViewRAVTFXMatchOrder(RAVTFXMATCH_TEMPLATE_ID) { }

CViewRAVTFXMatchOrder::CViewRAVTFXMatchOrder(UINT nIDTemplate) : CQueryListView(nIDTemplate)
{
    // No sort column until a header is clicked.
    m_nSortColumn = -1;
}

CViewRAVTFXMatchOrder::~CViewRAVTFXMatchOrder() = default;

int CViewRAVTFXMatchOrder::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQueryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    ClearView();
    InitReportColumns(m_pReport, kColumns, static_cast<int>(std::size(kColumns)));
    InitAllColumns(m_pReport);
    m_pReport->Populate();
    // Comes after the columns are set up, because a quote notice makes WindowProc use the report.
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewRAVTFXMatchOrder::OnDestroy()
{
    // Notices are stopped before the rows and keys are dropped. DropAnswer in turn runs before the
    // base class, while the report window can still be emptied.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    DropAnswer();
    CQueryListView::OnDestroy();
}

void CViewRAVTFXMatchOrder::OnSize(UINT nType, int cx, int cy)
{
    CQueryListView::OnSize(nType, cx, cy);
    // A size message can come while the window is being created, before the report exists, and a
    // minimised window has no area to lay out.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pReport->GetSafeHwnd() == NULL)
        return;
    CRect rc(0, 0, cx, cy);
    RecalcLayout(&rc, m_pReport, m_wndTotals.GetSafeHwnd() != NULL ? &m_wndTotals : nullptr, GetListWidth(0), nullptr);
}

// Refills the totals and then lays out report and totals again for the current client area, as
// OnSize does for a new size.
BOOL CViewRAVTFXMatchOrder::UpdateLayout()
{
    ShowTotals();
    CRect rc;
    GetClientRect(&rc);
    if (m_pReport->GetSafeHwnd() != NULL && rc.Width() > 0 && rc.Height() > 0)
        RecalcLayout(&rc, m_pReport, m_wndTotals.GetSafeHwnd() != NULL ? &m_wndTotals : nullptr, GetListWidth(0), nullptr);
    return TRUE;
}

void CViewRAVTFXMatchOrder::BindControls()
{
    // A control is attached once and only when the dialog template has it. A template without one
    // of them leaves that member without a window, which is why the other methods test m_hWnd.
    for (auto [pCombo, nID] : {std::make_pair(&m_cbProduct, TFXPRODUCT_COMBO_ID), std::make_pair(&m_cbGrouping, RAVTFXMATCH_GROUPING_ID)})
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    if (m_wndTotals.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVTFXMATCH_TOTALS_ID) != NULL)
        m_wndTotals.SubclassDlgItem(RAVTFXMATCH_TOTALS_ID, this);
}

void CViewRAVTFXMatchOrder::OnInitialUpdate()
{
    // The set-up below runs once; a repeated call would drop the answer and post another selection
    // change.
    if (IsInitialUpdateDone())
        return;
    // Goes straight to CViewTitleReport, not by way of CQueryListView.
    CViewTitleReport::OnInitialUpdate();
    DropAnswer();
    // The controls have to be attached before the fill and set-up calls below, which do nothing
    // for a control without a window.
    BindControls();
    if (m_cbProduct.m_hWnd != NULL) {
        FillProductCombo(m_cbProduct);
        // Posted, not sent, so that OnCommand handles the selection after this method has finished
        // setting up the lists and columns.
        PostMessage(WM_COMMAND, MAKEWPARAM(TFXPRODUCT_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_cbProduct.m_hWnd));
    }
    FillGroupingCombo();
    InitTotalsList();
    ApplyDefaultColumnStates();
    // The earlier state is restored once the combos have entries and the columns have their
    // default states, so that it has the last word over both.
    RestoreQueryState();
    RefitView();
}

void CViewRAVTFXMatchOrder::FillGroupingCombo()
{
    if (m_cbGrouping.m_hWnd == NULL)
        return;
    const int nKept = m_cbGrouping.GetCurSel();
    FillComboEntries(m_cbGrouping, kGroupings, std::size(kGroupings));
    // A refill keeps the earlier choice if it still exists. On the first fill GetCurSel gives -1,
    // so entry 1, a row per fill, is selected.
    m_cbGrouping.SetCurSel(nKept >= 0 && nKept < m_cbGrouping.GetCount() ? nKept : 1);
}

// Goes by the entry's data, not its position: 0 means grouped. Without a combo or a selection the
// fills are shown singly.
BOOL CViewRAVTFXMatchOrder::IsGrouped() const
{
    const int nIndex = m_cbGrouping.m_hWnd != NULL ? m_cbGrouping.GetCurSel() : CB_ERR;
    return nIndex != CB_ERR && m_cbGrouping.GetItemData(nIndex) == 0;
}

void CViewRAVTFXMatchOrder::InitTotalsList()
{
    if (m_wndTotals.m_hWnd == NULL)
        return;
    ClearTotals();
    // Deletes the first column until there is none left, so a second call does not add four more
    // columns to the old ones.
    while (m_wndTotals.DeleteColumn(0))
        ;
    m_wndTotals.SetExtendedStyle(0x421);
    // Two pairs of a centred label and a right-aligned number: bought in columns 0 and 1, sold in
    // 2 and 3.
    for (int i = 0; i < 4; ++i)
        m_wndTotals.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_CENTER : LVCFMT_RIGHT, kTotalsColumnWidth);
}

void CViewRAVTFXMatchOrder::ClearTotals()
{
    m_dBought = 0;
    m_dSold = 0;
    if (m_wndTotals.m_hWnd != NULL)
        m_wndTotals.DeleteAllItems();
}

void CViewRAVTFXMatchOrder::ShowTotals()
{
    if (m_wndTotals.m_hWnd == NULL)
        return;
    m_wndTotals.DeleteAllItems();
    m_wndTotals.InsertItem(0, CStrUtil::LoadResourceString(kBoughtLabel));
    m_wndTotals.SetItemText(0, 2, CStrUtil::LoadResourceString(kSoldLabel));
    // The numbers go into columns 1 and 3, between and after the labels, hence the step of 2.
    int nColumn = 1;
    for (double dTotal : {m_dBought, m_dSold}) {
        CString strTotal;
        // The added constant is far too small to change a count: 12 still prints as "12".
        strTotal.Format("%.0f", dTotal + 2.2250738585072014e-308);
        m_wndTotals.SetItemText(0, nColumn, COrderUtil::ConvertNumber(strTotal, -1));
        nColumn += 2;
    }
    AutoSizeListColumns(&m_wndTotals, 0);
}

BOOL CViewRAVTFXMatchOrder::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

BOOL CViewRAVTFXMatchOrder::HasAllAccountsEntry()
{
    return TRUE;
}

void CViewRAVTFXMatchOrder::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    // A lost connection empties the list. The column states are applied again in either case,
    // since the account column depends on how many accounts the combo holds.
    if (!bConnected)
        DropAnswer();
    ApplyDefaultColumnStates();
    ClearTotals();
    ShowTotals();
}

void CViewRAVTFXMatchOrder::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    // Set after the base call, so the view keeps this one title whatever the trade type.
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

BOOL CViewRAVTFXMatchOrder::RefitView()
{
    FitColumnsToReport(TFXQM_ACCOUNT);
    return TRUE;
}

// Asks for the chosen product, or for every kind when there is no combo or selection. FALSE when
// there is no transport object, the request cannot be built or sending it fails.
BOOL CViewRAVTFXMatchOrder::MakeRequest()
{
    const int nProduct = m_cbProduct.m_hWnd != NULL ? m_cbProduct.GetCurSel() : CB_ERR;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object)
        return FALSE;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 0;
    info.nTradeType = TransformTradeType(nProduct != CB_ERR ? static_cast<int>(m_cbProduct.GetItemData(nProduct)) : kEveryKind);
    // The flag tells a query started by the user (0) from one the view started itself (1).
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    // The order of the two calls matters: the request is sent only if it was built.
    return ZKPRequest_TFXQueryMatch(object.Get(), &request, &info) != 0 && SendForAccounts(object.Get(), request);
}

BOOL CViewRAVTFXMatchOrder::HandleResult(ITSResult* pResult)
{
    // The old rows go before the result is looked at, so a null or unusable result leaves an empty
    // list and not the last query's fills.
    DropAnswer();
    CTSPtr<ITSResultTFXQueryMatch> answer;
    if (pResult == nullptr || ZKPResult_TFXQueryMatch(pResult, &answer) == 0 || !answer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    TellOtherViews(QUERYLIST_FUTOPT_DATA);
    return TakeAnswer(answer);
}

BOOL CViewRAVTFXMatchOrder::TakeAnswer(const CTSPtr<ITSResultTFXQueryMatch>& answer)
{
    // Repeated here because TakeAnswer can be called without HandleResult, and the old rows must
    // not outlive the answer they point into.
    DropAnswer();
    m_pAnswer = answer;
    return RebuildRows();
}


// Empties what was derived from the answer but keeps the answer and the pooled symbols, so
// RebuildRows can start over from them. The groups own the merged records that m_records may point
// at, so neither may be cleared without the other.
void CViewRAVTFXMatchOrder::ClearRows()
{
    m_groups.Clear();
    m_records.clear();
    m_rows.clear();
    m_sortIndex.clear();
    ClearTotals();
    if (m_pReport->GetSafeHwnd() != NULL) {
        // Virtual mode with no rows keeps the grid from asking for rows that have just been
        // removed.
        m_pReport->SetVirtualMode(nullptr, 0);
        m_pReport->Populate();
    }
}

// Goes further than ClearRows: the pooled keys are given back and the answer is released, in this
// order after the rows that point into it are gone.
void CViewRAVTFXMatchOrder::DropAnswer()
{
    ClearRows();
    StockMgr()->ReclaimPoolStockKey(m_pooled);
    m_pAnswer = CTSPtr<ITSResultTFXQueryMatch>();
    ClearView();
}

BOOL CViewRAVTFXMatchOrder::RebuildRows()
{
    if (!m_pAnswer)
        return FALSE;
    ClearRows();
    ClearView();
    std::vector<CString> held;
    // The symbols of the last rows stay pooled in held during the rebuild, so AddRecordRows can
    // still find their keys and prices; m_pooled starts empty for the new ones.
    held.swap(m_pooled);
    const BOOL bGrouped = IsGrouped();
    CString strSymbols;
    for (int i = 0; i < m_pAnswer->GetCount(); ++i) {
        const ZKP_TFX_QUERYMATCH_RECORD* pRecord = m_pAnswer->GetRecord(i);
        if (pRecord == nullptr || !IsProductSelected(m_cbProduct, ZKPGetInt(pRecord->data, ZKP_TFM_TRADETYPE_OFFSET)))
            continue;
        // Counted for each fill before any merging, so the totals are the same grouped or not.
        // They do follow the product filter above.
        AddToTotals(*pRecord, m_dBought, m_dSold);
        const ZKP_TFX_QUERYMATCH_RECORD* pShown = pRecord;
        if (bGrouped) {
            const auto [bNew, pGroup] = m_groups.Merge(*pRecord);
            // A later fill of a group adds no row. Its symbols need no pooling either, since they
            // are part of the key and were taken with the first fill.
            if (!bNew)
                continue;
            pShown = pGroup;
        }
        m_records.push_back(pShown);
        AddRecordRows(static_cast<int>(m_records.size()) - 1);
        // Both legs' symbols are pooled, each once; a fill without a second leg has an empty
        // second symbol, which is skipped.
        for (int nOffset : {ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL2_OFFSET}) {
            const CString strSymbol = ZKPGetText(pRecord->data, nOffset, ZKP_TFM_SYMBOL_SIZE);
            if (strSymbol.IsEmpty() || std::find(m_pooled.begin(), m_pooled.end(), strSymbol) != m_pooled.end())
                continue;
            m_pooled.push_back(strSymbol);
            strSymbols += strSymbol + ",";
        }
    }
    ShowTotals();
    strSymbols.TrimRight(',');
    ShowRows();
    // The subscription pools each symbol once more; the last rows' keys go
    // only after it, so a symbol still shown keeps its quote.
    SubscribeSymbols(strSymbols, 1, TFXQM_CURRENT);
    StockMgr()->ReclaimPoolStockKey(held);
    RefitView();
    return TRUE;
}

// Appends the rows of one record, two if it has two legs, with the live price of each leg's own
// symbol. A symbol without a pooled key keeps the price 0 and the text "0", which FormatCell shows
// as "--". SortRows calls this again, so a sort reads the prices anew.
void CViewRAVTFXMatchOrder::AddRecordRows(int nRecord)
{
    const BYTE* p = m_records[static_cast<size_t>(nRecord)]->data;
    const int nLegs = IsTwoLegCode(ZKPGetInt(p, ZKP_TFM_TRADETYPE_OFFSET)) ? 2 : 1;
    for (int nLeg = 0; nLeg < nLegs; ++nLeg) {
        CRow row {nLeg, 0, "0", nRecord};
        if (CStockKey* pKey = StockMgr()->GetPoolStockKey(
                ZKPGetText(p, nLeg == 0 ? ZKP_TFM_SYMBOL_OFFSET : ZKP_TFM_SYMBOL2_OFFSET, ZKP_TFM_SYMBOL_SIZE)))
            row.dPrice = CStockMgr2::GetPriceNow(pKey, &row.strPrice, "");
        m_rows.push_back(row);
    }
}

void CViewRAVTFXMatchOrder::ShowRows()
{
    if (m_pReport->GetSafeHwnd() == NULL)
        return;
    m_pReport->SetVirtualMode(new CRAVTFXQueryMatchRec(new COrder), GetVirtualRowCount());
    m_pReport->Populate();
}

// Fills order from a fill and completes what the record lacks. Both legs share one number of
// decimals, the larger: if one price needs 1 and the other 2, both show with 2. FALSE means the
// import failed and order must not be used.
BOOL CViewRAVTFXMatchOrder::ImportRecord(const ZKP_TFX_QUERYMATCH_RECORD& record, COrder& order) const
{
    if (!order.ImportFutOptQueryMatchData(&record))
        return FALSE;
    // The proxy's fill carries no decimals, and the scratch order still has
    // the last row's: the legs' prices tell them.
    order.SetPriceDecimals(std::max(COrderUtil::PriceDecimals(order.m_dMatchPrice), COrderUtil::PriceDecimals(order.m_dPrice1)));
    if (order.GetTSID().IsEmpty())
        order.SetTSID(DealMgr()->GetActServiceTSID());
    // A reused order still carries the last row's account texts; they are emptied so that they
    // cannot pass for this fill's if FillOrderAccount finds no account.
    order.m_strAccountName.Empty();
    order.m_strAccountText3.Empty();
    // The cast is needed because FillOrderAccount is not const while reading a row is.
    const_cast<CViewRAVTFXMatchOrder*>(this)->FillOrderAccount(&order);
    return TRUE;
}

// Reads the fill behind a grid row into order and tells which leg the row shows. Both positions,
// the row and its record, are checked, so FALSE is the answer for a row the grid asks for after
// the list has shrunk.
BOOL CViewRAVTFXMatchOrder::GetRowOrder(int nRow, COrder& order, int& nLeg) const
{
    if (!m_pAnswer || nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size())
        return FALSE;
    const CRow& row = m_rows[static_cast<size_t>(nRow)];
    if (row.nRecord < 0 || static_cast<size_t>(row.nRecord) >= m_records.size() || !ImportRecord(*m_records[static_cast<size_t>(row.nRecord)], order))
        return FALSE;
    order.SetCurrentPrice(row.dPrice);
    // The order holds the live price as a number; its text is left in m_strReadPrice for
    // FormatCell. The live price cell is therefore right only if GetRowOrder was called last for
    // the same row.
    m_strReadPrice = row.strPrice;
    nLeg = row.nLeg;
    return TRUE;
}

int CViewRAVTFXMatchOrder::RecordOfRow(int nRow) const
{
    return nRow >= 0 && static_cast<size_t>(nRow) < m_rows.size() ? m_rows[static_cast<size_t>(nRow)].nRecord : -1;
}

// Gives the place of the row's fill in the shown order, counted from 0, the same for both legs.
// Unsorted, that is the record's position; with a sort index of records 2, 0, 1, a row of record 0
// gives 1. Rows outside the list give -1.
int CViewRAVTFXMatchOrder::GetRowNumber(int nRow)
{
    const int nRecord = RecordOfRow(nRow);
    if (m_sortIndex.empty() || nRecord < 0)
        return nRecord;
    auto found = std::find_if(m_sortIndex.begin(), m_sortIndex.end(),
        [nRecord](const std::pair<CQuickReportSortKey, int>& entry) { return entry.second == nRecord; });
    return found != m_sortIndex.end() ? static_cast<int>(found - m_sortIndex.begin()) : -1;
}

// Makes the text of one cell for one leg. On a second leg the number, time, order number, kind and
// currency stay blank; the account is repeated.
CString CViewRAVTFXMatchOrder::FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg)
{
    const BOOL bFirst = nLeg == 0;
    CString strText;
    switch (nColumn) {
    case TFXQM_ROW:
        if (bFirst)
            strText.Format("%d", nNumber + 1);
        return strText;
    case TFXQM_ACCOUNT:
        return order.m_strAccountName;
    case TFXQM_TIME:
        return bFirst && order.m_tOrderTime != 0 ? CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S") : CString();
    case TFXQM_ORDERNO:
        // A fill without an order number shows its sequence text instead.
        return !bFirst ? CString() : !order.GetOrderNo().IsEmpty() ? order.GetOrderNo() : order.m_strOrderSeq;
    case TFXQM_SIDE:
        return COrderUtil::FormatBSString(bFirst ? order.GetSide() : order.m_cSide2);
    case TFXQM_SYMBOL:
        return bFirst ? order.FormatSymbolString(0) : CRAVTFXQueryOrderRec::SecondLegSymbolText(order);
    case TFXQM_QTY:
        return CRAVTFXQueryOrderRec::CountText(bFirst ? order.m_nMatchQty : order.m_nQty2);
    case TFXQM_PRICE:
        return PriceText(bFirst ? order.m_dMatchPrice : order.m_dPrice1, order.GetPriceDecimals());
    case TFXQM_KIND:
        return bFirst ? GetOrderKindName(order.GetOrderKind()) : CString();
    case TFXQM_CURRENT:
        // An empty text, the text "0" and a zero price all mean that no quote has come yet.
        return m_strReadPrice.IsEmpty() || m_strReadPrice == "0" || order.GetCurrentPrice() == 0 ? CString("--")
                                                                                                    : m_strReadPrice;
    case TFXQM_CURRENCY:
        if (!bFirst)
            return CString();
        // The currency's name comes from the service's information; without it the code itself is
        // shown.
        if (RUVServiceInfo* pInfo = GetTSServiceInfo(order.GetTSID()))
            return pInfo->GetCurrencyName(order.m_strCurrency);
        return order.m_strCurrency;
    default:
        return CString();
    }
}

void CViewRAVTFXMatchOrder::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    CComboBox* pAccounts = GetAccountCombo();
    // The account column is of use with more than one entry in the combo; without a combo it is
    // shown as well.
    states.emplace_back(TFXQM_ACCOUNT, pAccounts == nullptr || pAccounts->GetCount() > 1);
    states.emplace_back(TFXQM_CURRENCY, FALSE);
    states.emplace_back(TFXQM_ROW, FALSE);
    // Without a grouping combo the columns below and the price caption keep their states.
    if (m_cbGrouping.m_hWnd == NULL)
        return;
    // A merged row stands for several fills, so time, order number and kind are hidden and the
    // price is captioned as an average.
    const BOOL bDetail = !IsGrouped();
    for (int nItem : {TFXQM_TIME, TFXQM_ORDERNO, TFXQM_KIND})
        states.emplace_back(nItem, bDetail);
    if (CXTPReportColumn* pPrice = m_pReport->GetColumns()->Find(TFXQM_PRICE))
        pPrice->SetCaption(CStrUtil::LoadResourceString(bDetail ? kPriceCaption : kAveragePriceCaption));
}

BOOL CViewRAVTFXMatchOrder::UpdateQuoteColumns(CStockKey* pKey, int nRow)
{
    COrder order;
    int nLeg = 0;
    if (pKey == nullptr || !GetRowOrder(nRow, order, nLeg))
        return FALSE;
    const CString strKey = KeyID(pKey);
    // A row follows the quote of its own leg's symbol. TRUE comes back for a key of another symbol
    // too; the row is then left as it was.
    if ((nLeg == 1 ? order.GetSymbol2() : order.GetSymbol()) == strKey) {
        CRow& row = m_rows[static_cast<size_t>(nRow)];
        row.dPrice = CStockMgr2::GetPriceNow(pKey, &row.strPrice, "");
    }
    return TRUE;
}

void CViewRAVTFXMatchOrder::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr || !pColumn->IsSortable())
        return;
    const int nIndex = pColumn->GetIndex();
    // Only notes the column; the rows are reordered by SortRows. An index outside the known
    // columns counts as no sort column.
    m_nSortColumn = nIndex >= TFXQM_ROW && nIndex < TFXQM_COLUMNS ? nIndex : -1;
}

CQuickReportSortValue CViewRAVTFXMatchOrder::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    // For these two values of m_nDeal the side is sorted by the second leg; the other keys come
    // from the first leg or the whole fill.
    const BOOL bSecondSide = order.m_nDeal == 3 || order.m_nDeal == 6;
    switch (nColumn) {
    case TFXQM_ACCOUNT: text(order.m_strAccountName); break;
    case TFXQM_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    case TFXQM_ORDERNO: text(order.GetOrderNo()); break;
    case TFXQM_SIDE: number(bSecondSide ? order.m_cSide2 : order.GetSide()); break;
    case TFXQM_SYMBOL: text(order.FormatSymbolString(0)); break;
    case TFXQM_QTY: number(order.m_nMatchQty); break;
    case TFXQM_PRICE: number(order.m_dMatchPrice); break;
    case TFXQM_KIND: number(order.GetOrderKind()); break;
    case TFXQM_CURRENCY: text(order.m_strCurrency); break;
    default: break;
    }
    return key;
}

void CViewRAVTFXMatchOrder::SortRows()
{
    m_sortIndex.clear();
    m_sortIndex.reserve(m_records.size());
    // One scratch order takes every fill in turn: the keys are read once a
    // sort, not once a comparison.
    COrder scratch;
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i] == nullptr)
            break;
        // A fill that cannot be read gets an empty key but keeps its entry, so it is still listed
        // after the sort.
        const BOOL bRead = ImportRecord(*m_records[i], scratch);
        m_sortIndex.emplace_back(CQuickReportSortKey(bRead ? GetSortKey(scratch, m_nSortColumn) : CQuickReportSortValue(),
                                     CQuickReportSortValue()), static_cast<int>(i));
    }
    // With direction 0 the index is thrown away and the rows return to the order of m_records.
    const int nDirection = GetSortDirection();
    if (nDirection == 0)
        m_sortIndex.clear();
    else
        SortQuickReportEntries(m_sortIndex, nDirection);
    // The rows are made again from the records, not moved about, which keeps the two legs of a
    // fill together.
    m_rows.clear();
    if (m_sortIndex.empty()) {
        for (size_t i = 0; i < m_records.size(); ++i)
            AddRecordRows(static_cast<int>(i));
    } else {
        for (const auto& entry : m_sortIndex)
            AddRecordRows(entry.second);
    }
    ShowRows();
}

BOOL CViewRAVTFXMatchOrder::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == TFXPRODUCT_COMBO_ID) {
        // Filters the held answer anew; no request is sent, and without an answer RebuildRows does
        // nothing.
        if (m_cbProduct.m_hWnd != NULL && m_cbProduct.GetCurSel() != CB_ERR)
            RebuildRows();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == RAVTFXMATCH_GROUPING_ID) {
        if (m_cbGrouping.m_hWnd != NULL && m_cbGrouping.GetCurSel() != CB_ERR) {
            // The columns change before the rows, because RebuildRows ends by fitting the columns
            // that are then visible.
            ApplyDefaultColumnStates();
            RebuildRows();
        }
        return TRUE;
    }
    return CQueryListView::OnCommand(wParam, lParam);
}

LRESULT CViewRAVTFXMatchOrder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MUT_WM_TRADE_NOTIFY)
        return OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), kTradeNoticeMask);
    // The totals list draws through its parent; messages of other controls are not taken here and
    // go on down.
    if ((message == WM_DRAWITEM || message == WM_MEASUREITEM)
        && HandleOwnerDrawnList(message, wParam, lParam, RAVTFXMATCH_TOTALS_ID, &m_wndTotals))
        return TRUE;
    // New match data starts a query again, while a quote updates the rows of its symbol and
    // redraws the report. The lambdas and the struct live for this one call, so the handler must
    // be done with them when it returns.
    const AccountViewNotices notices {kMatchDataKind, [this] { Query(); },
        [this](LPCTSTR pszSymbol) {
            OnQuoteSymbol(pszSymbol, TFXQM_CURRENT);
            m_pReport->RedrawControl();
        }};
    LRESULT lResult = 0;
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CQueryListView::WindowProc(message, wParam, lParam);
}
