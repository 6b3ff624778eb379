// Where the query server's holdings table ("F011") comes from: the
// brokerage's securities positions of the account (eRtPosition.aspx), by
// symbol, their cash, financed and short-sold quantities.
#pragma once

#include "outside/VEXProxy/VEXTDF.h"
#include "platform/core/String.h"

#include <string>
#include <vector>

class CVEXHoldingSource {
public:
    // FALSE when the brokerage cannot be reached or answers nothing readable.
    static BOOL Fetch(const std::string& strAddress, const CString& strAccount, std::vector<TDFRecord_F011>* pRecords);
    // The holdings of the brokerage's answer text; FALSE when it is no answer.
    static BOOL Parse(const std::string& strAnswer, std::vector<TDFRecord_F011>* pRecords);
};
