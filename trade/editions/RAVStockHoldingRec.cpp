/*
 * Builds a holding row from the counts in an order's m_anExt: number, symbol, button and price
 * cells first, then one cell for each entry of kCountCells. That table also sets the unit and the
 * link rule of each count, so the constructor's loop needs no case per column. Price and market
 * value cells start at 0, and SetCellValue can rewrite them later. Quantity and Lots are the
 * bounds-checked way to the counts.
 */
#include "trade/editions/RAVStockHoldingRec.h"

#include "base/LotQuantity.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockHoldingRec, CStockTradeRec)

namespace {

const int kSellImage = 8;
const int kPriceLinkLength = 6;

// When a count cell is a link.
enum LinkRule { kNoLink, kIfValid, kIfDayTrade, kAlways, kIfMarginAbove, kIfShortAbove };

// The count cells from 4 on: the share count shown (-1 a market value),
// in lots or shares, and the link rule.
struct CountCell {
    int nIndex;
    bool bLots;
    LinkRule nLink;
};

// Entry order is column order, from column 4 to column 30 without a gap. The 13th entry, the first
// -1, is column 16, the cash value. An entry added or moved here needs the RAVHOLD_COL_ values
// changed to match.
const CountCell kCountCells[] = {
    { MUT_HOLD_CASH + MUT_HOLD_PREV, true, kIfValid },
    { MUT_HOLD_CASH + MUT_HOLD_BO, true, kNoLink },
    { MUT_HOLD_CASH + MUT_HOLD_BF, true, kIfDayTrade },
    { MUT_HOLD_CASH + MUT_HOLD_SO, true, kNoLink },
    { MUT_HOLD_CASH + MUT_HOLD_SF, true, kNoLink },
    { MUT_HOLD_CASH + MUT_HOLD_CUR, true, kIfValid },
    { MUT_HOLD_ODD + MUT_HOLD_PREV, false, kIfValid },
    { MUT_HOLD_ODD + MUT_HOLD_BO, false, kNoLink },
    { MUT_HOLD_ODD + MUT_HOLD_BF, false, kNoLink },
    { MUT_HOLD_ODD + MUT_HOLD_SO, false, kNoLink },
    { MUT_HOLD_ODD + MUT_HOLD_SF, false, kNoLink },
    { MUT_HOLD_ODD + MUT_HOLD_CUR, false, kNoLink },
    { -1, false, kNoLink },
    { MUT_HOLD_MARGIN + MUT_HOLD_PREV, true, kAlways },
    { MUT_HOLD_MARGIN + MUT_HOLD_BO, true, kNoLink },
    { MUT_HOLD_MARGIN + MUT_HOLD_BF, true, kIfMarginAbove },
    { MUT_HOLD_MARGIN + MUT_HOLD_SO, true, kNoLink },
    { MUT_HOLD_MARGIN + MUT_HOLD_SF, true, kNoLink },
    { MUT_HOLD_MARGIN + MUT_HOLD_CUR, true, kNoLink },
    { -1, false, kNoLink },
    { MUT_HOLD_SHORT + MUT_HOLD_PREV, true, kAlways },
    { MUT_HOLD_SHORT + MUT_HOLD_BO, true, kNoLink },
    { MUT_HOLD_SHORT + MUT_HOLD_BF, true, kNoLink },
    { MUT_HOLD_SHORT + MUT_HOLD_SO, true, kNoLink },
    { MUT_HOLD_SHORT + MUT_HOLD_SF, true, kIfShortAbove },
    { MUT_HOLD_SHORT + MUT_HOLD_CUR, true, kNoLink },
    { -1, false, kNoLink },
};

// Cells whose zero shows only for a valid symbol's row.
bool IsBlankForValidOnly(int nColumn)
{
    return nColumn == RAVHOLD_COL_CASH_PREV || nColumn == RAVHOLD_COL_CASH_BF || nColumn == RAVHOLD_COL_CASH_CUR
        || nColumn == RAVHOLD_COL_ODD_PREV;
}

void LinkWholeCaption(CXTPReportRecordItem* pItem)
{
    // The length is measured now, so the caption must be complete before this call; a caption that
    // changes later keeps a link of the old length.
    pItem->AddHyperlink(new CXTPReportHyperlink(0, pItem->GetCaption(nullptr).GetLength()));
}

}

CRAVStockHoldingRec::CRAVStockHoldingRec(COrder* pOrder, BOOL bDayTrade) : m_bDayTrade(bDayTrade)
{
    SetOrder(pOrder);
    const COrder& order = *pOrder;
    const BOOL bValid = IsValidSymbol(order);
    AddItem(new CXTPReportRecordItemNumber(0));

    auto* pSymbol = new CReportRecordItemProdID(order.FormatSymbolString(1), order.GetSymbol());
    AddItem(pSymbol);
    if (bValid)
        LinkWholeCaption(pSymbol);

    if (bValid) {
        auto* pLinks = new CRowCmdLinkArray;
        const int nMarginBF = Quantity(order, MUT_HOLD_MARGIN + MUT_HOLD_BF);
        const int nShortSF = Quantity(order, MUT_HOLD_SHORT + MUT_HOLD_SF);
        // Only the button depends on the counts. The list is passed on even when empty, so the
        // cell exists and the columns after it keep their numbers.
        if (Quantity(order, MUT_HOLD_CASH) != 0 || Quantity(order, MUT_HOLD_ODD) != 0
            || Quantity(order, MUT_HOLD_MARGIN) != 0 || Quantity(order, MUT_HOLD_SHORT) != 0 || nMarginBF != 0
            || nShortSF != 0)
            pLinks->Add(new CRowCmdLink(RAVHOLD_CMD_SELL, kSellImage, TRUE));
        AddItem(new CMutRecItemButtons(pLinks));
    } else {
        // A plain empty cell holds column 2's place for a row without a symbol.
        CXTPReportRecordItem* pEmpty = AddItem(new CMutBaseRecItemText(""));
        pEmpty->SetEditable(FALSE);
    }

    CXTPReportRecordItem* pPrice = AddItem(new CXTPReportRecordItemNumber(0));
    // The price is still 0 here and its caption says nothing about the final length, so a fixed
    // span of 6 characters is linked.
    if (bValid)
        pPrice->AddHyperlink(new CXTPReportHyperlink(0, kPriceLinkLength));

    const int nMarginBF = Quantity(order, MUT_HOLD_MARGIN + MUT_HOLD_BF);
    const int nShortSF = Quantity(order, MUT_HOLD_SHORT + MUT_HOLD_SF);
    int nColumn = RAVHOLD_COL_CASH_PREV;
    for (const CountCell& cell : kCountCells) {
        double dValue = 0;
        // Both calls return an int, so a fraction of a lot never reaches the cell.
        if (cell.nIndex >= 0)
            dValue = cell.bLots ? Lots(order, cell.nIndex) : Quantity(order, cell.nIndex);
        // Market values are whole dollars: their own decimals would show
        // millions in exponent form.
        auto* pNumber = new CReportRecordItemNumber(dValue, cell.nIndex >= 0 ? -1 : 0, "", "", 0);
        // A valid row passes TRUE for each column. Without a symbol, the cash previous, bought and
        // current columns and the odd lot previous column pass FALSE, the others still TRUE.
        pNumber->SetBlankWhenZero(!IsBlankForValidOnly(nColumn) || bValid);
        AddItem(pNumber);
        // Today's filled margin buys and short sells are compared, so at most one of the two
        // becomes a link: 3000 against 1000 links the margin cell, 1000 against 3000 the short
        // cell, and equal counts neither.
        const bool bLink = (cell.nLink == kIfValid && bValid) || (cell.nLink == kIfDayTrade && bDayTrade)
            || cell.nLink == kAlways || (cell.nLink == kIfMarginAbove && nMarginBF > nShortSF)
            || (cell.nLink == kIfShortAbove && nMarginBF < nShortSF);
        if (bLink)
            LinkWholeCaption(pNumber);
        ++nColumn;
    }
}

BOOL CRAVStockHoldingRec::IsValidSymbol(const COrder& order)
{
    return !order.GetSymbol().IsEmpty();
}

int CRAVStockHoldingRec::Quantity(const COrder& order, int nIndex)
{
    // An index outside m_anExt reads as 0, so callers need no check of their own.
    return nIndex >= 0 && nIndex < MUT_ORDER_EXT_INTS ? order.m_anExt[nIndex] : 0;
}

int CRAVStockHoldingRec::Lots(const COrder& order, int nIndex)
{
    return GetLotQuantity(Quantity(order, nIndex), order.GetVolUnit());
}

double CRAVStockHoldingRec::GetCellValue(int nColumn)
{
    // The cast gives null for a text cell as well as for a null item, and both read as 0.
    auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(GetItem(nColumn));
    return pNumber != nullptr ? pNumber->GetValue() : 0;
}

void CRAVStockHoldingRec::SetCellValue(int nColumn, double dValue)
{
    if (auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(GetItem(nColumn)))
        pNumber->SetValue(dValue);
}
