/*
 * Turns data, login, colour and refresh messages into updates of the tick pane and its child
 * windows. Each data record first settles the pane's own state through the stock key, then goes on
 * to every shown child along with a flag telling whether it concerns the pane. Repaints asked for
 * on the way pass through Repaint, which either marks the pane dirty while a splitter is dragged,
 * collects the area for the next frame, or invalidates at once. The scope objects in
 * OnZNDataNotify and the frame timer share m_nNotifyTracking, m_bFrameHeld, m_bFrameRunning and
 * m_rcHeld, so those fields must change together.
 */
#include "panes/tick/TickPaneWnd.h"

#include "servers/MgrAlert.h"
#include "servers/ServerModules.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickHKWnd.h"
#include "pages/controls/CheckSymbolList.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const CMULog s_log;
const int kSymbolTextSize = 20;
const int kListCountOffset = 20;
const int kListsOffset = 24;
const int kInfoGroupType = 22;
const LONGLONG kSlowChildMs = 16;
// m_nNotifyTracking holds this value outside any notification, kTrackingUnknown once a
// notification has begun but nobody has asked, and then TRUE or FALSE as the cached answer.
const int kNotNotifying = -2;
const int kTrackingUnknown = -1;
// Repaints come at most this often, in milliseconds: within the 16 ms
// frame of a 60 Hz screen, with room left to paint.
const UINT kFrameMs = 15;

// The splitter's state is asked afresh by each notification, nested ones too.
class CNotifyTrackingScope {
public:
    explicit CNotifyTrackingScope(int& nState) : m_nState(nState), m_nSaved(nState) { m_nState = kTrackingUnknown; }
    // Putting the saved value back, rather than kNotNotifying, lets an outer notification carry on
    // with its own cached answer after a nested one ends.
    ~CNotifyTrackingScope() { m_nState = m_nSaved; }
    CNotifyTrackingScope(const CNotifyTrackingScope&) = delete;
    CNotifyTrackingScope& operator=(const CNotifyTrackingScope&) = delete;

private:
    int& m_nState;
    int m_nSaved;
};

// The outermost notification lets the first frame's held areas go as it ends.
class CNotifyFrameScope {
public:
    CNotifyFrameScope(CTickPaneWnd& pane, BOOL bOutermost) : m_pane(pane), m_bOutermost(bOutermost) {}
    ~CNotifyFrameScope()
    {
        if (m_bOutermost)
            m_pane.EndNotifyFrame();
    }
    CNotifyFrameScope(const CNotifyFrameScope&) = delete;
    CNotifyFrameScope& operator=(const CNotifyFrameScope&) = delete;

private:
    CTickPaneWnd& m_pane;
    BOOL m_bOutermost;
};

// The record's symbol, never read past its 20 bytes.
CString RecordSymbol(const void* pRecord)
{
    const char* pszText = static_cast<const char*>(pRecord);
    return CString(pszText, static_cast<int>(strnlen(pszText, kSymbolTextSize)));
}

// Whether a kind-4 or kind-5 record names list 1 or 50, or no list at all;
// FALSE for a count no record holds.
BOOL NamesPaneLists(const void* pRecord, BOOL* pValid)
{
    const auto* pBytes = static_cast<const BYTE*>(pRecord);
    int nCount = 0;
    // Numbers are copied out with memcpy because a byte offset into the record promises no
    // alignment.
    memcpy(&nCount, pBytes + kListCountOffset, sizeof(nCount));
    *pValid = nCount >= 0 && nCount <= ZN_TICKLIST_MAX;
    // The range check must come before the loop, since the count decides how far past the offset
    // the loop reads.
    if (!*pValid)
        return FALSE;
    if (nCount == 0)
        return TRUE;
    for (int i = 0; i < nCount; ++i) {
        short nList = 0;
        // Entries are two bytes apart: with a count of 2 they are read at offsets 24 and 26, and
        // the first match ends the search.
        memcpy(&nList, pBytes + kListsOffset + i * static_cast<int>(sizeof(short)), sizeof(nList));
        if (nList == ZN_TICKLIST_TRADES || nList == ZN_TICKLIST_MINUTES)
            return TRUE;
    }
    return FALSE;
}

// A kind-6 record carries a single list number, as a short, at the offset where kinds 4 and 5 keep
// their count.
BOOL IsPaneList(const void* pRecord)
{
    short nList = 0;
    memcpy(&nList, static_cast<const BYTE*>(pRecord) + kListCountOffset, sizeof(nList));
    return nList == ZN_TICKLIST_TRADES || nList == ZN_TICKLIST_MINUTES;
}

} // namespace

// Outside a notification the splitter is asked directly. Inside one it is asked at most once, on
// first need, and the answer is reused for the remaining repaints of that notification.
BOOL CTickPaneWnd::IsTrackingForRedraw()
{
    if (m_nNotifyTracking == kNotNotifying)
        return IsSplitterTracking();
    if (m_nNotifyTracking == kTrackingUnknown)
        m_nNotifyTracking = IsSplitterTracking() ? TRUE : FALSE;
    return m_nNotifyTracking;
}

// A NULL rectangle means the whole window and is never held back for a frame. During a splitter
// drag nothing is invalidated; the dirty flag stays set until RedrawIfDirty acts on it.
void CTickPaneWnd::Repaint(const CRect* pRect)
{
    if (IsTrackingForRedraw()) {
        SetDirty(TRUE);
    } else if (pRect != NULL && HoldForFrame()) {
        if (m_rcHeld.IsRectEmpty())
            m_rcHeld = *pRect;
        else
            m_rcHeld.UnionRect(&m_rcHeld, pRect);
    } else {
        InvalidateRect(pRect, TRUE);
    }
}

// A TRUE answer is also a promise: it sets m_bFrameHeld, and the caller must keep its area until
// ReleaseFrame. Outside a notification the answer is FALSE, because no scope would end the frame.
BOOL CTickPaneWnd::HoldForFrame()
{
    if (m_nNotifyTracking == kNotNotifying || GetSafeHwnd() == NULL)
        return FALSE;
    m_bFrameHeld = TRUE;
    return TRUE;
}

// The first held area is released at once and starts the timer; later ones wait for a tick. With
// notifications at 0, 5 and 10 ms, the first paints immediately, the other two merge and go out
// with the tick near 15 ms, and an idle tick after that stops the timer.
void CTickPaneWnd::EndNotifyFrame()
{
    if (!m_bFrameHeld || m_bFrameRunning || GetSafeHwnd() == NULL)
        return;
    // If the timer cannot be created, the flag stays FALSE and the next notification releases its
    // own area, so painting continues without the rate limit.
    m_bFrameRunning = SetTimer(kFrameTimer, kFrameMs, NULL) != 0;
    ReleaseFrame();
}

void CTickPaneWnd::OnFrameTimer()
{
    if (m_bFrameHeld) {
        ReleaseFrame();
        return;
    }
    // A whole interval passed with nothing held. Stopping here lets the next notification paint
    // without delay again.
    KillTimer(kFrameTimer);
    m_bFrameRunning = FALSE;
}

void CTickPaneWnd::ReleaseFrame()
{
    m_bFrameHeld = FALSE;
    if (!m_rcHeld.IsRectEmpty()) {
        InvalidateRect(&m_rcHeld, TRUE);
        m_rcHeld.SetRectEmpty();
    }
    // This walks all children, not just those in shown slots, so an area held by a child that has
    // since left the layout is released too.
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild != NULL)
            pChild->ReleaseHeldArea();
    }
}

BOOL CTickPaneWnd::NamesPaneSymbol(const void* pRecord, const CString& strID, const CString& strReadID) const
{
    const CString strSymbol = RecordSymbol(pRecord);
    return strSymbol.CompareNoCase(strID) == 0 || strSymbol.CompareNoCase(strReadID) == 0;
}

// The order matters: the key may have to be created first, then the record is checked, then the
// key judges it, and only then do the pane and the children react. The result is the key's answer,
// adjusted for kind 6, or 0 if the record stops early.
LRESULT CTickPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    void* pRecord = reinterpret_cast<void*>(lParam);
    CTickModeData* pData = GetModeData(1);
    // Whether this is the outermost call must be read before the tracking scope changes
    // m_nNotifyTracking. Being declared first, this scope also ends last, so the frame closes
    // after the tracking state is back to its former value, on each return path.
    CNotifyFrameScope frame(*this, m_nNotifyTracking == kNotNotifying);
    CNotifyTrackingScope tracking(m_nNotifyTracking);
    if (nKind == 1) {
        if (IsWindowVisible())
            Reinitialise();
        else
            m_bReloadPending = TRUE;
    }
    if (nKind == 14) {
        // The frame keeps the group lists' identifiers itself; the watch list is bound again by name.
        if (GetPaneFrameOf(this) != NULL && pRecord != NULL && pData != NULL)
            pData->BindWatchListID();
    }
    if (nKind == ZNS_SystemStatus || nKind == ZNS_ExchSymbolChage) {
        // A page made before the connection gets its key and lists as the data comes.
        if (m_pStockKey == NULL && IsWindowVisible())
            Reinitialise();
        RetryBenchmark(pData);
    }
    if (m_pStockKey == NULL)
        return 0;
    BOOL bListsValid = TRUE;
    BOOL bNamesLists = FALSE;
    if ((nKind == 4 || nKind == 5) && pRecord != NULL) {
        // The lists are checked before the record reaches the key or the children, so a record
        // with an impossible count goes to neither.
        bNamesLists = NamesPaneLists(pRecord, &bListsValid);
        if (!bListsValid)
            return 0;
    }
    LRESULT nAnswer = m_pStockKey->OnZNSDataNotify(nKind, pRecord);
    // For kind 6 the key's answer is not the last word: a record for the pane's own symbol, or for
    // a shown benchmark list that contains its symbol, also counts as relevant.
    if (nKind == 6 && pRecord != NULL) {
        if (pData == NULL) {
            nAnswer = 1;
        } else {
            const CString strSymbol = RecordSymbol(pRecord);
            CString strOwn;
            pData->GetSymbolID(&strOwn);
            CCheckSymbolList* pBench = pData->GetBenchmarkList(pData->GetBenchmarkSel());
            if (strSymbol.CompareNoCase(strOwn) == 0
                || (pData->GetShowBenchmark() && pBench != NULL && pBench->HasSymbol(strSymbol)))
                nAnswer = 1;
        }
    }
    const BOOL bRelevant = nAnswer != 0;
    if (bRelevant) {
        CString strID;
        CString strReadID;
        m_pStockKey->GetID(strID, 0);
        m_pStockKey->GetReadID(strReadID, 0);
        switch (nKind) {
        case 2:
            if (IsWindowVisible()) {
                if (InitTickPaneStockKey(FALSE))
                    RefreshTabs();
                LoadGroupInfo();
                if (pData != NULL)
                    LoadBenchmark(pData, m_pStockKey, FALSE);
                Repaint(NULL);
            } else {
                m_bReloadPending = TRUE;
            }
            break;
        case 3:
            if (pRecord != NULL && NamesPaneSymbol(pRecord, strID, strReadID) && m_pStockKey != NULL) {
                m_pStockKey->UpdateQuote();
                RetryBenchmark(pData);
                Repaint(NULL);
            }
            break;
        case 4:
        case 5:
        case 6:
            // Relevance alone is not enough here. A kind-6 record may be relevant through the
            // benchmark only, and then the pane's title keeps its picture.
            if (pRecord != NULL && NamesPaneSymbol(pRecord, strID, strReadID)
                && (nKind == 6 ? IsPaneList(pRecord) : bNamesLists)) {
                if (pData == NULL)
                    return nAnswer;
                Repaint(&m_rcTitle);
            }
            break;
        case 11:
            // The record begins with a short group type; other types leave the group information
            // as it is.
            if (pRecord != NULL && *static_cast<const short*>(pRecord) == kInfoGroupType) {
                LoadGroupInfo();
                if (pData != NULL && pData->GetShowGroupInfo() && !m_vecGroupTags.empty())
                    Invalidate();
            }
            break;
        case 13:
        case 14:
            if (m_pSymbolList != NULL && !m_pSymbolList->IsUpToDate())
                LoadSymbolList();
            break;
        default:
            break;
        }
    }
    IAppContext* pApp = GetAppContext();
    // Requiring a positive count per millisecond also keeps the division below from dividing by
    // zero.
    const BOOL bTimed = pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        // The child is used without a null check, so the loop relies on IsShownSlot being true
        // only for slots that have a child.
        if (!IsShownSlot(nSlot))
            continue;
        CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
        LARGE_INTEGER start {};
        if (bTimed)
            ::QueryPerformanceCounter(&start);
        // Children get irrelevant records as well; bRelevant lets each decide for itself.
        pChild->OnZNDataNotify(nKind, pRecord, bRelevant);
        if (!bTimed)
            continue;
        LARGE_INTEGER end {};
        ::QueryPerformanceCounter(&end);
        // The division drops the fraction: at 10000 counts per millisecond, 169000 counts give 16
        // and stay unlogged, while 170000 give 17 and are logged.
        const LONGLONG nMs = (end.QuadPart - start.QuadPart) / pApp->GetPerfCountsPerMs();
        if (nMs > kSlowChildMs)
            s_log(MULOG_LEVEL_TRACE).Write("TickPaneWnd Child(%d) OnZNDataNotify over elapse([%d]millisecs, message=[%d])!",
                nSlot, static_cast<int>(nMs), nKind);
    }
    return nAnswer;
}

// The stock key is set up first because the benchmark and the indicator check both take it. The
// layout follows, so it is applied and drawn with the refreshed tabs.
void CTickPaneWnd::Reinitialise()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    InitTickPaneStockKey(TRUE);
    RefreshTabs();
    LoadBenchmark(pData, m_pStockKey, TRUE);
    if (m_pStockKey != NULL)
        ValidateIndicator(pData, m_pStockKey);
    ApplyLayout(static_cast<UINT>(pData->GetCurrentLayout()));
    CClientDC dc(this);
    DrawLayout(&dc, pData->GetCurrentLayout());
    Repaint(NULL);
}

// CTickHKWnd children are left out. SendMessage returns only when the child has handled the
// message, so pointers passed in the parameters need to live no longer than this call.
void CTickPaneWnd::SendToChildren(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (!IsShownSlot(nSlot))
            continue;
        CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
        if (dynamic_cast<CTickHKWnd*>(pChild) == NULL)
            pChild->SendMessage(nMsg, wParam, lParam);
    }
}

LRESULT CTickPaneWnd::OnLoginCommand(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady() || wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nCode = 0;
    memcpy(&nCode, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCode));
    const auto* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    const size_t nTextMax = MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET;
    // A text that does not end inside the record is no command.
    if (strnlen(pszText, nTextMax) == nTextMax)
        return 0;
    switch (nCode) {
    case 4:
        if (m_pSymbolList != NULL && !m_pSymbolList->IsUpToDate()) {
            // The old identifier is taken before the reload, which may replace it. Only a real
            // change is written to the mode data and marks the page as modified.
            const CListID oldID = m_pSymbolList->GetListID();
            CTickModeData* pData = GetModeData(1);
            if (LoadSymbolList() && pData != NULL && !(m_pSymbolList->GetListID() == oldID)) {
                pData->SetListID(m_pSymbolList->GetListID());
                pData->BindWatchListID();
                SetPageModified(1);
            }
        }
        break;
    case 12:
        // The old map goes first, so if creating the new one runs out of memory the pane has no
        // map and the command answers -1.
        m_pShortcutMap.reset();
        try {
            m_pShortcutMap = std::make_unique<CShortcutCodeMap>();
            CSysParam* pParam = GetSysParam();
            m_pShortcutMap->Load(4, pParam != NULL ? pParam->GetKeyBoardType() : 0);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        break;
    case 15:
        SendToChildren(WM_TICK_LOGIN_COMMAND, reinterpret_cast<WPARAM>(pszText), 0);
        break;
    case 18:
        SendToChildren(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, lParam);
        // The text was found to end inside the record above, which atoi depends on.
        if (atoi(pszText) == 2)
            RefreshTabs();
        break;
    case 25:
    case 29:
        for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
            if (IsShownSlot(nSlot))
                GetChild(m_nLayoutChild[nSlot])->Invalidate();
        }
        Invalidate();
        break;
    case 27:
    case 28:
        SendToChildren(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, lParam);
        break;
    case 36: {
        CMgrAlert* pMgrAlert = GetMgrAlert();
        // The write lock is held while the children handle the message and is released when this
        // block ends.
        CMuAlertMgr::AlertWLock lock(pMgrAlert != NULL ? pMgrAlert->getAlertMgr() : NULL);
        SendToChildren(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, lParam);
        break;
    }
    default:
        break;
    }
    return 0;
}

LRESULT CTickPaneWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    // Every child that has a window is told, including hidden ones, so none shows old colours when
    // it appears later.
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd()))
            pChild->OnColorSetChange();
    }
    CColorSet* pColors = GetColorSetOf(this);
    if (::IsWindow(m_wndTab.GetSafeHwnd()) && pColors != NULL) {
        m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
        m_wndTab.Invalidate();
    }
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    const CSize size(13, 13);
    if (::IsWindow(m_btnGroupIcon.GetSafeHwnd()))
        m_btnGroupIcon.SetActiveIcon(size, m_imgGroupIcon[1].ExtractIcon(nStyle), size,
            m_imgGroupIcon[0].ExtractIcon(nStyle));
    Invalidate();
    return 0;
}

LRESULT CTickPaneWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    if (m_pStockKey != NULL) {
        // The buffer is cleared before the updates, so that the requests that follow start from an
        // empty one.
        m_pStockKey->ClearBuffer(1);
        m_pStockKey->UpdateQuote();
        m_pStockKey->UpdateData(15);
    }
    if (CTickModeData* pData = GetModeData(1)) {
        CClientDC dc(this);
        DrawLayout(&dc, pData->GetCurrentLayout());
        for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
            if (IsShownSlot(nSlot))
                GetChild(m_nLayoutChild[nSlot])->OnRefresh();
        }
    }
    Invalidate();
    return 0;
}

void CTickPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (bActive) {
        m_bReloadPending = FALSE;
        CString strSymbol;
        if (CTickModeData* pData = GetModeData(1))
            pData->GetSymbolID(&strSymbol);
        ChangeSymbol(strSymbol, TRUE, TRUE);
    } else {
        // Without a key OnZNDataNotify stops early with 0, so an inactive pane does not pass such
        // records on to its children.
        m_pStockKey = NULL;
        m_keyPool.ClearPoolStockKey();
        m_strPoolSymbol.Empty();
        m_wndHtmlSink.SetNoFocus(TRUE);
    }
    if (m_pSymbolList != NULL)
        m_pSymbolList->Activate(bActive);
}

// Catches up on repaints that Repaint put off during a splitter drag. With bDefer set the flag is
// kept, so a later call still does the work.
void CTickPaneWnd::RedrawIfDirty(BOOL bDefer)
{
    if (bDefer || !IsDirty())
        return;
    Invalidate();
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (IsShownSlot(nSlot))
            GetChild(m_nLayoutChild[nSlot])->Redraw();
    }
    SetDirty(FALSE);
}

void CTickPaneWnd::OnShowView(BOOL bShow)
{
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (IsShownSlot(nSlot))
            GetChild(m_nLayoutChild[nSlot])->OnShowView(bShow);
    }
}
