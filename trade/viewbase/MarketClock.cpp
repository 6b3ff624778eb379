#include "trade/viewbase/MarketClock.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

COleDateTime MarketNow()
{
    const int nDate = ZNGetServerDate();
    const int nTime = ZNGetServerTime();
    if (nDate <= 0 || nTime < 0)
        return COleDateTime::GetCurrentTime();
    return COleDateTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100);
}

COleDateTime MarketToday()
{
    const COleDateTime now = MarketNow();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

int MarketTodayNumber()
{
    const COleDateTime today = MarketToday();
    return today.GetYear() * 10000 + today.GetMonth() * 100 + today.GetDay();
}

int MarketTradingDayNumber()
{
    const LONG nToday = MarketTodayNumber();
    return SimIsTradingDay(nToday) ? nToday : SimPrevTradingDay(nToday);
}
