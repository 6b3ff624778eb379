// What the alert modules ask of their host for service 20: the application's
// values and the one setting that is theirs. Slot order fixed: the modules
// are built apart from the host.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class IHostSettingService {
public:
    virtual CString GetAppValue(CString strKey) = 0;
    virtual CString GetProperty(CString strName) = 0;
    virtual BOOL SetProperty(CString strName, int nValue) = 0;
    virtual ~IHostSettingService() = default;
};
