#include "panes/reports/MatchQueryRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CMatchQueryRec, CAuthMatchReportRec)

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kChangeField = 78;
const int kVolumeField = 52;
const int kOrderPriceColumn = 4;
const int kPriceColumn = 7;

} // namespace

CMatchQueryRec::CMatchQueryRec(const COrder* pFill, CStockKey* pKey, ColorSchemePtr pColors)
    : CAuthMatchReportRec(pFill, pKey, std::move(pColors))
{
    AddItem(new CXTPReportRecordItemText(m_order.GetOrderNo()));
    AddSymbolCell();
    AddTypeSideCell();
    AddQuantityCell(m_order, m_order.GetQuantity(), FALSE);
    AddPriceCell(m_order.GetPrice());
    AddAmountCell(m_order.m_dMatchPrice * m_order.m_nMatchQty, FALSE);
    AddTimeCell(m_order.m_tOrderTime, "--");
    AddCurrentPriceCell();

    CString strChange = "--";
    if (m_pStockKey == NULL || m_pStockKey->GetFieldString(kChangeField, strChange, 0) == kNoValue)
        strChange = "--";
    m_order.m_vExtValue1 = atof(strChange);
    auto* pChange = new CXTPReportRecordItemNumber(std::get<double>(m_order.m_vExtValue1));
    pChange->SetCaption(strChange);
    AddItem(pChange);

    CString strVolume = "--";
    if (m_pStockKey == NULL || m_pStockKey->GetFieldString(kVolumeField, strVolume, 0) == kNoValue)
        strVolume = "--";
    AddItem(new CReportRecordItemNumber(atol(strVolume), -1, CString(), CString(), 0));
    AddSourceCell();
}

COLORREF CMatchQueryRec::GetSideColor(int nSide, ColorSchemePtr pColors)
{
    return SideColorOf(nSide, 58, 59, pColors);
}

COLORREF CMatchQueryRec::GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors)
{
    return PriceChangeColorOf(pKey, 60, 61, 62, pColors);
}

int CMatchQueryRec::PriceLimitColorID(CXTPReportRecordItem* pItem) const
{
    const int nColumn = pItem->GetIndex();
    return nColumn == kOrderPriceColumn || nColumn == kPriceColumn ? LimitColorID(pItem) : 0;
}

COLORREF CMatchQueryRec::GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault)
{
    if (pItem == NULL)
        return clrDefault;
    const int nLimit = PriceLimitColorID(pItem);
    return nLimit != 0 ? Color(nLimit) : clrDefault;
}

COLORREF CMatchQueryRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    const int nColumn = pItem->GetIndex();
    COLORREF clr = clrDefault;
    if (nColumn >= 0 && nColumn <= 6)
        clr = GetSideColor(m_order.GetSide(), m_spColorScheme);
    else if (nColumn >= kPriceColumn && nColumn <= 9)
        clr = GetPriceChangeColor(m_pStockKey, m_spColorScheme);
    else if (nColumn == 10)
        clr = Color(1);
    return PriceLimitColorID(pItem) != 0 ? Color(1) : clr;
}

COLORREF CMatchQueryRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 56 : 57);
}
