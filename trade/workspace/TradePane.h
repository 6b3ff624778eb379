// A docking pane of the trade panes: the order bar of one trade service
// (panes 6600 and up) or the shared trade report pane (6703).
#pragma once

#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"

// What a trade pane holds.
#define TRADEPANE_KIND_BAR 1
#define TRADEPANE_KIND_REPORT 2
#define TRADEPANE_KIND_WEB 3

class CTradePane : public CXTPDockingPane {
    DECLARE_DYNCREATE(CTradePane)
public:
    CTradePane();

    CString GetTSID() const { return m_strTSID; }
    // The pane's trade bar trades for the service too.
    void SetTSID(LPCTSTR lpszTSID);
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    // The report dialog of pane 6703; NULL until it is made.
    CWnd* GetDialog() const { return m_pDialog; }
    void SetDialog(CWnd* pDialog) { m_pDialog = pDialog; }
    // The name of the pane's trade service: its id while the trade module
    // lists it, empty otherwise.
    CString GetTitle() const;

    // The order pane's window (kinds 1 and 3), made once as a child of
    // pParent; unless bKeep the pane's old window is let go first. FALSE
    // for the report pane, whose dialog is attached instead.
    BOOL CreateContent(CWnd* pParent, BOOL bKeep);
    CTradeBar* GetTradeBar() { return &m_tradeBar; }

private:
    CString m_strTSID;
    int m_nKind;
    CWnd* m_pDialog;
    CTradeBar m_tradeBar;
    CWnd m_wndContent;
};
