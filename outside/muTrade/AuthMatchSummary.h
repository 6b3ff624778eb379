// The buy (odd) and sell (even) totals of an account's message result:
// w1/w2 filled quantity, w3/w4 orders, w5/w6 net amount (what the fills
// bring in, negative for buys), w7/w8 fills, w9/w10 filled amount,
// w11/w12 quantity still open.
#pragma once

struct CAuthMatchSummary {
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0;
    double w7 = 0, w8 = 0, w9 = 0, w10 = 0, w11 = 0, w12 = 0;
};
