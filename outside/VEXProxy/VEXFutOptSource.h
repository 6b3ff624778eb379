// Where the query server's open-interest tables come from: the brokerage's
// futures positions (efPosition.aspx, with their margins and floating
// profit) and the day's offsets (efClosedPosition.aspx) of the account,
// asked over the trade service's address. The account's finance figures
// are the brokerage's own, from the day's row of its equity history
// (efHisEquity.aspx: F2 the initial margin, F3 the maintenance margin, F4
// the floating profit, F5 the equity, F6 the equity left over the initial
// margin), so that they agree with its statements.
#pragma once

#include "outside/VEXProxy/VEXTDF.h"
#include "platform/core/String.h"

#include <string>
#include <vector>

struct CVEXFutOptTables {
    int nDate = 0;
    TDFHeader_Q011 summary {};
    std::vector<TDFRecord_Q030> positions;
    std::vector<TDFRecord_Q020> offsets;
};

class CVEXFutOptSource {
public:
    // The holding margin's share of the initial margin.
    static constexpr double kHoldingShare = 0.75;

    // FALSE when the brokerage cannot be reached or answers nothing readable.
    static BOOL Fetch(const std::string& strAddress, const CString& strAccount, CVEXFutOptTables* pTables);
    // The tables of the three answers' texts; FALSE when any is unreadable
    // or the equity history has no row.
    static BOOL Parse(const std::string& strPositions, const std::string& strOffsets, const std::string& strEquity,
        CVEXFutOptTables* pTables);
};
