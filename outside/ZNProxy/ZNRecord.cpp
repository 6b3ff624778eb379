#include "outside/ZNProxy/ZNRecord.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimInstrument.h"
#include "outside/simmarket/SimTypes.h"

#include <climits>
#include <cstdio>
#include <cstring>

int ZNClamp(LONGLONG value)
{
    if (value == LLONG_MAX || value > INT_MAX || value < INT_MIN + 1)
        return ZN_NOVALUE;
    return static_cast<int>(value);
}

int ZNHhmmss(LONGLONG utcMillis)
{
    const LONGLONG seconds = SimLocalMillisOfDay(utcMillis) / 1000;
    return static_cast<int>(seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60);
}

void ZNCopyText(char* pTo, size_t nSize, const char* pszFrom)
{
    memset(pTo, 0, nSize);
    size_t nLength = strnlen(pszFrom, nSize);
    if (nLength >= nSize) {
        nLength = nSize - 1;
        while (nLength > 0 && (static_cast<unsigned char>(pszFrom[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    memcpy(pTo, pszFrom, nLength);
}

void ZNCopyDate(char* pTo, size_t nSize, LONG nDate)
{
    char szDate[16];
    snprintf(szDate, sizeof(szDate), "%08ld", static_cast<long>(nDate));
    ZNCopyText(pTo, nSize, szDate);
}

int ZNSymbolTypeOf(const CSimInstrument& instrument)
{
    switch (instrument.m_nKind) {
    case SIM_KIND_INDEX:
    case SIM_KIND_BREADTH: return ZN_SYMTYPE_INDEX;
    case SIM_KIND_FUTURE:
        return instrument.m_strExchange == "SSE" || instrument.m_strExchange == "SZSE" ? ZN_SYMTYPE_FOREIGN
                                                                                       : ZN_SYMTYPE_FUTURE;
    case SIM_KIND_OPTION: return ZN_SYMTYPE_OPTION;
    case SIM_KIND_FX: return ZN_SYMTYPE_FX;
    default: return instrument.m_strExchange == "HKEX" ? ZN_SYMTYPE_HKSTOCK : ZN_SYMTYPE_STOCK;
    }
}

int ZNSubTypeOf(const CSimInstrument& instrument)
{
    if (!instrument.m_strRank.IsEmpty())
        return ZN_SUBTYPE_RANK;
    if (instrument.m_nKind == SIM_KIND_BREADTH)
        return ZN_SUBTYPE_BREADTH;
    return instrument.m_nKind == SIM_KIND_ETF && ZNSymbolTypeOf(instrument) == ZN_SYMTYPE_STOCK ? ZN_SUBTYPE_ETF : 0;
}
