#include "frame/MainFrame.h"

#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/muUtil/SecretWipe.h"

BOOL CMainFrame::IsQueryLoggedIn() const
{
    return m_bQueryLoggedIn;
}

void CMainFrame::SetQueryLoggedIn(BOOL bLoggedIn)
{
    m_bQueryLoggedIn = bLoggedIn;
}

void CMainFrame::EndQueryLogin()
{
    if (!m_bQueryLoggedIn && m_strQueryUser.IsEmpty() && m_strQueryPassword.IsEmpty())
        return;
    m_bQueryLoggedIn = FALSE;
    m_strQueryUser.Empty();
    SecretWipe(m_strQueryPassword);
    if (GetSafeHwnd() != NULL)
        SendMessageToDescendants(WM_ZUL_QUERYLOGINENDED, 0, 0, TRUE, TRUE);
}

void CMainFrame::OnQueryOwnerState()
{
    if ((m_bQueryLoggedIn || !m_strQueryUser.IsEmpty()) && !MUSIsAnnouncedAccount(m_strQueryUser))
        EndQueryLogin();
}
