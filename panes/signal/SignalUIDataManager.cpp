/*
 * Filters batches of signals into one list per alert id and a combined list, and serves rows from
 * the list the current tab shows. Adapter callbacks only queue work; the worker filters under the
 * settings lock, fills the lists under their own lock and then tells the event adapter. New
 * settings stop the worker, give back the subscriptions and build the lists afresh before
 * subscribing and reloading. Adapter calls that place or activate ids mostly go through the same
 * queue, so they keep their order with the reloads.
 */
#include "panes/signal/SignalUIDataManager.h"

#include "outside/MULog/MULog.h"
#include "panes/signal/TaskQueueIdle.h"

#include <new>
#include <utility>

// The combined list sits in the same map as the lists per id, so a walk over m_lists meets it too.
static const CString kAll = "ALL";

// A null adapter selects the shared instance. Only a reference is kept, so an adapter passed in
// must outlive the manager.
CSignalUIDataManager::CSignalUIDataManager(CSignalCallBackDataAdapter* pAdapter, CSignalSymbolLookup lookup)
    : m_adapter(pAdapter ? *pAdapter : CSignalCallBackDataAdapter::Instance())
    , m_filter(std::move(lookup))
    , m_marketTexts(LoadSignalMarketTexts())
{
}

CSignalUIDataManager::~CSignalUIDataManager()
{
    // Tasks use `this`, and members declared after m_tasks are destroyed before it, so the worker
    // has to end while they still exist.
    m_tasks.Stop();
}

void CSignalUIDataManager::Post(std::function<void()> task)
{
    // ClearAll and UnsubscribeList can stop the worker, so each post starts it again.
    m_tasks.Start();
    m_tasks.Post(std::move(task));
}

void CSignalUIDataManager::WaitIdle()
{
    WaitTaskQueueIdle(m_tasks);
}

BOOL CSignalUIDataManager::SetEventAdapter(std::shared_ptr<ISignalUIEventAdapter> pEvents)
{
    // Stored before registering, so a callback that comes at once finds the events to report to.
    m_pEvents = std::move(pEvents);
    m_adapter.AddListener(this);
    return TRUE;
}

void CSignalUIDataManager::Detach()
{
    // The listener goes first so that the adapter queues no more work, and m_pEvents goes last
    // because running tasks use it without a lock.
    m_adapter.RemoveListener(this);
    if (m_bActive && !m_strCurrentID.IsEmpty())
        m_adapter.SetAlertIDActive(m_strCurrentID, false);
    UnsubscribeList(FALSE);
    // UnsubscribeList returns early when nothing is subscribed, so it can't be relied on to stop
    // the worker.
    m_tasks.Stop();
    ClearAll();
    m_pEvents.reset();
}

std::vector<CString> CSignalUIDataManager::ReadAlertIDs() const
{
    std::shared_lock<std::shared_mutex> lock(m_settingsLock);
    std::vector<CString> ids;
    if (m_pSettings)
        for (int i = 0; i < m_pSettings->GetAlertID()->GetSize(); ++i)
            ids.push_back((*m_pSettings->GetAlertID())[i]);
    return ids;
}

BOOL CSignalUIDataManager::ApplyModeData(const CSignalModeData* pSettings)
{
    if (!pSettings)
        return FALSE;
    {
        // The worker filters with these settings under the shared lock, so the copy and the symbol
        // filter built from it change together. The lock ends before RebuildLists, which waits for
        // the worker and reads the settings under the same non-recursive mutex.
        std::unique_lock<std::shared_mutex> lock(m_settingsLock);
        m_pSettings = std::make_unique<CSignalModeData>();
        m_pSettings->CopyFrom(pSettings);
        m_filter.BuildSymbolFilter(*m_pSettings);
    }
    return RebuildLists();
}

void CSignalUIDataManager::ClearAll()
{
    // Stopped before m_listsLock is taken: a running task may be waiting for that lock, and
    // stopping it from inside would deadlock.
    m_tasks.Stop();
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        // Others may still hold a pointer to a list, so each is emptied as well as dropped from
        // the map.
        for (auto& [name, list] : m_lists)
            list->Clear();
        m_lists.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_captionLock);
        m_captions.clear();
    }
    std::lock_guard<std::mutex> lock(m_nameLock);
    m_strLongestName.Empty();
}

BOOL CSignalUIDataManager::RebuildLists()
{
    if (!m_strCurrentID.IsEmpty())
        m_adapter.SetAlertIDActive(m_strCurrentID, false);
    UnsubscribeList(FALSE);
    ClearAll();
    const std::vector<CString> ids = ReadAlertIDs();
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        try {
            for (const CString& id : ids)
                if (!m_lists.count(id))
                    m_lists[id] = std::make_shared<CSignalList>(id);
            m_lists[kAll] = std::make_shared<CSignalList>(kAll);
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        // A single id has no numbered tab to select, so its list is set to keep all here; with
        // more ids SelectList does it.
        if (ids.size() == 1) {
            if (m_strCurrentID != ids[0]) {
                auto previous = m_lists.find(m_strCurrentID);
                if (previous != m_lists.end())
                    previous->second->SetKeepAll(FALSE);
            }
            m_lists[ids[0]]->SetKeepAll(TRUE);
        }
    }
    // The lists must exist by now, because DoSignalData drops a batch whose id has no list.
    SubscribeList(ids);
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        for (auto& [name, list] : m_lists)
            list->CreateItems();
    }
    // Queued behind the subscription, so the adapter is asked for items after the ids were placed
    // there.
    Post([this] { DoReloadAll(); });
    return TRUE;
}

void CSignalUIDataManager::SubscribeList(const std::vector<CString>& ids)
{
    // While subscribed, a second call changes nothing, not even m_alertIDs; UnsubscribeList has to
    // come first.
    if (m_bSubscribed || ids.empty())
        return;
    m_alertIDs = ids;
    const int nIDs = static_cast<int>(ids.size());
    // Fits the current id to the new ids. On tab 2 with B current, changing from A, B to A, C
    // empties the id but keeps the tab number, so SelectList(2) is not taken for a repeat and
    // activates C.
    if (nIDs == 1 && m_nCurrentTab == 0)
        m_strCurrentID = ids[0];
    else if (m_nCurrentTab == 0)
        m_strCurrentID.Empty();
    else if (m_nCurrentTab <= nIDs && ids[static_cast<size_t>(m_nCurrentTab - 1)] != m_strCurrentID)
        m_strCurrentID.Empty();
    // The task gets its own copies, since the members may change before the worker runs it.
    const CString active = m_strCurrentID;
    Post([this, ids, active] {
        m_adapter.AddAlertIDs(ids, active);
        std::lock_guard<std::mutex> lock(m_heldLock);
        m_heldIDs.insert(m_heldIDs.end(), ids.begin(), ids.end());
    });
    m_bSubscribed = TRUE;
}

std::vector<CString> CSignalUIDataManager::TakeHeldIDs()
{
    std::lock_guard<std::mutex> lock(m_heldLock);
    // Emptied as it is read, so each placed id is given back once; repeated ids stay repeated to
    // match the adapter's count.
    return std::exchange(m_heldIDs, {});
}

void CSignalUIDataManager::UnsubscribeList(BOOL bPost)
{
    if (!m_bSubscribed || m_alertIDs.empty())
        return;
    if (bPost) {
        // The ids are taken when the task runs, not now, so those placed by a subscription still
        // waiting ahead of it are included.
        Post([this] { m_adapter.RemoveAlertIDs(TakeHeldIDs()); });
    } else {
        // A subscription still waiting is dropped, one under way ends first:
        // only what reached the adapter is taken back, once.
        m_tasks.Stop();
        m_adapter.RemoveAlertIDs(TakeHeldIDs());
    }
    // m_alertIDs stays filled, so tabs, captions and ShownList go on working while unsubscribed.
    m_bSubscribed = FALSE;
}

void CSignalUIDataManager::SelectList(int nTab)
{
    const int nIDs = static_cast<int>(m_alertIDs.size());
    if (nIDs == 0)
        return;
    // One id is always shown on tab 0, whatever tab was asked for.
    if (nIDs == 1) {
        m_nCurrentTab = 0;
        return;
    }
    if (m_nCurrentTab > nIDs || nTab > nIDs || nTab < 0)
        return;
    const CString wanted = nTab == 0 ? CString() : m_alertIDs[static_cast<size_t>(nTab - 1)];
    if (nTab == m_nCurrentTab && wanted == m_strCurrentID)
        return;
    // Going from tab 1 to tab 2 of A, B sets A inactive and ends its keep-all, then makes B keep
    // all, sets it active and reloads it, in that order.
    if (!m_strCurrentID.IsEmpty() && m_strCurrentID != wanted) {
        const CString previous = m_strCurrentID;
        Post([this, previous] { m_adapter.SetAlertIDActive(previous, false); });
        if (CSignalListPtr list = FindList(previous))
            list->SetKeepAll(FALSE);
    }
    if (nTab == 0) {
        m_nCurrentTab = 0;
        m_strCurrentID.Empty();
        return;
    }
    m_strCurrentID = wanted;
    if (CSignalListPtr list = FindList(wanted))
        list->SetKeepAll(TRUE);
    Post([this, wanted] { m_adapter.SetAlertIDActive(wanted, true); });
    m_nCurrentTab = nTab;
    Post([this, wanted] { DoReloadList(wanted); });
}

CSignalListPtr CSignalUIDataManager::FindList(const CString& strName) const
{
    std::lock_guard<std::mutex> lock(m_listsLock);
    auto found = m_lists.find(strName);
    return found == m_lists.end() ? nullptr : found->second;
}

CSignalListPtr CSignalUIDataManager::ShownList() const
{
    std::lock_guard<std::mutex> lock(m_listsLock);
    CString name;
    if (m_nCurrentTab != 0) {
        if (static_cast<size_t>(m_nCurrentTab) > m_alertIDs.size())
            return nullptr;
        name = m_alertIDs[static_cast<size_t>(m_nCurrentTab - 1)];
    } else if (m_lists.size() <= 2) {
        if (m_alertIDs.empty())
            return nullptr;
        name = m_alertIDs[0];
    } else {
        name = kAll;
    }
    auto found = m_lists.find(name);
    return found == m_lists.end() ? nullptr : found->second;
}

SignalItemPtr CSignalUIDataManager::GetItem(int nRow) const
{
    // Each call finds the list anew and the worker may change it in between, so a row counted a
    // moment ago can be gone; without a list the item is null.
    CSignalListPtr list = ShownList();
    return list ? list->GetItem(nRow) : nullptr;
}

int CSignalUIDataManager::GetItemCount() const
{
    CSignalListPtr list = ShownList();
    return list ? list->GetCount() : 0;
}

CString CSignalUIDataManager::GetCurrentAlertID() const
{
    return m_strCurrentID;
}

void CSignalUIDataManager::OnSignalData(const CString& strAlertID, SignalItemVectorPtr pItems)
{
    if (!pItems)
        return;
    // The captured shared pointer keeps the batch alive until the worker reaches it.
    Post([this, strAlertID, pItems] { DoSignalData(strAlertID, pItems); });
}

void CSignalUIDataManager::DoSunrise(const CString& strAlertID)
{
    CMULog()(64).Write("CSignalUIDataManager::DoSunrise");
    // Queued rather than done at once, so the clearing keeps its place among the batches posted
    // before and after it.
    Post([this, strAlertID] { DoSunriseList(strAlertID); });
}

void CSignalUIDataManager::Reset()
{
    {
        // Runs on the calling thread, and keeps the lists in the map so that later batches still
        // find theirs.
        std::lock_guard<std::mutex> lock(m_listsLock);
        for (auto& [name, list] : m_lists)
            list->Clear();
    }
    if (m_pEvents)
        m_pEvents->Redraw();
}

void CSignalUIDataManager::DoSignalData(const CString& strAlertID, SignalItemVectorPtr pItems)
{
    // Saves filtering for an id without a list. The lock is let go again, so the list is looked up
    // once more below.
    if (!FindList(strAlertID))
        return;
    SignalItemVector passing;
    {
        std::shared_lock<std::shared_mutex> lock(m_settingsLock);
        if (!m_pSettings)
            return;
        m_filter.FilterItems(*m_pSettings, *pItems, passing);
    }
    if (passing.empty())
        return;
    BOOL bInOrder = TRUE;
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        auto found = m_lists.find(strAlertID);
        if (found == m_lists.end())
            return;
        SignalItemVector added;
        // Only the items handed back in `added` go on to the combined list, not everything that
        // passed the filter.
        found->second->Append(passing, added, bInOrder);
        auto all = m_lists.find(kAll);
        if (!added.empty() && all != m_lists.end()) {
            SignalItemVector addedAll;
            BOOL bAllInOrder = TRUE;
            all->second->Append(added, addedAll, bAllInOrder);
        }
    }
    if (bInOrder) {
        std::lock_guard<std::mutex> lock(m_marqueeLock);
        // The marquee starts again from row 0 after an in-order batch.
        m_nMarqueeIndex = 0;
    }
    const int nTab = m_nCurrentTab;
    // On tab 2 of A, B a batch for A is listed but not announced, as the shown rows did not
    // change; tab 0 gets the notice for either id.
    if (nTab != 0 && static_cast<size_t>(nTab) <= m_alertIDs.size() && m_alertIDs[static_cast<size_t>(nTab - 1)] != strAlertID)
        return;
    if (m_pEvents) {
        // Set before the request, so whoever handles it already finds the flag.
        SetRowInserted(TRUE);
        m_pEvents->RequestDataNotify();
    }
}

BOOL CSignalUIDataManager::ReloadOne(const CSignalListPtr& list)
{
    SignalItemVector items;
    SignalItemVector more;
    m_adapter.GetItems(list->GetName(), SIGNAL_KIND_PRICE, items);
    m_adapter.GetItems(list->GetName(), SIGNAL_KIND_VOLUME, more);
    items.insert(items.end(), more.begin(), more.end());
    // FALSE means the adapter had nothing and the list stays as it was. TRUE says only that there
    // were items, even if the filter let none through.
    if (items.empty())
        return FALSE;
    SignalItemVector passing;
    {
        std::shared_lock<std::shared_mutex> lock(m_settingsLock);
        if (!m_pSettings)
            return FALSE;
        m_filter.FilterItems(*m_pSettings, items, passing);
    }
    if (list->Replace(passing) && m_pEvents)
        m_pEvents->OnListChanged(list->GetName());
    return TRUE;
}

void CSignalUIDataManager::DoReloadAll()
{
    std::map<CString, CSignalListPtr> lists;
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        // Works on a copy of the map, so m_listsLock is not held during the adapter calls and the
        // filtering.
        lists = m_lists;
    }
    SignalItemVector collection;
    for (auto& [name, list] : lists) {
        if (!list || list->IsAll() || !ReloadOne(list))
            continue;
        SignalItemVector items;
        // The combined list is gathered from the lists just reloaded, so it needs no second
        // filtering.
        list->CopyAll(items);
        collection.insert(collection.end(), items.begin(), items.end());
    }
    auto all = lists.find(kAll);
    if (!collection.empty() && all != lists.end() && all->second->Replace(collection) && m_pEvents)
        m_pEvents->OnListChanged(CString());
}

void CSignalUIDataManager::DoReloadList(const CString& strAlertID)
{
    if (CSignalListPtr list = FindList(strAlertID))
        ReloadOne(list);
}

void CSignalUIDataManager::DoSunriseList(const CString& strAlertID)
{
    {
        std::lock_guard<std::mutex> lock(m_listsLock);
        auto found = m_lists.find(strAlertID);
        if (found == m_lists.end())
            return;
        found->second->Clear();
        auto all = m_lists.find(kAll);
        if (all == m_lists.end())
            return;
        all->second->Clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_captionLock);
        m_captions.clear();
    }
    // Reported with both locks released, since a handler calling back into the manager would block
    // on them.
    if (m_pEvents)
        m_pEvents->DoSunrise();
}

void CSignalUIDataManager::GetTabCaption(CString& strCaption, int nTab)
{
    strCaption.Empty();
    if (nTab < 0 || static_cast<size_t>(nTab) > m_alertIDs.size())
        return;
    if (nTab == 0) {
        strCaption.LoadString(47331);
        return;
    }
    const CString id = m_alertIDs[static_cast<size_t>(nTab - 1)];
    std::lock_guard<std::mutex> lock(m_captionLock);
    auto cached = m_captions.find(id);
    if (cached != m_captions.end()) {
        strCaption = cached->second;
        return;
    }
    CString name;
    // A failed lookup is not cached, so the next call tries again.
    if (!LookUpSignalAlertName(id, name))
        return;
    int nMarket = 0;
    const std::pair<LPCTSTR, int> suffixes[] = {{".TW", 1}, {".HK", 7}, {".SH", 8}, {".SZ", 9}};
    // The first suffix found gives the market: an id containing ".HK" gets 7, and one with none of
    // them keeps 0. Name N and market text M make "N(M)".
    for (const auto& [pszSuffix, nCode] : suffixes)
        if (id.Find(pszSuffix) >= 0) {
            nMarket = nCode;
            break;
        }
    auto text = m_marketTexts.find(nMarket);
    const CString market = text != m_marketTexts.end() ? text->second : CString();
    if (name.IsEmpty())
        strCaption.Empty();
    else if (market.IsEmpty())
        strCaption = name;
    else
        strCaption.Format("%s(%s)", (LPCTSTR)name, (LPCTSTR)market);
    if (FindBuiltInSignalAlert(id)) {
        // Taken while the caption lock is held, so code holding the settings lock must not wait
        // for the caption lock. The cached text depends on the settings, which is why ClearAll
        // drops it.
        std::shared_lock<std::shared_mutex> settings(m_settingsLock);
        if (m_pSettings)
            m_pSettings->FormatCondition(nTab - 1, strCaption);
    }
    m_captions[id] = strCaption;
}

CString CSignalUIDataManager::GetLongestName() const
{
    std::lock_guard<std::mutex> lock(m_nameLock);
    return m_strLongestName;
}

void CSignalUIDataManager::UpdateLongestName(const CString& strName)
{
    std::lock_guard<std::mutex> lock(m_nameLock);
    // Compares string length, not drawn width; a tie keeps the earlier name, and only ClearAll
    // makes it shorter.
    if (strName.GetLength() > m_strLongestName.GetLength())
        m_strLongestName = strName;
}

CString CSignalUIDataManager::GetMessageSample()
{
    CString sample;
    for (int i = 0; i < 20; ++i)
        sample += "國";
    return sample;
}

BOOL CSignalUIDataManager::IsRowInserted() const
{
    std::lock_guard<std::mutex> lock(m_insertLock);
    return m_bRowInserted;
}

void CSignalUIDataManager::SetRowInserted(BOOL bInserted)
{
    std::lock_guard<std::mutex> lock(m_insertLock);
    m_bRowInserted = bInserted;
}

void CSignalUIDataManager::SetActive(BOOL bActive)
{
    // Each activation marks the shown alert id active once more at the adapter, so only a change counts.
    if (m_bActive == bActive)
        return;
    m_bActive = bActive;
    if (bActive) {
        {
            std::lock_guard<std::mutex> lock(m_listsLock);
            for (auto& [name, list] : m_lists)
                list->Clear();
        }
        // Pairs with the RemoveListener below. A new manager counts as active, so its first
        // registration comes from SetEventAdapter.
        m_adapter.AddListener(this);
        if (!m_pSettings)
            return;
        SubscribeList(ReadAlertIDs());
        if (!m_strCurrentID.IsEmpty()) {
            const CString id = m_strCurrentID;
            Post([this, id] { m_adapter.SetAlertIDActive(id, true); });
        }
        // Refills the lists emptied above, after the subscription queued before it.
        Post([this] { DoReloadAll(); });
        return;
    }
    // Posted, so hiding the pane does not wait for the worker.
    UnsubscribeList(TRUE);
    m_adapter.RemoveListener(this);
    if (!m_strCurrentID.IsEmpty()) {
        // m_strCurrentID itself is kept, so the next activation can mark the same id again.
        const CString id = m_strCurrentID;
        Post([this, id] { m_adapter.SetAlertIDActive(id, false); });
    }
}

void CSignalUIDataManager::Refresh()
{
    m_tasks.Clear();
    Post([this] { m_adapter.ResubscribeAll(); });
}

void CSignalUIDataManager::FormatMessage(const CSignalItem* pItem, CString& strText) const
{
    std::shared_lock<std::shared_mutex> lock(m_settingsLock);
    // Without settings strText is left as the caller passed it.
    if (m_pSettings)
        CSignalFilter::FormatMessage(*m_pSettings, pItem, strText);
}

SignalItemPtr CSignalUIDataManager::GetNextMarqueeItem()
{
    std::lock_guard<std::mutex> lock(m_listsLock);
    auto all = m_lists.find(kAll);
    if (all == m_lists.end())
        return nullptr;
    // Taken inside m_listsLock; DoSignalData lets that lock go before taking this one, so the two
    // can't deadlock.
    std::lock_guard<std::mutex> marquee(m_marqueeLock);
    const int nCount = all->second->GetCount();
    if (nCount == 0) {
        m_nMarqueeIndex = 0;
        return nullptr;
    }
    // Cycles through at most the first 50 rows: 3 items give rows 0, 1, 2, 0, and 60 items go back
    // to 0 after row 49. The check comes first because the list may have shrunk since the last
    // call.
    if (m_nMarqueeIndex >= nCount || m_nMarqueeIndex >= 50)
        m_nMarqueeIndex = 0;
    return all->second->GetItem(m_nMarqueeIndex++);
}
