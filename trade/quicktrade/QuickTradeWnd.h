// CQuickTradeWnd: a quick-trade window, held by the frame manager, which
// tells it of each trade service's login and logout.
#pragma once

#include "app/AgentList.h"
#include "platform/mfc.h"

class CMuAgent;

// To the frame manager, wParam the window: its trade-bar settings changed
// (nothing to do there), and it is closing (the manager deletes it).
#define WM_ZUL_QUICKTRADESETTINGS 0x5D6
#define WM_ZUL_QUICKTRADECLOSED 0x5D7

class CQuickTradeWnd : public CWnd {
public:
    CQuickTradeWnd() = default;
    // The agents handed out learn here that their host is gone.
    ~CQuickTradeWnd() override;

    // The login (TRUE) or logout of a trade service.
    virtual void SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn);
    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Whether a trade service is logged in, for every quick-trade window.
    static void SetAnyLoggedIn(BOOL bLoggedIn) { s_bAnyLoggedIn = bLoggedIn; }
    static BOOL IsAnyLoggedIn() { return s_bAnyLoggedIn; }

    // The agents bound to this window, as its children got them.
    CAgentList& GetAgentList() { return m_agents; }
    BOOL RemoveAgent(CMuAgent* pAgent) { return m_agents.Remove(pAgent); }

private:
    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    CAgentList m_agents;
    static BOOL s_bAnyLoggedIn;
};
