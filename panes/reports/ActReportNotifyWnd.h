// The order and deal report notifier: a hidden window, the message
// manager's one trade-report listener. On the manager's worker thread it
// parses each dynamic report into a COrder and queues it; message 0x663
// shows the queue on the window's thread: the tray balloon, the popup or
// report list, the account refresh and the sound.
#pragma once

#include "base/FieldMessage.h"

#include "outside/muTrade/TimeMs.h"
#include "platform/mfc.h"
#include "quotedata/ReadWriteLock.h"
#include "servers/TradeMsgListener.h"

#include <map>

#define WM_ACTREPORT 0x663

class COrder;
class IActReportSink;
class ILotSizeProvider;
class RUVServiceInfo;

// A report's header or body: the value of each field number, the first of
// a repeated number, trimmed.
typedef std::map<int, CString> CActReportFields;

class CActReportNotifyWnd : public CWnd, public ITradeMsgListener {
public:
    CActReportNotifyWnd() = default;
    ~CActReportNotifyWnd() override;

    // pSink NULL: the frame manager's.
    BOOL Create(CWnd* pParent, IActReportSink* pSink = NULL);
    // The active trade service's information, taken again at each trade login.
    void LoadServiceInfo();
    void UpdateActiveService() { LoadServiceInfo(); }
    // A report's symbol as the quote server names it; the text itself when
    // the server knows no such trade symbol.
    static CString ToTerminalSymbol(LPCTSTR lpszSymbol);
    const CString& GetActiveService() const { return m_strActiveTSID; }
    // The lot sizes of securities fills counted in lots; NULL: the trade manager's.
    void SetLotSizeProvider(ILotSizeProvider* pLots) { m_pLots = pLots; }
    // The least milliseconds between two sounds.
    void SetSoundInterval(DWORD dwMillis) { m_dwSoundInterval = dwMillis; }

    BOOL OnTradeMsg(int nKind, CMsgSymbol* pSymbol) override;
    BOOL QueueDynamicReport(CMsgSymbol* pSymbol);
    int GetQueuedCount();

    BOOL FillReportKind2(const CActReportFields& body, COrder* pOrder);
    BOOL FillReportKind3(const CActReportFields& body, COrder* pOrder);
    BOOL FillReportKind4(const CActReportFields& body, COrder* pOrder);
    BOOL FillReportKind6(const CActReportFields& body, COrder* pOrder);

    // "yyyymmdd" and "hhmmss[.fff]"; time 0 when either is not a valid one.
    static CTimeMs ParseReportTime(const CString& strDate, const CString& strTime);
    static void SplitReportVolumes(int nFlags, int& nOrder, int& nCancel, int& nMatch, int& nChange, int nA, int nB,
        int nC, int nD);
    static int MapStockTradeType(char cType);
    // The parsed fields by number; FALSE for none.
    static BOOL CopyFields(const CFieldMap* pMap, CActReportFields& fields);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnActReport(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The common start of every kind: FALSE without a symbol.
    RUVServiceInfo* BeginFill(COrder* pOrder, BOOL bOwnInfo);
    void SetSymbol(COrder* pOrder, const CString& strText) const;
    void SetReportTime(const CActReportFields& body, COrder* pOrder) const;
    void SetQuantities(const CActReportFields& body, COrder* pOrder, BOOL bFutures) const;
    int LotSize(const CString& strSymbol) const;
    void DeleteQueue();

    CReadWriteLock m_lock;
    CPtrArray m_arrQueue;
    RUVServiceInfo* m_pServiceInfo = NULL;
    CString m_strActiveTSID;
    IActReportSink* m_pSink = NULL;
    ILotSizeProvider* m_pLots = NULL;
    DWORD m_dwSoundInterval = 1000;
};
