#include "panes/reports/AuthMatchReportRec.h"

#include "base/SymbolInput.h"
#include "outside/muStock/StockKey.h"
#include "platform/core/OleDateTime.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <algorithm>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CAuthMatchReportRec, CXTPReportRecord)

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kChangeField = 78;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

CString GetReportSymbolName(const CString& strSymbol, BOOL bWithCode)
{
    const int nDot = strSymbol.Find('.');
    const CString strExchange = nDot >= 0 ? strSymbol.Mid(nDot + 1) : CString();
    if (strExchange.IsEmpty())
        return strSymbol;
    return GetSymbolDisplayName(strSymbol, strExchange, bWithCode);
}

CAuthMatchReportRec::CAuthMatchReportRec()
    : m_spColorScheme(std::make_shared<CReportColorScheme>())
{
}

CAuthMatchReportRec::CAuthMatchReportRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors)
    : m_order(*pOrder)
    , m_pStockKey(pKey)
    , m_spColorScheme(std::move(pColors))
{
}

COLORREF CAuthMatchReportRec::Color(int nID) const
{
    return SchemeColor(m_spColorScheme, nID);
}

COLORREF CAuthMatchReportRec::SchemeColor(const ColorSchemePtr& pColors, int nID)
{
    return pColors ? pColors->GetColor(nID) : CReportColorScheme().GetColor(nID);
}

int CAuthMatchReportRec::LimitColorID(CXTPReportRecordItem* pItem) const
{
    auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pItem);
    if (pNumber == NULL)
        return 0;
    const std::string strSymbol(m_order.GetSymbol());
    if (MatchesQuoteField10(strSymbol, pNumber->GetValue(), m_pStockKey))
        return 3;
    if (MatchesQuoteField11(strSymbol, pNumber->GetValue(), m_pStockKey))
        return 4;
    return 0;
}

COLORREF CAuthMatchReportRec::SideColorOf(int nSide, int nBuy, int nSell, const ColorSchemePtr& pColors)
{
    return SchemeColor(pColors, nSide == 'B' ? nBuy : nSide == 'S' ? nSell : 1);
}

COLORREF CAuthMatchReportRec::SideStateColorOf(
    int nSide, int nState, const int (&anBuy)[2], const int (&anSell)[2], const ColorSchemePtr& pColors)
{
    if ((nSide != 'B' && nSide != 'S') || (nState != 500 && nState != 501 && nState != 502))
        return SchemeColor(pColors, 1);
    const int(&anIDs)[2] = nSide == 'B' ? anBuy : anSell;
    return SchemeColor(pColors, anIDs[nState == 500 ? 0 : 1]);
}

COLORREF CAuthMatchReportRec::PriceChangeColorOf(
    CStockKey* pKey, int nUp, int nFlat, int nDown, const ColorSchemePtr& pColors)
{
    const int nChange = pKey != NULL ? pKey->GetField(kChangeField) : kNoValue;
    if (nChange == kNoValue)
        return SchemeColor(pColors, 1);
    return SchemeColor(pColors, nChange > 0 ? nUp : nChange < 0 ? nDown : nFlat);
}

void CAuthMatchReportRec::GetItemMetrics(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CXTPReportRecord::GetItemMetrics(pDrawArgs, pItemMetrics);
    if (pDrawArgs == NULL || pItemMetrics == NULL || pDrawArgs->pRow == NULL)
        return;
    const BOOL bEven = pDrawArgs->pRow->GetIndex() % 2 == 0;
    pItemMetrics->clrBackground = GetItemBackColor(pDrawArgs->pItem, GetRowBackColor(bEven));
    pItemMetrics->clrForeground = GetItemTextColor(pDrawArgs->pItem, pDrawArgs->pRow, pItemMetrics->clrForeground);
    // A link is drawn in its cell's own colour.
    if (pDrawArgs->pItem != NULL && pDrawArgs->pItem->GetHyperlinksCount() > 0 && pDrawArgs->pControl != NULL
        && pDrawArgs->pControl->GetPaintManager() != NULL)
        pDrawArgs->pControl->GetPaintManager()->m_clrHyper.SetCustomValue(pItemMetrics->clrForeground);
    // Rows of these reports never show a selection.
    pDrawArgs->pRow->SetSelected(FALSE);
}

int CAuthMatchReportRec::CalcRemainVolume(const COrder* pOrder)
{
    int nFilled = 0;
    for (const COrder& fill : pOrder->m_arFills)
        nFilled += fill.m_nMatchQty;
    // The order's own filled quantity already counts its fills.
    nFilled = std::max(nFilled, pOrder->m_nMatchQty);
    const int nUnit = std::max(1, pOrder->GetVolUnit());
    return (pOrder->GetQuantity() - nFilled) / nUnit;
}

CString CAuthMatchReportRec::QuantityPrefix() const
{
    return m_order.GetTradeType() == 1 ? LoadText(47099) : CString();
}

CXTPReportRecordItem* CAuthMatchReportRec::AddTimeCell(time_t tTime, LPCTSTR lpszNone)
{
    if (tTime <= 0) {
        auto* pItem = new CXTPReportRecordItemDateTime(COleDateTime(0.0));
        pItem->SetCaption(lpszNone);
        return AddItem(pItem);
    }
    const COleDateTime when(tTime);
    auto* pItem = new CXTPReportRecordItemDateTime(when);
    pItem->SetFormatString("%H:%M:%S");
    pItem->SetTooltip(when.Format("%Y/%m/%d %H:%M:%S"));
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddSymbolCell(const CString& strDisplay)
{
    if (m_pStockKey != NULL) {
        m_order.SetName(m_pStockKey->GetName());
        CString strID;
        m_pStockKey->GetID(strID, 0);
        m_order.SetSymbol(strID);
    } else {
        m_order.SetName(m_order.GetSymbol());
    }
    const CString strShown = strDisplay.IsEmpty() ? m_order.GetName() : strDisplay;
    auto* pItem = new CReportRecordItemProdID(strShown, m_order.GetSymbol());
    pItem->SetTooltip(m_order.GetSymbol());
    if (m_pStockKey != NULL)
        pItem->AddHyperlink(new CXTPReportHyperlink(0, strShown.GetLength()));
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddTypeSideCell()
{
    CString strText;
    switch (m_order.GetOrderType()) {
    case 0:
        strText = LoadText(37203);
        break;
    case 5:
        strText = LoadText(37204);
        break;
    case 6:
        strText = LoadText(37205);
        break;
    default:
        break;
    }
    if (m_order.GetSide() == 'B')
        strText += LoadText(37201);
    else if (m_order.GetSide() == 'S')
        strText += LoadText(37202);
    return AddItem(new CXTPReportRecordItemText(strText));
}

CXTPReportRecordItem* CAuthMatchReportRec::AddPriceCell(double dPrice)
{
    auto* pItem = new CXTPReportRecordItemNumber(dPrice);
    pItem->SetCaption(FormatReportPrice(dPrice, m_pStockKey, "%.2f"));
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddQuantityCell(const COrder& order, int nShares, BOOL bBlankZero)
{
    return AddLotsCell(nShares / std::max(1, order.GetVolUnit()), bBlankZero);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddLotsCell(int nLots, BOOL bBlankZero)
{
    auto* pItem = new CReportRecordItemNumber(nLots, -1, CString(), QuantityPrefix(), 0);
    pItem->SetBlankWhenZero(bBlankZero);
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddAmountCell(double dAmount, BOOL bBlankZero)
{
    // Every digit of an amount, never an exponent.
    auto* pItem = new CReportRecordItemNumber(dAmount, "%.15g", -1, CString(), CString(), 0);
    pItem->SetBlankWhenZero(bBlankZero);
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddCurrentPriceCell()
{
    CString strText = "--";
    if (m_pStockKey == NULL || m_pStockKey->GetFieldString(kPriceField, strText, 0) == kNoValue)
        strText = "--";
    m_order.m_dPrice2 = atof(strText);
    auto* pItem = new CXTPReportRecordItemNumber(m_order.m_dPrice2);
    pItem->SetCaption(strText);
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddSourceCell()
{
    return AddItem(new CXTPReportRecordItemText(m_order.m_strSourceText.IsEmpty() ? CString("--") : m_order.m_strSourceText));
}

CXTPReportRecordItem* CAuthMatchReportRec::AddStateCell()
{
    const int nState = m_order.m_nStateCode;
    auto* pItem = new CXTPReportRecordItemNumber(nState);
    pItem->SetCaption(nState >= 500 && nState <= 502 ? LoadText(50350 + (nState - 500)) : CString(" "));
    return AddItem(pItem);
}

CXTPReportRecordItem* CAuthMatchReportRec::AddPlainCells(int nCount)
{
    CXTPReportRecordItem* pItem = NULL;
    for (int i = 0; i < nCount; ++i)
        pItem = AddItem(new CXTPReportRecordItem());
    return pItem;
}
