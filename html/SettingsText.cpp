#include "html/SettingsText.h"

#include "base/AppRegConfig.h"
#include "base/Base64Text.h"
#include "outside/MULog/MULog.h"

#include <atomic>

CString LoadSettingsText(LPCTSTR lpszName)
{
    static std::atomic<bool> s_bLogged {false};
    const CString strStored = GetUserRegConfig()->LoadString("Settings", lpszName, "");
    CString strText;
    if (!DecodeBase64Text(strStored, strText)) {
        if (!s_bLogged.exchange(true)) {
            CMULog log;
            log(MULOG_LEVEL_ERROR).Write("CAppSettings: the stored \"%s\" is not Base64; the value is kept", lpszName);
        }
        return CString();
    }
    return strText;
}
