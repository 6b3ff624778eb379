// IAlertInspectSink: the manager's view of a window that lists the fired
// alerts of one symbol. The manager names the symbol, places the window and
// shows it; the window reads the alerts back from the manager.
#pragma once

#include "platform/core/Point.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class IAlertInspectSink {
public:
    virtual ~IAlertInspectSink() = default;
    // The alerts fetched again from the newest.
    virtual void Refresh() = 0;
    // As Refresh, and the window repainted.
    virtual void Reload() = 0;
    // The window near the point, in screen pixels.
    virtual void MoveTo(const POINT* pt) = 0;
    virtual void Show(BOOL bShow) = 0;
    // The list emptied.
    virtual void Clear() = 0;
    virtual void SetSymbol(const CString& strSymbol) = 0;
    virtual CString GetSymbol() = 0;
    virtual void SetTag(int nTag) = 0;
    virtual int GetTag() = 0;
};
