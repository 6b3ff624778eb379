#include "connector/XMLParser_CASignCheck.h"

#include "connector/BrokerFormBuilder.h"
#include "connector/ReplyBlocks.h"

CString CXMLParser_CASignCheck::GetPage() const
{
    return "eCASignCheck.aspx";
}

BOOL CXMLParser_CASignCheck::BuildParams(int, const TSAccountList*, const TSCertificate* pCertificate, TSParamRows*, CTradeResult*, BOOL,
    CString& strBody)
{
    TSCertificate none;
    const TSCertificate& certificate = pCertificate != NULL ? *pCertificate : none;
    CStringArray texts;
    texts.Add(certificate.m_strCa0);
    texts.Add(certificate.m_strCa1);
    texts.Add(certificate.m_strCa2);
    texts.Add(certificate.m_strCa3);
    CBrokerFormBuilder form;
    form.AddRowFields(&texts);
    strBody = form.GetText();
    return TRUE;
}

CString CXMLParser_CASignCheck::GetLoggedBody() const
{
    return "p0=***&p1=***&p2=***&p3=***";
}

BOOL CXMLParser_CASignCheck::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return DataElementAsInfo(result, pResult);
}
