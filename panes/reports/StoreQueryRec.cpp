/*
 * Builds and colours one row of a holdings list. The constructor adds the symbol, price and ratio
 * cells and then the 16 quantities, and this order fixes the column numbers that the colour
 * methods test. The colour methods are asked cell by cell and work from the cell's index, the
 * stock key's quote fields and the colour scheme. IsAtLimit decides for both background and text,
 * so the two agree on which cells stand out.
 */
#include "panes/reports/StoreQueryRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CStoreQueryRec, CAuthMatchReportRec)

namespace {

// The value that stands for a field without data, the smallest int. It is negative, so it must be
// ruled out before a sign is tested.
const int kNoValue = static_cast<int>(0x80000000);
const int kChangeField = 78;
const int kChangeRatioField = 79;
const int kPriceColumn = 1;
const int kRatioColumn = 2;
const int kTextColor = 144;

} // namespace

CStoreQueryRec::CStoreQueryRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors)
    : CAuthMatchReportRec(pOrder, pKey, std::move(pColors))
{
    AddSymbolCell(GetReportSymbolName(m_order.GetSymbol(), TRUE));
    AddCurrentPriceCell();

    CString strRatio = "--";
    // The text is set again on failure, so whatever the call left in it is not shown. "--" turns
    // into the number 0 while the caption still reads "--".
    if (m_pStockKey == NULL || m_pStockKey->GetFieldString(kChangeRatioField, strRatio, 0) == kNoValue)
        strRatio = "--";
    m_order.m_vExtValue1 = atof(strRatio);
    auto* pRatio = new CXTPReportRecordItemNumber(std::get<double>(m_order.m_vExtValue1));
    pRatio->SetCaption(strRatio);
    AddItem(pRatio);

    // Three cells stand before these 16, so they take indexes 3 to 18.
    for (int nSlot : s_anQuantitySlots)
        AddItem(new CReportRecordItemNumber(m_order.m_anExt[nSlot], -1, CString(), CString(), 0));
}

BOOL CStoreQueryRec::IsAtLimit(CXTPReportRecordItem* pItem, BOOL bUpper) const
{
    // The price and ratio columns alone can be at a limit; other cells, and cells that are not
    // number items, give FALSE.
    if (pItem == NULL || (pItem->GetIndex() != kPriceColumn && pItem->GetIndex() != kRatioColumn))
        return FALSE;
    auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pItem);
    if (pNumber == NULL)
        return FALSE;
    const std::string strSymbol(m_order.GetSymbol());
    return bUpper ? MatchesQuoteField10(strSymbol, pNumber->GetValue(), m_pStockKey)
                  : MatchesQuoteField11(strSymbol, pNumber->GetValue(), m_pStockKey);
}

COLORREF CStoreQueryRec::GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault)
{
    if (IsAtLimit(pItem, TRUE))
        return Color(3);
    if (IsAtLimit(pItem, FALSE))
        return Color(4);
    return clrDefault;
}

COLORREF CStoreQueryRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    const int nColumn = pItem->GetIndex();
    // 19 cells make 18 the last index.
    if (nColumn < 0 || nColumn > 18)
        return clrDefault;
    if (nColumn != kPriceColumn && nColumn != kRatioColumn)
        return Color(kTextColor);
    // A limit price stands out on its red or green background.
    if (IsAtLimit(pItem, TRUE) || IsAtLimit(pItem, FALSE))
        return Color(1);
    return GetPriceChangeColor(m_pStockKey, m_spColorScheme);
}

COLORREF CStoreQueryRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 142 : 143);
}

// Picks the colour by the sign of the change: 25 gives 145, 0 gives 146 and -25 gives 147. Without
// a key or a value it is colour 1. It is static and takes key and scheme as arguments, so it needs
// no row.
COLORREF CStoreQueryRec::GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors)
{
    if (pKey == NULL)
        return SchemeColor(pColors, 1);
    const int nChange = pKey->GetField(kChangeField);
    if (nChange == kNoValue)
        return SchemeColor(pColors, 1);
    return SchemeColor(pColors, nChange > 0 ? 145 : nChange == 0 ? 146 : 147);
}
