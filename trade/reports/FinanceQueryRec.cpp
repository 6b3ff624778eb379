/*
 * Builds the rows of the financing report and recalculates their live cells. The constructors add
 * the cells in column order through shared helpers, start the live ratio at 0 and then call
 * UpdateLive, which reads the last price from the stock key, stores it in the row's order copy and
 * derives the ratio with CalcRatio. UpdateLive runs again on later quotes and finds its two cells
 * by the indexes given to the base class, so these must agree with the order of adding.
 */
#include "trade/reports/FinanceQueryRec.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/CreditRecords.h"
#include "platform/core/OleDateTime.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const UINT kFinancedText = 37561;
const UINT kShortText = 37562;
const int kEvenRow = 163;
const int kOddRow = 164;
const int kFinancedColor = 165;
const int kShortColor = 166;
const int kOtherColor = 1;

} // namespace

IMPLEMENT_DYNAMIC(CFinanceQueryRec, CAuthMatchReportRec)
IMPLEMENT_DYNAMIC(CFinanceQueryPreRec, CFinanceQueryRec)
IMPLEMENT_DYNAMIC(CFinanceDetailPreRec, CFinanceQueryRec)

double CFinanceQueryRec::CalcRatio(const COrder& order, double dPrice)
{
    // At a price of 60, 1000 shares are worth 60000; against a loan of 40000 that gives 150. A
    // loan of 0 gives 0 instead of a division by zero.
    const double dWorth = dPrice * order.m_nMatchQty;
    const int nCollateral = order.m_anExt[MUT_EXT_COLLATERAL];
    if (order.GetOrderType() == MUT_CREDIT_FINANCING)
        return nCollateral != 0 ? dWorth / nCollateral * 100 : 0;
    if (order.GetOrderType() == MUT_CREDIT_SHORTSALE) {
        // The two amounts add as the server's 32-bit figures do.
        const int nBacking = static_cast<int>(
            static_cast<unsigned>(nCollateral) + static_cast<unsigned>(order.m_anExt[MUT_EXT_GUARANTEE]));
        // The unsigned sum wraps where a signed one would overflow: 2000000000 and 500000000 give
        // -1794967296. In the usual range, 90000 and 50000 against a worth of 100000 give 140.
        return dWorth != 0 ? nBacking / dWorth * 100 : 0;
    }
    return 0;
}

CFinanceQueryRec::CFinanceQueryRec(
    const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nRatioItem, int nPriceItem)
    : CAuthMatchReportRec(pOrder, pKey, std::move(pColors))
    , m_nRatioItem(nRatioItem)
    , m_nPriceItem(nPriceItem)
{
}

void CFinanceQueryRec::AddPositionCells(int nSalesMenuKind)
{
    AddSymbolCell(GetReportSymbolName(m_order.GetSymbol(), TRUE));
    CString strKind;
    if (m_order.GetOrderType() == MUT_CREDIT_FINANCING || m_order.GetOrderType() == MUT_CREDIT_SHORTSALE)
        strKind.LoadString(m_order.GetOrderType() == MUT_CREDIT_FINANCING ? kFinancedText : kShortText);
    // Other order types get an empty text, but the cell is still added so that the later cells
    // keep their indexes.
    AddItem(new CXTPReportRecordItemText(strKind));
    // The header says shares but for the sales menu's lot kind.
    const int nShares = m_order.m_nMatchQty;
    // Whole lots only: 2500 shares with a unit of 1000 show 2. The lower bound of 1 keeps a unit
    // of 0 out of the division.
    AddLotsCell(nSalesMenuKind == 0 ? nShares / std::max(1, m_order.GetVolUnit()) : nShares, FALSE);
}

CXTPReportRecordItem* CFinanceQueryRec::AddDateCell()
{
    // Without a time the cell holds date 0 under a caption of dashes, and still takes its place in
    // the row.
    if (m_order.m_tOrderTime <= 0) {
        auto* pItem = new CXTPReportRecordItemDateTime(COleDateTime(0.0));
        pItem->SetCaption("--");
        return AddItem(pItem);
    }
    const COleDateTime when(m_order.m_tOrderTime);
    auto* pItem = new CXTPReportRecordItemDateTime(when);
    pItem->SetFormatString("%Y/%m/%d");
    pItem->SetTooltip(when.Format("%Y/%m/%d %H:%M:%S"));
    return AddItem(pItem);
}

void CFinanceQueryRec::AddAmountCells()
{
    AddAmountCell(m_order.m_anExt[MUT_EXT_COLLATERAL], FALSE);
    AddAmountCell(m_order.m_anExt[MUT_EXT_GUARANTEE], FALSE);
    AddRatioCell(m_order.m_adExt[MUT_EXTD_SERVERRATIO], FALSE);
}

CXTPReportRecordItem* CFinanceQueryRec::AddRatioCell(double dRatio, BOOL bBlankZero)
{
    auto* pItem = new CReportRecordItemNumber(dRatio, "%.2f", -1, "%", CString(), 0);
    // The live ratio passes TRUE, since a 0 from CalcRatio stands for no usable figure; the
    // server's ratio passes FALSE.
    pItem->SetBlankWhenZero(bBlankZero);
    return AddItem(pItem);
}

void CFinanceQueryRec::UpdateLive()
{
    CString strText = "--";
    // A missing key, the no-value result and an empty text all end as dashes. atof reads those as
    // 0, so the stored price is 0 and CalcRatio gives 0 for both credit kinds.
    if (m_pStockKey == NULL || m_pStockKey->GetFieldString(kPriceField, strText, 0) == kNoValue || strText.IsEmpty())
        strText = "--";
    m_order.m_dPrice2 = atof(strText);
    if (auto* pPrice = DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, GetItem(m_nPriceItem))) {
        pPrice->SetValue(m_order.m_dPrice2);
        pPrice->SetCaption(strText);
    }
    if (auto* pRatio = DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, GetItem(m_nRatioItem)))
        pRatio->SetValue(CalcRatio(m_order, m_order.m_dPrice2));
}

COLORREF CFinanceQueryRec::GetItemBackColor(CXTPReportRecordItem*, COLORREF clrDefault)
{
    return clrDefault;
}

COLORREF CFinanceQueryRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    return GetTypeColor(m_order.GetOrderType(), m_spColorScheme);
}

COLORREF CFinanceQueryRec::GetTypeColor(int nOrderType, const ColorSchemePtr& pColors)
{
    const int nID = nOrderType == MUT_CREDIT_FINANCING ? kFinancedColor
        : nOrderType == MUT_CREDIT_SHORTSALE           ? kShortColor
                                                       : kOtherColor;
    // Without a scheme, a default-constructed one supplies the colour.
    return pColors ? pColors->GetColor(nID) : CReportColorScheme().GetColor(nID);
}

COLORREF CFinanceQueryRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? kEvenRow : kOddRow);
}

CFinanceQueryPreRec::CFinanceQueryPreRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind)
    : CFinanceQueryRec(pOrder, pKey, std::move(pColors), 7, 8)
{
    AddPositionCells(nSalesMenuKind);
    AddDateCell();
    AddAmountCells();
    AddRatioCell(0, TRUE);
    AddCurrentPriceCell();
    // Comes last because it looks up cells that must already have been added.
    UpdateLive();
}

// The opening price sits ahead of the date, hence 8 and 9 here against 7 and 8 in the list row.
CFinanceDetailPreRec::CFinanceDetailPreRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind)
    : CFinanceQueryRec(pOrder, pKey, std::move(pColors), 8, 9)
{
    AddPositionCells(nSalesMenuKind);
    AddPriceCell(m_order.m_dMatchPrice);
    AddDateCell();
    AddAmountCells();
    AddRatioCell(0, TRUE);
    AddCurrentPriceCell();
    UpdateLive();
}
