#include "connector/XMLParser_eHKBankBalance2TimeOut.h"

#include "connector/BrokerCall.h"
#include "connector/TradeResult.h"

BOOL CXMLParser_eHKBankBalance2TimeOut::ParseBody(CTradeResult* pResult)
{
    if (pResult == NULL)
        return TRUE;
    pResult->SetCode(BROKER_ERROR_TRANSPORT, 0);
    pResult->SetErrCode(m_strErrCode);
    pResult->SetDesc("Time Out");
    return TRUE;
}
