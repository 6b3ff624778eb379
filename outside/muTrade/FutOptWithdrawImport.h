// The trade side's reading of the trading proxy's withdrawal records into
// orders, as the withdrawal application view shows them.
#pragma once

#include "platform/core/Types.h"

class COrder;
struct ZKP_TFX_QUERYHISWITHDRAW_REC;
struct ZKP_TFX_WITHDRAWBANK_REC;

// What may be withdrawn in a currency: the currency in m_strCurrency (and,
// until named, m_strCurrencyName), the amount in m_dPrice, the amount to
// withdraw 0 in m_dPrice2. FALSE for NULL or a record without a currency.
BOOL ImportGEPFutOptPayApplyAmountData(COrder* pOrder, const ZKP_TFX_WITHDRAWBANK_REC* pRecord);
// One of today's applications: the account in m_strAccountText3, the bank's
// code and account in m_strSymbol and m_strSymbol2 (and m_strSymbolDisp2
// until the bank is named), its time in m_tOrderTime and as hhmmss in
// m_nQty2, its number in m_strOrderSeq, the amount in m_dPrice2, the status
// in m_strMarket, the currency, and in m_dwFlags2 whether it may still be
// cancelled. FALSE for NULL or a record without a date.
BOOL ImportFutOptPayApplyQueryData(COrder* pOrder, const ZKP_TFX_QUERYHISWITHDRAW_REC* pRecord);
