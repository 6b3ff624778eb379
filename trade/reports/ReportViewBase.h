// The page view of the account report pages: it holds the query-server
// login panel and, once logged in, the report window and two tick windows.
#pragma once

#include "pages/views/ChildViewWnd.h"

#include <string>

class CReportViewBase : public CChildViewWnd {
    DECLARE_DYNCREATE(CReportViewBase)
public:
    // The main window's query account and key, the query service's name and
    // its code of nType (the first for 0). FALSE only without a main window
    // or stock manager; without the service's information the texts it
    // would give stay empty.
    BOOL GetQueryInfo(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType);
    // The same for any window of a main window: the login panel's password
    // page is not a report view.
    static BOOL GetQueryInfoOf(
        CWnd* pWnd, CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType);

    // The main window's query login flag; FALSE without a main window.
    BOOL IsQueryLoggedIn();
    // The messages of (the service's code of nType, the query account) at
    // the message manager; FALSE when either is unknown, and unsubscribing
    // also while not logged in to the query server.
    BOOL SubscribeQueryMessages(int nType);
    BOOL UnsubscribeQueryMessages(int nType);
    // The report windows' fonts: the system parameters' faces and size.
    int GetReportFontSize();
    void GetFontFaces(CString& strText, CString& strDigit);

    // The report window's saved column layout, one segment per data kind.
    const std::string& GetLayoutText() const { return m_strLayoutText; }
    void SetLayoutText(const std::string& strText) { m_strLayoutText = strText; }

private:
    BOOL ReferQueryMessages(int nType, BOOL bAdd);

    std::string m_strLayoutText;
};
