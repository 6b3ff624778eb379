#include "frame/FrameTrayIcon.h"

IMPLEMENT_DYNAMIC(CFrameTrayIcon, CXTTrayIcon)

CFrameTrayIcon::CFrameTrayIcon() : m_bFlashing(FALSE) {}

BOOL CFrameTrayIcon::StartAnimation(UINT nMillis)
{
    m_bFlashing = TRUE;
    return CXTTrayIcon::StartAnimation(nMillis);
}

void CFrameTrayIcon::StopAnimation()
{
    CXTTrayIcon::StopAnimation();
    m_bFlashing = FALSE;
}
