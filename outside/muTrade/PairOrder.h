// The open-interest results of the query server as the report windows read
// them: a position entry of two legs (the second NULL for a single
// position), and the futures account's eight finance figures.
#pragma once

#include "outside/muTrade/Order.h"

#include <vector>

// A leg's open-interest figures, beside the order's own fields (symbol,
// kind in m_nDeal, side, match date in m_tOrderDate, authorisation number
// in m_strOrderNo, match number in the record, match price, open volume in
// m_nQty, floating profit or loss in m_nQty2, closed volume in
// m_nMatchQty): the index of each in m_adExt.
constexpr int MUT_OIQ_BALANCE = 0;
constexpr int MUT_OIQ_INITIAL_MARGIN = 1;
constexpr int MUT_OIQ_HOLDING_MARGIN = 2;
constexpr int MUT_OIQ_OFFSET_PROFIT = 3;

struct CPairOrder {
    COrder* pFirst = nullptr;
    COrder* pSecond = nullptr;
};
typedef std::vector<CPairOrder> CPairOrderVector;

// In the order of the "Q011" header: equity, floating profit or loss,
// initial margin, holding margin, risk ratio, margin ratio, equity left
// for orders, the day's offset profit or loss.
struct CBookReportFutOpt {
    double adFigures[8] = {};
};
