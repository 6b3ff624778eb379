// The message manager: the message channels of the trade accounts and of the
// login server's message servers, the message subscriptions, the trading
// proxy's message notifications (0x478) and the order and fill reports that
// its worker hands to the listeners.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "servers/MgrBase.h"
#include "servers/NotifyWndList.h"

#include <functional>
#include <mutex>
#include <shared_mutex>

class CMsgConn;
class CMsgSymbol;
class CTradeMsgItem;
class ITradeMsgListener;

// The one window that receives the trade messages of the main-thread path.
#define WM_MGRMSG_TRADEMSG 0x48C

class CMgrMsg : public CMgrBase, public ITradeMsgEvent {
public:
    CMgrMsg();
    ~CMgrMsg() override;

    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    // nIndex -1: the login server's message servers; else a trade service.
    BOOL Connect(BOOL bConnect, int nIndex) override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    BOOL RebindTradeService(LPCTSTR pszTSID, LPCTSTR pszUnused, BOOL bRelease);
    BOOL ReconnectTradeService(LPCTSTR pszTSID);
    BOOL ConnectTradeService(int nIndex, BOOL bConnect);
    BOOL ConnectTradeChannels(int nIndex);
    BOOL RefTradeService(int nIndex, BOOL bAdd);
    BOOL RefNewSymbols(int nIndex);
    BOOL ConnectMsgServers(BOOL bConnect);

    BOOL AddRef(LPCTSTR pszMsgID, LPCTSTR pszMsgKey, int nIndex);
    void RemoveRef(LPCTSTR pszMsgID, LPCTSTR pszMsgKey);
    void ClearSymbolData(LPCTSTR pszMsgID, LPCTSTR pszMsgKey);
    CMsgSymbol* GetMsgSymbol(LPCTSTR pszMsgID, LPCTSTR pszMsgKey);
    CMsgConn* GetMsgConn(LPCTSTR pszName);
    // The status bar walks the channels itself.
    const CMapStringToPtr& GetConnMap() const { return m_mapConn; }

    void AddNotifyWnd(UINT nMsg, HWND hWnd);
    void RemoveNotifyWnd(UINT nMsg, HWND hWnd);
    LRESULT SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // On the trading proxy's thread: queues kind 10, refuses the others.
    BOOL TradeMsgNotify(int nKind, UINT hNotify) override;
    void AddListener(ITradeMsgListener* p);
    void RemoveListener(ITradeMsgListener* p);

    BOOL StartWorker();
    // A worker that outlives the stop wait is logged and still joined.
    BOOL StopWorker();

    // The lock of the symbol map and the symbols' texts: a 0x478 window or a
    // listener reads a symbol only under it.
    std::recursive_mutex& GetSymbolLock() { return m_lockSymbol; }

protected:
    afx_msg LRESULT OnTradeMsgWnd(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static DWORD WINAPI WorkerProc(LPVOID pParam);
    void RunWorker();
    int ProcessTradeMsg(CTradeMsgItem* pItem);
    BOOL NotifyListeners(int nKind, CMsgSymbol* pSymbol);
    // The symbol of a report's MsgID and MsgKey; NULL for a report without
    // data, without a header or for a pair nobody subscribed.
    CMsgSymbol* FindReportSymbol(UINT hNotify, CString& strText);
    void NotifyConnState(LPCTSTR pszName, int nState);
    void BindTradeService(int nIndex, BOOL bBind);
    void OpenTradeChannels(int nIndex, BOOL bSpecial);
    void CloseTradeChannels();
    BOOL RefAccounts(int nIndex, BOOL bAdd, BOOL bNewOnly);
    // One more reference; a symbol the library holds records for loads them
    // and tells the windows (kind 3).
    void ReferAndLoad(CMsgSymbol* pSymbol);
    void ReleaseSymbol(CMsgSymbol* pSymbol);
    // Under the symbol lock; fn must not change the map.
    void ForEachSymbol(const std::function<void(CMsgSymbol*)>& fn);
    void DeleteConn(const CString& strName);
    void DeleteAllConns();
    void DeleteAllSymbols();

    CMapStringToPtr m_mapConn;
    CMapStringToPtr m_mapSymbol;
    CNotifyWndList m_arNotifyWnd;
    HWND m_hTradeMsgWnd;
    int m_nConnParam;
    CMapStringToString m_mapChannel;
    HANDLE m_hWorker;
    std::shared_mutex m_lockStop;
    CEvent m_evStop;
    BYTE m_bStop;
    std::shared_mutex m_lockQueue;
    CEvent m_evData;
    CPtrArray m_arQueue;
    std::shared_mutex m_lockListener;
    CPtrArray m_arListener;
    std::recursive_mutex m_lockSymbol;
};
