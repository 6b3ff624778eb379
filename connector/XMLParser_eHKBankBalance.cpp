#include "connector/XMLParser_eHKBankBalance.h"

#include "connector/BrokerFormBuilder.h"
#include "connector/TradeResult.h"
#include "connector/XmlUtil.h"

namespace {

const char* const kAccountNames[] = { "BrokerBankID", "BrokerBankName", "BrokerBankAcc", "InvestBankID",
    "InvestBankName", "InvestBankAcc", "BankUrl" };

// The row's attributes in reading order; a strict one must be there.
const struct {
    const char* name;
    int nIndex;
    bool bStrict;
} kBalanceAttributes[] = { { "AID", 3, true }, { "Currency", 4, true }, { "Balance", 5, true },
    { "BuyingPower", 6, true }, { "TDate", 7, false }, { "Type", 22, false }, { "Market", 23, false },
    { "T-2", 25, true }, { "T-1", 24, true }, { "T1", 8, false }, { "T2", 9, false }, { "T3", 10, false },
    { "T4", 11, false }, { "T5", 12, false }, { "T6", 13, false }, { "T7", 14, false }, { "T8", 15, false },
    { "T9", 16, false }, { "T10", 17, false }, { "Amount2", 18, false }, { "Amount3", 19, false },
    { "ConfirmDate", 20, true }, { "ConfirmTime", 21, true } };

} // namespace

CString CXMLParser_eHKBankBalance::GetPage() const
{
    return "eHKBankBalance.aspx";
}

// The account and its token, which proves it to the service; nothing else
// of the common form is sent.
BOOL CXMLParser_eHKBankBalance::Prepare(int, LPCTSTR lpszServer, const TSAccountList* pAccounts,
    const TSCertificate*, TSParamRows*, CTradeResult*)
{
    m_strURL = CString(lpszServer != NULL ? lpszServer : "") + GetPage();
    m_strBody.Empty();
    if (pAccounts == NULL || pAccounts->GetSize() == 0)
        return TRUE;
    const CString& account = pAccounts->GetAt(0).m_strAccount;
    CBrokerFormBuilder form;
    form.AddField("u0", account, TRUE);
    CString stamp;
    CString token;
    if (MakeTimeStamp(account, stamp, token)) {
        form.AddField("t0", stamp, TRUE);
        form.AddField("t1", token, TRUE);
    }
    m_strBody = form.GetText();
    return TRUE;
}

void CXMLParser_eHKBankBalance::ResetReply()
{
    CXMLParser::ResetReply();
    m_rows.clear();
}

BOOL CXMLParser_eHKBankBalance::ReadBalance(pugi::xml_node node, Row& row)
{
    for (const auto& attribute : kBalanceAttributes) {
        pugi::xml_attribute value = node.attribute(attribute.name);
        if (!value && attribute.bStrict)
            return FALSE;
        row[attribute.nIndex] = value.value();
    }
    return TRUE;
}

BOOL CXMLParser_eHKBankBalance::ParseHeader(LPCTSTR lpszReply)
{
    pugi::xml_document document;
    if (!LoadXmlDocument(lpszReply, document))
        return FALSE;
    if (ReadResultError(document))
        return TRUE;
    pugi::xml_node result = document.child("Result");
    ReadServerTime(result);
    pugi::xml_node data = result.child("Data");
    if (!data.child("Row"))
        return TRUE;
    for (pugi::xml_node node : data.children("Row")) {
        Row row;
        CString code;
        CString message;
        if (ReadErrorAttributes(node, code, message)) {
            row[0] = "1";
            row[1] = code;
            row[2] = message;
        } else if (!ReadBalance(node, row)) {
            row[kCookie] = node.attribute("Cookie").value();
        }
        m_rows.push_back(row);
    }
    m_account.RemoveAll();
    pugi::xml_node account = result.child("Account").child("Row");
    if (account)
        for (const char* pszName : kAccountNames)
            m_account.Add(account.attribute(pszName).value());
    return TRUE;
}

void CXMLParser_eHKBankBalance::AddBalanceRecord(const Row& row, BOOL bKindFields, CTradeResult& result)
{
    CStringArray fields;
    const CString none;
    fields.Add(row[kAID]);
    fields.Add(bKindFields ? row[kMarket] : none);
    fields.Add(row[kCurrency]);
    fields.Add(row[kT1 + 1]);
    fields.Add(row[kT1]);
    fields.Add(row[kBalance]);
    fields.Add(row[kBuyingPower]);
    fields.Add(row[kConfirmDate]);
    fields.Add(row[kConfirmTime]);
    fields.Add(bKindFields ? row[kType] : none);
    fields.Add(row[kTDate]);
    for (int i = kT1 + 2; i <= kT1 + 9; ++i)
        fields.Add(row[i]);
    fields.Add(row[kAmount2]);
    fields.Add(row[kAmount3]);
    if (bKindFields) {
        fields.Add(row[kTMinus1]);
        fields.Add(row[kTMinus2]);
    }
    result.AddRecordFromList(fields);
}

void CXMLParser_eHKBankBalance::AddBalanceRecords(BOOL bKindFields, CTradeResult& result) const
{
    result.SetServerTime(m_strServerTime);
    for (const Row& row : m_rows) {
        if (!row[kCookie].IsEmpty()) {
            CStringArray echo;
            echo.Add("5");
            echo.Add("20");
            echo.Add("0");
            echo.Add(row[kCookie]);
            result.SetEcho(100, echo);
            return;
        }
        AddBalanceRecord(row, bKindFields, result);
    }
}

BOOL CXMLParser_eHKBankBalance::ParseBody(CTradeResult* pResult)
{
    if (pResult == NULL)
        return TRUE;
    AddBalanceRecords(TRUE, *pResult);
    CStringArray summary;
    for (int i = 0; i < 7; ++i)
        summary.Add(i < m_account.GetSize() ? m_account[i] : CString());
    pResult->SetSummaryFields(summary);
    return TRUE;
}
