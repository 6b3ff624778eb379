// The quick-trade windows' timers: the queries' 60-second time-outs and the
// one-shot steps that fold refresh requests into one query each.
#pragma once

#define QT_TIMER_ORDER_TIMEOUT 1
#define QT_TIMER_POSITION_TIMEOUT 2
#define QT_TIMER_ORDER_QUERY 3
#define QT_TIMER_POSITION_QUERY 4
