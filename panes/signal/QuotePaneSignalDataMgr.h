// A quote pane's signal cues: the newest signal of each of its symbols, for
// a minute at most. Signals arrive on the data server's thread and are
// worked on the manager's own worker; the pane reads cues on the main thread
// as copies, each map behind its own lock.
#pragma once

#include "panes/signal/CueThresholdTable.h"
#include "panes/signal/SignalAlertTables.h"
#include "panes/signal/SignalCallBackDataAdapter.h"
#include "panes/signal/SignalCueRing.h"

#include "charts/indicators/TaskQueue.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>

class CQuoteModeData;

// How the manager reaches its pane; called on the manager's worker.
class IQuotePaneSignalEventAdapter {
public:
    virtual ~IQuotePaneSignalEventAdapter() = default;
    // "0": new cues; "1": cues expired.
    virtual void RequestDataNotify(const CString& strText) = 0;
    virtual void Redraw() = 0;
};

struct CSignalCue {
    int nTime = 0;
    int nTradeDate = 0;
    CString strAlertID;
    CString strText;
    int nColor = 20;
};

class CQuotePaneSignalDataMgr : public ISignalDataListener {
public:
    // Whether the pane lists a symbol; asked on the worker.
    using CSymbolFilter = std::function<BOOL(const CString&)>;
    // Seconds since local midnight.
    using CClock = std::function<int()>;

    explicit CQuotePaneSignalDataMgr(CSignalCallBackDataAdapter* pAdapter = nullptr,
        CSignalSymbolLookup lookup = CSignalSymbolLookup::SymbolTable());
    ~CQuotePaneSignalDataMgr() override;

    void OnSignalData(const CString& strAlertID, SignalItemVectorPtr pItems) override;
    void DoSunrise(const CString&) override {}
    void Reset() override;

    BOOL SetEventAdapter(std::shared_ptr<IQuotePaneSignalEventAdapter> pEvents);
    // Keeps its own copy; registers the settings' alert ids when cues are on.
    BOOL ApplyModeData(const CQuoteModeData* pSettings);
    // A copy of the settings it holds; FALSE when it was given none.
    BOOL GetModeData(CQuoteModeData* pOut) const;
    void SetSymbolFilter(CSymbolFilter filter);
    void SetClock(CClock clock) { m_clock = std::move(clock); }
    void SetActive(BOOL bOn);
    BOOL IsRegistered() const { return m_bRegistered; }
    void OnCueTimer();
    void Refresh();
    void Detach();

    BOOL HasCue(const CString& strSymbol) const;
    BOOL GetCueText(const CString& strSymbol, CString& strText) const;
    BOOL GetCue(const CString& strSymbol, CString& strText, int& nColor) const;
    BOOL IsNotifyPending() const;
    void SetNotifyPending(BOOL bPending);
    void TakeExpiredSymbols(std::set<CString>& symbols);
    // Waits until the worker has run what was posted before; for tests.
    void WaitIdle();

private:
    BOOL RegisterAlertIDs(const std::vector<CString>& ids);
    BOOL UnregisterAlertIDs();
    BOOL Rebuild();
    void ClearAll();
    BOOL ReadCheckedIDs(std::vector<CString>& ids) const;
    std::vector<CSignalCondition> CopyConditions() const;
    void ProcessSignals(const CString& strAlertID, SignalItemVectorPtr pItems);
    void FilterByThreshold(const SignalItemVector& in, SignalItemVector& out);
    CString GetAlertText(const CString& strAlertID);
    int GetColor(const CString& strAlertID);
    void ExpireCues();

    CSignalCallBackDataAdapter& m_adapter;
    std::shared_ptr<IQuotePaneSignalEventAdapter> m_pEvents;
    std::unique_ptr<CQuoteModeData> m_pSettings;
    std::vector<CString> m_registeredIDs;
    mutable std::mutex m_alertIDLock;
    std::set<CString> m_alertIDs;
    mutable std::mutex m_cueLock;
    std::map<CString, std::shared_ptr<const CSignalCue>> m_cues;
    CSignalCueRing m_ring;
    BOOL m_bRegistered = FALSE;
    CCueThresholdTable m_thresholds;
    CTaskQueue m_tasks;
    mutable std::mutex m_notifyLock;
    BOOL m_bNotifyPending = FALSE;
    CSignalAlertTables m_alertTables;
    std::mutex m_textLock;
    std::map<CString, CString> m_alertTexts;
    CSignalMarketTexts m_marketTexts;
    std::map<CString, int> m_colors;
    std::mutex m_filterLock;
    CSymbolFilter m_filter;
    std::mutex m_expiryLock;
    std::set<CString> m_expired;
    CClock m_clock;
    mutable std::shared_mutex m_settingsLock;
};
