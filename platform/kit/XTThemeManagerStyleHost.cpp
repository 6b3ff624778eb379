/*
 * Swaps the theme a host owns and reports the change through OnThemeChanged.
 */
#include "platform/kit/XTThemeManagerStyleHost.h"

CXTThemeManagerStyleHost::CXTThemeManagerStyleHost() = default;

CXTThemeManagerStyleHost::~CXTThemeManagerStyleHost() = default;

void CXTThemeManagerStyleHost::SetTheme(CXTThemeManagerStyle* pTheme)
{
    // Without this return, reset would delete the very theme it is being given.
    if (pTheme == m_pTheme.get())
        return;
    m_pTheme.reset(pTheme);
    // Called after the swap, so an override sees the new theme through GetTheme.
    OnThemeChanged();
}

CXTThemeManagerStyle* CXTThemeManagerStyleHost::GetTheme() const
{
    return m_pTheme != nullptr ? m_pTheme.get() : GetDefaultTheme();
}

void CXTThemeManagerStyleHost::OnThemeChanged()
{
}
