// How the quote library is bound to the simulated market: the seed and the
// clock the feed runs on, and hooks for tests and benchmarks to step the
// virtual clock, put events in and wait for the library's thread.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimTypes.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

// Before ZNRTConnect. SPEED 0 with a start: a virtual clock that moves only
// by ZNSimAdvance; START 0: the wall clock.
void ZNSimConfigure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed);
// ZNSimConfigure with a stopped virtual clock, then ZNInit and ZNRTConnect to
// the market: what a test or benchmark starts with; ZNFini ends it.
BOOL ZNSimConnect(ULONGLONG nSeed, LONGLONG nStartUtcMillis);
// Moves a virtual clock on and waits until the library's thread has handled
// everything up to the new time.
void ZNSimAdvance(LONGLONG nMillis);
// The library's thread takes EVENT (a symbol index of the market) as if the
// feed gave it; returns at once.
void ZNSimInjectEvent(const CSimEvent& event);
// Delivers a message event to the registered callbacks on the library's thread.
void ZNSimPostMsgEvent(int nType, const void* pData, int nLen);
// A scripted numbered list of a symbol other than its trades and depth: its
// rows now, told as by ZNUpdateTickList. Until the symbol's next day it stands
// in place of the market's statistics list of that number.
BOOL ZNSimSetTickList(LPCSTR pszCode, int nList, const ZNListRow* pRows, int nCount, BOOL bWhole);
// Waits until the library's thread has handled what was put in before.
void ZNSimSync();
// The market's symbol index of a code; -1 when not listed or not connected.
int ZNSimFindSymbol(LPCSTR pszCode);
// Pending (posted, not fetched) notification records.
int ZNSimGetPendingCount();
DWORD ZNSimGetThreadId();
// While held the feed gives nothing and the server warns of interrupted
// market data (warning 2); released, it clears the warning and goes on.
void ZNSimHoldFeed(BOOL bHold);
// While held, ZNRefreshSetting, ZNRefreshGroup and ZNRefreshSymbol wait; one
// waiting when ZNRefreshAbort is called answers FALSE, and all go on when the
// hold ends.
void ZNSimHoldRefresh(BOOL bHold);
// Refresh calls waiting on the hold.
int ZNSimGetHeldRefreshCount();
// While held, a running ZNBackHistExec waits before each day; an abort of its
// job answers it at once, and all go on when the hold ends.
void ZNSimHoldBackHist(BOOL bHold);
// Fetches waiting on the hold.
int ZNSimGetHeldBackHistCount();
// The trade-alert texts in force (ZNAddAlertTS not yet removed), in the
// order they were added.
std::vector<std::string> ZNSimGetAlertTSTexts();
