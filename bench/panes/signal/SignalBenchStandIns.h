// What the signal benchmarks give the signal road in place of the quote
// proxy and the symbol table: a proxy that takes every call and does
// nothing, and a listed, lot-of-1,000 Taiwan stock for every symbol.
#pragma once

#include "panes/signal/SignalCallBackDataAdapter.h"
#include "panes/signal/SignalFilter.h"

inline CSignalProxyCalls SilentSignalProxy()
{
    CSignalProxyCalls proxy;
    proxy.addEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.removeEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.addData = [](int, const CString&) {};
    proxy.removeData = [](int, const CString&) {};
    proxy.updateData = [](const CString&, int, const CString&) {};
    return proxy;
}

inline CSignalSymbolLookup ListedStockLookup()
{
    CSignalSymbolLookup lookup;
    lookup.exchange = [](const CString&, int& v) { v = 1; return TRUE; };
    lookup.board = [](const CString&, CString& v) { v = "T"; return TRUE; };
    lookup.securityType = [](const CString&, long& v) { v = 1; return TRUE; };
    lookup.unit = [](const CString&, long& v) { v = 1000; return TRUE; };
    lookup.averageVolume = [](const CString&, long& v) { v = 5000; return TRUE; };
    return lookup;
}
