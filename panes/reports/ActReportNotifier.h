// The order and deal report notifier: a hidden window that receives the
// message manager's trade reports on its worker thread, copies them and
// hands them to its own thread by a posted message.
#pragma once

#include "platform/mfc.h"
#include "servers/TradeMsgListener.h"

#include <deque>
#include <mutex>

#define WM_ACTREPORT_ARRIVED 0x5B7

class CActReportNotifier : public CWnd, public ITradeMsgListener {
public:
    CActReportNotifier() = default;
    ~CActReportNotifier() override;

    BOOL Create(CWnd* pParent);
    // The trade manager's active service is the one whose reports are taken.
    void UpdateActiveService();
    const CString& GetActiveService() const { return m_strActiveTSID; }

    // Kind 10 with a symbol only; TRUE when the report was taken.
    BOOL OnTradeMsg(int nKind, CMsgSymbol* pSymbol) override;

    // The reports that reached the window's thread, oldest first.
    const CStringArray& GetReports() const { return m_arReports; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnReportArrived(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::mutex m_lock;
    std::deque<CString> m_pending;
    CStringArray m_arReports;
    CString m_strActiveTSID;
};
