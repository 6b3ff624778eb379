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

COLUMNDESC Column(int nItem, UINT nCaptionID, int nAlignment)
{
    return { RUNTIME_CLASS(CMutReportCol), nItem, nCaptionID, 80, -1, false, nAlignment, false, true, true };
}

const CMatchListColors kGroupColors = { 54, 52, 53, 55, 56, 57, { 44, 45, 46, 47, 48, 49, 50, 51 } };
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

CMatchGroupData::CMatchGroupData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
    std::vector<COLUMNDESC> columns, UINT nTitleID, const int* pnCellColors)
    : CMatchListData(pReport, pFonts, pszKind, std::move(columns), nTitleID, kGroupColors)
    , m_bNoColumn(m_columns.size() == 7)
{
    std::copy(pnCellColors, pnCellColors + CellColorCount, m_anCellColors);
}

CString CMatchGroupData::FormatVolume(const COrder& first, int nQuantity) const
{
    CString str;
    if (first.GetOrderType() == kOddLotOrder) {
        str.Format("%d", nQuantity);
        return "@" + COrderUtil::ConvertNumber(str, -1);
    }
    const int nUnit = std::max(first.GetVolUnit(), 1);
    str.Format("%d", nQuantity / nUnit);
    return COrderUtil::ConvertNumber(str, -1);
}

std::vector<CMatchGroupData::CCell> CMatchGroupData::FillCells(const COrder& fill, CStockKey* pKey)
{
    std::vector<CCell> cells;
    const int nSideColor = fill.GetSide() == 'B' ? m_anCellColors[BuyColor]
        : fill.GetSide() == 'S'                  ? m_anCellColors[SellColor]
                                                 : kPlainColor;
    if (m_bNoColumn)
        cells.push_back({ fill.GetOrderNo(), kNoNumber, m_anCellColors[NoColor], CString() });
    CString strName = fill.GetSymbol();
    if (pKey != NULL && !pKey->GetName().IsEmpty())
        strName = pKey->GetName();
    cells.push_back({ strName, kNoNumber, m_anCellColors[StockColor], fill.GetSymbol() });
    CString strSide = OrderKindText(fill.GetOrderKind());
    strSide += fill.GetSide() == 'B' ? Text(kBuyText) : fill.GetSide() == 'S' ? Text(kSellText) : CString();
    cells.push_back({ strSide, kNoNumber, nSideColor, CString() });
    cells.push_back({ FormatReportPrice(fill.m_dMatchPrice, pKey, "%.2f"), fill.m_dMatchPrice, nSideColor, CString() });
    cells.push_back({ FormatVolume(fill, fill.m_nMatchQty), static_cast<double>(fill.m_nMatchQty),
        m_anCellColors[VolColor], CString() });
    const double dAmount = fill.m_dMatchPrice * fill.m_nMatchQty;
    cells.push_back({ Number("%.0f", dAmount), dAmount, m_anCellColors[AmountColor], CString() });
    CString strLast = "--";
    int nPriceColor = kPlainColor;
    double dLast = kNoNumber;
    if (pKey != NULL && pKey->GetField(kLastPriceField) != MU_NOVALUE) {
        pKey->GetFieldString(kLastPriceField, strLast);
        dLast = std::atof(strLast);
        const int nChange = pKey->GetField(kChangeField);
        if (nChange != MU_NOVALUE)
            nPriceColor = m_anCellColors[nChange > 0 ? UpColor : nChange < 0 ? DownColor : FlatColor];
    }
    cells.push_back({ strLast, dLast, nPriceColor, CString() });
    return cells;
}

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
    const double dAverage = nQuantity > 0 ? dAmount / nQuantity : 0;
    std::vector<CCell> cells;
    cells.push_back({ Text(kSubtotalText), kNoNumber, nColor, CString() });
    cells.push_back({ Text(cSide == 'B' ? kBuySubtotalText : kSellSubtotalText), kNoNumber, nColor, CString() });
    if (m_bNoColumn)
        cells.push_back({ CString(), kNoNumber, nColor, CString() });
    cells.push_back({ Number("%.4f", dAverage), dAverage, nColor, CString() });
    cells.push_back({ FormatVolume(fills.front(), nQuantity), static_cast<double>(nQuantity), nColor, CString() });
    cells.push_back({ Number("%.0f", dAmount), dAmount, nColor, CString() });
    cells.push_back({ CString(), kNoNumber, nColor, CString() });
    return cells;
}

void CMatchGroupData::AddRow(const std::vector<CCell>& cells, ColorSchemePtr pColors)
{
    auto* pRecord = new CXTPReportRecord;
    const int nScheme = pColors ? pColors->GetScheme() : 1;
    for (const CCell& cell : cells) {
        auto* pItem = new CAuthMatchReportRecordItemText(cell.strText, cell.dValue);
        if (!cell.strTooltip.IsEmpty())
            pItem->SetTooltip(cell.strTooltip);
        // One text colour per scheme, so that a scheme switch only selects one.
        for (UINT nIndex = 0; nIndex < 2; ++nIndex) {
            pItem->SetColorIndex(nIndex);
            if (pColors) {
                pColors->SetScheme(static_cast<int>(nIndex));
                pItem->SetColor(pColors->GetColor(cell.nColor));
            }
        }
        pItem->SetColorIndex(static_cast<UINT>(nScheme));
        pRecord->AddItem(pItem);
    }
    if (pColors)
        pColors->SetScheme(nScheme);
    m_pReport->AddRecord(pRecord);
}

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
            CStockKey* pKey = NULL;
            if (pPool != NULL) {
                pPool->AddPoolStockKey(fill.GetSymbol(), FALSE, TRUE, TRUE);
                pKey = pPool->GetPoolStockKey(fill.GetSymbol());
            }
            AddRow(FillCells(fill, pKey), pColors);
            bBuy = bBuy || fill.GetSide() == 'B';
            bSell = bSell || fill.GetSide() == 'S';
        }
        if (!bWhole || fills.empty())
            continue;
        if (bBuy)
            AddRow(SubtotalCells(fills, 'B'), pColors);
        if (bSell)
            AddRow(SubtotalCells(fills, 'S'), pColors);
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

BOOL CMatchArrangeByAuthNoData::GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups)
{
    CGroupOrderVector orders;
    if (!pHelper->ViewLayoutAuthMatch(MUT_LAYOUT_FILLED, 0, 0, orders))
        return FALSE;
    for (const CGroupOrder& order : orders) {
        if (order.fills.empty())
            continue;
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
        groups[static_cast<size_t>(it - symbols.begin())].push_back(fill);
    }
    return TRUE;
}
