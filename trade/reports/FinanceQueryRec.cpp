#include "trade/reports/FinanceQueryRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"

#include <cstdlib>

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const UINT kFinancedText = 37561;
const UINT kShortText = 37562;
const int kEvenRow = 163;
const int kOddRow = 164;
// Where the order copy keeps what only a position has.
const int kAmount1 = 0;
const int kAmount2 = 1;
const int kDate = 2;
const int kLotShares = 1000;

} // namespace

IMPLEMENT_DYNAMIC(CFinanceQueryRec, CAuthMatchReportRec)
IMPLEMENT_DYNAMIC(CFinanceQueryPreRec, CFinanceQueryRec)
IMPLEMENT_DYNAMIC(CFinanceDetailPreRec, CFinanceQueryRec)

BOOL CFinanceQueryRec::ImportCredit(const CCredit& credit, COrder* pOrder)
{
    if (pOrder == NULL || credit.strSymbol.IsEmpty())
        return FALSE;
    *pOrder = COrder();
    pOrder->SetSymbol(credit.strSymbol);
    pOrder->SetOrderKind(credit.nKind);
    pOrder->SetQuantity(credit.nQuantity);
    pOrder->SetPrice(credit.dPrice);
    pOrder->m_anExt[kAmount1] = static_cast<int>(credit.dAmount1);
    pOrder->m_anExt[kAmount2] = static_cast<int>(credit.dAmount2);
    pOrder->m_anExt[kDate] = credit.nDate;
    pOrder->m_vExtValue1 = credit.dRatio;
    return TRUE;
}

double CFinanceQueryRec::CalcRatio(const COrder& order, double dPrice)
{
    const double dWorth = dPrice * order.GetQuantity();
    const int nAmount1 = order.m_anExt[kAmount1];
    if (order.GetOrderKind() == MUT_CREDIT_FINANCING)
        return nAmount1 != 0 ? dWorth / nAmount1 * 100 : 0;
    if (order.GetOrderKind() == MUT_CREDIT_SHORTSALE) {
        // The two amounts add as the server's 32-bit figures do.
        const int nBacking = static_cast<int>(static_cast<unsigned>(nAmount1) + static_cast<unsigned>(order.m_anExt[kAmount2]));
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
    AddSymbolCell();
    CString strKind;
    if (m_order.GetOrderKind() == MUT_CREDIT_FINANCING || m_order.GetOrderKind() == MUT_CREDIT_SHORTSALE)
        strKind.LoadString(m_order.GetOrderKind() == MUT_CREDIT_FINANCING ? kFinancedText : kShortText);
    AddItem(new CXTPReportRecordItemText(strKind));
    AddLotsCell(nSalesMenuKind == 0 ? m_order.GetQuantity() / kLotShares : m_order.GetQuantity(), FALSE);
}

CXTPReportRecordItem* CFinanceQueryRec::AddDateCell()
{
    const int nDate = m_order.m_anExt[kDate];
    CString strDate;
    if (nDate > 0)
        strDate.Format("%04d/%02d/%02d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    return AddItem(new CXTPReportRecordItemText(strDate));
}

void CFinanceQueryRec::AddAmountCells()
{
    AddAmountCell(m_order.m_anExt[kAmount1], FALSE);
    AddAmountCell(m_order.m_anExt[kAmount2], FALSE);
    const auto* pRatio = std::get_if<double>(&m_order.m_vExtValue1);
    AddRatioCell(pRatio != NULL ? *pRatio : 0);
}

CXTPReportRecordItem* CFinanceQueryRec::AddRatioCell(double dRatio)
{
    return AddItem(new CXTPReportRecordItemNumber(dRatio, "%.2f"));
}

void CFinanceQueryRec::UpdateLive()
{
    CString strText = "--";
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

COLORREF CFinanceQueryRec::GetItemTextColor(CXTPReportRecordItem*, CXTPReportRow*, COLORREF clrDefault)
{
    return clrDefault;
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
    AddRatioCell(0);
    AddCurrentPriceCell();
    UpdateLive();
}

CFinanceDetailPreRec::CFinanceDetailPreRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind)
    : CFinanceQueryRec(pOrder, pKey, std::move(pColors), 8, 9)
{
    AddPositionCells(nSalesMenuKind);
    AddPriceCell(m_order.GetPrice());
    AddDateCell();
    AddAmountCells();
    AddRatioCell(0);
    AddCurrentPriceCell();
    UpdateLive();
}
