/*
 * Drives a price ladder grid: one record per price, with the user's own orders and cancel buttons
 * on the outer columns, book volumes further in and the price in the middle. Refresh is the centre
 * of the data path: it rebuilds m_prices from the quote, matches the record count to it, fills the
 * rows around the visible page and then turns one row into a summary. Working orders are summed
 * per price in m_mapBuy and m_mapSell, which both the drawing and the click handling look up by
 * price. Grid notifications and footer messages are translated into DoSendOrder, DoSendOrders and
 * the DoCancel calls. Much of the code returns early until a symbol is set and the grid window
 * exists.
 */
#include "trade/quicktrade/QTLadderHost.h"

#include "base/AppContext.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/quicktrade/QTLadderGrid.h"
#include "trade/records/QuickTradeRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/QTReportItemText.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const int kLadderImageSet = 74;
const UINT kOffGridQuestion = 60519;
// Price kinds: at the price, at the market.
const int kLimitPrice = 0;
// Market orders are sent with this kind and a price of 0.0, see OnFooterCommand.
const int kMarketPrice = 4;
// Backgrounds of items 1 to 5 of a price row and of the summary row.
const int kPriceRowColor = 55;
// The colour key of a cell is the base plus its item number minus 1, so item 4 of a price row uses
// 55 + 3 = 58 and item 4 of the summary row 50 + 3 = 53.
const int kSummaryRowColor = 50;
// Rows from the last deal within which the best bid and ask are kept in view.
const int kBookReach = 10;

// Each entry gives item, caption id and width; the settings common to the columns are in
// LadderColumn.
const COLUMNDESC kColumns[QT_LADDER_COLUMNS] = {CQTLadderHost::LadderColumn(0, 60500, 38),
    CQTLadderHost::LadderColumn(1, 60501, 61), CQTLadderHost::LadderColumn(2, 60502, 61),
    CQTLadderHost::LadderColumn(3, 60503, 61), CQTLadderHost::LadderColumn(4, 60504, 61),
    CQTLadderHost::LadderColumn(5, 60505, 61), CQTLadderHost::LadderColumn(6, 60506, 38)};

// A quote field, 0 for none.
int Field(CStockKey* pKey, int nField)
{
    const int nValue = pKey->GetField(nField);
    return nValue == MU_NOVALUE ? 0 : nValue;
}

// The last deal, else the reference.
int CurrentPrice(CStockKey* pKey)
{
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    // Zero and both integer extremes count as no deal, so before the first deal the reference
    // price stands in. The result is 0 when that is missing too.
    if (nLast != 0 && nLast != INT_MAX && nLast != INT_MIN)
        return nLast;
    return Field(pKey, MU_FIELD_REF);
}

// Supplies the price steps to BuildPriceList from the stock key. The key is borrowed, so it must
// outlive this object; BuildPrices uses a temporary for the length of one call.
class CKeySteps : public CQTPriceSteps {
public:
    explicit CKeySteps(CStockKey* pKey) : m_pKey(pKey) { }
    int StepDown(int p) const override
    {
        const int n = m_pKey->FindLowerPrice(p);
        // A lookup that returns p itself has found no neighbour, and the step is then computed
        // from the spread. The spread is asked for at p - 1, not p, because the tick size can
        // change exactly at p: with a spread of 5 at 999, 1000 steps down to 995. StepUp mirrors
        // this with p + 1.
        return n != p ? n : p - m_pKey->FindSpread(p - 1, NULL);
    }
    int StepUp(int p) const override
    {
        const int n = m_pKey->FindUpperPrice(p);
        return n != p ? n : p + m_pKey->FindSpread(p + 1, NULL);
    }
    int StepDown1(int p) const override
    {
        const int n = m_pKey->FindLowerPrice1(p);
        if (n != p)
            return n;
        // At a price of 1 or less there is nothing below to ask a spread for, so the step ends at
        // 0, the value the rows treat as no price.
        return p - 1 <= 0 ? 0 : p - m_pKey->FindSpread(p - 1, NULL);
    }
    int StepUp1(int p) const override
    {
        const int n = m_pKey->FindUpperPrice1(p);
        return n != p ? n : p + m_pKey->FindSpread(p + 1, NULL);
    }

private:
    CStockKey* m_pKey;
};

CQTCellButtonArray* NewCancelButtons()
{
    auto* pButtons = new CQTCellButtonArray;
    pButtons->Add(new CQTCellButton(QT_IDC_CANCELBUTTON, QT_IMAGE_CANCELBUTTON, TRUE, FALSE));
    return pButtons;
}

CQTReportItemText* TextItem(CXTPReportRecord* pRecord, int nColumn)
{
    return dynamic_cast<CQTReportItemText*>(pRecord->GetItem(nColumn));
}

void SetText(CQTReportItemText* pItem, const CString& strText)
{
    if (pItem == NULL)
        return;
    // Value and caption are set together so that the two cannot drift apart.
    pItem->SetValue(strText);
    pItem->SetCaption(strText);
}

CString LevelText(int nQty, int nMatchQty)
{
    CString strText;
    // Total first, matched part in brackets: 10 ordered with 4 matched reads 10(4).
    strText.Format("%d(%d)", nQty, nMatchQty);
    return strText;
}

} // namespace

BEGIN_MESSAGE_MAP(CQTLadderHost, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_QT_FOOTERCMD, OnFooterCommand)
    ON_MESSAGE(WM_QT_SCROLLOVERFLOW, OnScrollOverflow)
    ON_MESSAGE(WM_QT_PRICEORDER, OnPriceOrder)
END_MESSAGE_MAP()

COLUMNDESC CQTLadderHost::LadderColumn(int nItem, UINT nCaption, int nWidth)
{
    // Builds one column description from the three values that differ per column; the rest is
    // fixed here.
    return {RUNTIME_CLASS(CMutReportCol), nItem, nCaption, nWidth, -1, false, DT_CENTER | DT_VCENTER, false, true, false};
}

CQTLadderHost::CQTLadderHost(std::unique_ptr<CQTLadderGrid> pCtrl) : m_pCtrl(std::move(pCtrl)) { }

const COLUMNDESC* CQTLadderHost::LadderColumns() const
{
    return kColumns;
}

void CQTLadderHost::OnPricesBuilt(int)
{
}

void CQTLadderHost::ColourCell(CQTReportItemText* pItem, int nKey)
{
    if (pItem != NULL)
        pItem->SetBackColor(GetColor(nKey));
}

void CQTLadderHost::ColourPriceCell(CQTReportItemText* pItem, int nRow, CStockKey*)
{
    // Expects a non-null item, unlike ColourCell; UpdateRow checks the price item before calling.
    pItem->SetBackColor(PriceBackColor(nRow));
}

int CQTLadderHost::SummaryPriceKey() const
{
    return kSummaryRowColor + 2;
}

BOOL CQTLadderHost::IsOrderColumn(int nColumn) const
{
    return nColumn == 1 || nColumn == 5;
}

void CQTLadderHost::OnFooterCommandDone(UINT)
{
}

CXTPReportRecord* CQTLadderHost::NewRecord(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons) const
{
    return new CQuickTradeRec(pBuyButtons, pSellButtons);
}

void CQTLadderHost::CentreAfterRebuild()
{
    CentreScroll();
}

CQTLadderHost::~CQTLadderHost()
{
    // The window has to go while this is still a CQTLadderHost. Left to the CWnd destructor,
    // WM_DESTROY would be routed through the message map of CWnd and OnDestroy below would not
    // run.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQTLadderHost::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, QT_IDC_LADDER);
}

int CQTLadderHost::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A grid handed to the constructor is kept; otherwise NewGrid provides one. Returning -1 from
    // here makes the creation of the whole window fail.
    if (m_pCtrl == NULL)
        m_pCtrl = NewGrid();
    if (!m_pCtrl->CreateLadder(this, QT_IDC_LADDERGRID, CRect(0, 0, 0, 0), kLadderImageSet))
        return -1;
    InitReportColumns(m_pCtrl.get(), LadderColumns(), QT_LADDER_COLUMNS);
    RebuildRows();
    return 0;
}

void CQTLadderHost::OnDestroy()
{
    // The grid window is destroyed before its object is released. Clearing the key pool afterwards
    // makes GetKey return NULL, which stops later calls at their first check.
    if (m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL)
        m_pCtrl->DestroyWindow();
    m_pCtrl.reset();
    ClearOrders();
    m_pKeyPool = nullptr;
    CWnd::OnDestroy();
}

void CQTLadderHost::OnPaint()
{
    // Painting is left to the grid, but the CPaintDC must still be constructed: it validates the
    // update region, and without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
}

void CQTLadderHost::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Sizes with a zero side are ignored, so the grid keeps its last position and scroll state
    // until there is room to show it.
    if (cx == 0 || cy == 0 || m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL)
        return;
    m_pCtrl->SetFooterRowHeight(m_nRowHeight);
    m_pCtrl->MoveWindow(0, 0, cx, cy, TRUE);
    // Done after the move because CentreScroll works from the page size in the scroll info, which
    // depends on the new height.
    ResetScroll();
}

// Looks the key up anew on each call instead of caching it. NULL means no pool or no symbol, or
// that the pool returned none, so callers have to check.
CStockKey* CQTLadderHost::GetKey() const
{
    return m_pKeyPool != NULL && !m_strSymbol.IsEmpty() ? m_pKeyPool->GetPoolStockKey(m_strSymbol) : NULL;
}

int CQTLadderHost::GetBase() const
{
    return CStockMgr2::GetDecimalBase(GetKey(), 0);
}

// Prices and rows ---------------------------------------------------------------------

BOOL CQTLadderHost::BuildPrices()
{
    // Without a key the method returns FALSE and leaves the existing price list untouched.
    CStockKey* pKey = GetKey();
    if (pKey == NULL)
        return FALSE;
    QTLADDERQUOTE quote;
    quote.nUp = Field(pKey, MU_FIELD_LIMITUP);
    quote.nDown = Field(pKey, MU_FIELD_LIMITDOWN);
    quote.nCurrent = CurrentPrice(pKey);
    quote.nBid1 = Field(pKey, MU_FIELD_BID1);
    quote.nAsk1 = Field(pKey, MU_FIELD_ASK1);
    return BuildPriceList(m_prices, quote, CKeySteps(pKey));
}

BOOL CQTLadderHost::RebuildRows()
{
    if (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL || GetKey() == NULL)
        return FALSE;
    const int nRows = m_prices.GetRowCount();
    // Records are tied to row numbers, not to prices. With an unchanged count they are reused and
    // UpdateRow just rewrites their contents, which also keeps the scroll position.
    if (m_pCtrl->GetRecords()->GetCount() == nRows)
        return TRUE;
    m_pCtrl->ResetContent(FALSE);
    m_pCtrl->ClearMarks();
    // Each record gets two button arrays of its own, one per side, because UpdateRow shows and
    // hides the buttons row by row.
    for (int i = 0; i < nRows; ++i)
        m_pCtrl->AddRecord(NewRecord(NewCancelButtons(), NewCancelButtons()));
    // Added records become rows of the report control with Populate, so centring has to come after
    // it.
    m_pCtrl->Populate();
    CentreAfterRebuild();
    return TRUE;
}

void CQTLadderHost::SetTop(int nRow)
{
    m_pCtrl->SetTopRow(nRow);
}

void CQTLadderHost::CentreScroll()
{
    if (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (!m_pCtrl->GetScrollInfo(SB_VERT, &si))
        return;
    const int nSum = si.nMin + si.nMax - static_cast<int>(si.nPage);
    // Rounds towards minus infinity, where plain division would round towards zero: a sum of 7
    // gives 3, and -3 gives -2 instead of -1.
    const int nHalf = nSum >= 0 ? nSum / 2 : (nSum - 1) / 2;
    SetTop(nHalf + 1);
}

void CQTLadderHost::ResetScroll()
{
    if (m_pCtrl == NULL)
        return;
    if (CentresWhenLocked() && m_bLock)
        CentreScroll();
    // A locked ladder cannot be scrolled by the user; SetTop still positions it from code.
    m_pCtrl->SetScrollEnabled(!m_bLock);
}

BOOL CQTLadderHost::Refresh()
{
    if (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL)
        return FALSE;
    // Taken before BuildPrices, which may move the current price row; OnPricesBuilt needs the old
    // value to compare with.
    const int nOldCurRow = m_prices.GetCurPriceRow();
    if (BuildPrices())
        RebuildRows();
    OnPricesBuilt(nOldCurRow);
    CStockKey* pKey = GetKey();
    const int nRecords = m_pCtrl->GetRecords()->GetCount();
    int nFirst = m_pCtrl->GetTopRowIndex();
    const int n = m_pCtrl->GetPageRowCount(nFirst, TRUE);
    if (pKey == NULL || n <= 0 || n > nRecords)
        return FALSE;
    // This is the same bound as in GetSummaryRow: with the top at 40 and a page of 20 rows, rows
    // 40 to 61 are filled, or fewer at the end of the list.
    int nLast = std::min(nFirst + n + 1, nRecords - 1);
    if (m_bMultiLevel) {
        // Widens the range by the distance a multi-level order can span from a visible row. With 3
        // levels and a step of 2 the reach is 4, so rows 40 to 61 become 36 to 66.
        const int nReach = (m_nLevelCount - 1) * m_nLevelStep;
        nFirst = std::max(nFirst - nReach, 0);
        nLast = std::min(nLast + nReach + 1, nRecords - 1);
    }
    for (int r = nFirst; r <= nLast; ++r)
        UpdateRow(RowToUpdate(r, nFirst, nLast), pKey);
    // Must follow the loop, which can fill the same record as an ordinary price row; the summary
    // then overwrites it.
    UpdateSummaryRow();
    if (m_bLock && m_bMultiLevel) {
        // The rows may have changed under a mouse pointer that has not moved. The posted move lets
        // the grid handle the pointer position again.
        CPoint pt;
        ::GetCursorPos(&pt);
        m_pCtrl->ScreenToClient(&pt);
        m_pCtrl->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
    m_pCtrl->UpdateWindow();
    m_pCtrl->RedrawControl();
    return TRUE;
}

// Rewrites one record from the price list, the order levels and the quote. Rows outside either the
// price list or the records are skipped, since the two counts can differ for a while. A price of 0
// marks a blank row, which shows neither orders, volumes nor price.
void CQTLadderHost::UpdateRow(int nRow, CStockKey* pKey)
{
    CXTPReportRecords* pRecords = m_pCtrl->GetRecords();
    if (nRow < 0 || nRow >= m_prices.GetRowCount() || nRow >= pRecords->GetCount())
        return;
    auto* pRecord = dynamic_cast<CQuickTradeRec*>(pRecords->GetAt(nRow));
    if (pRecord == NULL)
        return;
    const int p = m_prices.GetAt(nRow);
    // Order levels are keyed by this quotient, for example 12345 / 100 = 123.45. OnCellAction and
    // UpdatePriceOrders form it the same way, and the lookups depend on that.
    const double d = static_cast<double>(p) / GetBase();
    const int C = CurrentPrice(pKey);
    const CString strBlank(" ");
    for (int nSide = 0; nSide < 2; ++nSide) {
        const COrderLevels& levels = nSide == 0 ? m_mapBuy : m_mapSell;
        auto it = p != 0 ? levels.find(d) : levels.end();
        const CQTOrderLevel* pLevel = it != levels.end() ? it->second.get() : NULL;
        auto* pButtons = reinterpret_cast<CQTCellButtonArray*>(pRecord->GetItem(nSide == 0 ? 0 : 6)->GetItemData());
        // The cancel button shows while part of the level is still unmatched: with 10(4) it is
        // visible, with 10(10) it is hidden although the text stays.
        if (pButtons != NULL && pButtons->GetSize() > 0)
            pButtons->GetAt(0)->m_bShow = pLevel != NULL && pLevel->m_nMatchQty < pLevel->m_nQty;
        CQTReportItemText* pOwn = TextItem(pRecord, nSide == 0 ? 1 : 5);
        SetText(pOwn, pLevel != NULL ? LevelText(pLevel->m_nQty, pLevel->m_nMatchQty) : strBlank);
        ColourCell(pOwn, kPriceRowColor + (nSide == 0 ? 0 : 4));
        CString strVolume = strBlank;
        const int nPriceField = nSide == 0 ? MU_FIELD_BID1 : MU_FIELD_ASK1;
        const int nVolumeField = nSide == 0 ? MU_FIELD_BIDVOL1 : MU_FIELD_ASKVOL1;
        // Looks for the row's price among the five best levels of this side. This relies on the
        // field numbers of the five prices, and of the five volumes, being consecutive.
        for (int k = 0; k < 5 && p != 0; ++k)
            if (Field(pKey, nPriceField + k) == p)
                strVolume.Format("%d", Field(pKey, nVolumeField + k));
        CQTReportItemText* pVolume = TextItem(pRecord, nSide == 0 ? 2 : 4);
        SetText(pVolume, strVolume);
        ColourCell(pVolume, kPriceRowColor + (nSide == 0 ? 1 : 3));
    }
    CQTReportItemText* pPrice = TextItem(pRecord, QT_PRICE_COLUMN);
    if (pPrice != NULL) {
        CString strPrice = strBlank;
        if (p != 0)
            pKey->GetPriceString(p, strPrice, 0);
        SetText(pPrice, strPrice);
        // The cell of the current price is framed while the ladder is locked; any other price cell
        // has its frame cleared, which removes the old one when the price moves.
        pPrice->SetFrame(C != 0 && C == p ? m_bLock : FALSE);
        // The price travels with the cell as item data. The cast through unsigned prevents sign
        // extension where DWORD_PTR is 64 bits wide.
        pPrice->SetItemData(static_cast<DWORD_PTR>(static_cast<unsigned>(p)));
        ColourPriceCell(pPrice, nRow, pKey);
    }
}

// Finds the record that currently serves as summary, counted from the top row: top 40 and a page
// of 20 give row 61, limited to the last record. It moves with every scroll, so the result must
// not be kept. Returns -1 when there are no records or the page is empty or larger than the list.
int CQTLadderHost::GetSummaryRow()
{
    if (m_pCtrl == NULL)
        return -1;
    const int nRecords = m_pCtrl->GetRecords()->GetCount();
    const int nTop = m_pCtrl->GetTopRowIndex();
    const int n = m_pCtrl->GetPageRowCount(nTop, TRUE);
    if (nRecords == 0 || n < 1 || n > nRecords)
        return -1;
    return std::min(nTop + n + 1, nRecords - 1);
}

BOOL CQTLadderHost::IsSummaryRow(int nRow)
{
    return nRow >= 0 && nRow == GetSummaryRow();
}

// Turns an ordinary record into the totals row: own orders per side, the five-level book volume
// per side and the quote time in the price column. UpdateRow restores the record when it is filled
// as a price row again.
void CQTLadderHost::UpdateSummaryRow()
{
    CStockKey* pKey = GetKey();
    const int nRow = GetSummaryRow();
    if (pKey == NULL || nRow < 0)
        return;
    auto* pRecord = dynamic_cast<CQuickTradeRec*>(m_pCtrl->GetRecords()->GetAt(nRow));
    if (pRecord == NULL)
        return;
    // The record may still show the cancel buttons of the price it held before, so they are hidden
    // first.
    for (int nItem : {0, 6}) {
        auto* pButtons = reinterpret_cast<CQTCellButtonArray*>(pRecord->GetItem(nItem)->GetItemData());
        for (int i = 0; pButtons != NULL && i < pButtons->GetSize(); ++i)
            pButtons->GetAt(i)->m_bShow = FALSE;
    }
    const CString strBlank(" ");
    for (int nSide = 0; nSide < 2; ++nSide) {
        int nQty = 0;
        int nMatch = 0;
        for (const auto& level : nSide == 0 ? m_mapBuy : m_mapSell) {
            nQty += level.second->m_nQty;
            nMatch += level.second->m_nMatchQty;
        }
        CQTReportItemText* pOwn = TextItem(pRecord, nSide == 0 ? 1 : 5);
        // The total disappears once everything is matched. Levels of 10(4) and 5(5) add up to
        // 15(9), while 5(5) alone leaves the cell blank.
        SetText(pOwn, nQty > 0 && nMatch < nQty ? LevelText(nQty, nMatch) : strBlank);
        ColourCell(pOwn, kSummaryRowColor + (nSide == 0 ? 0 : 4));
        const int nVolumeField = nSide == 0 ? MU_FIELD_BIDVOL1 : MU_FIELD_ASKVOL1;
        int nVolume = 0;
        for (int k = 0; k < 5; ++k)
            nVolume += Field(pKey, nVolumeField + k);
        CString strVolume = strBlank;
        if (nVolume > 0)
            strVolume.Format("%d", nVolume);
        CQTReportItemText* pVolume = TextItem(pRecord, nSide == 0 ? 2 : 4);
        SetText(pVolume, strVolume);
        ColourCell(pVolume, kSummaryRowColor + (nSide == 0 ? 1 : 3));
    }
    CString strTime;
    pKey->GetFieldString(MU_FIELD_TIME, strTime, 0);
    CQTReportItemText* pPrice = TextItem(pRecord, QT_PRICE_COLUMN);
    SetText(pPrice, strTime);
    ColourCell(pPrice, SummaryPriceKey());
}

// Working orders ------------------------------------------------------------------------

void CQTLadderHost::ClearOrders()
{
    m_mapBuy.clear();
    m_mapSell.clear();
}

// Adds one order to the level of its side and price. An order with no quantity or without the
// MUT_OA_CANCEL flag is passed over and still returns TRUE; FALSE is for a null order or an
// unknown side.
BOOL CQTLadderHost::AddWorkingOrder(const COrder* pOrder)
{
    if (pOrder == NULL)
        return FALSE;
    if (pOrder->m_nQty == 0 || (pOrder->m_dwFlags2 & MUT_OA_CANCEL) == 0)
        return TRUE;
    if (pOrder->m_nBS != 'B' && pOrder->m_nBS != 'S')
        return FALSE;
    COrderLevels& levels = pOrder->m_nBS == 'B' ? m_mapBuy : m_mapSell;
    std::unique_ptr<CQTOrderLevel>& pLevel = levels[pOrder->m_dPrice];
    // The index operator has just inserted an empty pointer for a new price. It has to be filled
    // at once, because UpdateSummaryRow follows the pointers without a null check.
    if (pLevel == NULL) {
        pLevel = std::make_unique<CQTOrderLevel>();
        pLevel->m_bBuy = pOrder->m_nBS == 'B';
        pLevel->m_dPrice = pOrder->m_dPrice;
    }
    // Orders at one price are merged: 5 with 2 matched plus 3 with none matched show as 8(2).
    pLevel->m_nQty += pOrder->m_nQty;
    pLevel->m_nMatchQty += pOrder->m_nMatchQty;
    return TRUE;
}

// Replaces the working orders of both sides. The array and its orders are just read, as the levels
// hold sums and no pointers to the orders. A null array changes nothing, an empty one clears the
// ladder.
BOOL CQTLadderHost::SetWorkingOrders(CPtrArray* pOrders)
{
    if (pOrders == NULL)
        return FALSE;
    ClearOrders();
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i)
        if (pOrders->GetAt(i) != NULL)
            AddWorkingOrder(static_cast<const COrder*>(pOrders->GetAt(i)));
    Refresh();
    return TRUE;
}

// Narrower than SetWorkingOrders: it touches one price and redraws its row and the summary without
// rebuilding the price list. With a null map the level of the given side is simply removed.
BOOL CQTLadderHost::UpdatePriceOrders(double dPrice, int nBS, CMapStringToPtr* pOrders)
{
    if (nBS != 'B' && nBS != 'S')
        return FALSE;
    (nBS == 'B' ? m_mapBuy : m_mapSell).erase(dPrice);
    if (pOrders != NULL) {
        POSITION pos = pOrders->GetStartPosition();
        while (pos != NULL) {
            CString strKey;
            void* pValue = NULL;
            pOrders->GetNextAssoc(pos, strKey, pValue);
            const auto* pOrder = static_cast<const COrder*>(pValue);
            if (pOrder != NULL && pOrder->m_dPrice == dPrice)
                AddWorkingOrder(pOrder);
        }
    }
    CStockKey* pKey = GetKey();
    const int nBase = GetBase();
    int nRow = -1;
    // The comparison is exact, so dPrice must equal the row's price divided by the base to the
    // last bit. If no row matches, the levels are still updated but nothing is redrawn.
    for (int r = 0; r < m_prices.GetRowCount() && nRow < 0; ++r)
        if (static_cast<double>(m_prices.GetAt(r)) / nBase == dPrice)
            nRow = r;
    if (nRow >= 0 && pKey != NULL && m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL) {
        UpdateRow(nRow, pKey);
        UpdateSummaryRow();
        m_pCtrl->RedrawControl();
    }
    return TRUE;
}

// Symbol and settings ---------------------------------------------------------------------

BOOL CQTLadderHost::SetSymbol(const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    m_strSymbol = strSymbol;
    ClearOrders();
    // Prices of the previous symbol must not feed into the new list, so it is emptied before the
    // rebuild.
    m_prices.Clear();
    // The first Refresh creates the rows that CentreOnSymbol positions. The second is needed
    // because centring can bring rows into view that the first did not fill.
    Refresh();
    CentreOnSymbol();
    Refresh();
    return TRUE;
}

void CQTLadderHost::ApplyClickSettings(const CTradeBarSettingBase& set)
{
    m_bDblClick = set.GetClickMode() != 0;
    m_bRightClick = set.GetRightClickCancel() != 0;
    m_nLevelCount = set.GetMultiCount();
    m_nLevelStep = set.GetMultiStep();
    m_bMultiLevel = set.GetMultiOrder() != 0;
    if (m_pCtrl != NULL) {
        m_pCtrl->SetDblClickMode(m_bDblClick);
        m_pCtrl->SetRightClick(m_bRightClick);
        m_pCtrl->SetMultiLevel(m_bMultiLevel);
        m_pCtrl->SetLevelCount(m_nLevelCount);
        m_pCtrl->SetLevelStep(m_nLevelStep);
    }
}

BOOL CQTLadderHost::ApplySettings(CTradeBarSetting* pSet)
{
    if (pSet == NULL)
        return FALSE;
    ApplyClickSettings(*pSet);
    // Reduced to 0 or 1 so that the comparison with m_bLock, which is stored in the same form,
    // detects a real change.
    const BOOL bLock = pSet->GetLock() != 0;
    if (bLock == m_bLock)
        return TRUE;
    m_bLock = bLock;
    ResetScroll();
    // The lock state has changed, so the list is built again from nothing instead of from the old
    // prices.
    m_prices.Clear();
    Refresh();
    if ((!m_bLock || CentresAfterLock()) && m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL) {
        CentreCurPriceRow();
        Refresh();
    }
    return TRUE;
}

void CQTLadderHost::CentreCurPriceRow()
{
    if (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL)
        return;
    const int nPage = m_pCtrl->GetPageRowCount(m_pCtrl->GetTopRowIndex(), TRUE);
    // Puts the current price near the middle of the page: row 50 with 20 rows per page gives a top
    // row of 41.
    SetTop(m_prices.GetCurPriceRow() - nPage / 2 + 1);
}

int CQTLadderHost::RowToUpdate(int nRow, int, int)
{
    return nRow;
}

// Maps the first row of the range to row 0 and the last but one to the last but one price, leaving
// the others alone. With 200 prices and a range of 40 to 61, row 40 becomes 0 and row 60 becomes
// 198.
int CQTLadderHost::PinnedRowToUpdate(int nRow, int nFirst, int nLast) const
{
    if (nRow == nFirst)
        return 0;
    return nRow == nLast - 1 && GetRowCount() >= 2 ? GetRowCount() - 2 : nRow;
}

int CQTLadderHost::LastPrice(CStockKey* pKey)
{
    return CurrentPrice(pKey);
}

// Yields the span of rows holding the last deal and the best bid and ask. The outputs are
// meaningful only when TRUE is returned.
BOOL CQTLadderHost::GetMarketRows(int& nFirst, int& nLast) const
{
    CStockKey* pKey = GetKey();
    if (pKey == NULL || m_prices.GetRowCount() == 0 || CurrentPrice(pKey) == 0)
        return FALSE;
    nFirst = INT_MAX;
    nLast = -1;
    auto take = [&](int nRow) {
        if (nRow < 0)
            return;
        nFirst = std::min(nFirst, nRow);
        nLast = std::max(nLast, nRow);
    };
    const int nCurrent = m_prices.GetCurPriceRow();
    take(nCurrent);
    // A book left far from the last deal waits for its next change.
    for (int nField : {MU_FIELD_BID1, MU_FIELD_ASK1}) {
        const int nRow = Field(pKey, nField) != 0 ? m_prices.FindRow(Field(pKey, nField)) : -1;
        // With the last deal at row 50, a bid at row 51 widens the span, while an ask at row 61 is
        // 11 rows away and is left out.
        if (nRow >= 0 && std::abs(nRow - nCurrent) <= kBookReach)
            take(nRow);
    }
    return nLast >= 0;
}

BOOL CQTLadderHost::AreRowsShown(int nFirst, int nLast, int nMargin)
{
    const int nSummary = GetSummaryRow();
    if (nSummary < 0)
        return FALSE;
    const int nTop = m_pCtrl->GetTopRowIndex();
    // The wanted margin is cut to what fits. With the top at 100, the summary at 120 and rows 108
    // to 111, at most (20 - 4) / 2 = 8 rows are available on either side. A span too tall for the
    // page gets a margin of 0.
    nMargin = std::clamp((nSummary - nTop - (nLast - nFirst + 1)) / 2, 0, nMargin);
    // The lower bound is strict because the summary row covers the price of its record.
    return nFirst - nMargin >= nTop && nLast + nMargin < nSummary;
}

BOOL CQTLadderHost::CentreOnMarket()
{
    int nFirst = 0;
    int nLast = 0;
    if (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL || !GetMarketRows(nFirst, nLast))
        return FALSE;
    const int nTop = m_pCtrl->GetTopRowIndex();
    const int nShown = GetSummaryRow() - nTop;
    if (nShown <= 0)
        return FALSE;
    // Centres the span on the rows above the summary: rows 108 to 111 have their middle at 110,
    // and with 20 rows shown the top becomes 100.
    SetTop((nFirst + nLast + 1) / 2 - nShown / 2);
    return TRUE;
}

COLORREF CQTLadderHost::PriceBackColor(int)
{
    return GetColor(kPriceRowColor + 2);
}

// Actions ---------------------------------------------------------------------------------

BOOL CQTLadderHost::CancelAt(double dPrice, int nBS)
{
    // A price of 0 stands for a blank row and is refused before it reaches DoCancelAt.
    return dPrice != 0.0 && DoCancelAt(dPrice, nBS);
}

// Turns a cell click into an order or a cancel. bButton marks a click on a cancel button, bPrimary
// separates sending from cancelling in the order columns. TRUE means the cell belongs to a real
// price, even if nothing was sent; FALSE means there was no usable row, column, price or symbol.
BOOL CQTLadderHost::OnCellAction(int nRow, int nColumn, BOOL bButton, BOOL bPrimary)
{
    if (nRow < 0 || nRow >= m_prices.GetRowCount() || nColumn < 0 || nColumn >= QT_LADDER_COLUMNS)
        return FALSE;
    const int p = m_prices.GetAt(nRow);
    if (p == 0 || GetKey() == NULL)
        return FALSE;
    const int nBase = GetBase();
    const double d = static_cast<double>(p) / nBase;
    const BOOL bBuySide = nColumn <= 2;
    const int nBS = bBuySide ? 'B' : 'S';
    const COrderLevels& levels = bBuySide ? m_mapBuy : m_mapSell;
    if (bButton && (nColumn == 0 || nColumn == 6)) {
        // A cancel goes out only if a level exists at this price on this side.
        if (levels.count(d) != 0)
            CancelAt(d, nBS);
    } else if (!bButton && IsOrderColumn(nColumn)) {
        if (!bPrimary) {
            if (levels.count(d) != 0)
                CancelAt(d, nBS);
        } else if (!m_bMultiLevel) {
            DoSendOrder(nBS, kLimitPrice, d);
        } else {
            // Buy levels run down the rows and sell levels up. From row 10 with 3 levels and a
            // step of 2, a buy takes rows 10, 12 and 14 and a sell rows 10, 8 and 6.
            const int nStep = bBuySide ? m_nLevelStep : -m_nLevelStep;
            CArray<double, double> prices;
            // Stops at either end of the list. A blank row adds no price but still uses up one
            // level, so fewer prices than asked for can be sent.
            for (int i = 0, r = nRow; i < m_nLevelCount && r >= 0 && r < m_prices.GetRowCount(); ++i, r += nStep)
                if (m_prices.GetAt(r) != 0)
                    prices.Add(static_cast<double>(m_prices.GetAt(r)) / nBase);
            DoSendOrders(nBS, kLimitPrice, prices);
        }
    }
    return TRUE;
}

BOOL CQTLadderHost::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == NULL || pHeader->idFrom != QT_IDC_LADDERGRID)
        return CWnd::OnNotify(wParam, lParam, pResult);
    const UINT nCode = pHeader->code;
    // The cast to XTP_NM_REPORTRECORDITEM below is valid only for item notifications of the grid,
    // so other senders and codes go to the base class first.
    if (nCode != NM_ITEMBUTTONCLICK && nCode != NM_CLICK && nCode != NM_DBLCLK && nCode != NM_RCLICK && nCode != NM_RDBLCLK)
        return CWnd::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pItem->pRow == NULL || pItem->pColumn == NULL)
        return TRUE;
    const int nRow = pItem->pRow->GetIndex();
    const int nColumn = pItem->pColumn->GetIndex();
    // The summary row shares its index with a real price. Without this check a click on the totals
    // would trade at the hidden price.
    if (IsSummaryRow(nRow) || GetKey() == NULL)
        return TRUE;
    BOOL bActed = FALSE;
    // A double click also delivers a single-click notification. Testing each code against
    // m_bDblClick lets one gesture act once: in double-click mode NM_CLICK is ignored, in
    // single-click mode NM_DBLCLK is.
    if (nCode == NM_ITEMBUTTONCLICK)
        bActed = (nColumn == 0 || nColumn == 6) && OnCellAction(nRow, nColumn, TRUE, FALSE);
    else if ((nCode == NM_CLICK && !m_bDblClick) || (nCode == NM_DBLCLK && m_bDblClick))
        bActed = OnCellAction(nRow, nColumn, FALSE, TRUE);
    else if (m_bRightClick && ((nCode == NM_RCLICK && !m_bDblClick) || (nCode == NM_RDBLCLK && m_bDblClick)))
        bActed = OnCellAction(nRow, nColumn, FALSE, FALSE);
    *pResult = bActed ? 1 : 0;
    return TRUE;
}

LRESULT CQTLadderHost::OnFooterCommand(WPARAM wParam, LPARAM)
{
    switch (static_cast<UINT>(wParam)) {
    case QT_IDC_CANCELBUYS:
        DoCancelSide('B');
        break;
    case QT_IDC_BUYMARKET:
        if (GetKey() != NULL)
            DoSendOrder('B', kMarketPrice, 0.0);
        break;
    case QT_IDC_SCROLLUP:
    case QT_IDC_SCROLLDOWN:
        // Both scroll buttons release the lock, since ResetScroll disables scrolling while it is
        // on.
        Unlock();
        break;
    case QT_IDC_SELLMARKET:
        if (GetKey() != NULL)
            DoSendOrder('S', kMarketPrice, 0.0);
        break;
    case QT_IDC_CANCELSELLS:
        DoCancelSide('S');
        break;
    default:
        break;
    }
    OnFooterCommandDone(static_cast<UINT>(wParam));
    if (m_pCtrl != NULL)
        m_pCtrl->RedrawControl();
    return 1;
}

LRESULT CQTLadderHost::OnScrollOverflow(WPARAM, LPARAM)
{
    // Refresh fills rows near the visible page and not the whole list, so a changed position needs
    // another pass.
    Refresh();
    return 1;
}

BOOL CQTLadderHost::IsValidPrice(double dPrice)
{
    return IsValidOrderPrice(GetKey(), dPrice);
}

LRESULT CQTLadderHost::OnPriceOrder(WPARAM wParam, LPARAM)
{
    // Takes ownership of the structure, which is freed on every return path. The sender must
    // allocate it with new and not touch it after the message is handled.
    std::unique_ptr<QTPRICEORDER> pOrder(reinterpret_cast<QTPRICEORDER*>(wParam));
    if (pOrder == NULL)
        return 0;
    // A price that is not valid for the symbol can still be sent, but only after the user answers
    // Yes; otherwise 0 is returned and nothing goes out.
    if (!IsValidPrice(pOrder->dPrice) && ShowMessageID(this, kOffGridQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // Side 0 buys and side 1 sells; any other value sends no order, though the message still
    // returns 1.
    if (pOrder->nSide == 0 || pOrder->nSide == 1)
        DoSendOrder(pOrder->nSide == 0 ? 'B' : 'S', kLimitPrice, pOrder->dPrice);
    return 1;
}
