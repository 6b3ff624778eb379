/*
 * Copies one dated account record into an order, reading each field at its byte offset and writing
 * nothing until the date proves positive.
 */
#include "outside/muTrade/FutOptHisRightImport.h"

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"

BOOL ImportFutOptHisRightData(COrder* pOrder, const ZKP_TFX_HISPRIVILEGE_REC* pRecord)
{
    if (pOrder == NULL || pRecord == NULL)
        return FALSE;
    const BYTE* p = pRecord->data;
    const int nDate = ZKPGetInt(p, ZKP_TFHP_DATE_OFFSET);
    if (nDate <= 0)
        return FALSE;
    COrder& order = *pOrder;
    order.m_nDeal = 1;
    order.m_nQty = nDate;
    order.m_strCurrency = ZKPGetText(p, ZKP_TFHP_CURRENCY_OFFSET, ZKP_TFHP_CURRENCY_SIZE);
    order.m_strCurrencyName = order.m_strCurrency;
    // The last amount belongs in m_dPrice, so the loop stops one short: with eleven amounts, 0 to
    // 9 go to m_adExt and 10 is read 80 bytes in.
    const int nInExt = ZKP_TFHP_AMOUNTS - 1;
    for (int i = 0; i < nInExt; ++i)
        order.m_adExt[i] = ZKPGetDouble(p, ZKP_TFHP_AMOUNT_OFFSET + 8 * i);
    order.m_dPrice = ZKPGetDouble(p, ZKP_TFHP_AMOUNT_OFFSET + 8 * nInExt);
    return TRUE;
}
