#include "servers/AppSettings.h"

#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"

CAppSettings::CAppSettings() {}

CAppSettings::~CAppSettings() {}

void CAppSettings::SetAutoPro(int nAutoPro)
{
    GetUserRegConfig()->SaveInt("Settings", "AutoPro", nAutoPro);
}

int CAppSettings::GetAutoPro() const
{
    return GetUserRegConfig()->LoadInt("Settings", "AutoPro", 0);
}

CString CAppSettings::QuoteServerKey(LPCTSTR lpszKey)
{
    if (lpszKey != NULL && *lpszKey != '\0')
        m_strZNKey = lpszKey;
    return m_strZNKey;
}
