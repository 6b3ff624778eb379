/*
 * Orders symbol cells in three steps: the totals-row check may settle the result, then the symbols
 * of both rows' orders are compared, then the stored product ids.
 */
#include "trade/viewbase/ReportRecordItemProdID.h"

#include "outside/muTrade/Order.h"
#include "platform/core/CodePage.h"
#include "trade/records/StockTradeRec.h"

IMPLEMENT_DYNAMIC(CReportRecordItemProdID, CMutBaseRecItemText)

namespace {

int Sign(int n)
{
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// Byte order up to the first byte that is not ASCII, Big5 order from there.
int CompareSymbols(LPCTSTR a, LPCTSTR b)
{
    for (;; ++a, ++b) {
        auto ca = static_cast<unsigned char>(*a);
        auto cb = static_cast<unsigned char>(*b);
        // All earlier bytes were equal ASCII, so both pointers stand at the start of a character
        // when the rest goes to the Big5 comparison.
        if (ca >= 0x80 || cb >= 0x80)
            return Sign(ZulCompareBig5(a, b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

}

CReportRecordItemProdID::CReportRecordItemProdID(const CString& strText, const CString& strProdID)
    : CMutBaseRecItemText(strText), m_strProdID(strProdID)
{
}

int CReportRecordItemProdID::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    COrder* pMine = CStockTradeRec::OrderOfItem(this);
    COrder* pOther = CStockTradeRec::OrderOfItem(pItem);
    if (pMine != NULL && pOther != NULL)
        return CompareSymbols(pMine->m_strSymbol, pOther->m_strSymbol);
    // Reached when either row lacks an order. A cell of another class counts as an empty id, which
    // compares below any non-empty one.
    auto* pProd = dynamic_cast<CReportRecordItemProdID*>(pItem);
    return CompareSymbols(m_strProdID, pProd != NULL ? pProd->m_strProdID.GetString() : "");
}
