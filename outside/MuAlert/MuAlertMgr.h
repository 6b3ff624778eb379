// CMuAlertMgr: the symbol alert manager, a hidden window of its own. It
// keeps the alert folders and the keyword alert conditions; alerts that ask
// for an order reach its window as posts and are handed, on the window's
// thread, to OrderFromAlert, which the terminal overrides. No keyword alert
// conditions are evaluated until alert data exist (the alert-data library),
// so quote notifications pass through. The price alerts of its data folder,
// and of every folder set up since, are checked against the quotes of their
// symbols, which it subscribes; one that is met is raised once, handed to
// the alert data and added as a row of the history.
#pragma once

#include "outside/MuAlert/MuPriceAlertWatch.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/mfc/Wnd.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMuAlertHistDlg;
class CStockKey;
class CMUSymbolListMgr;
class CSymbolTableMgr;
// The host's application service (plug-in interface).
class IKWApp;

// An alert the alert data received, as the history lists it.
struct CMuAlertHistEntry {
    // Seconds of the day.
    int nTime = 0;
    CString strSymbol;
    CString strName;
    CString strText;
};

class CMuAlertMgr : public CWnd {
public:
    // bOwnKeys: the manager deletes the keys it hands out.
    explicit CMuAlertMgr(BOOL bOwnKeys);
    ~CMuAlertMgr() override;
    CMuAlertMgr(const CMuAlertMgr&) = delete;
    CMuAlertMgr& operator=(const CMuAlertMgr&) = delete;

    // Creates the manager's hidden window, owned by pParent, on the calling
    // thread; FALSE without a data folder or application id.
    BOOL Init(LPCTSTR lpszDataFolder, LPCTSTR lpszAppID, CWnd* pParent, LPCTSTR lpszSoundFolder);
    // Destroys the window; alerts still queued are dropped.
    void Fini();
    BOOL IsInit() const { return m_bInit; }

    // The alert interface the module manager hands out.
    CMuAlertMgr* getAlertMgr() { return this; }

    // lRecord: the quote library's record of the kind. Symbol records of the
    // alerts' symbols check their price alerts; the connection's and the
    // exchanges' subscribe the symbols again. Always 0: the record passes on.
    LRESULT OnZNSDataNotify(WPARAM nKind, LPARAM lRecord);
    // Where a raised price alert goes first (the alert data); one it refuses
    // gets no history row. Empty: straight to the history.
    typedef std::function<BOOL(const CMuAlertHistEntry&)> RaisedAlertSink;
    void SetRaisedAlertSink(RaisedAlertSink sink) { m_alertSink = std::move(sink); }
    virtual CMUSymbolListMgr* GetSymbolListMgr() { return NULL; }
    virtual CSymbolTableMgr* GetSymbolTableMgr() { return NULL; }
    virtual void OrderFromAlert(CString strSymbol, char cPriceFlag, double dPrice, int nSide);
    virtual BOOL SetKWAlertConditionInfo(LPCTSTR lpszInfo);
    const CString& GetKWAlertConditionInfo() const { return m_strConditionInfo; }
    // A key the alert engine watches; NULL until alert data exist.
    CStockKey* GetNewStockKey();

    // Posts an alert's order request to the window, from any thread; FALSE
    // when the manager has no window.
    BOOL PostAlertOrder(LPCTSTR lpszSymbol, char cPriceFlag, double dPrice, int nSide);

    // Whether the alert windows may show their messages: not while the
    // main windows are hidden.
    void SetShowAletMsg(BOOL bShow) { m_bShowAletMsg = bShow; }
    BOOL IsShowAletMsg() const { return m_bShowAletMsg; }

    // The application service the alert windows ask for services.
    void SetIKWApp(IKWApp* pApp) { m_pKWApp = pApp; }
    IKWApp* GetIKWApp() const { return m_pKWApp; }
    // Hosts of the alert history dialog; no duplicates.
    BOOL AddAlertHistDlg(IKWApp* pApp);
    BOOL RemoveAlertHistDlg(IKWApp* pApp);
    int GetAlertHistHostCount() const { return static_cast<int>(m_histHosts.size()); }
    // The history window's keys before the host's.
    BOOL AlertHistPreTranslateMessage(MSG* pMsg);

    // The modal set-up of the price alerts kept in lpszDataFolder, for
    // lpszSymbol (empty: every symbol); IDOK once the list is saved. The
    // folder is watched from then on, after restarts too.
    virtual INT_PTR SetupAlert(LPCTSTR lpszDataFolder, LPCTSTR lpszSymbol, CWnd* pParent, int nFlags);
    // The history window, made once with pParent as its owner, shown and
    // brought forward; FALSE when it cannot be made.
    virtual BOOL AlertHistory(LPCTSTR lpszUserFolder, CWnd* pParent, int nFlags);
    void AddAlertHistory(const CMuAlertHistEntry& entry);
    const std::vector<CMuAlertHistEntry>& GetAlertHistory() const { return m_history; }
    // NULL until the history is first shown.
    CMuAlertHistDlg* GetAlertHistoryWnd() const { return m_pHistDlg.get(); }

    // The write lock of the alert data, held for a scope. Re-entrant on its
    // thread, so that a window called while it is held may take it again.
    class AlertWLock {
    public:
        explicit AlertWLock(CMuAlertMgr* pMgr);
        ~AlertWLock();
        AlertWLock(const AlertWLock&) = delete;
        AlertWLock& operator=(const AlertWLock&) = delete;

    private:
        CMuAlertMgr* m_pMgr;
    };

    // The price alerts of a market code still to fire; the caller holds
    // AlertWLock while it reads them.
    std::vector<CMuAlertCondition> AlertMap(LPCTSTR lpszCode) const
    {
        return m_priceAlerts.GetPendingConditions(lpszCode);
    }

    BOOL OwnsKeys() const { return m_bOwnKeys; }
    CWnd* GetParentWnd() const { return m_pParent; }
    const CString& GetDataFolder() const { return m_strDataFolder; }
    const CString& GetSoundFolder() const { return m_strSoundFolder; }

protected:
    afx_msg LRESULT OnAlertOrder(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Subscribes the market codes of the alerts still to fire, then checks
    // each against its quote now.
    void WatchPriceAlerts();
    void CheckPriceAlerts(LPCTSTR lpszCode);
    void RaisePriceAlert(const CMuAlertCondition& condition, LPCTSTR lpszCode, const int* pValues);

    BOOL m_bOwnKeys;
    BOOL m_bInit = FALSE;
    CWnd* m_pParent = NULL;
    CString m_strDataFolder;
    CString m_strSoundFolder;
    CString m_strConditionInfo;
    BOOL m_bShowAletMsg = TRUE;
    IKWApp* m_pKWApp = NULL;
    std::vector<IKWApp*> m_histHosts;
    std::vector<CMuAlertHistEntry> m_history;
    std::unique_ptr<CMuAlertHistDlg> m_pHistDlg;
    std::recursive_mutex m_alertLock;
    CMuPriceAlertWatch m_priceAlerts;
    // The market codes subscribed for them.
    std::vector<CString> m_alertCodes;
    ZNHANDLE m_hAlertQuote = 0;
    // While the set-up is open its list is the one to keep: nothing fires.
    BOOL m_bSettingUp = FALSE;
    RaisedAlertSink m_alertSink;
};
