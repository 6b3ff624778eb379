#include "frame/SymbolAlertFromStrategy.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "frame/SensorAlertJson.h"
#include "panes/signal/StrategyAlertRec.h"

namespace {

const UINT kQuoteServerSourceTitle = 64126;
const UINT kBuyText = 64132;
const UINT kSellText = 64131;

int HHMMSSOfSeconds(int nSeconds)
{
    return nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
}

// A field the record lacks reads as 0.
double ValueOf(double dValue)
{
    return dValue == kJsonNoNumber ? 0 : dValue;
}

} // namespace

SymbolAlertRecordPtr MakeSymbolAlertRecord(const CStrategyAlertRec& record)
{
    auto pAlert = std::make_shared<SymbolAlertRecord>();
    pAlert->m_nTime = record.m_nTime;
    pAlert->m_strSymbol = record.m_strSymbol;
    pAlert->m_nCount = 1;
    pAlert->m_strAlertName = record.m_strName.IsEmpty() ? record.m_strMsg : record.m_strName;
    pAlert->m_dPrice = ValueOf(record.m_dPrice);
    pAlert->m_dVolume = ValueOf(record.m_dVol);
    pAlert->m_dAmount = ValueOf(record.m_dTotalVol);
    pAlert->m_dRatio = ValueOf(record.m_dRatio);
    pAlert->m_dRefPrice = ValueOf(record.m_dPreClose);
    pAlert->m_dBid = ValueOf(record.m_dBid);
    pAlert->m_dAsk = ValueOf(record.m_dAsk);
    pAlert->m_dQuantity2 = ValueOf(record.m_dCurrentKVolume);
    pAlert->m_dQuantity3 = ValueOf(record.m_dTotalVol);
    pAlert->m_strText = record.m_strMsg;
    if (record.m_strBSType == LoadResString(kBuyText))
        pAlert->m_nDirection = 1;
    else if (record.m_strBSType == LoadResString(kSellText))
        pAlert->m_nDirection = 2;
    pAlert->m_strText2 = record.m_strBSType;
    pAlert->m_strText3 = record.m_strWS;
    pAlert->m_nTime2 = HHMMSSOfSeconds(record.m_nTriggerTime);
    pAlert->m_dUpLimit = ValueOf(record.m_dUplimit);
    pAlert->m_dDownLimit = ValueOf(record.m_dDownlimit);
    pAlert->m_strSource = LoadResString(kQuoteServerSourceTitle);
    pAlert->m_nTriggerDate = record.m_nDate;
    pAlert->m_nSecondDate = record.m_nTriggerDate;
    return pAlert;
}
