// The market's day and time for the account views: the quote server's
// clock, which the simulated market runs and every server of the process
// tells; the machine's clock only while no quote server runs. A query of
// "today", a date picker's default and its latest day follow it, so that the
// views ask the brokerage for the day the quotes show.
#pragma once

#include "platform/core/OleDateTime.h"

// The market's day at midnight.
COleDateTime MarketToday();
// The market's day and time of day.
COleDateTime MarketNow();
// MarketToday as yyyymmdd.
int MarketTodayNumber();
// The trading day the day's lists stand for, as yyyymmdd: the market's day,
// or on a weekend or holiday the last trading day before it.
int MarketTradingDayNumber();
