/*
 * Fills orders from two kinds of withdrawal record, one giving an amount for a currency and one
 * describing an application. Each function checks its key field, the currency or the date, before
 * the first write, so a refused record leaves the order untouched. The fields are read from raw
 * bytes at fixed offsets.
 */
#include "outside/muTrade/FutOptWithdrawImport.h"

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

BOOL ImportGEPFutOptPayApplyAmountData(COrder* pOrder, const ZKP_TFX_WITHDRAWBANK_REC* pRecord)
{
    if (pOrder == NULL || pRecord == NULL)
        return FALSE;
    const CString strCurrency = ZKPGetText(pRecord->data, ZKP_TFWB_CURRENCY_OFFSET, ZKP_TFWB_CURRENCY_SIZE);
    if (strCurrency.IsEmpty())
        return FALSE;
    pOrder->m_nDeal = 1;
    pOrder->m_strCurrency = strCurrency;
    pOrder->m_strCurrencyName = strCurrency;
    pOrder->m_dPrice = ZKPGetDouble(pRecord->data, ZKP_TFWB_AMOUNT_OFFSET);
    // Reset so that a reused order does not keep an earlier amount.
    pOrder->m_dPrice2 = 0;
    return TRUE;
}

BOOL ImportFutOptPayApplyQueryData(COrder* pOrder, const ZKP_TFX_QUERYHISWITHDRAW_REC* pRecord)
{
    if (pOrder == NULL || pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const int nDate = ZKPGetInt(p, ZKP_TFWD_DATE_OFFSET);
    if (nDate <= 0)
        return FALSE;
    COrder& order = *pOrder;
    order.m_nDeal = 1;
    // The time is stored first because the next line joins it with the date.
    order.m_nQty2 = ZKPGetInt(p, ZKP_TFWD_TIME_OFFSET);
    order.m_tOrderTime = COrderUtil::ConvertTime(nDate, order.m_nQty2);
    order.m_strSymbol = ZKPGetText(p, ZKP_TFWD_BANK_OFFSET, ZKP_TFWD_BANK_SIZE);
    order.m_strSymbol2 = ZKPGetText(p, ZKP_TFWD_BANKACCOUNT_OFFSET, ZKP_TFWD_BANKACCOUNT_SIZE);
    order.m_strSymbolDisp2 = order.m_strSymbol2;
    order.m_strOrderSeq = ZKPGetText(p, ZKP_TFWD_OID_OFFSET, ZKP_TFWD_OID_SIZE);
    order.m_dPrice2 = ZKPGetDouble(p, ZKP_TFWD_AMOUNT_OFFSET);
    order.m_strMarket = ZKPGetText(p, ZKP_TFWD_STATUS_OFFSET, ZKP_TFWD_STATUS_SIZE);
    order.m_strCurrency = ZKPGetText(p, ZKP_TFWD_CURRENCY_OFFSET, ZKP_TFWD_CURRENCY_SIZE);
    order.m_strCurrencyName = order.m_strCurrency;
    // Any non-zero value, negative ones included, becomes 1, and flags set earlier are
    // overwritten.
    order.m_dwFlags2 = ZKPGetInt(p, ZKP_TFWD_CANCEL_OFFSET) != 0 ? 1 : 0;
    return TRUE;
}
