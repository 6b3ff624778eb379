/*
 * Turns fills into report rows group by group, with subtotals after each group, and keeps the last
 * price cell of the fill rows current. A derived kind's GetGroups decides the grouping;
 * FillRecords then builds plain cells for each row, and AddRow and ApplyCell turn them into report
 * items. The rows are bare CXTPReportRecord objects, so the base class's quote code, which looks
 * for CAuthMatchReportRec, would pass over them, and this class overrides it. What the quote
 * methods need later is kept in the STOCK cell: its caption is the name, its tooltip the symbol.
 * FillRecords has to put each symbol in the pool first, because the later calls only look keys up.
 */
#include "trade/reports/MatchGroupData.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/AuthMatchReportRecordItemText.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>

namespace {

// The number given to cells that hold text alone, so that an empty or "--" cell differs from a
// real zero.
const double kNoNumber = -2147483648.0;
const int kLastPriceField = 48;
const int kChangeField = 78;
const int kPlainColor = 1;
const int kOddLotOrder = 1;
const UINT kBuyText = 37201;
const UINT kSellText = 37202;
const UINT kSubtotalText = 58345;
const UINT kBuySubtotalText = 58346;
const UINT kSellSubtotalText = 58347;
// Scheme colour indexes for the background of a price that meets quote field 10 or 11.
const int kField10Back = 3;
const int kField11Back = 4;

COLUMNDESC Column(int nItem, UINT nCaptionID, int nAlignment)
{
    return { RUNTIME_CLASS(CMutReportCol), nItem, nCaptionID, 80, -1, false, nAlignment, false, true, true };
}

const CMatchListColors kGroupColors = { 54, 52, 53, 55, 56, 57, { 44, 45, 46, 47, 48, 49, 50, 51 } };
// Both tables follow the order of CellColor, and the constructor copies CellColorCount entries
// from them, so a new enum value needs an entry in each.
const int kArrangeCellColors[] = { 101, 102, 103, 104, 107, 108, 109, 110, 111, 112 };
const int kStatisticsCellColors[] = { 1, 116, 117, 118, 121, 122, 123, 124, 125, 126 };

CString Text(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

CString Number(LPCSTR pszFormat, double dValue)
{
    CString str;
    str.Format(pszFormat, dValue);
    return COrderUtil::ConvertNumber(str, -1);
}

// The order kind's text before the side: cash, margin purchase, short sale.
CString OrderKindText(int nKind)
{
    // A kind not listed gives an empty text, which leaves the buy or sell word standing alone in
    // the cell.
    switch (nKind) {
    case 0:
        return Text(37203);
    case 5:
        return Text(37204);
    case 6:
        return Text(37205);
    default:
        return CString();
    }
}

} // namespace

// The column count alone tells the two forms apart: seven columns start with the order number, six
// start with the stock. The count is read from m_columns, which the base has already filled,
// because the columns argument is moved from by then. A kind with another number of columns would
// need this test, FillCells and SubtotalCells changed together.
CMatchGroupData::CMatchGroupData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
    std::vector<COLUMNDESC> columns, UINT nTitleID, const int* pnCellColors)
    : CMatchListData(pReport, pFonts, pszKind, std::move(columns), nTitleID, kGroupColors)
    , m_bNoColumn(m_columns.size() == 7)
{
    std::copy(pnCellColors, pnCellColors + CellColorCount, m_anCellColors);
}

// An odd-lot order shows its plain quantity after "@"; other orders show whole trading units. With
// a unit of 1000, a quantity of 3500 becomes 3, as the integer division drops the rest.
CString CMatchGroupData::FormatVolume(const COrder& first, int nQuantity) const
{
    CString str;
    if (first.GetOrderType() == kOddLotOrder) {
        str.Format("%d", nQuantity);
        return "@" + COrderUtil::ConvertNumber(str, -1);
    }
    // A unit of zero or less counts as 1, which keeps the division below from failing.
    const int nUnit = std::max(first.GetVolUnit(), 1);
    str.Format("%d", nQuantity / nUnit);
    return COrderUtil::ConvertNumber(str, -1);
}

// The cells must come in column order, with the last price at the end, because StockItem and
// LivePriceItem find them again by position.
std::vector<CMatchGroupData::CCell> CMatchGroupData::FillCells(const COrder& fill, CStockKey* pKey)
{
    std::vector<CCell> cells;
    const int nSideColor = fill.GetSide() == 'B' ? m_anCellColors[BuyColor]
        : fill.GetSide() == 'S'                  ? m_anCellColors[SellColor]
                                                 : kPlainColor;
    if (m_bNoColumn)
        cells.push_back({ fill.GetOrderNo(), kNoNumber, m_anCellColors[NoColor], CString() });
    // Without a key, or with a key that has no name yet, the symbol itself stands in the cell.
    CString strName = fill.GetSymbol();
    if (pKey != NULL && !pKey->GetName().IsEmpty())
        strName = pKey->GetName();
    // The tooltip carries the symbol for OnQuoteUpdate and OnQuoteRefresh, which read it back from
    // the row.
    cells.push_back({ strName, kNoNumber, m_anCellColors[StockColor], fill.GetSymbol() });
    CString strSide = OrderKindText(fill.GetOrderKind());
    strSide += fill.GetSide() == 'B' ? Text(kBuyText) : fill.GetSide() == 'S' ? Text(kSellText) : CString();
    cells.push_back({ strSide, kNoNumber, nSideColor, CString() });
    cells.push_back({ FormatReportPrice(fill.m_dMatchPrice, pKey, "%.2f"), fill.m_dMatchPrice, nSideColor, CString() });
    // Runs after the cell is in the list and may replace the side colour, so it has to work on the
    // stored cell.
    MarkLimitPrice(cells.back(), fill.GetSymbol(), pKey);
    cells.push_back({ FormatVolume(fill, fill.m_nMatchQty), static_cast<double>(fill.m_nMatchQty),
        m_anCellColors[VolColor], CString() });
    // The amount uses the raw quantity, not the trading units that the volume cell shows.
    const double dAmount = fill.m_dMatchPrice * fill.m_nMatchQty;
    cells.push_back({ Number("%.0f", dAmount), dAmount, m_anCellColors[AmountColor], CString() });
    cells.push_back(LivePriceCell(fill.GetSymbol(), pKey));
    return cells;
}

// Starts from "--" in the plain colour and keeps it when there is no key or no last price. A known
// price is coloured by the sign of the change field; if the change is missing, the price still
// shows, in the plain colour.
CMatchGroupData::CCell CMatchGroupData::LivePriceCell(const CString& strSymbol, CStockKey* pKey) const
{
    CCell cell { "--", kNoNumber, kPlainColor, CString() };
    if (pKey != NULL && pKey->GetField(kLastPriceField) != MU_NOVALUE) {
        pKey->GetFieldString(kLastPriceField, cell.strText);
        cell.dValue = std::atof(cell.strText);
        const int nChange = pKey->GetField(kChangeField);
        if (nChange != MU_NOVALUE)
            cell.nColor = m_anCellColors[nChange > 0 ? UpColor : nChange < 0 ? DownColor : FlatColor];
        // Comes last so that its plain text colour on a marked background wins over the up or down
        // colour.
        MarkLimitPrice(cell, strSymbol, pKey);
    }
    return cell;
}

// Field 10 is tested first, so a price that meets both fields takes its background. A price that
// meets neither leaves the cell as it was.
void CMatchGroupData::MarkLimitPrice(CCell& cell, const CString& strSymbol, CStockKey* pKey)
{
    const std::string strID = strSymbol.GetString();
    if (MatchesQuoteField10(strID, cell.dValue, pKey))
        cell.nBack = kField10Back;
    else if (MatchesQuoteField11(strID, cell.dValue, pKey))
        cell.nBack = kField11Back;
    else
        return;
    cell.nColor = kPlainColor;
}

// Adds up one side of a group and weights the average price by quantity. Buys of 100 at 10 and 300
// at 12 give a quantity of 400, an amount of 4600 and an average of 11.5000. The group must not be
// empty, since its first fill is read below.
std::vector<CMatchGroupData::CCell> CMatchGroupData::SubtotalCells(const std::vector<COrder>& fills, char cSide)
{
    int nQuantity = 0;
    double dAmount = 0;
    for (const COrder& fill : fills) {
        if (fill.GetSide() != cSide)
            continue;
        nQuantity += fill.m_nMatchQty;
        dAmount += fill.m_dMatchPrice * fill.m_nMatchQty;
    }
    const int nColor = m_anCellColors[SubtotalColor];
    // A side with no quantity gets an average of 0 instead of a division by zero.
    const double dAverage = nQuantity > 0 ? dAmount / nQuantity : 0;
    std::vector<CCell> cells;
    cells.push_back({ Text(kSubtotalText), kNoNumber, nColor, CString() });
    cells.push_back({ Text(cSide == 'B' ? kBuySubtotalText : kSellSubtotalText), kNoNumber, nColor, CString() });
    // The padding cell keeps the average under the price column when the order number column is
    // there; without that column the two texts already fill the space before it.
    if (m_bNoColumn)
        cells.push_back({ CString(), kNoNumber, nColor, CString() });
    cells.push_back({ Number("%.4f", dAverage), dAverage, nColor, CString() });
    // The first fill decides the unit and the odd-lot form for the whole total, whichever side it
    // is on.
    cells.push_back({ FormatVolume(fills.front(), nQuantity), static_cast<double>(nQuantity), nColor, CString() });
    cells.push_back({ Number("%.0f", dAmount), dAmount, nColor, CString() });
    cells.push_back({ CString(), kNoNumber, nColor, CString() });
    return cells;
}

void CMatchGroupData::AddRow(const std::vector<CCell>& cells, ColorSchemePtr pColors)
{
    auto* pRecord = new CXTPReportRecord;
    for (const CCell& cell : cells) {
        // One item per cell, in the same order, so an item's index in the record equals its cell's
        // index.
        auto* pItem = new CAuthMatchReportRecordItemText(cell.strText, cell.dValue);
        if (!cell.strTooltip.IsEmpty())
            pItem->SetTooltip(cell.strTooltip);
        ApplyCell(pItem, cell, pColors);
        pRecord->AddItem(pItem);
    }
    m_pReport->AddRecord(pRecord);
}

// Serves new items as well as live updates of existing ones. A NULL item, or one of another class,
// is left alone.
void CMatchGroupData::ApplyCell(CXTPReportRecordItem* pCell, const CCell& cell, ColorSchemePtr pColors)
{
    auto* pItem = DYNAMIC_DOWNCAST(CAuthMatchReportRecordItemText, pCell);
    if (pItem == NULL)
        return;
    // The qualified call sets the text in the base class; the unqualified one below stores the
    // number.
    pItem->CXTPReportRecordItemText::SetValue(cell.strText);
    pItem->SetCaption(cell.strText);
    pItem->SetValue(cell.dValue);
    // The scheme object is shared and the loop switches it, so the current scheme is remembered
    // here and put back before the background colour is read.
    const int nScheme = pColors ? pColors->GetScheme() : 1;
    // One text colour per scheme, so that a scheme switch only selects one.
    for (UINT nIndex = 0; nIndex < 2; ++nIndex) {
        pItem->SetColorIndex(nIndex);
        if (pColors) {
            pColors->SetScheme(static_cast<int>(nIndex));
            pItem->SetColor(pColors->GetColor(cell.nColor));
        }
    }
    pItem->SetColorIndex(static_cast<UINT>(nScheme));
    if (pColors) {
        pColors->SetScheme(nScheme);
        pItem->SetBackgroundColor(cell.nBack >= 0 ? pColors->GetColor(cell.nBack) : XTP_REPORT_COLOR_DEFAULT);
    }
}

// Adds to the rows already in the report and does not clear them. FALSE means that the report has
// no window, there is no helper or the groups could not be read.
BOOL CMatchGroupData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    std::vector<std::vector<COrder>> groups;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHelper == NULL || !GetGroups(pHelper, groups))
        return FALSE;
    for (const std::vector<COrder>& fills : groups) {
        BOOL bBuy = FALSE;
        BOOL bSell = FALSE;
        BOOL bWhole = TRUE;
        for (const COrder& fill : fills) {
            // A fill without a symbol ends its group, subtotals and all.
            if (fill.GetSymbol().IsEmpty()) {
                bWhole = FALSE;
                break;
            }
            // A copy takes the symbol as GetKWSymbol gives it, for display and for the pool. The
            // group's own fills stay unchanged for the subtotals.
            COrder shown = fill;
            shown.SetSymbol(GetKWSymbol(fill.GetSymbol()));
            CStockKey* pKey = NULL;
            if (pPool != NULL) {
                // The symbol has to be added before its key is asked for; quote updates later look
                // up the same symbol from the tooltip.
                pPool->AddPoolStockKey(shown.GetSymbol(), FALSE, TRUE, TRUE);
                pKey = pPool->GetPoolStockKey(shown.GetSymbol());
            }
            AddRow(FillCells(shown, pKey), pColors);
            bBuy = bBuy || fill.GetSide() == 'B';
            bSell = bSell || fill.GetSide() == 'S';
        }
        // Rows added before a fill without a symbol stay in the report, but the group gets no
        // subtotal and no blank row.
        if (!bWhole || fills.empty())
            continue;
        if (bBuy)
            AddRow(SubtotalCells(fills, 'B'), pColors);
        if (bSell)
            AddRow(SubtotalCells(fills, 'S'), pColors);
        // The blank row has a cell for each column, and its empty tooltip makes OnQuoteRefresh
        // pass over it.
        AddRow(std::vector<CCell>(m_columns.size(), { CString(), kNoNumber, m_anCellColors[SubtotalColor], CString() }),
            pColors);
    }
    return TRUE;
}

CMatchArrangeByAuthNoData::CMatchArrangeByAuthNoData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchGroupData(pReport, pFonts, "CMatchArrangeByAuthNoData",
          { Column(0, 58330, DT_LEFT), Column(1, 58331, DT_LEFT), Column(2, 58332, DT_LEFT),
              Column(3, 58333, DT_RIGHT), Column(4, 50053, DT_RIGHT), Column(5, 58335, DT_RIGHT),
              Column(6, 58336, DT_RIGHT) },
          58320, kArrangeCellColors)
{
}

// Each order with fills becomes one group; orders without fills are skipped, so no empty group is
// passed on.
BOOL CMatchArrangeByAuthNoData::GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups)
{
    CGroupOrderVector orders;
    if (!pHelper->ViewLayoutAuthMatch(MUT_LAYOUT_FILLED, 0, 0, orders))
        return FALSE;
    for (const CGroupOrder& order : orders) {
        if (order.fills.empty())
            continue;
        // The list is copied first, and the loop then writes to the copy, so the helper's orders
        // keep their own fills as they came.
        groups.push_back(order.fills);
        // The fills carry the order's number, side and kind as the order does.
        for (COrder& fill : groups.back()) {
            fill.SetOrderNo(order.order.GetOrderNo());
            fill.SetSymbol(order.order.GetSymbol());
            fill.SetSide(order.order.GetSide());
            fill.SetOrderKind(order.order.GetOrderKind());
            fill.SetOrderType(order.order.GetOrderType());
        }
    }
    return TRUE;
}

CMatchStatisticsByBSData::CMatchStatisticsByBSData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchGroupData(pReport, pFonts, "CMatchStatisticsByBSData",
          { Column(0, 58360, DT_LEFT), Column(1, 58361, DT_LEFT), Column(2, 58362, DT_RIGHT),
              Column(3, 50053, DT_RIGHT), Column(4, 58364, DT_RIGHT), Column(5, 58365, DT_RIGHT) },
          58321, kStatisticsCellColors)
{
}

// Collects the fills symbol by symbol, without asking for consecutive ones: fills of A, B, A give
// the groups {A, A} and {B}.
BOOL CMatchStatisticsByBSData::GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups)
{
    std::vector<COrder> fills;
    if (!pHelper->ViewLayoutMatch(MUT_LAYOUT_BYTIME, fills))
        return FALSE;
    // One group per symbol, in the order its first fill came.
    std::vector<CString> symbols;
    for (const COrder& fill : fills) {
        auto it = std::find(symbols.begin(), symbols.end(), fill.GetSymbol());
        if (it == symbols.end()) {
            symbols.push_back(fill.GetSymbol());
            groups.emplace_back();
            it = symbols.end() - 1;
        }
        // symbols and groups grow together, so a symbol's position is also the index of its group.
        groups[static_cast<size_t>(it - symbols.begin())].push_back(fill);
    }
    return TRUE;
}

// Gives a range of row positions, not of records, so it holds under sorting too. With 50 rows, a
// scroll position of 45 and a page of 20, the first row is 45 and the count is cut to 5.
BOOL CMatchGroupData::GetShownRows(int& nFirst, int& nCount) const
{
    const int nRows = m_pReport->GetRows()->GetCount();
    nFirst = 0;
    nCount = nRows;
    if (!m_pReport->IsVScrollBarShown())
        return TRUE;
    SCROLLINFO info {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!m_pReport->GetScrollInfo(SB_VERT, &info) || info.nPage == 0)
        return FALSE;
    nFirst = std::clamp(info.nPos, 0, nRows);
    nCount = std::min(static_cast<int>(info.nPage), nRows - nFirst);
    return TRUE;
}

// Touches just the rows on screen, which keeps frequent quotes cheap; other rows wait for
// OnQuoteRefresh. Rows are matched by the key's name against the STOCK caption, and the symbol for
// the price check comes from the tooltip. TRUE means the rows were looked through, even if none
// matched.
BOOL CMatchGroupData::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || m_pReport->GetRecords()->GetCount() == 0
        || pPool == NULL || strSymbol.IsEmpty())
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    int nFirst = 0;
    int nCount = 0;
    if (pKey == NULL || !GetShownRows(nFirst, nCount))
        return FALSE;
    const CString strName = pKey->GetName();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        CXTPReportRecord* pRecord = m_pReport->GetRows()->GetAt(i)->GetRecord();
        CXTPReportRecordItem* pStock = pRecord != NULL ? pRecord->GetItem(StockItem()) : NULL;
        if (pStock == NULL || pStock->GetCaption(NULL) != strName)
            continue;
        ApplyCell(pRecord->GetItem(LivePriceItem()), LivePriceCell(pStock->GetTooltip(), pKey), pColors);
    }
    m_pReport->RedrawControl();
    return TRUE;
}

// Walks the records instead of the rows on screen, so rows scrolled out of view are brought up to
// date as well.
BOOL CMatchGroupData::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL)
        return FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        CXTPReportRecordItem* pStock = pRecord->GetItem(StockItem());
        const CString strSymbol = pStock != NULL ? pStock->GetTooltip() : CString();
        // Subtotal and blank rows have no tooltip, so they get no key and keep their cells.
        CStockKey* pKey = strSymbol.IsEmpty() ? NULL : pPool->GetPoolStockKey(strSymbol);
        if (pKey == NULL)
            continue;
        pKey->UpdateQuote();
        ApplyCell(pRecord->GetItem(LivePriceItem()), LivePriceCell(strSymbol, pKey), pColors);
    }
    m_pReport->RedrawControl();
    return TRUE;
}

// Answers for the rows on screen alone: a symbol that is scrolled out of view gives FALSE. It uses
// the same range and name match as OnQuoteUpdate, so both agree on which rows count.
BOOL CMatchGroupData::ContainsSymbol(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL || strSymbol.IsEmpty())
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    int nFirst = 0;
    int nCount = 0;
    if (pKey == NULL || !GetShownRows(nFirst, nCount))
        return FALSE;
    const CString strName = pKey->GetName();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        CXTPReportRecord* pRecord = m_pReport->GetRows()->GetAt(i)->GetRecord();
        CXTPReportRecordItem* pStock = pRecord != NULL ? pRecord->GetItem(StockItem()) : NULL;
        if (pStock != NULL && pStock->GetCaption(NULL) == strName)
            return TRUE;
    }
    return FALSE;
}
