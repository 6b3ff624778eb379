/*
 * Lists an account's credit positions with a summary above them, and reprices both as quotes
 * arrive. A query runs through QueryCredit to FillPositions, which makes one COrder per row and
 * keeps its pointer in the row's item data. UpdateSymbolPrice is the shared step for new rows and
 * for quote notices: it stores the price in each matching order, rewrites that row's ratio, then
 * has the overall ratio recomputed from all rows. A symbol must be in the stock manager's pool
 * before its rows can be priced.
 */
#include "trade/views/ViewBookRate.h"

#include "base/ListColumnFit.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"

#include <iterator>
#include <vector>

IMPLEMENT_DYNCREATE(CViewBookRate, CViewBookStock)

BEGIN_MESSAGE_MAP(CViewBookRate, CViewBookStock)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37320;
const int kQuoteKind = 5;
const int kPriceColumn = 1;
const int kRatioColumn = 8;
const LISTCOLDESC kColumns[] = { { 37740, 0, 180 }, { 37741, 1, 64 }, { 37742, 0, 90 }, { 37743, 1, 110 },
    { 37744, 1, 63 }, { 37745, 1, 90 }, { 37746, 1, 90 }, { 37747, 1, 90 }, { 37748, 1, 90 } };
// Label cells (row, column) and the value cell each names.
const struct {
    int nRow;
    int nLabel;
    UINT nText;
} kLabels[] = { { 0, 0, 37767 }, { 1, 0, 37768 }, { 1, 2, 37769 } };

// Financed positions are valued against their loan; the others (short
// sales) value their collateral against the shares owed.
bool IsFinanced(const COrder& order)
{
    return order.GetOrderType() == 5 || order.GetOrderType() == 1;
}

int Either(int nFirst, int nSecond)
{
    // Zero counts as not given: the second value is used whenever the first is 0.
    return nFirst != 0 ? nFirst : nSecond;
}

// The shares still held or owed.
double OpenShares(const COrder& order)
{
    return static_cast<double>(order.m_nQty) - order.m_anExt[0];
}

CString Number(LPCTSTR lpszFormat, int nValue)
{
    CString strText;
    strText.Format(lpszFormat, nValue);
    return COrderUtil::ConvertNumber(strText, -1);
}

CString Fixed2(double dValue)
{
    CString strText;
    strText.Format("%.2f", dValue);
    return strText;
}

}

CViewBookRate::CViewBookRate() : CViewBookStock(VIEWBOOKRATE_TEMPLATE_ID)
{
    m_bAutoQuery = true;
    m_bPooledKeys = TRUE;
}

CViewBookRate::~CViewBookRate() = default;

int CViewBookRate::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewBookStock::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Registered only once the base has succeeded; OnDestroy takes the same handle out again.
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewBookRate::OnDestroy()
{
    // Runs first, while the list and the summary still have their windows.
    ClearContent();
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CViewBookStock::OnDestroy();
}

void CViewBookRate::SetTradeType(int nTradeType)
{
    CViewBookStock::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewBookRate::OnInitialUpdate()
{
    // Calls CViewTitleBase directly, so CViewBookStock's handling of the initial update is
    // bypassed and the columns are set up below instead.
    CViewTitleBase::OnInitialUpdate();
    // An auto-query view comes here at every initial update: its columns
    // and summary are made once.
    if (!HasListColumns()) {
        InitListColumns(kColumns, static_cast<int>(std::size(kColumns)));
        SetUpSummary();
        CRect rcSummary;
        m_lstSummary.GetWindowRect(&rcSummary);
        ScreenToClient(&rcSummary);
        // Makes room for the summary's two rows and moves the list to its new lower edge: a top of
        // 30 and a height of 40 become a height of 80 and a list top of 110. Repeating this would
        // double the height again, hence the guard.
        const int nHeight = 2 * rcSummary.Height();
        m_lstSummary.MoveWindow(rcSummary.left, rcSummary.top, 65535, nHeight);
        CRect rcList;
        m_wndList.GetWindowRect(&rcList);
        ScreenToClient(&rcList);
        m_wndList.MoveWindow(rcList.left, rcSummary.top + nHeight, rcList.Width(), rcList.Height());
    }
    CRect rc;
    GetClientRect(&rc);
    LayoutList(rc.Width(), rc.Height());
}

BOOL CViewBookRate::SetUpSummary()
{
    if (m_lstSummary.m_hWnd == NULL)
        return FALSE;
    // DeleteColumn returns FALSE once no column is left, which ends the loop.
    while (m_lstSummary.DeleteColumn(0)) {
    }
    for (int i = 0; i < 4; ++i)
        m_lstSummary.InsertColumn(i, "", LVCFMT_LEFT, 120);
    m_lstSummary.SetExtendedStyle(0x421);
    MakeOwnerDrawn(m_lstSummary);
    m_lstSummary.DeleteAllItems();
    // Both rows must exist before SetSummaryTexts is called, as it does nothing with fewer than
    // two.
    m_lstSummary.InsertItem(0, "");
    m_lstSummary.InsertItem(1, "");
    for (const auto& label : kLabels)
        m_lstSummary.SetItemText(label.nRow, label.nLabel, CStrUtil::LoadResourceString(label.nText));
    SetSummaryTexts("0", "0", "0");
    return TRUE;
}

void CViewBookRate::SetSummaryTexts(const CString& strRatio, const CString& strFinancing, const CString& strShort)
{
    if (m_lstSummary.m_hWnd == NULL || m_lstSummary.GetItemCount() < 2)
        return;
    // In the order of kLabels, each value going one cell to the right of its label: (0, 1), (1, 1)
    // and (1, 3). An empty text leaves its cell as it is, which lets UpdateOverallRatio change the
    // ratio alone.
    const CString* texts[] = { &strRatio, &strFinancing, &strShort };
    for (int i = 0; i < 3; ++i)
        if (!texts[i]->IsEmpty())
            m_lstSummary.SetItemText(kLabels[i].nRow, kLabels[i].nLabel + 1, *texts[i]);
    AutoSizeListColumns(&m_lstSummary, 1);
}

void CViewBookRate::ClearContent()
{
    CViewTitleListView::ClearContent();
    // Zeros rather than empty texts, which would leave the old figures standing.
    SetSummaryTexts("0", "0", "0");
}

void CViewBookRate::LayoutList(int cx, int cy)
{
    if (m_lstSummary.m_hWnd == NULL)
        return;
    CRect rc;
    m_lstSummary.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Far wider than the view, which clips it, so the summary reaches the right edge at ordinary
    // window sizes; its top and height stay as OnInitialUpdate set them.
    m_lstSummary.MoveWindow(rc.left, rc.top, 65535, rc.Height());
    CViewTitleListView::LayoutList(cx, cy);
}

LRESULT CViewBookRate::PaintBuffered()
{
    if (m_lstSummary.m_hWnd == NULL)
        return PaintGradient();
    CRect rc;
    m_lstSummary.GetWindowRect(&rc);
    ScreenToClient(&rc);
    return PaintGradient(rc.top);
}

int CViewBookRate::AddListItem(COrder* pOrder)
{
    CXTListCtrl& list = m_wndList;
    const int nRow = list.m_hWnd != NULL ? list.GetItemCount() : -1;
    // A missing list or a failed insertion gives -1, and the order then stays with the caller.
    if (nRow < 0 || list.InsertItem(nRow, pOrder->FormatSymbolString(1)) < 0)
        return -1;
    list.SetItemText(nRow, kPriceColumn, "");
    list.SetItemText(nRow, 2, pOrder->FormatOTString(DealMgr()->GetCreditType(), 1, 0));
    list.SetItemText(nRow, 3, Number("%d", pOrder->m_nQty - pOrder->m_anExt[0]));
    CString strPrice;
    strPrice.Format("%g", pOrder->m_dPrice);
    list.SetItemText(nRow, 4, strPrice);
    list.SetItemText(nRow, 5, Number("%d", Either(pOrder->m_anExt[6], pOrder->m_anExt[5])));
    // Financed rows show the loan, the others the amount held in fields 4 or 3.
    const int nBase = IsFinanced(*pOrder) ? Either(pOrder->m_anExt[2], pOrder->m_anExt[1])
                                          : Either(pOrder->m_anExt[4], pOrder->m_anExt[3]);
    list.SetItemText(nRow, 6, Number("%d", nBase));
    list.SetItemText(nRow, 7, Fixed2(pOrder->m_adExt[5]));
    list.SetItemText(nRow, kRatioColumn, COrderUtil::ConvertNumber("0.00", -1));
    // The row now refers to the order, and UpdateSymbolPrice and UpdateOverallRatio read it back
    // from here, so the order must live as long as the row.
    list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pOrder));
    return nRow;
}

CString CViewBookRate::RowRatio(double dPrice, const COrder& order)
{
    // Without a price there is nothing to value, so the row shows 0.
    if (dPrice == 0)
        return "0";
    const double dHeld = dPrice * OpenShares(order);
    double dNumerator = 0;
    double dDenominator = 0;
    // Financed: 2000 open shares at 50 against a loan of 60000 give 100000 * 100 / 60000 = 166.67.
    // Otherwise the price is in the denominator: collateral of 150000 against the same shares
    // gives 150.00, and a rising price lowers the ratio.
    if (IsFinanced(order)) {
        dNumerator = dHeld * 100;
        dDenominator = Either(order.m_anExt[2], order.m_anExt[1]);
    } else {
        // Widened before the multiplication, since a large amount times 100 could overflow an int.
        dNumerator = static_cast<double>(order.m_anExt[12]) * 100;
        dDenominator = dHeld;
    }
    return dDenominator == 0 ? CString("0") : Fixed2(dNumerator / dDenominator);
}

double CViewBookRate::OverallRatio(const std::vector<const COrder*>& orders)
{
    double dNumerator = 0;
    double dDenominator = 0;
    for (const COrder* pOrder : orders) {
        // Sums both sides over all the orders before dividing, so large positions weigh more. The
        // two examples in RowRatio together give 250000 * 100 / 160000 = 156.25, not the 158.33
        // their average would be.
        const double dHeld = pOrder->GetCurrentPrice() * OpenShares(*pOrder);
        if (IsFinanced(*pOrder)) {
            dNumerator += dHeld;
            dDenominator += Either(pOrder->m_anExt[2], pOrder->m_anExt[1]);
        } else {
            dNumerator += pOrder->m_anExt[12];
            dDenominator += dHeld;
        }
    }
    return dDenominator == 0 ? 0 : dNumerator * 100 / dDenominator;
}

void CViewBookRate::UpdateSymbolPrice(LPCTSTR pszSymbol)
{
    CStockMgr2* pMgr = StockMgr();
    CStockKey* pKey = pMgr->GetPoolStockKey(pszSymbol);
    // A symbol outside the pool has no key, and its rows then stay unchanged.
    if (m_wndList.m_hWnd == NULL || m_wndList.GetItemCount() == 0 || pKey == NULL)
        return;
    CString strPrice;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strPrice, "");
    for (int i = 0; i < m_wndList.GetItemCount(); ++i) {
        auto* pOrder = reinterpret_cast<COrder*>(m_wndList.GetItemData(i));
        // The loop goes on after a match, as several rows may hold the same symbol.
        if (pOrder == nullptr || !pKey->IsMyID(pOrder->GetSymbol()))
            continue;
        m_wndList.SetItemText(i, kPriceColumn, strPrice);
        // OverallRatio reads the price from the order, so it must be stored before
        // UpdateOverallRatio runs.
        pOrder->SetCurrentPrice(dPrice);
        m_wndList.SetItemText(i, kRatioColumn, COrderUtil::ConvertNumber(RowRatio(dPrice, *pOrder), -1));
    }
    UpdateOverallRatio();
}

void CViewBookRate::UpdateOverallRatio()
{
    std::vector<const COrder*> orders;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
        if (const auto* pOrder = reinterpret_cast<const COrder*>(m_wndList.GetItemData(i)))
            orders.push_back(pOrder);
    SetSummaryTexts(Fixed2(OverallRatio(orders)), "", "");
}

int CViewBookRate::Query()
{
    // The cast to a base-class member pointer is valid because RunQuery is called on this very
    // object, a CViewBookRate.
    return RunQuery(static_cast<int (CViewBookStock::*)()>(&CViewBookRate::QueryCredit));
}

int CViewBookRate::QueryCredit()
{
    CTSPtr<ITSResult> result = AskForAccount(&ZKPRequest_QueryCredit);
    CTSPtr<ITSResultQueryCredit> typed;
    // A failed query returns before FillPositions clears anything, so the previous rows stay on
    // display.
    if (!result || ZKPResult_QueryCredit(result.Get(), &typed) == 0 || !typed)
        return 0;
    SetTitleWithTime(result->GetTime());
    FillPositions(*typed.Get());
    return 1;
}

void CViewBookRate::FillPositions(ITSResultQueryCredit& typed)
{
    ClearContent();
    // The ratio from the reply stands only until a row below is priced, when UpdateOverallRatio
    // replaces it; the two remaining amounts stay until the next clearing.
    if (const ZKP_QUERYCREDIT_SUMMARY* pSummary = typed.GetSummary())
        SetSummaryTexts(Fixed2(pSummary->dRatio), Number("%d", pSummary->nFinancingLeft),
            Number("%d", pSummary->nShortLeft));
    for (int i = 0; i < typed.GetCount(); ++i) {
        const ZKP_QUERYCREDIT_REC* pRecord = typed.GetRecord(i);
        if (pRecord == NULL)
            continue;
        auto* pOrder = new COrder;
        pOrder->m_nDeal = 0;
        pOrder->ImportBookCreditResData(pRecord);
        // The sequence is the row's index, or -1 if no row was made, in which case nothing else
        // refers to the order and it is deleted here.
        pOrder->m_nSequence = AddListItem(pOrder);
        if (pOrder->m_nSequence < 0) {
            delete pOrder;
            continue;
        }
        // Must come before UpdateSymbolPrice, which looks the key up in the pool.
        StockMgr()->AddPoolStockKey(pOrder->GetSymbol(), 0);
        UpdateSymbolPrice(pOrder->GetSymbol());
    }
    // Done once after the loop, when the texts of all rows are in place.
    WidenListColumnsToText(&m_wndList);
}

LRESULT CViewBookRate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Quote notices end here with 1 even when ignored: another kind, an empty list or a missing
    // symbol changes nothing.
    if (message == MUT_WM_QUOTE_NOTIFY) {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        if (m_wndList.m_hWnd != NULL && m_wndList.GetItemCount() > 0 && wParam == kQuoteKind && pszSymbol != nullptr
            && *pszSymbol != '\0')
            UpdateSymbolPrice(pszSymbol);
        return 1;
    }
    // The view's own re-query; another view's notice changes nothing here.
    if (message == VIEWTITLE_WM_ACCOUNT_CHANGED) {
        if (wParam == 0 && lParam == 0)
            Query();
        return 0;
    }
    return CViewBookStock::WindowProc(message, wParam, lParam);
}
