// COrder's imports of the trading proxy's order, fill and position records.
#include "outside/muTrade/Order.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TimeMs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

double Double(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

int Side(int nCode)
{
    return nCode == 1 ? 'B' : nCode == 2 ? 'S' : '\0';
}

// The deal of a futures trade type of the proxy: 5 futures, 6 options, 7
// an option combination, 10 a futures spread.
int FutDeal(int nTradeType)
{
    switch (nTradeType) {
    case 6:
        return 2;
    case 7:
        return 3;
    case 10:
        return 6;
    default:
        return 1;
    }
}

// The shares of a unit of the service's quantities: board lots for trade
// types 0 and 2 of a Taiwan symbol, else shares.
int SharesPerUnit(int nDeal, int nTradeType, const CString& symbol)
{
    if (nDeal != 0 || (nTradeType != 0 && nTradeType != 2))
        return 1;
    const int nUnit = COrderUtil::GetVolUnit(MUT_MARKET_STOCK, symbol);
    return nUnit > 0 ? nUnit : 1;
}

// The decimals a securities market quotes its prices in: Taiwan ticks go
// down to 0.01, Hong Kong's to 0.001.
int StockPriceDecimals(int nDeal)
{
    return nDeal == 4 ? 3 : 2;
}

void ClearFigures(COrder& order)
{
    for (int& nFigure : order.m_anExt)
        nFigure = 0;
}

// A whole amount in a 32-bit figure, held at its bounds.
int Figure(double dAmount)
{
    return static_cast<int>(std::clamp(std::llround(dAmount), static_cast<long long>(INT_MIN),
        static_cast<long long>(INT_MAX)));
}

// The order as a securities order record gives it; nDeal 0 Taiwan, 4 Hong Kong.
BOOL ImportStockOrder(COrder& order, const ZKP_QUERYORDER_RECORD* pRecord, int nDeal)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString oid = ZKPGetText(p, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE);
    if (oid.IsEmpty())
        return FALSE;
    order.m_nDeal = nDeal;
    order.SetTradeType(ZKPGetInt(p, ZKP_QO_TRADETYPE_OFFSET));
    order.SetSymbol(ZKPGetText(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE));
    order.m_strSymbolName = ZKPGetText(p, ZKP_QO_NAME_OFFSET, ZKP_QO_NAME_SIZE);
    order.SetName(order.m_strSymbolName);
    order.SetSide(static_cast<char>(Side(ZKPGetInt(p, ZKP_QO_SIDE_OFFSET))));
    order.SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_QO_ORDERTYPE_OFFSET)));
    order.SetPriceType(ZKPGetInt(p, ZKP_QO_PRICETYPE_OFFSET));
    order.SetPrice(Double(p, ZKP_QO_PRICE_OFFSET));
    order.m_dMatchPrice = Double(p, ZKP_QO_AVGPRICE_OFFSET);
    order.m_nPriceDecimals = StockPriceDecimals(nDeal);
    order.m_nMatchDecimals = order.m_nPriceDecimals;
    if (nDeal == 0)
        order.SetMarket(MUT_MARKET_STOCK);
    const int nUnit = SharesPerUnit(nDeal, order.GetTradeType(), order.GetSymbol());
    order.SetQuantity(ZKPGetInt(p, ZKP_QO_QTY_OFFSET) * nUnit);
    order.m_nMatchQty = ZKPGetInt(p, ZKP_QO_QTYMATCHED_OFFSET) * nUnit;
    order.m_nCancelQty = ZKPGetInt(p, ZKP_QO_QTYCANCEL_OFFSET) * nUnit;
    // What stays of the order once cancellations are taken off.
    order.m_nQty2 = order.GetQuantity() - order.m_nCancelQty;
    order.SetTimeInForce(static_cast<char>(ZKPGetInt(p, ZKP_QO_TIMEINFORCE_OFFSET)));
    const int nDate = ZKPGetInt(p, ZKP_QO_CREATEDATE_OFFSET);
    const int nTime = ZKPGetInt(p, ZKP_QO_CREATETIME_OFFSET);
    order.m_tOrderDate = COrderUtil::ConvertTime(nDate, 0);
    order.m_tTradeDate = order.m_tOrderDate;
    order.m_tOrderTime = COrderUtil::ConvertTime(nDate, nTime);
    order.m_tmTime3 = COrderUtil::ConvertTimeMS(nDate, nTime, ZKPGetInt(p, ZKP_QO_CREATEMS_OFFSET));
    order.m_tTime2 = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_QO_UPDATEDATE_OFFSET), ZKPGetInt(p, ZKP_QO_UPDATETIME_OFFSET));
    order.m_dwFlags2 = static_cast<DWORD>(ZKPGetInt(p, ZKP_QO_FLAGS_OFFSET));
    order.m_nResult = ZKPGetInt(p, ZKP_QO_STATE_OFFSET);
    order.m_nStatusCode = ZKPGetInt(p, ZKP_QO_SVCSTATE_OFFSET);
    order.SetOrderNo(ZKPGetText(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE));
    order.m_strOrderSeq = oid;
    order.SetAccount(ZKPGetText(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE));
    order.m_strSourceText = ZKPGetText(p, ZKP_QO_SOURCE_OFFSET, ZKP_QO_ID_SIZE);
    order.m_chSource = order.m_strSourceText.IsEmpty() ? '\0' : order.m_strSourceText[0];
    const CString code = ZKPGetText(p, ZKP_QO_CODE_OFFSET, ZKP_QO_CODE_SIZE);
    order.SetReply(std::atoi(code), ZKPGetText(p, ZKP_QO_CODEMSG_OFFSET, ZKP_QO_CODEMSG_SIZE));
    order.m_strStatusName = ZKPGetText(p, ZKP_QO_STATEMSG_OFFSET, ZKP_QO_STATEMSG_SIZE);
    order.m_strMessage = order.GetReplyText();
    return TRUE;
}

BOOL ImportStockMatch(COrder& order, const ZKP_QUERYMATCH_RECORD* pRecord, int nDeal)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString omid = ZKPGetText(p, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE);
    if (omid.IsEmpty())
        return FALSE;
    order.m_nDeal = nDeal;
    order.SetTradeType(ZKPGetInt(p, ZKP_QM_TRADETYPE_OFFSET));
    order.SetSymbol(ZKPGetText(p, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE));
    order.m_strSymbolName = ZKPGetText(p, ZKP_QM_NAME_OFFSET, ZKP_QM_NAME_SIZE);
    order.SetName(order.m_strSymbolName);
    order.SetSide(static_cast<char>(Side(ZKPGetInt(p, ZKP_QM_SIDE_OFFSET))));
    order.SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_QM_ORDERTYPE_OFFSET)));
    order.m_dMatchPrice = Double(p, ZKP_QM_PRICE_OFFSET);
    order.SetPrice(order.m_dMatchPrice);
    order.m_nPriceDecimals = StockPriceDecimals(nDeal);
    order.m_nMatchDecimals = order.m_nPriceDecimals;
    if (nDeal == 0)
        order.SetMarket(MUT_MARKET_STOCK);
    order.m_nMatchQty = ZKPGetInt(p, ZKP_QM_QTY_OFFSET) * SharesPerUnit(nDeal, order.GetTradeType(), order.GetSymbol());
    order.SetQuantity(order.m_nMatchQty);
    ClearFigures(order);
    order.m_adExt[0] = Double(p, ZKP_QM_AMOUNT_OFFSET);
    order.m_vExtValue1 = Double(p, ZKP_QM_FEE_OFFSET);
    order.m_vExtValue2 = Double(p, ZKP_QM_TAX_OFFSET);
    order.SetAccount(ZKPGetText(p, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE));
    order.SetOrderNo(ZKPGetText(p, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE));
    order.m_strOrderSeq = ZKPGetText(p, ZKP_QM_OID_OFFSET, ZKP_QM_ID_SIZE);
    order.SetClientID(omid);
    long long nSeconds = 0;
    memcpy(&nSeconds, p + ZKP_QM_TIMEMS_OFFSET, sizeof nSeconds);
    order.m_tTime2 = static_cast<time_t>(nSeconds);
    order.m_tOrderTime = order.m_tTime2;
    order.m_tOrderDate = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_QM_DATE_OFFSET), 0);
    order.m_tmTime3 = CTimeMs(static_cast<time_t>(nSeconds), ZKPGetInt(p, ZKP_QM_MS_OFFSET));
    order.m_chSource = static_cast<char>('0' + ZKPGetInt(p, ZKP_QM_SOURCE_OFFSET) % 10);
    order.m_nResult = 1;
    return TRUE;
}

}

BOOL COrder::ImportQueryResData(const ZKP_QUERYORDER_RECORD* pRecord)
{
    return ImportStockOrder(*this, pRecord, 0);
}

BOOL COrder::ImportHKQueryResData(const ZKP_QUERYORDER_RECORD* pRecord)
{
    return ImportStockOrder(*this, pRecord, 4);
}

BOOL COrder::ImportMatchResData(const ZKP_QUERYMATCH_RECORD* pRecord)
{
    return ImportStockMatch(*this, pRecord, 0);
}

BOOL COrder::ImportHKQueryMatchData(const ZKP_QUERYMATCH_RECORD* pRecord)
{
    return ImportStockMatch(*this, pRecord, 4);
}

BOOL COrder::ImportQueryFutOptData(const ZKP_TFX_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString oid = ZKPGetText(p, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE);
    if (oid.IsEmpty())
        return FALSE;
    const int nTradeType = ZKPGetInt(p, ZKP_TFO_TRADETYPE_OFFSET);
    m_nDeal = FutDeal(nTradeType);
    SetTradeType(nTradeType);
    SetMarket(MUT_MARKET_FUTOPT);
    SetSymbol(ZKPGetText(p, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE));
    m_strSymbolDisp = ZKPGetText(p, ZKP_TFO_NAME_OFFSET, ZKP_TFO_NAME_SIZE);
    m_strSymbolName = m_strSymbolDisp;
    SetName(m_strSymbolDisp);
    SetSymbol2(ZKPGetText(p, ZKP_TFO_SYMBOL2_OFFSET, ZKP_TFO_SYMBOL_SIZE));
    m_strSymbolDisp2 = ZKPGetText(p, ZKP_TFO_NAME2_OFFSET, ZKP_TFO_NAME_SIZE);
    const bool bOneLeg = nTradeType == 5 || nTradeType == 6;
    SetSide(static_cast<char>(Side(ZKPGetInt(p, bOneLeg ? ZKP_TFO_SIDE_OFFSET : ZKP_TFO_SIDE1_OFFSET))));
    m_cSide1 = GetSide();
    m_cSide2 = static_cast<char>(Side(ZKPGetInt(p, ZKP_TFO_SIDE2_OFFSET)));
    m_nOpenClose = ZKPGetInt(p, ZKP_TFO_OFFSETKIND_OFFSET);
    SetOrderKind(m_nOpenClose);
    SetPriceType(ZKPGetInt(p, ZKP_TFO_PRICETYPE_OFFSET));
    SetPrice(Double(p, ZKP_TFO_PRICE_OFFSET));
    // The record gives no decimals: the price shows as many as it has.
    m_nPriceDecimals = COrderUtil::PriceDecimals(GetPrice());
    SetQuantity(ZKPGetInt(p, ZKP_TFO_QTY_OFFSET));
    m_nMatchQty = ZKPGetInt(p, ZKP_TFO_QTYMATCHED_OFFSET);
    m_nCancelQty = ZKPGetInt(p, ZKP_TFO_QTYCANCEL_OFFSET);
    m_nQty2 = GetQuantity() - m_nCancelQty;
    SetTimeInForce(static_cast<char>(ZKPGetInt(p, ZKP_TFO_TIMEINFORCE_OFFSET)));
    const int nDate = ZKPGetInt(p, ZKP_TFO_CREATEDATE_OFFSET);
    const int nTime = ZKPGetInt(p, ZKP_TFO_CREATETIME_OFFSET);
    m_tOrderDate = COrderUtil::ConvertTime(nDate, 0);
    m_tTradeDate = m_tOrderDate;
    m_tOrderTime = COrderUtil::ConvertTime(nDate, nTime);
    m_tmTime3 = COrderUtil::ConvertTimeMS(nDate, nTime, ZKPGetInt(p, ZKP_TFO_CREATEMS_OFFSET));
    m_tTime2 = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_TFO_UPDATEDATE_OFFSET), ZKPGetInt(p, ZKP_TFO_UPDATETIME_OFFSET));
    m_dwFlags2 = static_cast<DWORD>(ZKPGetInt(p, ZKP_TFO_FLAGS_OFFSET));
    m_nResult = ZKPGetInt(p, ZKP_TFO_STATE_OFFSET);
    m_nStatusCode = ZKPGetInt(p, ZKP_TFO_SVCSTATE_OFFSET);
    SetOrderNo(ZKPGetText(p, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE));
    m_strOrderSeq = oid;
    SetAccount(ZKPGetText(p, ZKP_TFO_ACCOUNT_OFFSET, ZKP_TFO_ID_SIZE));
    SetReply(std::atoi(ZKPGetText(p, ZKP_TFO_CODE_OFFSET, ZKP_TFO_CODE_SIZE)),
        ZKPGetText(p, ZKP_TFO_CODEMSG_OFFSET, ZKP_TFO_CODEMSG_SIZE));
    m_strMessage = GetReplyText();
    m_strCurrency = ZKPGetText(p, ZKP_TFO_CURRENCY_OFFSET, ZKP_TFO_CURRENCY_SIZE);
    m_strSourceText = ZKPGetText(p, ZKP_TFO_SOURCE_OFFSET, ZKP_TFO_SOURCE_SIZE);
    m_chSource = m_strSourceText.IsEmpty() ? '\0' : m_strSourceText[0];
    return TRUE;
}

BOOL COrder::ImportFutOptQueryMatchData(const ZKP_TFX_QUERYMATCH_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString omid = ZKPGetText(p, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE);
    if (omid.IsEmpty())
        return FALSE;
    const int nTradeType = ZKPGetInt(p, ZKP_TFM_TRADETYPE_OFFSET);
    m_nDeal = FutDeal(nTradeType);
    SetTradeType(nTradeType);
    SetSymbol(ZKPGetText(p, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE));
    m_strSymbolDisp = ZKPGetText(p, ZKP_TFM_NAME_OFFSET, ZKP_TFM_NAME_SIZE);
    m_strSymbolName = m_strSymbolDisp;
    SetName(m_strSymbolDisp);
    SetSymbol2(ZKPGetText(p, ZKP_TFM_SYMBOL2_OFFSET, ZKP_TFM_SYMBOL_SIZE));
    m_strSymbolDisp2 = ZKPGetText(p, ZKP_TFM_NAME2_OFFSET, ZKP_TFM_NAME_SIZE);
    SetSide(static_cast<char>(Side(ZKPGetInt(p, ZKP_TFM_SIDE_OFFSET))));
    m_cSide1 = GetSide();
    m_cSide2 = static_cast<char>(Side(ZKPGetInt(p, ZKP_TFM_SIDE2_OFFSET)));
    m_nOpenClose = ZKPGetInt(p, ZKP_TFM_OFFSETKIND_OFFSET);
    SetOrderKind(m_nOpenClose);
    m_dMatchPrice = Double(p, ZKP_TFM_PRICE_OFFSET);
    SetPrice(m_dMatchPrice);
    m_nPriceDecimals = COrderUtil::PriceDecimals(m_dMatchPrice);
    m_nMatchDecimals = m_nPriceDecimals;
    m_dPrice1 = Double(p, ZKP_TFM_PRICE2_OFFSET);
    m_nMatchQty = ZKPGetInt(p, ZKP_TFM_QTY_OFFSET);
    SetQuantity(m_nMatchQty);
    m_nQty2 = ZKPGetInt(p, ZKP_TFM_QTY2_OFFSET);
    const int nDate = ZKPGetInt(p, ZKP_TFM_DATE_OFFSET);
    const int nTime = ZKPGetInt(p, ZKP_TFM_TIME_OFFSET);
    m_tOrderDate = COrderUtil::ConvertTime(nDate, 0);
    m_tTime2 = COrderUtil::ConvertTime(nDate, nTime);
    m_tOrderTime = m_tTime2;
    m_tmTime3 = COrderUtil::ConvertTimeMS(nDate, nTime, ZKPGetInt(p, ZKP_TFM_MS_OFFSET));
    ClearFigures(*this);
    m_vExtValue1 = Double(p, ZKP_TFM_FEE_OFFSET);
    m_vExtValue2 = Double(p, ZKP_TFM_TAX_OFFSET);
    SetAccount(ZKPGetText(p, ZKP_TFM_ACCOUNT_OFFSET, ZKP_TFM_ID_SIZE));
    m_strCurrency = ZKPGetText(p, ZKP_TFM_CURRENCY_OFFSET, ZKP_TFM_CURRENCY_SIZE);
    m_strCurrencyName = m_strCurrency;
    SetOrderNo(ZKPGetText(p, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE));
    m_strOrderSeq = ZKPGetText(p, ZKP_TFM_OID_OFFSET, ZKP_TFM_ID_SIZE);
    SetClientID(omid);
    m_strSourceText = ZKPGetText(p, ZKP_TFM_SOURCE_OFFSET, ZKP_TFM_ID_SIZE);
    m_nResult = 1;
    return TRUE;
}

BOOL COrder::ImportFutOptHisMatchData(const ZKP_TFX_QUERYHISMATCH_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString symbol = ZKPGetText(p, ZKP_TFHM_SYMBOL_OFFSET, ZKP_TFHM_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    const int nTradeType = ZKPGetInt(p, ZKP_TFHM_TRADETYPE_OFFSET);
    m_nDeal = FutDeal(nTradeType);
    SetTradeType(nTradeType);
    SetSymbol(symbol);
    SetSymbol2(ZKPGetText(p, ZKP_TFHM_SYMBOL2_OFFSET, ZKP_TFHM_SYMBOL_SIZE));
    SetSide(static_cast<char>(Side(ZKPGetInt(p, ZKP_TFHM_SIDE_OFFSET))));
    m_cSide2 = static_cast<char>(Side(ZKPGetInt(p, ZKP_TFHM_SIDE2_OFFSET)));
    m_dMatchPrice = Double(p, ZKP_TFHM_PRICE_OFFSET);
    m_dPrice1 = Double(p, ZKP_TFHM_PRICE2_OFFSET);
    m_nMatchQty = ZKPGetInt(p, ZKP_TFHM_QTY_OFFSET);
    m_nQty2 = ZKPGetInt(p, ZKP_TFHM_QTY2_OFFSET);
    m_tTime2 = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_TFHM_DATE_OFFSET), ZKPGetInt(p, ZKP_TFHM_TIME_OFFSET));
    SetOrderNo(ZKPGetText(p, ZKP_TFHM_ORDERNO_OFFSET, ZKP_TFHM_ORDERNO_SIZE));
    return TRUE;
}

BOOL COrder::ImportFutOptQueryWithdrawData(const ZKP_TFX_QUERYHISWITHDRAW_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const int nDate = ZKPGetInt(p, ZKP_TFWD_DATE_OFFSET);
    if (nDate <= 0)
        return FALSE;
    m_nDeal = 1;
    m_tOrderDate = COrderUtil::ConvertTime(nDate, 0);
    m_tOrderTime = COrderUtil::ConvertTime(nDate, ZKPGetInt(p, ZKP_TFWD_TIME_OFFSET));
    m_nQty = ZKPGetInt(p, ZKP_TFWD_KIND_OFFSET);
    m_dPrice = Double(p, ZKP_TFWD_AMOUNT_OFFSET);
    m_strCurrency = ZKPGetText(p, ZKP_TFWD_CURRENCY_OFFSET, ZKP_TFWD_CURRENCY_SIZE);
    m_strCurrencyName = m_strCurrency;
    m_strSymbol = ZKPGetText(p, ZKP_TFWD_BANK_OFFSET, ZKP_TFWD_BANK_SIZE);
    m_strSymbolDisp2 = ZKPGetText(p, ZKP_TFWD_BANKACCOUNT_OFFSET, ZKP_TFWD_BANKACCOUNT_SIZE);
    m_strSymbolDisp = ZKPGetText(p, ZKP_TFWD_BANKNAME_OFFSET, ZKP_TFWD_BANKNAME_SIZE);
    m_strMessage = ZKPGetText(p, ZKP_TFWD_STATUS_OFFSET, ZKP_TFWD_STATUS_SIZE);
    m_strSourceText = ZKPGetText(p, ZKP_TFWD_SOURCE_OFFSET, ZKP_TFWD_SOURCE_SIZE);
    return TRUE;
}

BOOL COrder::ImportGEPHisOrderResData(const ZKP_QUERYHISORDER2_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString oid = ZKPGetText(p, ZKP_QHO_OID_OFFSET, ZKP_QHO_ID_SIZE);
    if (oid.IsEmpty())
        return FALSE;
    m_nDeal = 0;
    m_strOrderSeq = oid;
    SetAccount(ZKPGetText(p, ZKP_QHO_ACCOUNT_OFFSET, ZKP_QHO_ID_SIZE));
    m_tOrderDate = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_QHO_DATE_OFFSET), 0);
    SetSide(static_cast<char>(Side(ZKPGetInt(p, ZKP_QHO_SIDE_OFFSET))));
    SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_QHO_ORDERTYPE_OFFSET)));
    SetTradeType(ZKPGetInt(p, ZKP_QHO_TRADETYPE_OFFSET));
    SetSymbol(ZKPGetText(p, ZKP_QHO_SYMBOL_OFFSET, ZKP_QHO_SYMBOL_SIZE));
    SetPrice(Double(p, ZKP_QHO_PRICE_OFFSET));
    SetQuantity(ZKPGetInt(p, ZKP_QHO_QTY_OFFSET));
    m_nMatchQty = ZKPGetInt(p, ZKP_QHO_QTYMATCHED_OFFSET);
    m_nCancelQty = ZKPGetInt(p, ZKP_QHO_QTYCANCEL_OFFSET);
    m_nStatusCode = ZKPGetInt(p, ZKP_QHO_STATE_OFFSET);
    SetOrderNo(ZKPGetText(p, ZKP_QHO_ORDERNO_OFFSET, ZKP_QHO_ID_SIZE));
    SetPriceType(ZKPGetInt(p, ZKP_QHO_PRICETYPE_OFFSET));
    m_tOrderTime = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_QHO_DATE_OFFSET), ZKPGetInt(p, ZKP_QHO_TIME_OFFSET));
    // A failed order carries the service's reply; any other a plain one.
    m_nResult = m_nStatusCode == 1 ? 0 : 1;
    SetReply(std::atoi(ZKPGetText(p, ZKP_QHO_CODE_OFFSET, ZKP_QHO_CODE_SIZE)),
        ZKPGetText(p, ZKP_QHO_MESSAGE_OFFSET, ZKP_QHO_MESSAGE_SIZE));
    return TRUE;
}

BOOL COrder::ImportRAVStockUnGAINData(const ZKP_UNGAINS_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString symbol = ZKPGetText(p, ZKP_UG_SYMBOL_OFFSET, ZKP_UG_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    m_nDeal = 0;
    SetSymbol(symbol);
    m_strSymbolName = ZKPGetText(p, ZKP_UG_NAME_OFFSET, ZKP_UG_NAME_SIZE);
    SetName(m_strSymbolName);
    SetTradeType(ZKPGetInt(p, ZKP_UG_TRADETYPE_OFFSET));
    SetQuantity(ZKPGetInt(p, ZKP_UG_QTY_OFFSET));
    m_dMatchPrice = Double(p, ZKP_UG_AVGPRICE_OFFSET);
    ClearFigures(*this);
    m_adExt[0] = Double(p, ZKP_UG_COST_OFFSET);
    m_adExt[1] = Double(p, ZKP_UG_VALUE_OFFSET);
    m_adExt[2] = Double(p, ZKP_UG_GAIN_OFFSET);
    return TRUE;
}

BOOL COrder::ImportStockPurchaseQueryData(const ZKP_PURCHASEQUERY_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString symbol = ZKPGetText(p, ZKP_PQ_SYMBOL_OFFSET, ZKP_PQ_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    m_nDeal = 0;
    SetSymbol(symbol);
    m_strSymbolName = ZKPGetText(p, ZKP_PQ_NAME_OFFSET, ZKP_PQ_NAME_SIZE);
    SetName(m_strSymbolName);
    m_tOrderDate = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_PQ_FROM_OFFSET), 0);
    m_tTime2 = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_PQ_TO_OFFSET), 0);
    SetPrice(Double(p, ZKP_PQ_PRICE_OFFSET));
    SetQuantity(ZKPGetInt(p, ZKP_PQ_QTY_OFFSET));
    m_nResult = ZKPGetInt(p, ZKP_PQ_APPLIED_OFFSET);
    ClearFigures(*this);
    m_adExt[0] = Double(p, ZKP_PQ_FEE_OFFSET);
    SetClientID(ZKPGetText(p, ZKP_PQ_KEY_OFFSET, ZKP_PQ_KEY_SIZE));
    SetTradeType(0);
    SetText1(m_strSymbolName);
    m_tTradeDate = COrderUtil::ConvertTime(ZKPGetInt(p, ZKP_PQ_TDATE_OFFSET), 0);
    m_nQty2 = ZKPGetInt(p, ZKP_PQ_QTY2_OFFSET);
    m_strMessage = ZKPGetText(p, ZKP_PQ_STATUS_OFFSET, ZKP_PQ_STATUS_SIZE);
    m_anExt[MUT_PQ_DATES] = ZKPGetInt(p, ZKP_PQ_FROM_OFFSET);
    m_anExt[MUT_PQ_DATES + 1] = ZKPGetInt(p, ZKP_PQ_TO_OFFSET);
    for (int i = 2; i < MUT_PQ_DATE_COUNT; ++i)
        m_anExt[MUT_PQ_DATES + i] = ZKPGetInt(p, ZKP_PQ_DATES_OFFSET + 4 * (i - 2));
    m_anExt[MUT_PQ_CAN_APPLY] = ZKPGetInt(p, ZKP_PQ_CANORDER_OFFSET);
    m_anExt[MUT_PQ_CAN_CANCEL] = ZKPGetInt(p, ZKP_PQ_CANCANCEL_OFFSET);
    return TRUE;
}

BOOL COrder::ImportBookStockResData(const ZKP_QUERYTRANS_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString symbol = ZKPGetText(p, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    m_nDeal = 0;
    SetSymbol(symbol);
    m_strSymbolName = ZKPGetText(p, ZKP_RTT_NAME_OFFSET, ZKP_RTT_NAME_SIZE);
    SetName(m_strSymbolName);
    const int nDate = ZKPGetInt(p, ZKP_RTT_DATE_OFFSET);
    m_tOrderDate = nDate > 0 ? COrderUtil::ConvertTime(nDate, 0) : 0;
    SetTradeType(ZKPGetInt(p, ZKP_RTT_TRADETYPE_OFFSET));
    SetOrderType(ZKPGetInt(p, ZKP_RTT_ORDERTYPE_OFFSET));
    m_nBS = Side(ZKPGetInt(p, ZKP_RTT_SIDE_OFFSET));
    m_dPrice = Double(p, ZKP_RTT_PRICE_OFFSET);
    m_nQty = ZKPGetInt(p, ZKP_RTT_QTY_OFFSET);
    auto amount = [p](int nIndex) { return Double(p, ZKP_RTT_AMOUNTS_OFFSET + 8 * nIndex); };
    ClearFigures(*this);
    m_adExt[0] = amount(0);
    const long long nValue = std::llround(amount(1));
    memcpy(&m_anExt[4], &nValue, sizeof nValue);
    m_anExt[2] = Figure(amount(2));
    m_anExt[7] = Figure(amount(3));
    m_anExt[8] = Figure(amount(4));
    m_anExt[10] = Figure(amount(6));
    m_anExt[11] = Figure(amount(7));
    m_anExt[9] = Figure(amount(8));
    m_anExt[12] = Figure(amount(9));
    m_anExt[6] = m_nBS == 'S' ? -m_nQty : m_nQty;
    return TRUE;
}

BOOL COrder::ImportBookCreditResData(const ZKP_QUERYCREDIT_REC* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const CString symbol = ZKPGetText(p, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    m_nDeal = 0;
    SetSymbol(symbol);
    m_strSymbolName = ZKPGetText(p, ZKP_QC_NAME_OFFSET, ZKP_QC_NAME_SIZE);
    SetName(m_strSymbolName);
    const bool bShort = ZKPGetInt(p, ZKP_QC_KIND_OFFSET) == 6;
    SetOrderType(bShort ? 2 : 1);
    const int nDate = ZKPGetInt(p, ZKP_QC_DATE_OFFSET);
    m_tOrderDate = nDate > 0 ? COrderUtil::ConvertTime(nDate, 0) : 0;
    m_nQty = ZKPGetInt(p, ZKP_QC_QTY_OFFSET);
    const int nOpen = std::clamp(ZKPGetInt(p, ZKP_QC_OPENQTY_OFFSET), 0, std::max(m_nQty, 0));
    m_dPrice = Double(p, ZKP_QC_PRICE_OFFSET);
    // What is still open of an amount: its share of the shares not repaid.
    const double dOpenShare = m_nQty > 0 ? static_cast<double>(nOpen) / m_nQty : 0;
    const double dAmount = Double(p, ZKP_QC_AMOUNT_OFFSET);
    const double dDeposit = Double(p, ZKP_QC_DEPOSIT_OFFSET);
    ClearFigures(*this);
    m_anExt[0] = m_nQty - nOpen;
    m_anExt[bShort ? 3 : 1] = Figure(dAmount);
    m_anExt[bShort ? 4 : 2] = Figure(dAmount * dOpenShare);
    m_anExt[5] = Figure(dDeposit);
    m_anExt[6] = Figure(dDeposit * dOpenShare);
    if (bShort)
        m_anExt[12] = Figure((dAmount + Double(p, ZKP_QC_PROCEEDS_OFFSET)) * dOpenShare);
    m_adExt[5] = Double(p, ZKP_QC_INTEREST_OFFSET);
    return TRUE;
}
