// CXMLParser_CASignCheck: checks a certificate signature through "eCASignCheck.aspx". The
// form is the certificate's four texts alone; the reply's Data element is
// the information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_CASignCheck : public CXMLParser {
public:
    CXMLParser_CASignCheck() = default;
    ~CXMLParser_CASignCheck() override = default;

    CString GetPage() const override;
    // p0 to p3: CA0, CA1, CA2 and CA3; no account block and no stamp.
    BOOL BuildParams(int nPwdLevel, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CTradeResult* pResult, BOOL bNoStamp, CString& strBody) override;
    // Every field is a certificate text: the log shows none of them.
    CString GetLoggedBody() const override;
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply's Result holds no Data element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
