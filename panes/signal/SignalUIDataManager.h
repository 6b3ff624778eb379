// One signal pane's lists: one per alert id of its settings and "ALL". New
// signals from the adapter are filtered and listed on the manager's own
// worker; the pane hears of changes through its event adapter.
#pragma once

#include "panes/signal/SignalCallBackDataAdapter.h"
#include "panes/signal/SignalFilter.h"
#include "panes/signal/SignalList.h"

#include "charts/indicators/TaskQueue.h"

#include <shared_mutex>

class ISignalUIEventAdapter {
public:
    virtual ~ISignalUIEventAdapter() = default;
    virtual void DoSunrise() = 0;
    // An empty id is the list "ALL".
    virtual void OnListChanged(const CString& strAlertID) = 0;
    virtual void RequestDataNotify() = 0;
    virtual void Redraw() = 0;
};

class CSignalUIDataManager : public ISignalDataListener {
public:
    explicit CSignalUIDataManager(CSignalCallBackDataAdapter* pAdapter = nullptr,
        CSignalSymbolLookup lookup = CSignalSymbolLookup::SymbolTable());
    ~CSignalUIDataManager() override;

    BOOL SetEventAdapter(std::shared_ptr<ISignalUIEventAdapter> pEvents);
    void Detach();
    BOOL ApplyModeData(const CSignalModeData* pSettings);
    void SelectList(int nTab);
    SignalItemPtr GetItem(int nRow) const;
    int GetItemCount() const;
    void GetTabCaption(CString& strCaption, int nTab);
    CString GetLongestName() const;
    void UpdateLongestName(const CString& strName);
    static CString GetMessageSample();
    BOOL IsRowInserted() const;
    void SetRowInserted(BOOL bInserted);
    void SetActive(BOOL bActive);
    void Refresh();
    void FormatMessage(const CSignalItem* pItem, CString& strText) const;
    SignalItemPtr GetNextMarqueeItem();
    int GetCurrentTab() const { return m_nCurrentTab; }
    CString GetCurrentAlertID() const;
    // Waits until the worker has run what was posted before; for the pane's tests.
    void WaitIdle();

    void OnSignalData(const CString& strAlertID, SignalItemVectorPtr pItems) override;
    void DoSunrise(const CString& strAlertID) override;
    void Reset() override;

private:
    CSignalListPtr FindList(const CString& strName) const;
    CSignalListPtr ShownList() const;
    void Post(std::function<void()> task);
    void DoSignalData(const CString& strAlertID, SignalItemVectorPtr pItems);
    void DoReloadAll();
    void DoReloadList(const CString& strAlertID);
    BOOL ReloadOne(const CSignalListPtr& list);
    void DoSunriseList(const CString& strAlertID);
    void SubscribeList(const std::vector<CString>& ids);
    void UnsubscribeList(BOOL bPost);
    std::vector<CString> TakeHeldIDs();
    void ClearAll();
    BOOL RebuildLists();
    std::vector<CString> ReadAlertIDs() const;

    CSignalCallBackDataAdapter& m_adapter;
    std::shared_ptr<ISignalUIEventAdapter> m_pEvents;
    std::unique_ptr<CSignalModeData> m_pSettings;
    std::vector<CString> m_alertIDs;
    mutable std::mutex m_listsLock;
    std::map<CString, CSignalListPtr> m_lists;
    CTaskQueue m_tasks;
    CSignalFilter m_filter;
    int m_nCurrentTab = 0;
    CString m_strCurrentID;
    mutable std::mutex m_nameLock;
    CString m_strLongestName;
    mutable std::mutex m_insertLock;
    BOOL m_bRowInserted = FALSE;
    std::mutex m_marqueeLock;
    int m_nMarqueeIndex = 0;
    std::mutex m_captionLock;
    std::map<CString, CString> m_captions;
    CSignalMarketTexts m_marketTexts;
    BOOL m_bSubscribed = FALSE;
    // The ids the worker's subscriptions placed at the adapter; the adapter
    // counts every pane's, so none is taken back that was not placed.
    std::mutex m_heldLock;
    std::vector<CString> m_heldIDs;
    BOOL m_bActive = TRUE;
    mutable std::shared_mutex m_settingsLock;
};
