// CTradeSvcMuc2: one brokerage trade service for the program's life: its
// trading-system object, and while it is logged in a worker that keeps the
// login server told of the trade date of every trade and account type.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/afx.h"
#include "platform/kernel/Event.h"

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

class CHoldingHanlder;
class CMgrZK2;
class ITSResultLogin;
class ITSResultTDate;

// A trade type's dates with the local times of its next roll-over and refresh.
struct TDateNode {
    ZKP_TDATE_RECORD record;
    long long nNextAdjust;
    long long nNextRefresh;
};

// An account type's date with the local time of its next roll-over.
struct AccTDateNode {
    ZKP_ACCTDATE_RECORD record;
    long long nNextAdjust;
};

class CTradeSvcMuc2 {
public:
    CTradeSvcMuc2(CString strTSID, CString strName);
    ~CTradeSvcMuc2();
    CTradeSvcMuc2(const CTradeSvcMuc2&) = delete;
    CTradeSvcMuc2& operator=(const CTradeSvcMuc2&) = delete;

    // Once per service: the trading-system object, with the manager tracker's
    // notify parameter. TRUE when the object exists.
    BOOL InitTSObject(CMgrZK2* pMgr, int nMode);
    // An object obtained elsewhere takes the place of the proxy's.
    void SetTSObject(ITSObject* pObject) { m_pTSObject = CTSPtr<ITSObject>(pObject); }
    ITSObject* GetTSObject() const { return m_pTSObject.Get(); }

    const CString& GetTSID() const { return m_strTSID; }
    const CString& GetName() const { return m_strName; }
    CString m_strLoginID;
    UINT m_nLoginCmd = 0;
    UINT m_nLogoutCmd = 0;

    BOOL StartProcTradeData(CMgrZK2* pMgr, int nIndex);
    BOOL StopProcTradeData(CMgrZK2* pMgr, int nIndex);
    BOOL IsProcessingTradeData() const { return m_bProcessing; }
    // The first holding handler of the account type runs at the next holding wake-up.
    void MarkHoldingPending(int nAccountType);
    BOOL RequestHoldingUpdate();
    BOOL RequestTDateRefresh();
    int GetHoldingHandlerCount() const { return static_cast<int>(m_handlers.size()); }
    // The value the service keeps under a key; 0 when none.
    int GetValue(int nKey) const;
    // Re-reads the display name from the service's configuration.
    BOOL RefreshName();

    // The worker runs only between these; StopThread joins it (TRUE).
    BOOL StartThread();
    BOOL StopThread();
    BOOL IsWorkerRunning() const { return m_worker.joinable(); }

    // Asks the account type's trade dates; a stop seen while waiting clears bContinue.
    BOOL UpdateTDate(int nAccountType, HANDLE hStop, BOOL& bContinue);
    // The dates a login answer carries.
    void ApplyLoginTDate(ITSResultLogin* pLogin);
    // nOffset is local time minus server time, in seconds.
    BOOL SetTDate(int nTradeType, const ZKP_TDATE_RECORD& record, long long nOffset);
    BOOL SetAccTDate(int nAccountType, const ZKP_ACCTDATE_RECORD& record, long long nOffset);
    // TRUE with the account type whose dates are due to be asked again.
    BOOL CheckNextTDate(long long nNow, int& nAccountType);
    BOOL CheckNextAccTDate(long long nNow, int& nAccountType);

    // The delays that spread the services' requests come from this seed.
    void SetRandomSeed(unsigned int nSeed);
    BOOL FindTDate(int nTradeType, int nSubTradeType, TDateNode& node) const;
    std::vector<int> GetAccountTypes() const;

private:
    void WorkerLoop();
    BOOL RunHoldings(BOOL bPendingOnly, HANDLE hStop, BOOL& bContinue);
    void ScheduleHoldingUpdate(BOOL bResult);
    BOOL UpdateTDates(int nAccountType, HANDLE hStop, BOOL& bContinue);
    void ScheduleTDateRefresh(BOOL bResult, int nAccountType);
    template <class Source>
    void ApplyTDates(Source& source, BOOL bLogin);
    void AddAccountType(int nAccountType);
    // Under the lock.
    BOOL DueAccTDate(long long nNow, int& nAccountType);
    long long Now() const;
    int RandomDelay();

    CString m_strTSID;
    CString m_strName;
    CTSPtr<ITSObject> m_pTSObject;
    BOOL m_bProcessing = FALSE;
    std::vector<std::unique_ptr<CHoldingHanlder>> m_handlers;
    long long m_nNextHolding = 0;
    mutable std::mutex m_lock;
    std::map<CString, TDateNode> m_tdates;
    std::map<uint16_t, AccTDateNode> m_accTDates;
    std::vector<int> m_accountTypes;
    CEvent m_evHolding;
    CEvent m_evTDate;
    CEvent m_evStop;
    std::thread m_worker;
    std::mt19937 m_random;
};
