// CXMLParser_eHKBankBalance: the investor's bank balance for a Hong Kong
// securities account, asked of "eHKBankBalance.aspx" with the account alone.
// The service answers with balance rows, or with a cookie row while the bank
// has not answered: the result then asks the caller to poll with the
// follow-up request (Hong Kong kind 20, "0" and the cookie). The reply is
// read whole before the result is filled; the account block gives the
// summary.
#pragma once

#include "connector/XMLParser.h"

#include <array>
#include <vector>

class CXMLParser_eHKBankBalance : public CXMLParser {
public:
    CXMLParser_eHKBankBalance() = default;
    ~CXMLParser_eHKBankBalance() override = default;

    CString GetPage() const override;
    BOOL Prepare(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CTradeResult* pResult) override;
    void ResetReply() override;
    BOOL ParseHeader(LPCTSTR lpszReply) override;
    BOOL ParseBody(CTradeResult* pResult) override;

protected:
    enum {
        kAID = 3,
        kCurrency = 4,
        kBalance = 5,
        kBuyingPower = 6,
        kTDate = 7,
        kT1 = 8,
        kAmount2 = 18,
        kAmount3 = 19,
        kConfirmDate = 20,
        kConfirmTime = 21,
        kType = 22,
        kMarket = 23,
        kTMinus1 = 24,
        kTMinus2 = 25,
        kCookie = 26,
        kRowTexts = 27,
    };
    typedef std::array<CString, kRowTexts> Row;

    // A record of balance fields per row up to the first cookie row, which
    // turns the result into the follow-up request carrying its cookie. With
    // bKindFields the market, type and the two settlement amounts as well.
    void AddBalanceRecords(BOOL bKindFields, CTradeResult& result) const;

private:
    static void AddBalanceRecord(const Row& row, BOOL bKindFields, CTradeResult& result);
    // FALSE where a strict attribute is missing: the row stops there.
    static BOOL ReadBalance(pugi::xml_node node, Row& row);

    std::vector<Row> m_rows;
    CStringArray m_account; // BrokerBankID to BankUrl
};
