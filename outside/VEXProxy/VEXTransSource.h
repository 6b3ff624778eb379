// Where the query server's transaction table ("Q040") comes from: the
// brokerage's deals of the account (eTrans.aspx), laid out as the body of
// an HTML page with one table, a row per deal.
#pragma once

#include "platform/core/String.h"

#include <string>

class CVEXTransSource {
public:
    // FALSE when the brokerage cannot be reached or answers nothing readable.
    static BOOL Fetch(const std::string& strAddress, const CString& strAccount, std::string* pBody);
    // The body of the brokerage's answer text; FALSE when it is no answer.
    // The brokerage's texts are escaped: the page shows them, never runs them.
    static BOOL Parse(const std::string& strAnswer, std::string* pBody);
};
