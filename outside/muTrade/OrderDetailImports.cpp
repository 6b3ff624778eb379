// COrder's imports of one entry of an order's history.
#include "outside/muTrade/Order.h"

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/OrderUtil.h"

#include <cstring>

namespace {

double Double(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

char Side(int nCode)
{
    return nCode == 1 ? 'B' : nCode == 2 ? 'S' : '\0';
}

// The service counts board-lot orders of Taiwan symbols in lots.
int SharesPerUnit(const COrder& order)
{
    if (order.m_nDeal != 0 || (order.GetTradeType() != 0 && order.GetTradeType() != 2))
        return 1;
    const int nUnit = COrderUtil::GetVolUnit(MUT_MARKET_STOCK, order.GetSymbol());
    return nUnit > 0 ? nUnit : 1;
}

// The service's action code of a fill.
const int kFillEntry = 5;

}

BOOL COrder::ImportQueryDetailData(const ZKP_QUERYORDERDETAIL_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    m_nDeal = ZKPGetInt(p, ZKP_QD_DEAL_OFFSET);
    SetTradeType(ZKPGetInt(p, ZKP_QD_TRADETYPE_OFFSET));
    SetSymbol(ZKPGetText(p, ZKP_QD_SYMBOL_OFFSET, ZKP_QD_SYMBOL_SIZE));
    if (m_strSymbolName.IsEmpty())
        m_strSymbolName = ZKPGetText(p, ZKP_QD_NAME_OFFSET, ZKP_QD_NAME_SIZE);
    SetSide(Side(ZKPGetInt(p, ZKP_QD_SIDE_OFFSET)));
    SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_QD_ORDERTYPE_OFFSET)));
    SetPriceType(ZKPGetInt(p, ZKP_QD_PRICETYPE_OFFSET));
    SetTimeInForce(static_cast<char>(ZKPGetInt(p, ZKP_QD_TIMEINFORCE_OFFSET)));
    const int nKind = ZKPGetInt(p, ZKP_QD_KIND_OFFSET);
    m_dwFlags2 = static_cast<DWORD>(nKind);
    if (nKind == kFillEntry)
        m_dMatchPrice = Double(p, ZKP_QD_PRICE_OFFSET);
    else
        SetPrice(Double(p, ZKP_QD_PRICE_OFFSET));
    const int nUnit = SharesPerUnit(*this);
    SetQuantity(ZKPGetInt(p, ZKP_QD_QTYORDER_OFFSET) * nUnit);
    m_nCancelQty = ZKPGetInt(p, ZKP_QD_QTYCANCEL_OFFSET) * nUnit;
    m_nMatchQty = ZKPGetInt(p, ZKP_QD_QTYMATCHED_OFFSET) * nUnit;
    m_nQty2 = ZKPGetInt(p, ZKP_QD_QTYOPEN_OFFSET) * nUnit;
    const int nDate = ZKPGetInt(p, ZKP_QD_DATE_OFFSET);
    m_tOrderTime = COrderUtil::ConvertTime(nDate, ZKPGetInt(p, ZKP_QD_TIME_OFFSET));
    m_nResult = ZKPGetInt(p, ZKP_QD_RESULT_OFFSET);
    SetOrderNo(ZKPGetText(p, ZKP_QD_ORDERNO_OFFSET, ZKP_QD_ID_SIZE));
    m_strOrderSeq = ZKPGetText(p, ZKP_QD_OID_OFFSET, ZKP_QD_ID_SIZE);
    SetAccount(ZKPGetText(p, ZKP_QD_ACCOUNT_OFFSET, ZKP_QD_ID_SIZE));
    return TRUE;
}

BOOL COrder::ImportFutOptQueryDetailData(const ZKP_TFX_QUERYORDERDETAIL_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    SetTradeType(ZKPGetInt(p, ZKP_TFD_TRADETYPE_OFFSET));
    SetMarket(MUT_MARKET_FUTOPT);
    SetSymbol(ZKPGetText(p, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE));
    SetSymbol2(ZKPGetText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE));
    SetSide(Side(ZKPGetInt(p, ZKP_TFD_SIDE_OFFSET)));
    m_cSide2 = Side(ZKPGetInt(p, ZKP_TFD_SIDE2_OFFSET));
    m_nOpenClose = ZKPGetInt(p, ZKP_TFD_OFFSETKIND_OFFSET);
    SetPrice(Double(p, ZKP_TFD_PRICE_OFFSET));
    SetPriceType(ZKPGetInt(p, ZKP_TFD_PRICETYPE_OFFSET));
    const int nKind = ZKPGetInt(p, ZKP_TFD_KIND_OFFSET);
    m_dwFlags2 = static_cast<DWORD>(nKind);
    m_dMatchPrice = Double(p, ZKP_TFD_MATCHPRICE_OFFSET);
    SetQuantity(nKind == 0 ? ZKPGetInt(p, ZKP_TFD_QTYORDER_OFFSET) : 0);
    m_nCancelQty = ZKPGetInt(p, ZKP_TFD_QTYCANCEL_OFFSET);
    m_nMatchQty = ZKPGetInt(p, ZKP_TFD_QTYMATCHED_OFFSET);
    // A combination's legs fill together.
    if (GetTradeType() == 8 || GetTradeType() == 10)
        m_anExt[8] = m_nMatchQty;
    m_nQty2 = ZKPGetInt(p, ZKP_TFD_QTYOPEN_OFFSET);
    m_tOrderTime = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_TFD_KINDDATE_OFFSET), ZKPGetInt(p, ZKP_TFD_KINDTIME_OFFSET));
    m_nResult = ZKPGetInt(p, ZKP_TFD_ERROR_OFFSET) != 0 ? 0 : 1;
    SetOrderNo(ZKPGetText(p, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE));
    m_strOrderSeq = ZKPGetText(p, ZKP_TFD_OID_OFFSET, ZKP_TFD_ID_SIZE);
    SetAccount(ZKPGetText(p, ZKP_TFD_ACCOUNT_OFFSET, ZKP_TFD_ID_SIZE));
    m_strMessage = ZKPGetText(p, ZKP_TFD_MESSAGE_OFFSET, ZKP_TFD_MESSAGE_SIZE);
    return TRUE;
}
