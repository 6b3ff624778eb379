#include "outside/muUtil/ExchAuthUtil.h"

namespace {

// The quote fields' no-value mark.
const int kNoValue = static_cast<int>(0x80000000u);

int KindOf(int nAuth)
{
    return nAuth == kNoValue ? EXCHAUTH_REALTIME : (nAuth & 0xFF);
}

} // namespace

BOOL CExchAuthUtil::IsEOD(int nExchID, int nAuth)
{
    return KindOf(nAuth) == EXCHAUTH_EOD;
}

std::pair<BOOL, int> CExchAuthUtil::IsDelay(int nExchID, int nAuth)
{
    if (KindOf(nAuth) != EXCHAUTH_DELAY)
        return {FALSE, 0};
    int minutes = (nAuth >> 8) & 0xFFFF;
    return {TRUE, minutes != 0 ? minutes : EXCHAUTH_DEFAULT_DELAY};
}

BOOL CExchAuthUtil::IsTWClose(int nExchID, int nAuth)
{
    return KindOf(nAuth) == EXCHAUTH_TWCLOSE;
}

BOOL CExchAuthUtil::IsInTradingTime(int nState)
{
    return nState != 0 && nState != kNoValue && nState != TRADESTATE_CLOSED;
}
