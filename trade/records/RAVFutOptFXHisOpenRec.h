// CRAVFutOptFXHisOpenRec: one closed futures or options position of the
// proxy's answer, as its record gives it: when, the closing order, the
// side, the contract, the quantity, the price, the currency and the
// realised gain; the second leg of a spread or combination is a child row
// of the side, contract, quantity and currency. The row keeps no order.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/records/StockTradeRec.h"

enum {
    FXHISOPEN_COL_NUMBER = 0,
    FXHISOPEN_COL_TIME,
    FXHISOPEN_COL_ORDERNO,
    FXHISOPEN_COL_SIDE,
    FXHISOPEN_COL_SYMBOL,
    FXHISOPEN_COL_QTY,
    FXHISOPEN_COL_PRICE,
    FXHISOPEN_COL_CURRENCY,
    FXHISOPEN_COL_GAIN,
    FXHISOPEN_COL_COUNT,
};

class CRAVFutOptFXHisOpenRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVFutOptFXHisOpenRec)
public:
    // The row of the record, or of its second leg (bSecondLeg); the record
    // stays the answer's.
    CRAVFutOptFXHisOpenRec(const ZKP_TFX_QUERYCLOSEDOI_REC& record, BOOL bSecondLeg);

    const ZKP_TFX_QUERYCLOSEDOI_REC* GetRecord() const { return m_pRecord; }
    // The closing time of a date (yyyymmdd) and an hhmmss time; none for a
    // date of 0 or less, or a date or time that is no real one.
    static BOOL ClosingTime(int nDate, int nTime, COleDateTime& time);

private:
    const ZKP_TFX_QUERYCLOSEDOI_REC* m_pRecord;
};
