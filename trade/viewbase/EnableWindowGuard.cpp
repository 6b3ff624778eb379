#include "trade/viewbase/EnableWindowGuard.h"

CEnableWindowGuard::CEnableWindowGuard(CWnd* pWnd)
    : m_pWnd(pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr ? pWnd : nullptr),
      m_bWasEnabled(m_pWnd != nullptr && m_pWnd->IsWindowEnabled())
{
    if (m_pWnd != nullptr)
        m_pWnd->EnableWindow(!m_bWasEnabled);
}

CEnableWindowGuard::~CEnableWindowGuard()
{
    if (m_pWnd != nullptr && ::IsWindow(m_pWnd->GetSafeHwnd()))
        m_pWnd->EnableWindow(m_bWasEnabled);
}
