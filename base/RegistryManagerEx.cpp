/*
 * Walks from the base key down to the application key and on to a section, with the same access
 * mask at every level. Each parent handle is closed as soon as the call for its child returns, so
 * only the last handle is left for the caller.
 */
#include "base/RegistryManagerEx.h"

CRegistryManagerEx::CRegistryManagerEx(HKEY hKeyBase, REGSAM samDesired)
    : CXTRegistryManager(hKeyBase)
    , m_samDesired(samDesired)
{
}

CRegistryManagerEx::~CRegistryManagerEx() = default;

HKEY CRegistryManagerEx::GetAppKey()
{
    if (!LoadAppNames())
        return NULL;
    HKEY hSoftware = NULL;
    // This level is only opened: without it the result is NULL, while the levels below are
    // created.
    if (::RegOpenKeyEx(m_hKeyBase, "Software", 0, m_samDesired, &hSoftware) != ERROR_SUCCESS)
        return NULL;
    HKEY hCompany = NULL;
    // The status is kept rather than tested at once, so that the parent is closed on success and
    // on failure alike.
    LSTATUS status = ::RegCreateKeyEx(hSoftware, m_strRegistryKey, 0, NULL, REG_OPTION_NON_VOLATILE, m_samDesired,
        NULL, &hCompany, NULL);
    ::RegCloseKey(hSoftware);
    if (status != ERROR_SUCCESS)
        return NULL;
    HKEY hApp = NULL;
    status = ::RegCreateKeyEx(
        hCompany, m_strProfileName, 0, NULL, REG_OPTION_NON_VOLATILE, m_samDesired, NULL, &hApp, NULL);
    ::RegCloseKey(hCompany);
    return status == ERROR_SUCCESS ? hApp : NULL;
}

HKEY CRegistryManagerEx::GetSectionKey(LPCTSTR lpszSection)
{
    HKEY hApp = GetAppKey();
    if (hApp == NULL)
        return NULL;
    HKEY hSection = NULL;
    LSTATUS status = ::RegCreateKeyEx(
        hApp, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE, m_samDesired, NULL, &hSection, NULL);
    ::RegCloseKey(hApp);
    return status == ERROR_SUCCESS ? hSection : NULL;
}
