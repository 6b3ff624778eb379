/*
 * Holds one theme number in an object that XTThemeManager builds on its first call.
 */
#include "platform/kit/XTThemeManager.h"

void CXTThemeManager::SetTheme(int nTheme)
{
    m_nTheme = nTheme;
}

int CXTThemeManager::GetTheme() const
{
    return m_nTheme;
}

CXTThemeManager* AFXAPI XTThemeManager()
{
    static CXTThemeManager manager;
    return &manager;
}
