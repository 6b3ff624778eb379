// ITSResultTDate: a service's trade dates, per trade type and per account
// type, with the server's time they were told at.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"

class ITSResultTDate : public ITSUnknown {
public:
    // Seconds since 1970.
    virtual long long GetServerTime() = 0;
    virtual int GetTDateCount() = 0;
    virtual BOOL GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord) = 0;
    virtual int GetAccTDateCount() = 0;
    virtual BOOL GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord) = 0;

protected:
    ~ITSResultTDate() = default;
};
