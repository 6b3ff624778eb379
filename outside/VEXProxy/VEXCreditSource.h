// Where the query server's credit tables come from: the brokerage's
// credit page of the account, asked over the trade service's address.
#pragma once

#include "outside/VEXProxy/VEXTDF.h"
#include "platform/core/String.h"

#include <string>
#include <vector>

struct CVEXCreditTables {
    int nDate = 0;
    TDFHeader_F031 summary {};
    std::vector<TDFRecord_F023> positions;
};

class CVEXCreditSource {
public:
    // The trade service's address from Config/SimBroker.xml; empty without it.
    static std::string ServiceAddress();
    // The account's tables from the service at strAddress ("http://host:port/ts/");
    // FALSE when it cannot be reached or answers nothing readable.
    static BOOL Fetch(const std::string& strAddress, const CString& strAccount, CVEXCreditTables* pTables);
    // The tables of the brokerage's answer text; FALSE without its summary.
    static BOOL Parse(const std::string& strAnswer, CVEXCreditTables* pTables);
};
