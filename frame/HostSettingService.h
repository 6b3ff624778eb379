// Service 20 of the application service: the alert modules' settings.
#pragma once

#include "outside/muKWSymbolAlertMgr/IHostSettingService.h"

class CHostSettingService : public IHostSettingService {
public:
    // The application's value table; empty for other keys.
    CString GetAppValue(CString strKey) override;
    // "m_bShowAlertHistDlg" as "TRUE" or "FALSE"; other names empty.
    CString GetProperty(CString strName) override;
    // "m_bShowAlertHistDlg" stored and written at once; other names FALSE.
    BOOL SetProperty(CString strName, int nValue) override;
};
