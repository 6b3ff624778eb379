// The odd-lot book of a stock: the board-lot book's price levels with sizes
// in shares below one lot, so the two books always quote the same prices.
// The same symbol, day, level and board-lot size give the same shares.
//
// The odd lots' trading: the odd-lot book is called every three minutes
// from the start of each odd-lot session to its end (on Taiwan's exchange
// 09:10 to 13:30 and 13:40 to 14:30). A call matches once the market has
// reached it and some board-lot minute has traded before it; its price is
// the odd-lot price of the last traded minute before the call (the grid
// price nearest that minute's average), its open, high and low those of the
// minutes since the previous call, its shares drawn from the seed by the
// symbol, the day, the call's number and the lots traded since the previous
// call. Between two calls each traded minute inside a session is a
// simulated match at its own odd-lot price.
#pragma once

#include "platform/core/Types.h"

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Shares one odd-lot level or trade shows, 1 to 999. SIDE is 0 for the bids,
// 1 for the asks, 2 for a match and 3 for a simulated match; BOARDLOTS is the
// board-lot size there.
LONGLONG SimOddLotShares(std::string_view symbol, LONG date, int side, int level, LONGLONG boardLots);

// One board-lot minute as the odd lots see it: its start in seconds after
// midnight, its odd-lot price, the board lot's close and the lots traded.
struct SimOddMinute {
    int nTime = 0;
    int nPrice = 0;
    int nBoardClose = 0;
    LONGLONG nLots = 0;

    bool operator==(const SimOddMinute&) const = default;
};

// One odd-lot match: its time, price, the bar since the previous call, its
// shares, the day's shares so far and the board lot's close at the call.
struct SimOddMatch {
    int nTime = 0;
    int nPrice = 0;
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    LONGLONG nShares = 0;
    LONGLONG nDayShares = 0;
    int nBoardClose = 0;

    bool operator==(const SimOddMatch&) const = default;
};

// The matches, and what they were worked out from, so that the next minutes
// redo only what they change.
struct SimOddTrading {
    std::vector<SimOddMatch> matches;
    std::vector<SimOddMatch> simulated;
    std::string symbol;
    LONG date = 0;
    std::vector<std::pair<int, int>> sessions;
    std::vector<SimOddMinute> minutes;
    // The minute each simulated match stands for.
    std::vector<size_t> simulatedMinutes;
    int nNow = INT_MIN;
};

// The day's odd-lot matches over MINUTES (in time order) for SESSIONS (start
// and end in seconds after midnight) as the market stands at NOW seconds.
SimOddTrading SimOddLotTrading(std::string_view symbol, LONG date, const std::vector<std::pair<int, int>>& sessions,
    const std::vector<SimOddMinute>& minutes, int now);

// DAY brought to what SimOddLotTrading gives: of the same symbol, day and
// sessions, only the calls and minutes from the first minute that differs
// from DAY's on are worked out again.
void SimOddLotTradingUpdate(std::string_view symbol, LONG date, const std::vector<std::pair<int, int>>& sessions,
    const std::vector<SimOddMinute>& minutes, int now, SimOddTrading& day);
