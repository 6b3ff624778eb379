/*
 * Keeps the newest signal of each symbol as a short-lived cue and tells the pane when cues appear
 * or expire. OnSignalData queues a batch, and ProcessSignals on the worker drops what is
 * unregistered, under its threshold, stale or filtered out before filling m_cues and m_ring. The
 * timer rotates the ring on the same worker, and symbols that fall out wait in m_expired until the
 * pane takes them. Locks nest in a fixed order: expiry before cue, cue before filter or text, and
 * text before settings.
 */
#include "panes/signal/QuotePaneSignalDataMgr.h"

#include "panes/quote/QuoteModeData.h"
#include "panes/signal/TaskQueueIdle.h"
#include "platform/core/TimeFunctions.h"
#include "quotedata/StockMgr.h"

#include <new>

namespace {

// Alerts of the whole market, never a symbol's cue.
const std::set<CString> kExcludedAlertIDs = {"AL000146.TW", "AL000147.TW", "AL000148.TW", "AL000149.TW",
    "AL000150.TW", "AL000151.TW", "AL000152.TW"};

// Local wall-clock time as one number: 09:01:30 gives 9 * 3600 + 60 + 30 = 32490.
int SecondsSinceMidnight()
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    return now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
}

// The suffix picks the code, so "AL000146.TW" gives 1; an id with none of the four suffixes gives
// 0.
int MarketCodeOf(const CString& strAlertID)
{
    if (strAlertID.Find(".TW") >= 0)
        return 1;
    if (strAlertID.Find(".HK") >= 0)
        return 7;
    if (strAlertID.Find(".SH") >= 0)
        return 8;
    return strAlertID.Find(".SZ") >= 0 ? 9 : 0;
}

} // namespace

CQuotePaneSignalDataMgr::CQuotePaneSignalDataMgr(CSignalCallBackDataAdapter* pAdapter, CSignalSymbolLookup lookup)
    : m_adapter(pAdapter ? *pAdapter : CSignalCallBackDataAdapter::Instance())
    , m_thresholds(std::move(lookup.unit))
    , m_marketTexts(LoadSignalMarketTexts())
    , m_clock(SecondsSinceMidnight)
{
    // Without a stock manager the tables stay empty, and every alert then gets colour 27.
    m_alertTables.Load(g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL);
}

CQuotePaneSignalDataMgr::~CQuotePaneSignalDataMgr()
{
    // Queued tasks capture this, so the worker is stopped before the members they use are
    // destroyed.
    m_tasks.Stop();
}

void CQuotePaneSignalDataMgr::OnSignalData(const CString& strAlertID, SignalItemVectorPtr pItems)
{
    if (pItems == nullptr || kExcludedAlertIDs.count(strAlertID) != 0)
        return;
    // ClearAll stops the queue, so each batch starts it again before posting.
    m_tasks.Start();
    m_tasks.Post([this, strAlertID, pItems] { ProcessSignals(strAlertID, pItems); });
}

// The adapter calls this while it holds its listener lock, so nothing here may add or remove a
// listener.
void CQuotePaneSignalDataMgr::Reset()
{
    {
        std::shared_lock<std::shared_mutex> lock(m_settingsLock);
        if (m_pSettings == nullptr || m_pSettings->m_nShowMessageField == 0)
            return;
    }
    m_ring.Clear();
    {
        std::lock_guard<std::mutex> guard(m_cueLock);
        m_cues.clear();
    }
    if (m_pEvents)
        m_pEvents->Redraw();
}

BOOL CQuotePaneSignalDataMgr::SetEventAdapter(std::shared_ptr<IQuotePaneSignalEventAdapter> pEvents)
{
    m_pEvents = std::move(pEvents);
    // Data can be delivered as soon as the listener is added, so m_pEvents is set before that.
    m_adapter.AddListener(this);
    return TRUE;
}

BOOL CQuotePaneSignalDataMgr::ApplyModeData(const CQuoteModeData* pSettings)
{
    if (pSettings == nullptr)
        return FALSE;
    {
        std::unique_lock<std::shared_mutex> lock(m_settingsLock);
        m_pSettings.reset(new (std::nothrow) CQuoteModeData);
        if (m_pSettings)
            m_pSettings->CopyFrom(pSettings);
    }
    // Rebuild takes the settings lock shared, so the exclusive lock above has to be released
    // first. If the allocation failed, Rebuild still unregisters and clears, then returns FALSE.
    return Rebuild();
}

BOOL CQuotePaneSignalDataMgr::GetModeData(CQuoteModeData* pOut) const
{
    std::shared_lock<std::shared_mutex> lock(m_settingsLock);
    if (m_pSettings == nullptr || pOut == nullptr)
        return FALSE;
    pOut->CopyFrom(m_pSettings.get());
    return TRUE;
}

void CQuotePaneSignalDataMgr::SetSymbolFilter(CSymbolFilter filter)
{
    // The worker calls the filter under this same lock, so the old filter is no longer running
    // once this returns.
    std::lock_guard<std::mutex> guard(m_filterLock);
    m_filter = std::move(filter);
}

// FALSE covers both missing settings and cues switched off by a zero m_nShowMessageField; ids is
// then left as it was.
BOOL CQuotePaneSignalDataMgr::ReadCheckedIDs(std::vector<CString>& ids) const
{
    std::shared_lock<std::shared_mutex> lock(m_settingsLock);
    if (m_pSettings == nullptr || m_pSettings->m_nShowMessageField == 0)
        return FALSE;
    ids = m_pSettings->m_arrCheckedAlertID;
    return TRUE;
}

// While ids are registered a second call changes nothing, so a new list takes effect only after
// UnregisterAlertIDs, as in Rebuild.
BOOL CQuotePaneSignalDataMgr::RegisterAlertIDs(const std::vector<CString>& ids)
{
    if (m_bRegistered || ids.empty())
        return TRUE;
    // The list is kept as given, duplicates included, so that RemoveAlertIDs lowers the adapter's
    // counts by just what AddAlertIDs raised.
    m_registeredIDs = ids;
    {
        // The set is filled before the adapter is asked for data; otherwise ProcessSignals would
        // drop the first batch.
        std::lock_guard<std::mutex> guard(m_alertIDLock);
        m_alertIDs = std::set<CString>(ids.begin(), ids.end());
    }
    m_adapter.AddAlertIDs(m_registeredIDs, CString());
    m_bRegistered = TRUE;
    return TRUE;
}

BOOL CQuotePaneSignalDataMgr::UnregisterAlertIDs()
{
    if (!m_bRegistered || m_registeredIDs.empty())
        return TRUE;
    m_adapter.RemoveAlertIDs(m_registeredIDs);
    m_bRegistered = FALSE;
    return TRUE;
}

// The old ids are released before the new ones are read. With cues switched off this returns TRUE
// and leaves nothing registered.
BOOL CQuotePaneSignalDataMgr::Rebuild()
{
    UnregisterAlertIDs();
    ClearAll();
    {
        std::shared_lock<std::shared_mutex> lock(m_settingsLock);
        if (m_pSettings == nullptr)
            return FALSE;
    }
    std::vector<CString> ids;
    if (ReadCheckedIDs(ids))
        RegisterAlertIDs(ids);
    return TRUE;
}

void CQuotePaneSignalDataMgr::SetActive(BOOL bOn)
{
    std::vector<CString> ids;
    if (!ReadCheckedIDs(ids))
        return;
    if (bOn) {
        RegisterAlertIDs(ids);
        return;
    }
    UnregisterAlertIDs();
    ClearAll();
}

void CQuotePaneSignalDataMgr::ClearAll()
{
    // Stopping comes first, because a batch still being worked could put cues back into the
    // emptied maps.
    m_tasks.Stop();
    m_ring.Clear();
    {
        std::lock_guard<std::mutex> guard(m_alertIDLock);
        m_alertIDs.clear();
    }
    {
        std::lock_guard<std::mutex> guard(m_cueLock);
        m_cues.clear();
    }
    // Texts can contain condition values from the old settings, so they have to be built anew.
    std::lock_guard<std::mutex> guard(m_textLock);
    m_alertTexts.clear();
}

// Expiry is posted rather than run here, which keeps it in line with ProcessSignals on the worker.
void CQuotePaneSignalDataMgr::OnCueTimer()
{
    m_tasks.Post([this] { ExpireCues(); });
}

void CQuotePaneSignalDataMgr::Refresh()
{
    // Waiting batches are discarded because the resubscription asks for the data again.
    m_tasks.Clear();
    m_tasks.Start();
    m_tasks.Post([this] { m_adapter.ResubscribeAll(); });
}

// The listener goes first so that no new batch is posted after ClearAll stops the worker.
// m_pEvents goes last because tasks use it until then.
void CQuotePaneSignalDataMgr::Detach()
{
    m_adapter.RemoveListener(this);
    UnregisterAlertIDs();
    ClearAll();
    m_pEvents.reset();
}

BOOL CQuotePaneSignalDataMgr::HasCue(const CString& strSymbol) const
{
    std::lock_guard<std::mutex> guard(m_cueLock);
    return m_cues.count(strSymbol) != 0;
}

BOOL CQuotePaneSignalDataMgr::GetCueText(const CString& strSymbol, CString& strText) const
{
    int nColor = 0;
    return GetCue(strSymbol, strText, nColor);
}

// Copies the cue's fields under the lock; on FALSE the caller's strText and nColor stay unchanged.
BOOL CQuotePaneSignalDataMgr::GetCue(const CString& strSymbol, CString& strText, int& nColor) const
{
    std::lock_guard<std::mutex> guard(m_cueLock);
    auto it = m_cues.find(strSymbol);
    if (it == m_cues.end() || it->second == nullptr)
        return FALSE;
    strText = it->second->strText;
    nColor = it->second->nColor;
    return TRUE;
}

BOOL CQuotePaneSignalDataMgr::IsNotifyPending() const
{
    std::lock_guard<std::mutex> guard(m_notifyLock);
    return m_bNotifyPending;
}

void CQuotePaneSignalDataMgr::SetNotifyPending(BOOL bPending)
{
    std::lock_guard<std::mutex> guard(m_notifyLock);
    m_bNotifyPending = bPending;
}

void CQuotePaneSignalDataMgr::TakeExpiredSymbols(std::set<CString>& symbols)
{
    std::lock_guard<std::mutex> guard(m_expiryLock);
    // A swap also moves the caller's old content into m_expired, so the set passed in should be
    // empty.
    m_expired.swap(symbols);
}

void CQuotePaneSignalDataMgr::WaitIdle()
{
    WaitTaskQueueIdle(m_tasks);
}

std::vector<CSignalCondition> CQuotePaneSignalDataMgr::CopyConditions() const
{
    std::shared_lock<std::shared_mutex> lock(m_settingsLock);
    return m_pSettings != nullptr ? m_pSettings->m_vecAlertCondition : std::vector<CSignalCondition>();
}

// Items whose alert id has no threshold kind pass unchecked. Without settings nothing passes, and
// null items are dropped, so ProcessSignals can dereference every entry of out.
void CQuotePaneSignalDataMgr::FilterByThreshold(const SignalItemVector& in, SignalItemVector& out)
{
    out.reserve(in.size());
    std::vector<CSignalCondition> conditions;
    {
        std::shared_lock<std::shared_mutex> lock(m_settingsLock);
        if (m_pSettings == nullptr)
            return;
        // A copy lets the batch be tested without holding the settings lock.
        conditions = m_pSettings->m_vecAlertCondition;
    }
    for (const SignalItemPtr& pItem : in) {
        if (pItem == nullptr)
            continue;
        int nKind = 0;
        if (m_thresholds.FindKind(pItem->m_strAlertID, nKind)) {
            double dThreshold = 0.0;
            CCueThresholdTable::GetThreshold(conditions, pItem->m_nMarket, nKind, dThreshold);
            if (!m_thresholds.Passes(nKind, dThreshold, pItem.get()))
                continue;
        }
        out.push_back(pItem);
    }
}

void CQuotePaneSignalDataMgr::ProcessSignals(const CString& strAlertID, SignalItemVectorPtr pItems)
{
    if (pItems == nullptr)
        return;
    {
        // The id may have been unregistered while the batch waited in the queue, so it is checked
        // here and not at posting.
        std::lock_guard<std::mutex> guard(m_alertIDLock);
        if (m_alertIDs.count(strAlertID) == 0)
            return;
    }
    SignalItemVector passing;
    FilterByThreshold(*pItems, passing);
    if (passing.empty())
        return;
    const int nNow = m_clock();
    {
        std::lock_guard<std::mutex> guard(m_cueLock);
        for (const SignalItemPtr& pItem : passing) {
            // At 32490 an item stamped 32431 is 59 seconds old and stays, while one stamped 32430
            // is 60 and is skipped. A time of 0 counts as no time at all.
            if (pItem->m_nTime == 0 || nNow - pItem->m_nTime >= 60)
                continue;
            auto it = m_cues.find(pItem->m_strSymbol);
            // An item older than the held cue, by trade date and then by time, is skipped. An
            // equal stamp replaces the cue, so the later of two in a batch wins.
            if (it != m_cues.end() && it->second != nullptr
                && (pItem->m_nTradeDate < it->second->nTradeDate
                    || (pItem->m_nTradeDate == it->second->nTradeDate && pItem->m_nTime < it->second->nTime)))
                continue;
            {
                // The filter runs with the cue lock held as well, so it must not call HasCue or
                // GetCue.
                std::lock_guard<std::mutex> filterGuard(m_filterLock);
                if (m_filter && !m_filter(pItem->m_strSymbol))
                    continue;
            }
            auto pCue = std::shared_ptr<CSignalCue>(new (std::nothrow) CSignalCue);
            if (pCue == nullptr)
                return;
            pCue->nTime = pItem->m_nTime;
            pCue->nTradeDate = pItem->m_nTradeDate;
            pCue->strAlertID = strAlertID;
            pCue->strText.Format("%s %s", static_cast<LPCTSTR>(FormatSignalTime(pItem->m_nTime)),
                static_cast<LPCTSTR>(GetAlertText(strAlertID)));
            pCue->nColor = GetColor(strAlertID);
            // Ring and map are filled together, since ExpireCues erases only symbols that the ring
            // hands back.
            m_ring.Add(pItem->m_strSymbol);
            m_cues[pItem->m_strSymbol] = std::move(pCue);
        }
    }
    if (m_pEvents) {
        // The flag is set before the notice goes out, so a pane that reacts at once already sees
        // it.
        SetNotifyPending(TRUE);
        m_pEvents->RequestDataNotify("0");
    }
}

// Builds the text once per alert id and keeps it until ClearAll. An id without a name gives an
// empty string that is not cached, so the next call looks it up again.
CString CQuotePaneSignalDataMgr::GetAlertText(const CString& strAlertID)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    auto it = m_alertTexts.find(strAlertID);
    if (it != m_alertTexts.end())
        return it->second;
    CString strName;
    if (!LookUpSignalAlertName(strAlertID, strName))
        return CString();
    const int nCode = MarketCodeOf(strAlertID);
    auto market = m_marketTexts.find(nCode);
    CString strText = strName;
    if (!strName.IsEmpty() && market != m_marketTexts.end() && !market->second.IsEmpty())
        strText.Format("%s(%s)", static_cast<LPCTSTR>(strName), static_cast<LPCTSTR>(market->second));
    int nKind = 0;
    if (m_thresholds.FindKind(strAlertID, nKind) && nKind == 0) {
        // Code 9 shares the conditions of market 8, so an .SZ id is filled from the same condition
        // as an .SH id, while its bracketed market text still comes from code 9. The first enabled
        // condition with values is used.
        const int nMarket = nCode == 9 ? 8 : nCode;
        for (const CSignalCondition& condition : CopyConditions()) {
            if (condition.bEnabled != 0 && condition.nMarket == nMarket && !condition.values.empty()) {
                FillSignalPlaceholders(condition.values, strText);
                break;
            }
        }
    }
    m_alertTexts[strAlertID] = strText;
    return strText;
}

// Runs only on the worker, through ProcessSignals, so m_colors needs no lock. The cache saves a
// linear search of the alert tables for each cue.
int CQuotePaneSignalDataMgr::GetColor(const CString& strAlertID)
{
    auto it = m_colors.find(strAlertID);
    if (it != m_colors.end())
        return it->second;
    const int nColor = m_alertTables.GetMessageColorIndex(strAlertID);
    m_colors[strAlertID] = nColor;
    return nColor;
}

void CQuotePaneSignalDataMgr::ExpireCues()
{
    std::set<CString> expired;
    std::lock_guard<std::mutex> guard(m_expiryLock);
    m_ring.Rotate(expired);
    if (expired.empty())
        return;
    {
        std::lock_guard<std::mutex> cueGuard(m_cueLock);
        for (const CString& strSymbol : expired)
            m_cues.erase(strSymbol);
    }
    // Symbols the pane has not taken yet stay with the new ones.
    m_expired.insert(expired.begin(), expired.end());
    // m_expiryLock is still held here, so the event adapter must pass the notice on and not call
    // TakeExpiredSymbols from inside it.
    if (m_pEvents)
        m_pEvents->RequestDataNotify("1");
}
