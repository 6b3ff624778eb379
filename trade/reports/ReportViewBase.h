// The page view of the account report pages: it holds the query-server
// login panel and, once logged in, the report window and two tick windows.
#pragma once

#include "pages/views/ChildViewWnd.h"

#include <string>
#include <vector>

class CQueryLoginPanel;
class CTickPaneWnd;

#define ID_REPORT_PREV_LAYOUT 6204
#define ID_REPORT_NEXT_PAGE 6205
#define ID_REPORT_TOGGLE_TICKS 6252
#define ID_REPORT_BAR_NEXT_PAGE 7121
#define ID_REPORT_BAR_LAYOUT 7122
#define ID_REPORT_BAR_TICKS 7123
#define ID_REPORT_FONT_LARGER 6105
#define ID_REPORT_FONT_SMALLER 6106
#define ID_REPORT_FONT_DEFAULT 6107

class CReportViewBase : public CChildViewWnd {
    DECLARE_DYNCREATE(CReportViewBase)
public:
    // What each report page (modules 8 to 13) keeps under its own names.
    struct CReportKind {
        int nModule;
        UINT nTitleID;
        const char* pszFontSizeKey;
        const char* pszFieldIDKey;
        int nVexPage;
    };
    // NULL for a module that is no report page.
    static const CReportKind* FindReportKind(int nModule);
    // The page's module; 0 for the base.
    virtual int GetReportModule() const { return 0; }

    // The report's next layout, where the report has more than one.
    virtual void SwitchReportLayout() {}
    // bAll: the panel's fields and the main window's query account and key;
    // else only the texts the panel keeps.
    virtual void ResetLogin(BOOL bAll);
    // The panel, titled for this page, takes the focus.
    virtual void PromptLogin();
    virtual void ResetReport() {}
    virtual void RefreshReport() {}
    // A command the report window (and the tick windows) answer too.
    virtual void ForwardCommand(UINT) {}
    virtual CString GetReportTitle();
    // The report window's column list, kept per page; FALSE while empty.
    BOOL LoadFieldIDs(CString& str);
    void SaveFieldIDs(const CString& str);

    // The report module after nCurrent in the trade menu's list of report
    // pages: the first after the last; nCurrent where the list lacks it.
    static int NextReportModule(const std::vector<int>& modules, int nCurrent);
    // The report pages the trade menu lists, in its order.
    std::vector<int> GetTradeMenuReportModules();
    // Escape: a logged-in page logs out to its panel; the panel leaves for
    // the trade module page.
    BOOL HandleKey(UINT nKey) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The main window's query account and key, the query service's name and
    // its code of nType (the first for 0); on the futures pages the futures
    // account of the query account's holder, where the trade side announces
    // one. FALSE only without a main window or stock manager; without the
    // service's information the texts it would give stay empty.
    BOOL GetQueryInfo(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType);
    // The same for any window of a main window: the login panel's password
    // page is not a report view.
    static BOOL GetQueryInfoOf(
        CWnd* pWnd, CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType);

    // The names the account report windows call these by.
    BOOL GetQueryAccount(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
    {
        return GetQueryInfo(strName, strCode, strAccount, strKey, nType);
    }
    BOOL AddMsgRef(int nType, CString& strCode, CString& strAccount)
    {
        return SubscribeQueryMessages(nType, strCode, strAccount);
    }
    static void ReleaseMsgRef(CString& strCode, CString& strAccount) { UnsubscribeQueryMessages(strCode, strAccount); }

    // The message of a query-server state that is no complete answer;
    // nothing for states without one. nKind is the query's, 0 for tables.
    void ShowQueryError(int nKind, int nStatus);
    // The message ShowQueryError shows for nStatus, 0 for none.
    static UINT QueryErrorMessage(int nStatus);

    // The main window's query login flag; FALSE without a main window.
    BOOL IsQueryLoggedIn();
    // The messages of (the service's code of nType, the query account) at
    // the message manager; strCode and strAccount give the pair subscribed,
    // empty with FALSE when either is unknown. Unsubscribing releases that
    // pair, not the main window's: the query login may have ended since.
    // It empties the pair; nothing for an empty one.
    BOOL SubscribeQueryMessages(int nType, CString& strCode, CString& strAccount);
    static void UnsubscribeQueryMessages(CString& strCode, CString& strAccount);
    // The report windows' fonts: the system parameters' faces, and the
    // page's size (its "FontSize…" value; absent or 0, the system's size).
    int GetReportFontSize();
    void GetFontFaces(CString& strText, CString& strDigit);

    // The side that takes typed symbols: 1 the left tick window, any other
    // stored value the right.
    int GetFocusSide() const { return m_nFocusWnd; }
    // Whether the main window's report pages show their tick windows; on
    // without a main window. Toggling lays this page out anew; the other
    // pages follow at their next layout.
    BOOL IsTickPaneShown();
    void ShowTickPane(BOOL bShow);
    void ToggleTickPane();
    // A symbol the tick windows show: the symbol table gives its type and
    // sub-type, the type lies from 1 to 12, and a type 4 is not of sub-type
    // 1 or 2.
    static BOOL IsReportSymbol(const CString& strSymbol);
    BOOL TakesTypedSymbol(const CString& strSymbol) override;

    // The report window's saved column layout, one segment per data kind:
    // the page's column list, or what was set here without a store.
    std::string GetLayoutText();
    void SetLayoutText(const std::string& strText);

protected:
    // The login panel, or the report over the tick windows while shown.
    virtual void RecalcLayout() {}
    // The tick window of side 1 or 2; NULL for a page without them.
    virtual CTickPaneWnd* GetTickWnd(int) { return NULL; }
    // To the focus side's tick window while the tick windows show, else to
    // the main window's first symbol page.
    virtual void ShowFocusSymbol(LPCTSTR lpszSymbol, LPARAM lParam);
    // Side 1 or 2 takes the focus, kept as "FocusWnd".
    void SetFocusSide(int nSide);
    // The kept focus side, and the kept focus symbols into the tick windows'
    // settings before they start.
    void LoadFocus();
    // The query login ended: the page lets go of its report and shows the
    // login panel, empty, for the next user.
    virtual void OnQueryLoginEnded() {}
    virtual CQueryLoginPanel* GetLoginPanelWnd() { return NULL; }
    // Logged in, the page shows its report; else the panel asks again.
    void LogOut();

    afx_msg LRESULT OnSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLoginEndedMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNextPage();
    afx_msg void OnSwitchLayout();
    afx_msg void OnToggleTicks();
    afx_msg void OnBarCommand(UINT nID);
    afx_msg void OnUpdateBarNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBarLayout(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBarTicks(CCmdUI* pCmdUI);
    // 6105 and 6106 step the page's font size, 6107 takes the system's.
    afx_msg void OnFontSizeCommand(UINT nID);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    int m_nFocusWnd = 1;

private:
    std::string m_strLayoutText;
    // The page's own font size, 0 for the system's; read at first use.
    int m_nFontSize = 0;
    BOOL m_bFontSizeRead = FALSE;
};
