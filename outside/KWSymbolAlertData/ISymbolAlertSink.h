// ISymbolAlertSink: what a window registered with the alert data service is
// told. Every call comes from the library's own worker thread, one at a time.
#pragma once

#include "outside/KWSymbolAlertData/SymbolAlertRecord.h"

class ISymbolAlertSink {
public:
    virtual ~ISymbolAlertSink() = default;
    // One live alert.
    virtual int OnAlert(SymbolAlertRecordPtr pRecord) = 0;
    // 2 ends a batch of alerts.
    virtual int OnServiceState(int nState) = 0;
    // The day's alerts are gone (daily reset, logout) or are to be asked for again.
    virtual int OnServiceReset() = 0;
    virtual int OnSymbolHistory(int nHandle, CString strSymbol, const SymbolAlertRecordList& records) = 0;
    // The answer to a history request: the day's alerts before the sink was
    // last added, oldest first.
    virtual int OnHistory(int nHandle, const SymbolAlertRecordList& records) = 0;
    virtual int OnSettingsChanged(int nArg) = 0;
};
