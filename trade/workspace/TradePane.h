// A docking pane of the trade panes: the order bar of one trade service
// (panes 6600 and up) or the shared trade report pane (6703).
#pragma once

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
    void SetTSID(LPCTSTR lpszTSID) { m_strTSID = lpszTSID != nullptr ? lpszTSID : ""; }
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    // The report dialog of pane 6703; NULL until it is made.
    CWnd* GetDialog() const { return m_pDialog; }
    void SetDialog(CWnd* pDialog) { m_pDialog = pDialog; }
    // The name of the pane's trade service: its id while the trade module
    // lists it, empty otherwise.
    CString GetTitle() const;

private:
    CString m_strTSID;
    int m_nKind;
    CWnd* m_pDialog;
};
