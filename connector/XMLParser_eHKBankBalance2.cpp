#include "connector/XMLParser_eHKBankBalance2.h"

#include "connector/BrokerFormBuilder.h"
#include "connector/TradeResult.h"

namespace {

const char kTextShortRow[] = "The follow-up needs one row of \"0\" and the cookie; the request was not sent.";

} // namespace

CString CXMLParser_eHKBankBalance2::GetPage() const
{
    return "eHKBankBalance2.aspx";
}

BOOL CXMLParser_eHKBankBalance2::Prepare(int, LPCTSTR lpszServer, const TSAccountList*, const TSCertificate*,
    TSParamRows* pRows, CTradeResult* pResult)
{
    m_strURL = CString(lpszServer != NULL ? lpszServer : "") + GetPage();
    m_strBody.Empty();
    if (pRows == NULL || pRows->GetSize() != 1 || pRows->GetRow(0).GetSize() < 2) {
        FailRequest(pResult, kTextShortRow);
        return FALSE;
    }
    const CStringArray& row = pRows->GetRow(0);
    CBrokerFormBuilder form;
    form.AddField("p0", row[0], TRUE);
    form.AddField("p1", row[1], TRUE);
    m_strBody = form.GetText();
    return TRUE;
}

BOOL CXMLParser_eHKBankBalance2::ParseBody(CTradeResult* pResult)
{
    if (pResult != NULL)
        AddBalanceRecords(FALSE, *pResult);
    return TRUE;
}
