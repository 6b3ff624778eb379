/*
 * Creates the alert list's windows, subscribes it to the alert data service and carries alerts
 * from the service's thread to the screen. OnAlert files a record under the locks at once; batch
 * ends and history answers wait in m_work, and one posted message has OnSinkWork finish them on
 * the main thread. Finished batches only raise a flag, which the timer turns into a repaint.
 * Create must come before SetData, which fills the child windows and adds the sink. Where the
 * store and the row locks are both held, the store's is taken first.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

BEGIN_MESSAGE_MAP(CSymbolAlertListWnd, CTableWndBase)
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ALERTLIST_RESET, OnReset)
    ON_MESSAGE(WM_ALERTLIST_RESORT, OnResort)
    ON_MESSAGE(WM_ALERTLIST_RESORT_NOTIFY, OnResortNotify)
    ON_MESSAGE(WM_APP + WM_ALERTLIST_RESET, OnSinkWork)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

namespace {

const UINT kTimeOrderCaption = 64134;
const UINT kBySymbolCaption = 64133;
// The sum is 0x867A, a different message from WM_ALERTLIST_RESET itself at 0x67A. It must stay
// equal to the OnSinkWork entry in the message map, or queued work is never taken up.
const UINT kSinkWorkMessage = WM_APP + WM_ALERTLIST_RESET;
const UINT kTimerPeriod = 300;
const int kServiceBatchEnd = 2;
const int kLoginAlertType = 18;
const int kResendValue = 2;

} // namespace

CSymbolAlertListWnd::CSymbolAlertListWnd()
{
    m_lastSearch[0] = {CString(), 0};
    m_lastSearch[1] = {CString(), 0};
}

CSymbolAlertListWnd::~CSymbolAlertListWnd()
{
    // Requests name this object as their receiver, so the open ones are cancelled before it is
    // gone.
    if (m_pAlertData != nullptr)
        for (int nHandle : m_historyRequests)
            m_pAlertData->CancelRequest(nHandle);
}

RUVPaneWnd* CSymbolAlertListWnd::GetPane() const
{
    // The cast gives null under any other kind of parent, which is why callers test the pane
    // before using it.
    return dynamic_cast<RUVPaneWnd*>(GetParent());
}

RUVModeData* CSymbolAlertListWnd::GetPaneData() const
{
    RUVPaneWnd* pPane = GetPane();
    return pPane != nullptr ? pPane->GetTSModeData() : nullptr;
}

CColorSet* CSymbolAlertListWnd::GetColors() const
{
    return GetColorSetOf(const_cast<CSymbolAlertListWnd*>(this));
}

CFont* CSymbolAlertListWnd::GetViewFont(int nType) const
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr)
        return nullptr;
    // 0 text, 1 digits, 2 the next smaller text font.
    return nType == 2 ? pData->GetSmallerFont(0) : pData->GetFont(nType);
}

// The rectangles passed in are not used: every window starts with no size and gets its place from
// a later layout. The buttons, the find bar and the tabs are created as children of pParent,
// beside this window and not inside it.
BOOL CSymbolAlertListWnd::Create(CWnd* pParent, const CRect&, const CRect&, int)
{
    if (pParent == nullptr || !CTableWndBase::Create(pParent, CRect(0, 0, 0, 0), ALERTLIST_TABLE_ID))
        return FALSE;
    EnableToolTips(TRUE);
    if (GetColors() == nullptr)
        return FALSE;
    // The tip control has to exist before the find bar, which adds its own tips to it below.
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this))
        return FALSE;
    const DWORD dwStyle = BS_CENTER | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (!m_btnTimeOrder.Create(LoadResString(kTimeOrderCaption), dwStyle, CRect(0, 0, 0, 0), pParent,
            ALERTLIST_TIME_ORDER_ID)
        || !m_btnSorted.Create(LoadResString(kBySymbolCaption), dwStyle, CRect(0, 0, 0, 0), pParent,
            ALERTLIST_BY_SYMBOL_ID))
        return FALSE;
    SetButtonColors(FALSE);
    m_btnTimeOrder.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_btnSorted.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    if (!m_findBar.Create(pParent, ALERTLIST_FIND_BAR_ID))
        return FALSE;
    m_findBar.ShowWindow(SW_SHOW);
    m_findBar.SetSink(this);
    m_findBar.AddToolTips(m_pToolTip.get());
    UpdateFonts();
    if (!m_tabCtrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, ALERTLIST_TAB_ID))
        return FALSE;
    SetupTabs();
    m_tabCtrl.SetTabFont(GetViewFont(0), TRUE);
    SetupTabColors();
    MeasureFieldTitles();
    SetLayoutMode(1);
    AutoSizeColumns(TRUE);
    if (CFont* pSmall = GetViewFont(2)) {
        m_btnTimeOrder.SetTextFont(pSmall, TRUE);
        m_btnSorted.SetTextFont(pSmall, TRUE);
        m_findBar.SetButtonFont(pSmall, TRUE);
    }
    SetTimer(ALERTLIST_TIMER, kTimerPeriod, NULL);
    return TRUE;
}

// The sink goes first, so the service is told to stop before the marks and windows are taken down.
// Clearing m_bSinkAdded keeps OnDestroy, which DestroyWindow leads to, from removing it a second
// time.
BOOL CSymbolAlertListWnd::Destroy()
{
    if (m_pAlertData != nullptr && m_bSinkAdded)
        m_pAlertData->RemoveSink(this);
    m_bSinkAdded = FALSE;
    RemoveAllAlertMarks();
    // These are the parent's children, so destroying this window would not take them along.
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_btnTimeOrder), static_cast<CWnd*>(&m_btnSorted),
             static_cast<CWnd*>(&m_findBar), static_cast<CWnd*>(&m_tabCtrl)})
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->DestroyWindow();
    return GetSafeHwnd() != NULL ? DestroyWindow() : TRUE;
}

void CSymbolAlertListWnd::UpdateFonts()
{
    CFont* pText = GetViewFont(0);
    CFont* pDigit = GetViewFont(1);
    if (pText == nullptr || pDigit == nullptr || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pText);
    // The row height comes from the text font and m_nDigitWidth from the digit font, so each
    // measurement must follow its own SelectObject.
    SetRowHeight(dc.GetTextExtent("國").cy);
    dc.SelectObject(pDigit);
    m_nDigitWidth = dc.GetTextExtent("8").cx;
    m_nDigitEllipsisWidth = dc.GetTextExtent("8...").cx;
    m_nTextEllipsisWidth = dc.GetTextExtent("國8...").cx;
    dc.SelectObject(pOld);
}

// Appends the list's symbols and skips empty ones. A list that can be read but holds nothing still
// gives TRUE; FALSE means only that it could not be opened.
BOOL CSymbolAlertListWnd::ResolveFilterList(CListID* pListID, std::vector<CString>& symbols)
{
    CStockList* pList = nullptr;
    if (pListID == nullptr || g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(pListID, &pList, 1)
        || pList == nullptr)
        return FALSE;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString strSymbol;
        pList->GetSymbolStr(i, strSymbol, FALSE);
        if (!strSymbol.IsEmpty())
            symbols.push_back(strSymbol);
    }
    // The list obtained from CreateStockList is held by this method, which gives it up once the
    // symbols are in the vector.
    pList->Release();
    return TRUE;
}

// Moves the view to another list or other settings. FALSE comes back for missing data or services,
// but also when the list filter is on and its list cannot be read; in that last case the view is
// fully set up and subscribed all the same.
BOOL CSymbolAlertListWnd::SetData(CListID* pListID, RUVModeData* pData)
{
    if (pData == nullptr)
        return FALSE;
    if (pData->GetColumnWidths().empty() && pData->GetAutoCol() == 0)
        pData->SetAutoCol(1);
    // The sink must leave the service it was added to, so this happens before m_pAlertData is
    // replaced.
    if (m_pAlertData != nullptr && m_bSinkAdded)
        m_pAlertData->RemoveSink(this);
    m_bSinkAdded = FALSE;
    m_pAlertData = nullptr;
    m_pAlertMgr = nullptr;
    CFrameMgr* pFrameMgr = GetFrameMgr();
    IKWApp* pApp = pFrameMgr != nullptr ? pFrameMgr->GetHostApp() : nullptr;
    if (pApp != nullptr) {
        m_pAlertData = static_cast<IKWSymbolAlertData*>(pApp->GetService(KWAPP_SERVICE_SYMBOLALERTDATA));
        m_pAlertMgr = static_cast<IKWSymbolAlertMgr*>(pApp->GetService(KWAPP_SERVICE_SYMBOLALERTMGR));
    }
    if (m_pAlertData == nullptr)
        m_pAlertData = GetIKWSymbolAlertData();
    if (m_pAlertMgr == nullptr)
        m_pAlertMgr = GetIKWSymbolAlertMgr();
    if (m_pAlertData == nullptr || m_pAlertMgr == nullptr)
        return FALSE;
    // Copied first: the sink's filters read the copy from the library's thread.
    // With "FilterProd" only the alerts of the pane's list pass; a list that
    // cannot be read lets none through.
    std::vector<CString> filter;
    const BOOL bFilterResolved = pData->GetFilterProd() != 0 && ResolveFilterList(pListID, filter);
    {
        std::lock_guard<std::recursive_mutex> lock(m_settingsLock);
        m_settings.CopyFrom(pData);
        m_bHasFilterList = bFilterResolved;
        m_filterList = std::move(filter);
    }
    LoadSpreadRules();
    {
        std::lock_guard<std::mutex> lock(m_workLock);
        // Work left from the former list is dropped. A message already posted for it may still
        // arrive; OnSinkWork then finds the queue empty and just clears m_bWorkPosted.
        m_work.clear();
    }
    ClearAllLists();
    ClearAlertNames();
    ClearDirIndexes(0, 2);
    {
        std::lock_guard<std::recursive_mutex> lock(m_dirLock);
        m_nItemCount = 0;
    }
    // Added only after the settings are copied and the stores emptied, because alerts can come in
    // on the library's thread from this call on.
    m_bSinkAdded = m_pAlertData->AddSink(this);
    BuildColumns(pData->GetColumnWidths());
    MeasureFieldTitles();
    AutoSizeColumns(FALSE);
    RequestDayAlerts();
    // With no sink set, the find bar cannot call OnFind while the saved mode and text are put in.
    m_findBar.SetSink(nullptr);
    m_findBar.SetModeAndText(pData->GetCurrentItemID(), pData->GetCurrentItemText());
    m_findBar.SetSink(this);
    m_nPrevSortField = m_nSortField = pData->GetSortColumn();
    m_nSortState = pData->GetAscending();
    SetSortField(pData->GetSortField());
    return pData->GetFilterProd() == 0 || bFilterResolved;
}

// The locks are taken one after another, never nested. Data that refers to rows is cleared under
// the same lock as the rows: the new arrivals' numbers with m_flatItems, the places with the stage
// rows. The direction indexes are not touched, so callers clear them as well.
void CSymbolAlertListWnd::ClearAllLists()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_masterLock);
        m_masterItems.clear();
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        m_flatItems.clear();
        m_newItemIndexes.clear();
        for (SymbolAlertRecordList& items : m_tabItems)
            items.clear();
    }
    std::lock_guard<std::recursive_mutex> lock(m_stageLock);
    for (SymbolAlertRecordList& items : m_stageItems)
        items.clear();
    for (auto& places : m_stagePlaces)
        places.clear();
}

void CSymbolAlertListWnd::OnFontChange()
{
    if (m_tabCtrl.GetSafeHwnd() != NULL && m_tabCtrl.IsWindowVisible())
        m_tabCtrl.Invalidate();
    if (m_pAlertMgr != nullptr && GetPaneData() != nullptr)
        m_pAlertMgr->SetMarkFont(GetViewFont(0), 0, GetSafeHwnd());
    MeasureFieldTitles();
    // The new row height must be known before the pane lays itself out again below.
    UpdateFonts();
    if (CFont* pSmall = GetViewFont(2)) {
        m_btnTimeOrder.SetTextFont(pSmall, TRUE);
        m_btnSorted.SetTextFont(pSmall, TRUE);
        m_findBar.SetButtonFont(pSmall, FALSE);
    }
    m_tabCtrl.SetTabFont(GetViewFont(0), TRUE);
    if (RUVPaneWnd* pPane = GetPane())
        pPane->RecalcLayout();
    SetLayoutMode(1);
    AutoSizeColumns(TRUE);
}

void CSymbolAlertListWnd::SetButtonColors(BOOL bRedraw)
{
    CColorSet* pColors = GetColors();
    if (pColors == nullptr)
        return;
    for (CMUTwoStateTextBtn* pButton : {&m_btnTimeOrder, &m_btnSorted}) {
        pButton->SetFaceColors(pColors->GetColor(480), pColors->GetColor(481), FALSE);
        pButton->SetTextColors(pColors->GetColor(482), pColors->GetColor(483), FALSE);
        pButton->SetBorderColors(pColors->GetColor(480), pColors->GetColor(480), bRedraw);
    }
}

void CSymbolAlertListWnd::OnColorSetChange()
{
    // The cached symbol colours belong to the old colour set and have to go before the repaint.
    m_colorCache.clear();
    Invalidate();
    SetButtonColors(TRUE);
    m_findBar.ApplyColors();
    SetupTabColors();
}

void CSymbolAlertListWnd::Refresh(const CRect&, const CRect&)
{
    if (m_pAlertData != nullptr)
        m_pAlertData->Refresh(0);
}

// Returns the former state, so that a caller can put it back afterwards and nested calls work.
BOOL CSymbolAlertListWnd::Freeze(BOOL bRebuilding)
{
    const BOOL bOld = m_bRebuilding;
    m_bRebuilding = bRebuilding;
    return bOld;
}

LRESULT CSymbolAlertListWnd::OnZNDataNotify(WPARAM wParam, LPARAM)
{
    if (wParam == 1 || wParam == 2 || wParam == 12)
        m_attrCache.clear();
    else if (wParam == 15) {
        // Code 15 also replaces the price rules, which can change price texts already on screen,
        // hence the repaint.
        m_attrCache.clear();
        LoadSpreadRules();
        Invalidate();
    }
    return 0;
}

void CSymbolAlertListWnd::OnMUSNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return;
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nType = 0;
    // Copied bytewise because the code's place in the record need not be aligned for an int.
    memcpy(&nType, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nType));
    if (nType == kLoginAlertType
        && atoi(reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET)) == kResendValue
        && m_pAlertData != nullptr)
        m_pAlertData->Refresh(0);
}

// Called on the library's thread. A record that passes the source filter is stored even when the
// search hides it, so that a later search can still bring it up. Only a null record gives 1.
int CSymbolAlertListWnd::OnAlert(SymbolAlertRecordPtr pRecord)
{
    if (pRecord == nullptr)
        return 1;
    if (!PassesSourceFilter(pRecord))
        return 0;
    BOOL bShown = FALSE;
    {
        // Held across both steps, so a rebuild of the rows sees the record in
        // the store or finds it added after, never both.
        std::lock_guard<std::recursive_mutex> master(m_masterLock);
        StoreRecord(pRecord);
        if (MatchesSearch(pRecord)) {
            std::lock_guard<std::recursive_mutex> items(m_itemLock);
            m_flatItems.push_front(pRecord);
            // The number counts from the oldest record, so later arrivals at the front do not
            // change it. With 5 records held, the new one makes 6 and gets number 5; after two
            // more there are 8, and it is found at 8 - 1 - 5 = 2 from the front.
            m_newItemIndexes.push_back(static_cast<int>(m_flatItems.size()) - 1);
            AddToDirIndex(pRecord);
            bShown = TRUE;
        }
    }
    if (!bShown)
        return 0;
    // The flag is copied out so that the lock is free during AnnouncePending. OnServiceState takes
    // the same mutex, which is not recursive, and would deadlock if the service called it back on
    // this thread.
    BYTE bActive = 0;
    {
        std::lock_guard<std::mutex> lock(m_activeLock);
        bActive = m_bActive;
    }
    if (bActive != 0 && m_pAlertData != nullptr)
        m_pAlertData->AnnouncePending(kServiceBatchEnd);
    return 0;
}

// One message serves any number of entries: three queued before the main thread runs cause a
// single post. The flag takes PostMessage's result, so after a failed post the next entry tries
// again; without a window the work just waits.
void CSymbolAlertListWnd::QueueSinkWork(CSinkWork work)
{
    HWND hWnd = GetSafeHwnd();
    std::lock_guard<std::mutex> lock(m_workLock);
    m_work.push_back(std::move(work));
    if (!m_bWorkPosted && hWnd != NULL)
        m_bWorkPosted = ::PostMessage(hWnd, kSinkWorkMessage, 0, 0);
}

int CSymbolAlertListWnd::OnServiceState(int nState)
{
    if (nState != kServiceBatchEnd)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_activeLock);
        if (m_bActive == 0)
            return 0;
    }
    CSinkWork work;
    work.nState = nState;
    QueueSinkWork(std::move(work));
    return 0;
}

// The records are copied for the main thread. The handle is not checked here because
// m_historyRequests has no lock; FinishHistory checks it on the main thread.
int CSymbolAlertListWnd::OnHistory(int nHandle, const SymbolAlertRecordList& records)
{
    CSinkWork work;
    work.bHistory = TRUE;
    work.nHandle = nHandle;
    work.records = records;
    QueueSinkWork(std::move(work));
    return 0;
}

int CSymbolAlertListWnd::OnServiceReset()
{
    // The caches, the hot cell and the top row are the main thread's: the
    // reset message clears them there.
    if (HWND hWnd = GetSafeHwnd())
        ::PostMessage(hWnd, WM_ALERTLIST_RESET, 0, 0);
    return 0;
}

// Reached from the library's thread as well as from OnResortNotify, so the pane is told by a
// posted message that nobody waits for.
int CSymbolAlertListWnd::OnSettingsChanged(int)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr)
        return 1;
    pPane->PostMessage(WM_ALERTLIST_SETTINGS, 0, 0);
    return 0;
}

LRESULT CSymbolAlertListWnd::OnSinkWork(WPARAM, LPARAM)
{
    for (;;) {
        CSinkWork work;
        {
            std::lock_guard<std::mutex> lock(m_workLock);
            if (m_work.empty()) {
                // Cleared under the lock that found the queue empty. Work queued a moment later
                // then sees FALSE and posts a new message; otherwise it could stay behind without
                // one.
                m_bWorkPosted = FALSE;
                return 0;
            }
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        // The lock is free again here, so the library's thread can queue more work during a long
        // step.
        if (work.bHistory)
            FinishHistory(work.nHandle, work.records);
        else
            FinishBatch();
    }
}

void CSymbolAlertListWnd::FinishBatch()
{
    if (GetPaneData() == nullptr)
        return;
    // The count and the top row's symbol are read before any row moves, because KeepRowsInView
    // needs them to find the old position. The symbol is wanted only when the list is scrolled
    // down.
    const int nOldCount = GetItemCount();
    CString strTopSymbol;
    if (m_nTopItem > 0)
        if (const SymbolAlertRecordPtr pTop = GetRowRecord(0))
            strTopSymbol = pTop->m_strSymbol;
    std::vector<int> arrivals;
    size_t nSize = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        // The swap empties the shared list in one step, so alerts that come in from now on belong
        // to the next batch.
        arrivals.swap(m_newItemIndexes);
        nSize = m_flatItems.size();
    }
    BYTE bAnyChanged = 0;
    for (int nArrival : arrivals) {
        if (nArrival < 0 || static_cast<size_t>(nArrival) >= nSize)
            break;
        BYTE bChanged = 0;
        DistributeNewItem(nArrival, &bChanged);
        bAnyChanged |= bChanged;
    }
    RUVModeData* pData = GetPaneData();
    if (m_nSortState != 0 && pData != nullptr && pData->GetSortField() == 1)
        ResortTab(FALSE);
    KeepRowsInView(nOldCount, strTopSymbol);
    if (bAnyChanged != 0)
        m_bNeedRedraw = 1;
}

// Cancelling and forgetting the earlier handles leaves at most one to wait for. An old answer
// already queued is then dropped by FinishHistory, and a handle of 0 is not awaited.
void CSymbolAlertListWnd::RequestDayAlerts()
{
    if (m_pAlertData == nullptr)
        return;
    for (int nHandle : m_historyRequests)
        m_pAlertData->CancelRequest(nHandle);
    m_historyRequests.clear();
    const int nHandle = m_pAlertData->RequestHistory(this);
    if (nHandle != 0)
        m_historyRequests.push_back(nHandle);
}

BOOL CSymbolAlertListWnd::IsHistoryRequest(int nHandle) const
{
    return !m_historyRequests.empty()
        && std::find(m_historyRequests.begin(), m_historyRequests.end(), nHandle) != m_historyRequests.end();
}

void CSymbolAlertListWnd::FinishHistory(int nHandle, const SymbolAlertRecordList& records)
{
    if (!IsHistoryRequest(nHandle))
        return;
    m_historyRequests.erase(std::find(m_historyRequests.begin(), m_historyRequests.end(), nHandle));
    RUVModeData* pData = GetPaneData();
    if (!m_historyRequests.empty() || pData == nullptr || records.empty())
        return;
    // The store has its newest record in front, so the answer is walked from its end and added
    // behind the alerts that came in live. An answer A, B, C joining a live X gives X, C, B, A.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const SymbolAlertRecordPtr& pRecord = *it;
        if (pRecord == nullptr || pRecord->m_strSymbol.IsEmpty() || !PassesSourceFilter(pRecord))
            continue;
        std::lock_guard<std::recursive_mutex> lock(m_masterLock);
        m_masterItems.push_back(pRecord);
    }
    RebuildStage();
    ApplySearch(TRUE);
    BOOL bGrew = FALSE;
    if (pData->GetAutoCol() != 0 && !IsCurrentListEmpty()) {
        CClientDC dc(this);
        for (int nPos = 0; nPos < GetColumnCount(); ++nPos) {
            const int nWidth = GetContentWidth(&dc, nPos);
            const CTableColumn* pColumn = GetColumn(nPos);
            // Columns only grow here: at 60 pixels, content of 72 widens the column to 72, while
            // content of 50 leaves it alone. The width goes to both the pane's data and the table
            // so that the two agree.
            if (pColumn != nullptr && nWidth > pColumn->nWidth) {
                pData->SetColumnWidth(nPos, nWidth, FALSE);
                SetColumnWidthIfExists(nPos, nWidth);
                bGrew = TRUE;
            }
        }
    }
    ResortTab(FALSE);
    // Done once after the loop, however many columns grew; the marks stand beside the name column
    // and must follow its new place.
    if (bGrew) {
        RecalcColumns();
        RefreshVisibleMarks();
    }
    Invalidate();
}

void CSymbolAlertListWnd::SetActive()
{
    // OnAlert and OnServiceState read the flag on the library's thread.
    std::lock_guard<std::mutex> lock(m_activeLock);
    m_bActive = 1;
}

void CSymbolAlertListWnd::ClearActive()
{
    std::lock_guard<std::mutex> lock(m_activeLock);
    m_bActive = 0;
}

void CSymbolAlertListWnd::ClearNameCaches()
{
    for (auto& cache : m_nameCaches)
        cache.clear();
    m_colorCache.clear();
}

// Covers a window that goes down with its parent and not through Destroy. The sink is removed
// before the queue is emptied, so that no new work follows the old.
void CSymbolAlertListWnd::OnDestroy()
{
    KillTimer(ALERTLIST_TIMER);
    if (m_pAlertData != nullptr && m_bSinkAdded)
        m_pAlertData->RemoveSink(this);
    m_bSinkAdded = FALSE;
    {
        std::lock_guard<std::mutex> lock(m_workLock);
        m_work.clear();
    }
    CWnd::OnDestroy();
}

void CSymbolAlertListWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == ALERTLIST_TIMER) {
        if (m_bNeedLayout != 0) {
            // Each flag is cleared before its work is done, so one raised during that work is kept
            // for the next tick. However many batches finish within 300 ms, they cost one repaint.
            m_bNeedLayout = 0;
            if (RUVPaneWnd* pPane = GetPane())
                pPane->RecalcLayout();
        }
        if (m_bNeedRedraw != 0) {
            m_bNeedRedraw = 0;
            UpdateScrollBar();
            Invalidate(FALSE);
        }
    }
    CWnd::OnTimer(nIDEvent);
}
