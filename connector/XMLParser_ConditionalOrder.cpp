#include "connector/XMLParser_ConditionalOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

BOOL CXMLParser_ConditionalOrder::BuildParams(int nPwdLevel, const TSAccountList* pAccounts,
    const TSCertificate* pCertificate, TSParamRows* pRows, CTradeResult* pResult, BOOL bNoStamp, CString& strBody)
{
    MirrorResult* pMirror = COrderRowRules::MirrorOf(pResult);
    m_nFirstRecord = pMirror != NULL ? static_cast<int>(pMirror->m_records.GetSize()) : 0;
    return CXMLParser_OrderPost::BuildParams(nPwdLevel, pAccounts, pCertificate, pRows, pResult, bNoStamp, strBody);
}

CMirrorOrderRecord* CXMLParser_ConditionalOrder::AppendRecord(CTradeResult* pResult)
{
    return COrderRowRules::AppendRecord<CMirrorOrderRecord>(pResult);
}
