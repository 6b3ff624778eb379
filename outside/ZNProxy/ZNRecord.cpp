#include "outside/ZNProxy/ZNRecord.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimInstrument.h"
#include "outside/simmarket/SimTypes.h"

#include <climits>
#include <iterator>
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
    case SIM_KIND_MONEY: return ZN_SYMTYPE_MONEY;
    default:
        if (instrument.m_strBoard == "emerging")
            return ZN_SYMTYPE_EMG;
        return instrument.m_strExchange == "HKEX" ? ZN_SYMTYPE_HKSTOCK : ZN_SYMTYPE_STOCK;
    }
}

namespace {
const int kMoneyCategories = 5;
const int kMoneyKinds = 2;
const int kMoneyTerms[] = {1, 7, 10, 14, 30, 60, 90, 180};
// Now and then a record revises or cancels one of the ten deals before it.
const int kRevisionEvery = 53;
const int kRevisionAt = 20;
const int kCancelEvery = 89;
const int kCancelAt = 44;
const int kLookBack = 10;
const int kRevision = 1;
const int kCancellation = 2;

unsigned MixBits(unsigned n)
{
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}

int MoneyStatusOf(int nSerial)
{
    if (nSerial < kLookBack)
        return 0;
    if (nSerial % kCancelEvery == kCancelAt)
        return kCancellation;
    return nSerial % kRevisionEvery == kRevisionAt ? kRevision : 0;
}

// The deal a record names: its own for a plain deal, else an earlier one's.
int MoneyDealIDOf(unsigned nSeed, int nSerial)
{
    while (MoneyStatusOf(nSerial) != 0)
        nSerial -= 1 + static_cast<int>(MixBits(nSeed ^ static_cast<unsigned>(nSerial)) % kLookBack);
    return nSerial + 1;
}
} // namespace

void ZNMarkMoneyDeal(const CSimInstrument& instrument, ZNTick& tick)
{
    tick.m_nDealID = tick.m_nCategory = tick.m_nDealKind = tick.m_nTerm = tick.m_nStatus = ZN_NOVALUE;
    if (instrument.m_nKind != SIM_KIND_MONEY)
        return;
    unsigned nSeed = 2166136261U;
    for (int i = 0; i < instrument.m_strCode.GetLength(); ++i)
        nSeed = (nSeed ^ static_cast<unsigned char>(instrument.m_strCode[i])) * 16777619U;
    tick.m_nStatus = MoneyStatusOf(tick.m_nSerial);
    tick.m_nDealID = MoneyDealIDOf(nSeed, tick.m_nSerial);
    // A deal's category, kind and term go with its id, revised or not.
    const unsigned nHash = MixBits(nSeed + static_cast<unsigned>(tick.m_nDealID));
    tick.m_nCategory = 1 + static_cast<int>(nHash % kMoneyCategories);
    tick.m_nDealKind = 1 + static_cast<int>(nHash / kMoneyCategories % kMoneyKinds);
    tick.m_nTerm = kMoneyTerms[nHash / (kMoneyCategories * kMoneyKinds) % std::size(kMoneyTerms)];
}

int ZNSubTypeOf(const CSimInstrument& instrument)
{
    if (!instrument.m_strRank.IsEmpty())
        return ZN_SUBTYPE_RANK;
    if (instrument.m_nKind == SIM_KIND_BREADTH)
        return ZN_SUBTYPE_BREADTH;
    if (instrument.m_nKind == SIM_KIND_MONEY)
        return instrument.m_nSubType;
    return instrument.m_nKind == SIM_KIND_ETF && ZNSymbolTypeOf(instrument) == ZN_SYMTYPE_STOCK ? ZN_SUBTYPE_ETF : 0;
}
