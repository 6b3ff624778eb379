// Where the query server's open-interest tables come from: the brokerage's
// futures positions (efPosition.aspx, with their margins and floating
// profit) and the day's offsets (efClosedPosition.aspx) of the account,
// asked over the trade service's address. The account's finance figures
// are computed from them over a starting equity.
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
    // The futures account's equity before its positions' profit and loss.
    static constexpr double kStartingEquity = 1000000.0;
    // The holding margin's share of the initial margin.
    static constexpr double kHoldingShare = 0.75;

    // FALSE when the brokerage cannot be reached or answers nothing readable.
    static BOOL Fetch(const std::string& strAddress, const CString& strAccount, CVEXFutOptTables* pTables);
    // The tables of the two answers' texts; FALSE when either is unreadable.
    static BOOL Parse(const std::string& strPositions, const std::string& strOffsets, CVEXFutOptTables* pTables);
};
