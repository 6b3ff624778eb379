// The quote-feed module: drives the quote and news data server, turns its
// notifications into the hub's 0x464 and keeps the feed's connection, its
// exchanges and its server group.
#pragma once

#include "charts/indicators/TaskQueue.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "servers/AlertRecordQueue.h"
#include "servers/MgrBase.h"

#include <pugixml.hpp>

class IFrameServices;

// m_pData is the quote-server address record (MUS_ZNS_*), as the login server fills it.

// Exchange numbers above this are skipped: the server numbers its
// exchanges with two digits.
#define MGRZN_MAX_EXCH 99

// The server's message events (kinds 0 to 2), registered while connected; it
// runs on the library's thread, so it only copies the event to the manager:
// kind 0 as a posted message, kinds 1 and 2 as tasks of its worker.
void OnZNMsgEvent(int nType, const void* pData, int nLen);

class CMgrZn : public CMgrBase {
public:
    CMgrZn();
    ~CMgrZn() override;

    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    // nMask: 1 the real-time feed, 2 the database server, 3 both.
    BOOL Connect(BOOL bConnect, int nMask) override;
    int GetConnState() override;
    void SetConnState(int nState) override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    // Brings the feed's exchanges in line with the user's pushed list.
    void SyncExchanges(BOOL bAdd);
    BOOL SwapServerGroup(BOOL bDefault, LPCTSTR lpszGroup);
    // Comma-separated lists taken pairwise.
    BOOL SetPullFreq(CString strExch, CString strFreq);
    void SetRTVersion(int nVersion) { m_nRTVersion = nVersion; }
    void SetDetectTime(int nDetectTime) { m_nDetectTime = nDetectTime; }
    void SetRTConnected(BOOL bConnected) { m_bRTConnected = bConnected; }
    BOOL IsRTConnected() const { return m_bRTConnected; }
    // Upper-cased; "TW" when empty.
    void SetLang(LPCTSTR lpszLang);
    CString GetLang() const { return m_strLang; }
    BYTE* GetServerRecord() { return static_cast<BYTE*>(m_pData); }
    // A text of the address record (MUS_ZNS_*_OFFSET).
    CString GetRecordText(int nOffset) const;
    // The exchanges of DefExch.xml in the program folder.
    void GetDefExchList(CString& strOut);
    void ShowRefreshDialog(CWnd* pParent);
    // The feed's exchange texts by number - 1; empty when not added.
    const CStringArray& GetExchanges() const { return m_arrExch; }

    // A server warning's notice, record, marks and popup at the frame manager.
    static void ShowWarning(IFrameServices* pFrameMgr, int nType, int nParam, int nFlag);

    // The relay's older name.
    static void OnMsgEvent(int nType, const void* pData, int nLen) { OnZNMsgEvent(nType, pData, nLen); }
    void RequestRelogin(LPCTSTR lpszDate, LPCTSTR lpszTime);
    UINT GetReloginTimer() const { return m_nReloginTimer; }
    UINT GetLogoutTimer() const { return m_nLogoutTimer; }
    // The alert data of a message event, on the decoding worker: a message
    // ("kkk", 4-byte length, identifier, UTF-8 text) and a record ("kk", a
    // 36-character identifier, the sensor alert's text).
    void DecodeAlertMessage(const char* pData, int nLen);
    void DecodeAlertRecord(const char* pData, int nLen);
    // A sensor alert of an exchange the user may see waits for the main thread.
    void QueueAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord);
    int GetQueuedAlertCount() const { return m_queAlert.GetCount(); }
    // The decoding worker, from the module's first pass to its last.
    void StartDecoding() { m_taskQueue.Start(); }

protected:
    afx_msg LRESULT OnTextEvent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertEvent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertRecordReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void OnSystemStatus(int nStatus);
    void OnWarning(const BYTE* pRecord);
    void HandleTextMessage(const char* pText, int nLen);
    void HandleInstanceMessage(const pugi::xml_node& root, int nType, const CString& strAppID, int nIDType,
        const CString& strID);
    // TRUE for a message not shown before; its key is kept from then on.
    BOOL IsNewInstanceMessage(const CString& strDate, UINT nSeqNo, const CString& strSource, CTime& time);
    void LogServerRecord(LPCTSTR lpszWhich) const;

    CStringArray m_arrExch;
    CStringList m_listRTMsg;
    BOOL m_bRTConnected;
    int m_nRTVersion;
    int m_nDetectTime;
    int m_nConnState;
    UINT m_nReloginTimer;
    UINT m_nLogoutTimer;
    CString m_strLogoutText;
    CString m_strLang;
    CTaskQueue m_taskQueue;
    CAlertRecordQueue m_queAlert;

    friend void OnZNMsgEvent(int nType, const void* pData, int nLen);
};
