#include "frame/MainFrame.h"

BOOL CMainFrame::IsQueryLoggedIn() const
{
    return m_bQueryLoggedIn;
}

void CMainFrame::SetQueryLoggedIn(BOOL bLoggedIn)
{
    m_bQueryLoggedIn = bLoggedIn;
}
