/*
 * Fills an order from the fixed-offset bytes of one position record. Two facts, the type code and
 * whether a second symbol is present, together choose the deal number, the product kind and the
 * trade type; the remaining fields are copied one by one. The product kind must be set before the
 * market, which is derived from it.
 */
#include "outside/muTrade/FutOptOIImport.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

#include <cstring>

namespace {

// Figures lie eight bytes apart, so index 2 starts 16 bytes after the first; memcpy reads them
// whatever their alignment in the byte buffer.
double Double(const ZKP_FUTOI* pRecord, int nIndex)
{
    double dValue = 0;
    memcpy(&dValue, pRecord->data + ZKP_FUTOI_DOUBLE_OFFSET + 8 * nIndex, sizeof dValue);
    return dValue;
}

const int kFutureProductKind = 5;
const int kOptionProductKind = 6;

// Codes other than 1 and 2, 0 included, give 'N'.
int Side(int nCode)
{
    return nCode == 1 ? 'B' : nCode == 2 ? 'S' : 'N';
}

}

BOOL ImportFutOptQueryOIData(COrder* pOrder, const ZKP_FUTOI* pRecord)
{
    if (pOrder == NULL || pRecord == NULL)
        return FALSE;
    const CString symbol = ZKPGetText(pRecord->data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    const CString symbol2 = ZKPGetText(pRecord->data, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE);
    const int nType = ZKPGetInt(pRecord->data, ZKP_FUTOI_TYPE_OFFSET);
    const bool bOption = nType == 1 || nType == 2;
    const bool bCombo = !symbol2.IsEmpty();
    // Type 2 with a second symbol gives 3 here and MUT_TT_OPTION_COMBO below; type 0 without one
    // gives 1 and MUT_TT_FUTURES.
    pOrder->m_nDeal = bOption ? (bCombo ? 3 : 2) : (bCombo ? 6 : 1);
    // What the send books it as: an order made from a position is a futures
    // or options order of the position's kind.
    pOrder->SetProductKind(bOption ? kOptionProductKind : kFutureProductKind);
    pOrder->SetMarket(COrderUtil::Transform(pOrder->GetProductKind()));
    pOrder->SetTradeType(bOption ? (bCombo ? MUT_TT_OPTION_COMBO : MUT_TT_OPTIONS)
                                 : (bCombo ? MUT_TT_FUTURES_COMBO : MUT_TT_FUTURES));
    pOrder->SetSymbol(symbol);
    pOrder->m_strSymbolDisp = ZKPGetText(pRecord->data, ZKP_FUTOI_NAME_OFFSET, ZKP_FUTOI_NAME_SIZE);
    pOrder->SetName(pOrder->m_strSymbolDisp);
    pOrder->m_strSymbolName = pOrder->m_strSymbolDisp;
    pOrder->SetSymbol2(symbol2);
    pOrder->m_strSymbolDisp2 = ZKPGetText(pRecord->data, ZKP_FUTOI_NAME2_OFFSET, ZKP_FUTOI_NAME_SIZE);
    pOrder->SetSide(static_cast<char>(Side(ZKPGetInt(pRecord->data, ZKP_FUTOI_SIDE_OFFSET))));
    // Clears figures left from an earlier use of the order. It must come before the leg's side is
    // stored in the same array, or that would be wiped.
    for (int& nFigure : pOrder->m_anExt)
        nFigure = 0;
    pOrder->m_nLegBS = Side(ZKPGetInt(pRecord->data, ZKP_FUTOI_SIDE2_OFFSET));
    // The leg's side text and its colour agree.
    pOrder->m_anExt[MUT_OI_LEG_SIDE] = pOrder->m_nLegBS;
    pOrder->SetQuantity(ZKPGetInt(pRecord->data, ZKP_FUTOI_QTY_OFFSET));
    pOrder->m_nQty2 = ZKPGetInt(pRecord->data, ZKP_FUTOI_QTY2_OFFSET);
    pOrder->m_dMatchPrice = Double(pRecord, ZKP_FUTOI_AVG_PRICE);
    pOrder->m_dLegMatchPrice = Double(pRecord, ZKP_FUTOI_AVG_PRICE2);
    pOrder->m_adExt[MUT_OI_REF_PRICE] = Double(pRecord, ZKP_FUTOI_REF_PRICE);
    pOrder->m_dLegRefPrice = Double(pRecord, ZKP_FUTOI_REF_PRICE2);
    pOrder->m_dPrice2 = 0;
    // Both counts are worked out from the stored prices, so they must follow the lines that set
    // them.
    pOrder->m_nMatchDecimals = COrderUtil::PriceDecimals(pOrder->m_dMatchPrice);
    pOrder->m_nPriceDecimals = COrderUtil::PriceDecimals(pOrder->m_adExt[MUT_OI_REF_PRICE]);
    pOrder->m_vExtValue1 = Double(pRecord, ZKP_FUTOI_DEPOSIT);
    pOrder->m_vExtValue2 = Double(pRecord, ZKP_FUTOI_DEPOSIT2);
    pOrder->m_strCurrency = ZKPGetText(pRecord->data, ZKP_FUTOI_CURRENCY_OFFSET, ZKP_FUTOI_CURRENCY_SIZE);
    pOrder->m_strCurrencyName = pOrder->m_strCurrency;
    pOrder->m_tOrderDate = COrderUtil::ConvertTime(ZKPGetInt(pRecord->data, ZKP_FUTOI_DATE_OFFSET), 0);
    // The whole word is assigned, so other flags are dropped. The quantity is read back from the
    // order and must already be set.
    pOrder->m_dwFlags2 = pOrder->GetQuantity() > 0 ? MUT_OA_CLOSE : 0;
    return TRUE;
}
