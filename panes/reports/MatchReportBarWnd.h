// The match report bar at a main window's bottom: a list of the user's own
// fills as they arrive. It subscribes its accounts at the message server
// when the login comes up, when it is shown and when a trade service logs in
// or out: the accounts its settings list that are the user's, or, with none
// listed, every account of the login. It takes the fills of its own
// subscriptions from the quote hub's notifications, and clears its lines
// when the accounts, the market types or the symbol tables change.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CMatchReportBarData;
class CMatchReportBarListWnd;
class CMsgSymbol;

class CMatchReportBarWnd : public CWnd {
    DECLARE_DYNCREATE(CMatchReportBarWnd)
public:
    static constexpr UINT NOTIFY_KINDS = 4;

    CMatchReportBarWnd();
    ~CMatchReportBarWnd() override;

    BOOL IsInitialized() const { return m_bInitialized; }
    void InitLayout();
    // TRUE when the host must resize the bar.
    BOOL ApplySettings(CObject* pNew);
    int GetHeaderHeight() const;
    int GetRowHeight() const;

    LRESULT OnMsgNotify(UINT nKind, CMsgSymbol* pSymbol);
    BOOL AddNotify(UINT nKind, CMsgSymbol* pSymbol);
    BOOL IsMyID(CMsgSymbol* pSymbol);
    // The subscriptions of the settings' accounts and types, after a login.
    void Subscribe();
    BOOL UpdateSubscription(CMatchReportBarData* pOld, CMatchReportBarData* pNew);
    static BOOL TypesDiffer(const CUIntArray& a, const CUIntArray& b);
    // The trade connection's state of a login-server notice of type 18;
    // FALSE when the notice is another or holds no number.
    static BOOL ReadConnState(WPARAM wParam, LPARAM lParam, int* pState);
    // Whether the login knows the account as one of the user's.
    static BOOL IsUserAccount(const CString& strAccount);

    CMatchReportBarListWnd* GetList() const { return m_pList.get(); }
    const CStringArray& GetMsgIDs() const { return m_arMsgIDs; }
    const CStringArray& GetAccounts() const { return m_arAccounts; }

protected:
    // The settings the bar works by: its list's, copied from the main window's.
    CMatchReportBarData* GetSettings() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnQueryLink(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleBar();
    afx_msg void OnUpdateToggleBar(CCmdUI* pCmdUI);
    afx_msg void OnBarSettings();
    afx_msg void OnUpdateBarSettings(CCmdUI* pCmdUI);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PostToMainWindow(UINT nCommand);
    static void CollectAccounts(CMatchReportBarData* pSettings, CStringArray* pAccounts);
    // Moves the subscriptions to those of pSettings, or to none; with
    // bRelist the records of the pairs kept are listed again.
    void Resubscribe(CMatchReportBarData* pSettings, BOOL bOn, BOOL bRelist);

    std::unique_ptr<CMatchReportBarListWnd> m_pList;
    BOOL m_bInitialized = FALSE;
    // What the bar is subscribed to.
    CStringArray m_arMsgIDs;
    CStringArray m_arAccounts;
    CUIntArray m_arTypes;
};
