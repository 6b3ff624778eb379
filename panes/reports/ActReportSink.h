// What the report notifier does with a report on the main thread: the tray
// balloon, the popup or report list, the account refresh and the sound.
#pragma once

#include "platform/afx.h"

class COrder;

class IActReportSink {
public:
    virtual void FlashActReport(COrder* pOrder) = 0;
    // Copies what it keeps of the order.
    virtual void NotifyActReport(COrder* pOrder) = 0;
    virtual void RefreshServiceData(int nService, int nKind) = 0;
    virtual void PlayReportSound() = 0;
    virtual BOOL IsBrokerEdition() = 0;

protected:
    ~IActReportSink() = default;
};

// The sink of the running program: the frame manager, the trade
// connection manager and the resource library's sound.
IActReportSink* GetFrameActReportSink();
