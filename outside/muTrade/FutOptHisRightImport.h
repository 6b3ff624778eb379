// The trade side's reading of one day of a futures account's equity
// history into an order: the date as yyyymmdd in m_nQty, the currency, the
// first ten amounts in m_adExt and the last in m_dPrice.
#pragma once

#include "platform/core/Types.h"

class COrder;
struct ZKP_TFX_HISPRIVILEGE_REC;

// FALSE for NULL or a record without a date, the order then unchanged.
BOOL ImportFutOptHisRightData(COrder* pOrder, const ZKP_TFX_HISPRIVILEGE_REC* pRecord);
