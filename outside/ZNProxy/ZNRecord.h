// Filling the fixed records the server hands out: values, times and texts in
// the forms the records hold.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>

// ZN_NOVALUE for what does not fit an int field.
int ZNClamp(LONGLONG value);
// The market's local time of day as hhmmss.
int ZNHhmmss(LONGLONG utcMillis);
// Zero-padded, cut at a whole UTF-8 character.
void ZNCopyText(char* pTo, size_t nSize, const char* pszFrom);
// yyyymmdd.
void ZNCopyDate(char* pTo, size_t nSize, LONG nDate);
class CSimInstrument;
struct ZNTick;

// The record symbol type (ZN_SYMTYPE_*) and sub type of a simulated instrument.
int ZNSymbolTypeOf(const CSimInstrument& instrument);
int ZNSubTypeOf(const CSimInstrument& instrument);
// The deal fields of tick.m_nSerial of a money-market symbol's day, the same
// for every replay; ZN_NOVALUE in them for any other symbol.
void ZNMarkMoneyDeal(const CSimInstrument& instrument, ZNTick& tick);
