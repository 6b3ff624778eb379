// ITSResult: the answer to one request, read from the connector's result
// XML (or the trading server's answer) with its texts in UTF-8.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

class ITSResult : public ITSUnknown {
public:
    virtual void GetKind(int* pnKind, int* pnSubKind) = 0;
    // 0 for success.
    virtual int GetResultCode() = 0;
    virtual CString GetErrorCode() = 0;
    virtual CString GetErrorText() = 0;
    // The service's time of the answer, as the service wrote it.
    virtual CString GetTime() = 0;
    // The answer's Info element as XML text; empty without one.
    virtual CString GetData() = 0;
    // The whole answer, for saving.
    virtual CString GetRawText() = 0;
    // The records of the answer, each as its fields F0, F1, ... in order.
    virtual int GetRecordCount() = 0;
    virtual BOOL GetRecord(int nIndex, CStringArray& fields) = 0;

protected:
    ~ITSResult() = default;
};
