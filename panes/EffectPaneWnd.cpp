/*
 * Runs a pane that compares one main symbol with up to six others in a child chart, with a date
 * range bar along the bottom and an optional title row on top. The user's choices live in
 * CEffectModeData, and a key pool turns symbols into the stock keys whose pointers are cached
 * here. A change of symbol goes into the mode data first; then LoadMainKey, LoadCompareKeys and
 * FeedChart run in that order, followed by a repaint. Data notifications go through the pool
 * before they reach the figures and the chart. Deactivation clears the pool, and activation loads
 * the keys again.
 */
#include "panes/EffectPaneWnd.h"

#include "base/BufferedPaint.h"
#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/ColorSet.h"
#include "panes/PaneActivateGuard.h"
#include "panes/PrintOriginShift.h"
#include "base/SysParam.h"
#include "base/MemDCCache.h"
#include "charts/compare/EffectCompareChecks.h"
#include "charts/compare/EffectCompareWnd.h"
#include "charts/compare/EffectModeData.h"
#include "frame/MainFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "outside/MULog/MULog.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/ToolTipText.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "platform/kit.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(CEffectPaneWnd, CPaneWnd)

namespace {

// The page view hands a sync group's list by its name.
constexpr UINT kListTextMessage = 0x608;
// Used twice: the context menu appends an item with this ID, and the message map routes it to
// OnAddToList.
constexpr UINT kAddToListCommand = 6118;
constexpr UINT kAddToListText = 40031;
constexpr UINT kResetSystemPagesCommand = 6121;
// The pane receives 6121 itself and passes the request on to the main frame under this different
// ID.
constexpr UINT kMainResetSystemPages = 6122;
// OnListChange refuses a list whose type has this value.
constexpr int kSpecialListType = 3;
constexpr int kNotifyLogLevel = 256;
constexpr int kKeyStateField = 48;
// A notification of this kind has its record logged as text in OnDataNotify.
constexpr int kDayStartKind = 3;

const CMULog s_log;

} // namespace

// The ranged commands carry their choice in the ID: each handler subtracts a base, so the IDs
// within a range must stay contiguous and in the order of the stored values.
BEGIN_MESSAGE_MAP(CEffectPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolMessage)
    ON_MESSAGE(0x603, OnDrawToolMessage)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_PANE_LIST, OnListChange)
    ON_MESSAGE(kListTextMessage, OnListText)
    ON_COMMAND(kAddToListCommand, OnAddToList)
    ON_COMMAND(kResetSystemPagesCommand, OnResetSystemPages)
    ON_COMMAND_RANGE(6105, 6107, OnFontSize)
    ON_COMMAND(6115, OnSettings)
    ON_COMMAND(6123, OnAddCompare)
    ON_COMMAND(6134, OnRemoveCompare)
    ON_COMMAND_RANGE(6204, 6205, OnStepSymbol)
    ON_UPDATE_COMMAND_UI_RANGE(6204, 6205, OnUpdateStepSymbol)
    ON_COMMAND_RANGE(8610, 8615, OnFrequency)
    ON_UPDATE_COMMAND_UI_RANGE(8610, 8615, OnUpdateFrequency)
    ON_COMMAND_RANGE(60026, 60035, OnRange)
    ON_UPDATE_COMMAND_UI_RANGE(60026, 60035, OnUpdateRange)
    ON_COMMAND(60074, OnToggleHidePrice)
    ON_UPDATE_COMMAND_UI(60074, OnUpdateHidePrice)
    ON_COMMAND(60075, OnToggleDrawTitle)
    ON_UPDATE_COMMAND_UI(60075, OnUpdateDrawTitle)
END_MESSAGE_MAP()

namespace {

constexpr int kFillColor = 20;
constexpr int kCaptionBase = 36001;
constexpr UINT kDuplicateNotice = 60071;

} // namespace

// The chart object exists from construction on, but its window is made in OnCreate. That is why
// handlers test GetSafeHwnd as well as the pointer before they touch the window.
CEffectPaneWnd::CEffectPaneWnd() : m_pChart(new CEffectCompareWnd)
{
    // Six empty strings, one for each slot of m_pCompareKeys; a symbol and its key share the same
    // index.
    m_saCompareSymbols.SetSize(6);
}

CEffectPaneWnd::~CEffectPaneWnd()
{
    // OnDestroy has destroyed the chart's window by the time the object is deleted; the object
    // itself belongs to this pane.
    delete m_pChart;
    if (m_pWatchList != NULL)
        m_pWatchList->Release();
}

// Turns the stored frequency type into a frequency the key can serve. A missing key or missing
// mode data gives FREQ_DAY, so callers may pass null.
int CEffectPaneWnd::GetFrequency(CStockKey* pKey, CEffectModeData* pData)
{
    if (pKey == NULL || pData == NULL)
        return FREQ_DAY;
    const int nFreqType = std::clamp(pData->GetFreqType(), 0, 5);
    const int nFreq = FREQ_DAY + nFreqType;
    // An adjusted frequency needs adjustment data; without it the frequency three places lower is
    // used. If type 4 is an adjusted one, FREQ_DAY + 4 becomes FREQ_DAY + 1.
    if (CFrequencyUtility::IsAdjustDWM(nFreq) && !pKey->IsAdjustDataAvailable())
        return nFreq - 3;
    return nFreq;
}

int CEffectPaneWnd::RemoveDuplicateSymbols(CStringArray& symbols, const CString& strMain)
{
    return RemoveDuplicates(strMain, symbols);
}

// Finds the neighbour of the current symbol, backwards for 6204 and forwards for any other ID,
// wrapping at both ends. In a list of three, 6204 at index 0 gives index 2, and 6205 at index 2
// gives index 0. An empty list gives an empty string.
CString CEffectPaneWnd::StepInList(const CStringArray& list, const CString& strCurrent, UINT nID)
{
    const INT_PTR n = list.GetSize();
    if (n == 0)
        return CString();
    INT_PTR nFound = -1;
    // The match is exact, including case, and the first hit wins, so a symbol listed twice is
    // stepped from its first position.
    for (INT_PTR i = 0; i < n; ++i)
        if (list[i] == strCurrent) {
            nFound = i;
            break;
        }
    // A symbol that is not in the list, for example after the list was changed, starts again at
    // the first entry.
    if (nFound < 0)
        return list[0];
    const INT_PTR nNext = nID == 6204 ? (nFound == 0 ? n - 1 : nFound - 1) : (nFound + 1 == n ? 0 : nFound + 1);
    CString strNext = list[nNext];
    strNext.Trim();
    // A blank neighbour is not skipped over; stepping goes back to the first entry instead.
    return strNext.IsEmpty() ? list[0] : strNext;
}

// The cast yields NULL when the mode data is absent or of another class, so callers test the
// result before using it.
CEffectModeData* CEffectPaneWnd::GetEffectModeData()
{
    return dynamic_cast<CEffectModeData*>(GetModeData(CEffectModeData::MODE));
}

// Looks the symbol up in the pool without adding it; LoadMainKey has to add it first. The pool
// keeps the key, so callers must not free it.
CStockKey* CEffectPaneWnd::GetMainStockKey()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return NULL;
    CString strSymbol = pData->GetSymbol();
    strSymbol.Trim();
    return strSymbol.IsEmpty() ? NULL : m_keyPool.GetPoolStockKey(strSymbol);
}

CStockKey* CEffectPaneWnd::GetCompareKey(int i)
{
    return i >= 0 && i < 6 ? m_pCompareKeys[static_cast<size_t>(i)] : NULL;
}

// Returning -1 makes Windows abandon the creation of the pane, so a failure in the base, the chart
// or the date bar leaves no half-built pane in use.
int CEffectPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pChart == nullptr || !m_pChart->Create(this, ID_CHART))
        return -1;
    if (!m_dateBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, ID_DATEBAR))
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CEffectPaneWnd::OnDestroy()
{
    // The timer and the alert marks are tied to this window handle, so they are removed while it
    // is still valid.
    StopRotation();
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->RemoveMarks(GetSafeHwnd(), "");
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL) {
        m_pChart->RemoveAllAlertMarks();
        m_pChart->DestroyWindow();
    }
    if (m_dateBar.GetSafeHwnd() != NULL)
        m_dateBar.DestroyWindow();
    CPaneWnd::OnDestroy();
}

void CEffectPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // A minimized or empty client area keeps the previous layout.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc);
}

// Cuts the client area from the bottom up and then from the top: 20 pixels for the date bar, a
// one-pixel gap, the title row if it is on, and the remainder for the chart. With a client height
// of 300 the date bar covers 280 to 300 and the chart ends at 279.
void CEffectPaneWnd::RecalcLayout(CRect rc)
{
    if (rc.IsRectEmpty())
        return;
    m_rcDateBar = CRect(rc.left, rc.bottom - 20, rc.right, rc.bottom);
    rc.bottom = m_rcDateBar.top - 1;
    if (m_dateBar.GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        const int nWidth = CDateRangeBar::MeasureWidth(&dc);
        // The bar sits at the right edge at its measured width; in a narrower pane it starts at
        // the left edge and takes the width there is.
        m_dateBar.MoveWindow(std::max(rc.left, rc.right - nWidth), m_rcDateBar.top, std::min(nWidth, rc.Width()),
            m_rcDateBar.Height());
    }
    CEffectModeData* pData = GetEffectModeData();
    if (pData != NULL && pData->GetDrawTitle()) {
        m_rcTitle = rc;
        // DrawPane inflates the title rectangle by the same 2 and 4 pixels when it fills the
        // background, so the two places must change together.
        m_rcTitle.DeflateRect(2, 4);
        int h = 16;
        if (CFont* pFont = pData->GetLargerFont(1)) {
            LOGFONT lf{};
            pFont->GetLogFont(&lf);
            // lfHeight is negative when it gives a character height rather than a cell height,
            // hence the absolute value.
            h = std::abs(lf.lfHeight);
        }
        // Eight percent of leading plus two pixels. The default height of 16 gives 17 + 2 = 19, so
        // with the 4-pixel margin above and the pixel below, the chart starts 24 pixels down.
        m_rcTitle.bottom = m_rcTitle.top + h * 108 / 100 + 2;
        rc.top = m_rcTitle.bottom + 1;
    }
    m_rcChart = rc;
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL)
        m_pChart->MoveWindow(&m_rcChart);
}

// Builds the list named by the mode data and takes over its reference, which the destructor or the
// next load releases.
void CEffectPaneWnd::LoadWatchList()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || g_pStockMgr == NULL)
        return;
    CStockList* pList = NULL;
    if (g_pStockMgr->CreateStockList(pData->GetListID(1), &pList, 1) && pList != NULL) {
        // The old list is released after the new one has been created, so a failed load leaves the
        // previous list in place.
        if (m_pWatchList != NULL)
            m_pWatchList->Release();
        m_pWatchList = pList;
    }
}

// Brings the main key and its figures in line with the symbol in the mode data. LoadWatchList
// should have run before, because an empty symbol is filled from the first entry of the list.
void CEffectPaneWnd::LoadMainKey()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return;
    CString strSymbol = pData->GetSymbol();
    strSymbol.Trim();
    if (strSymbol.IsEmpty() && m_pWatchList != NULL && m_pWatchList->GetCount() > 0) {
        m_pWatchList->GetSymbolStr(0, strSymbol, FALSE);
        // GetMainStockKey reads the symbol from the mode data and not from this local string, so
        // the chosen entry has to go through CheckSymbol first.
        pData->CheckSymbol(strSymbol, TRUE, TRUE);
    }
    if (!strSymbol.IsEmpty())
        m_keyPool.AddPoolStockKey(strSymbol, 0, 1, 1);
    m_pMainKey = GetMainStockKey();
    if (m_pMainKey == nullptr) {
        // Without a key the figures are reset, so that the header does not go on showing the
        // numbers of the previous symbol.
        m_figures = CEffectFigures();
        return;
    }
    m_pMainKey->UpdateQuote();
    m_pMainKey->UpdateTick(1, 0, 0);
    // Bars of the previous symbol are dropped before history for the new one is requested and the
    // figures are computed.
    m_bars = {};
    const int nFreq = GetFrequency(m_pMainKey, pData);
    RequestHistory(m_pMainKey, nFreq);
    ComputeFigures();
}

// Rebuilds the six compare slots from the mode data, so a change to m_saCompareSymbols must be
// written there first or it is overwritten here. It runs after the main symbol is settled, because
// a compare symbol equal to the main one counts as a duplicate.
void CEffectPaneWnd::LoadCompareKeys()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return;
    pData->GetOthersID(m_saCompareSymbols);
    if (RemoveDuplicateSymbols(m_saCompareSymbols, pData->GetSymbol()) > 0) {
        // The notice is held back until the pane is ready, so a first load removes duplicates
        // silently.
        if (IsReady())
            ShowMessageID(this, kDuplicateNotice, 0);
        // Writing the shortened set back keeps the same duplicates from being found, and
        // announced, on the next load.
        pData->SetOthersID(m_saCompareSymbols);
    }
    // Slots that are empty, or whose symbol the pool does not take, stay null, so users of the
    // array must test each entry.
    m_pCompareKeys.fill(nullptr);
    for (int i = 0; i < 6 && i < m_saCompareSymbols.GetSize(); ++i) {
        CString strSymbol = m_saCompareSymbols[i];
        strSymbol.Trim();
        if (strSymbol.IsEmpty() || !m_keyPool.AddPoolStockKey(strSymbol, 0, 1, 1))
            continue;
        CStockKey* pKey = m_keyPool.GetPoolStockKey(strSymbol);
        m_pCompareKeys[static_cast<size_t>(i)] = pKey;
        if (pKey != NULL) {
            pKey->UpdateQuote();
            pKey->UpdateTick(1, 0, 0);
        }
    }
}

void CEffectPaneWnd::FeedChart()
{
    if (m_pChart == nullptr)
        return;
    m_pChart->ReloadAll();
}

// Sets the date bar from one of three stored modes: a period ending today, a stored start date up
// to now, or two stored dates. An unknown mode leaves the bar as it is.
void CEffectPaneWnd::ApplyRangeToDateBar()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return;
    const CTime now = CTime::GetCurrentTime();
    switch (pData->GetRangeMode()) {
    case 0:
        // Stored types count from 0 and the bar's periods from 1.
        m_dateBar.SetRangeByPeriod(pData->GetRangeType() + 1, now.GetYear(), now.GetMonth(), now.GetDay());
        break;
    case 1:
        m_dateBar.SetRange(pData->GetHistDate(), now);
        break;
    case 2:
        m_dateBar.SetRange(pData->GetStartDate(), pData->GetEndDate());
        break;
    default:
        break;
    }
}

void CEffectPaneWnd::StartRotation()
{
    CEffectModeData* pData = GetEffectModeData();
    m_bRotate = pData != NULL && pData->GetRotate();
    // The cycle time is in seconds and the timer wants milliseconds. A stored value of 0 or less
    // is raised to one second, so 0 gives 1000 and 5 gives 5000.
    if (m_bRotate && GetSafeHwnd() != NULL)
        SetTimer(ID_ROTATE_TIMER, std::max(1, pData->GetCycleTime()) * 1000, NULL);
}

// Relies on m_bRotate from the last StartRotation, not on the mode data, so it still stops the
// timer when the setting has changed in the meantime.
void CEffectPaneWnd::StopRotation()
{
    if (m_bRotate && GetSafeHwnd() != NULL)
        KillTimer(ID_ROTATE_TIMER);
    m_bRotate = FALSE;
}

void CEffectPaneWnd::InitialUpdate()
{
    // With this style, invalidating the pane does not invalidate its child windows. Handlers that
    // change how the chart looks therefore invalidate the chart as well.
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (GetEffectModeData() == NULL)
        return;
    // The pool is set up once, and before the loaders below, which add keys to it.
    if (!IsReady())
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
    LoadWatchList();
    LoadMainKey();
    LoadCompareKeys();
    FeedChart();
    ApplyRangeToDateBar();
    StartRotation();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc);
    Invalidate();
    CPaneWnd::InitialUpdate();
}

// Activation reloads the keys from the mode data, which also makes up for reloads that
// OnDataNotify skipped while the pane was hidden.
void CEffectPaneWnd::SetPaneActive(BOOL bActive)
{
    if (bActive) {
        m_bReloadPending = FALSE;
        LoadMainKey();
        LoadCompareKeys();
        FeedChart();
        Invalidate();
        return;
    }
    // The cached pointers refer to keys held by the pool, so they are cleared before the pool is
    // emptied.
    m_pMainKey = nullptr;
    m_pCompareKeys.fill(nullptr);
    m_keyPool.ClearPoolStockKey();
}

// Returns TRUE when the symbol was accepted and the pane reloaded. Empty text is refused even with
// bForce; a lock on the symbol is overridden by it.
BOOL CEffectPaneWnd::SetSymbol(const CString& strSymbol, BOOL bForce)
{
    CEffectModeData* pData = GetEffectModeData();
    if (strSymbol.IsEmpty() || pData == NULL || (pData->IsSymbolLocked() && !bForce))
        return FALSE;
    // The same symbol in another case is no change. The test applies while a main key is loaded,
    // so after a deactivation the same symbol can still be set to load it again.
    if (m_pMainKey != nullptr && !bForce && strSymbol.CompareNoCase(pData->GetSymbol()) == 0)
        return FALSE;
    if (!pData->CheckSymbol(strSymbol, TRUE, TRUE))
        return FALSE;
    if (CPaneItem* pItem = GetPaneItem())
        pItem->SetToolSymbol(strSymbol);
    LoadMainKey();
    LoadCompareKeys();
    SetPageModified(1);
    FeedChart();
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    Invalidate();
    return TRUE;
}

// Moves to the neighbouring entry of the watch list. The commands announce the change to other
// panes, while the rotation timer passes FALSE and keeps it to this pane and its page. A locked
// symbol stays put.
void CEffectPaneWnd::StepSymbol(UINT nID, BOOL bAnnounce)
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || pData->IsSymbolLocked())
        return;
    CStringArray list;
    if (m_pWatchList != NULL)
        for (int i = 0; i < m_pWatchList->GetCount(); ++i) {
            CString strSymbol;
            m_pWatchList->GetSymbolStr(i, strSymbol, FALSE);
            list.Add(strSymbol);
        }
    const CString strNew = StepInList(list, pData->GetSymbol(), nID);
    // A list with one entry steps back to the symbol already shown, and the reload is skipped.
    if (strNew.IsEmpty() || strNew == pData->GetSymbol())
        return;
    if (pData->CheckSymbol(strNew, TRUE, TRUE))
        LoadMainKey();
    LoadCompareKeys();
    FeedChart();
    PublishSymbolToPage(CString());
    RefreshFrameTabs();
    if (bAnnounce)
        BroadcastSymbol(&strNew, 0, TRUE, CString(), TRUE, 0);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    SetPageModified(1);
}

void CEffectPaneWnd::WriteOthersID()
{
    if (CEffectModeData* pData = GetEffectModeData())
        pData->SetOthersID(m_saCompareSymbols);
}

// Returns 0 when there is nothing to report, otherwise the ID of the message that explains the
// refusal. An empty symbol also returns 0, so a cancelled input shows no message.
UINT CEffectPaneWnd::AddCompareSymbol(const CString& strSymbol)
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || strSymbol.IsEmpty())
        return 0;
    if (strSymbol == pData->GetSymbol())
        return 60064;
    INT_PTR nFree = -1;
    // The scan goes on after a free slot is found, because the symbol may sit further along. With
    // slots A, empty, B, adding B gives 60060 rather than a second B in the gap.
    for (INT_PTR i = 0; i < m_saCompareSymbols.GetSize(); ++i) {
        if (m_saCompareSymbols[i] == strSymbol)
            return 60060;
        if (nFree < 0 && m_saCompareSymbols[i].IsEmpty())
            nFree = i;
    }
    if (nFree < 0)
        return 60061;
    m_saCompareSymbols[nFree] = strSymbol;
    // LoadCompareKeys reads the symbols back from the mode data, so this write must come before
    // it.
    WriteOthersID();
    LoadCompareKeys();
    FeedChart();
    Invalidate();
    return 0;
}

// Returns 0 on success, 60062 when no compare symbol is set, and 60063 when the given one is empty
// or not among them.
UINT CEffectPaneWnd::RemoveCompareSymbol(const CString& strSymbol)
{
    BOOL bAny = FALSE;
    for (INT_PTR i = 0; i < m_saCompareSymbols.GetSize(); ++i)
        bAny = bAny || !m_saCompareSymbols[i].IsEmpty();
    if (!bAny)
        return 60062;
    for (INT_PTR i = 0; i < m_saCompareSymbols.GetSize(); ++i)
        if (!strSymbol.IsEmpty() && m_saCompareSymbols[i] == strSymbol) {
            // The slot is emptied in place and the later ones are not moved up, so each remaining
            // symbol keeps the index of its key.
            m_saCompareSymbols[i].Empty();
            if (i < 6)
                m_pCompareKeys[static_cast<size_t>(i)] = nullptr;
            WriteOthersID();
            FeedChart();
            Invalidate();
            return 0;
        }
    return 60063;
}

// An empty result covers a missing main frame, a moment when no dialog may open, and text that did
// not resolve.
CString CEffectPaneWnd::ResolveSymbolBoxText()
{
    CString strID;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || !CModalGuard::CanShowModal(this) || !pMain->ResolveSymbolText("", strID))
        return CString();
    return strID;
}

void CEffectPaneWnd::OnAddCompare()
{
    const CString strSymbol = ResolveSymbolBoxText();
    if (const UINT nRefusal = AddCompareSymbol(strSymbol))
        ShowMessageID(this, nRefusal, 0);
}

void CEffectPaneWnd::OnRemoveCompare()
{
    BOOL bAny = FALSE;
    for (INT_PTR i = 0; i < m_saCompareSymbols.GetSize(); ++i)
        bAny = bAny || !m_saCompareSymbols[i].IsEmpty();
    // With nothing to remove, the prompt is skipped and the empty symbol leads to message 60062.
    // When there are symbols but the prompt gives none, the command ends without a message.
    const CString strSymbol = bAny ? ResolveSymbolBoxText() : CString();
    if (!bAny || !strSymbol.IsEmpty())
        if (const UINT nRefusal = RemoveCompareSymbol(strSymbol))
            ShowMessageID(this, nRefusal, 0);
}

void CEffectPaneWnd::OnStepSymbol(UINT nID)
{
    StepSymbol(nID, TRUE);
    Invalidate();
}

void CEffectPaneWnd::OnUpdateStepSymbol(CCmdUI* pCmdUI)
{
    CEffectModeData* pData = GetEffectModeData();
    pCmdUI->Enable(pData != NULL && !pData->IsSymbolLocked() && m_pWatchList != NULL && m_pWatchList->GetCount() > 0);
}

void CEffectPaneWnd::OnFrequency(UINT nID)
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || static_cast<int>(nID - 8610) == pData->GetFreqType())
        return;
    // Commands 8610 to 8615 store types 0 to 5, the range that GetFrequency clamps to. The type is
    // stored first because the history request below reads it back.
    pData->SetFreqType(static_cast<int>(nID - 8610));
    if (m_pMainKey != nullptr)
        RequestHistory(m_pMainKey, GetFrequency(m_pMainKey, pData));
    ComputeFigures();
    FeedChart();
    Invalidate();
    SetPageModified(2);
}

void CEffectPaneWnd::OnUpdateFrequency(CCmdUI* pCmdUI)
{
    CEffectModeData* pData = GetEffectModeData();
    pCmdUI->SetCheck(pData != NULL && pCmdUI->m_nID == static_cast<UINT>(8610 + pData->GetFreqType()));
}

void CEffectPaneWnd::OnRange(UINT nID)
{
    CEffectModeData* pData = GetEffectModeData();
    const CTime now = CTime::GetCurrentTime();
    // A clock reading of 1970 or earlier is treated as unusable, since the period is counted back
    // from today.
    if (pData == NULL || now.GetYear() <= 1970)
        return;
    // The bar's period counts from 1 and the stored type from 0: command 60028 sets period 3 and
    // stores type 2, which ApplyRangeToDateBar turns back into 3.
    m_dateBar.SetRangeByPeriod(static_cast<int>(nID - 60025), now.GetYear(), now.GetMonth(), now.GetDay());
    pData->SetRangeMode(0);
    pData->SetRangeType(static_cast<int>(nID - 60026));
    FeedChart();
    Invalidate();
    UpdateWindow();
    SetPageModified(2);
}

void CEffectPaneWnd::OnUpdateRange(CCmdUI* pCmdUI)
{
    CEffectModeData* pData = GetEffectModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetRangeMode() == 0
        && pCmdUI->m_nID == static_cast<UINT>(60026 + pData->GetRangeType()));
}

void CEffectPaneWnd::OnToggleHidePrice()
{
    if (CEffectModeData* pData = GetEffectModeData()) {
        pData->SetHidePrice(!pData->GetHidePrice());
        if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL)
            m_pChart->Invalidate(FALSE);
    }
}

void CEffectPaneWnd::OnUpdateHidePrice(CCmdUI* pCmdUI)
{
    CEffectModeData* pData = GetEffectModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetHidePrice());
}

void CEffectPaneWnd::OnToggleDrawTitle()
{
    if (CEffectModeData* pData = GetEffectModeData()) {
        pData->SetDrawTitle(!pData->GetDrawTitle());
        // The title row takes its height from the chart, so switching it needs a new layout and
        // not just a repaint.
        CRect rc;
        GetClientRect(&rc);
        RecalcLayout(rc);
        Invalidate();
    }
}

void CEffectPaneWnd::OnUpdateDrawTitle(CCmdUI* pCmdUI)
{
    CEffectModeData* pData = GetEffectModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetDrawTitle());
}

void CEffectPaneWnd::OnFontSize(UINT nID)
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || !IsReady())
        return;
    if (nID == 6105)
        pData->EnlargeFont();
    else if (nID == 6106)
        pData->ShrinkFont();
    else
        pData->ResetFontSize();
    SetPageModified(2);
    CRect rc;
    GetClientRect(&rc);
    // The height of the title row follows the font, so the chart has to move when the size
    // changes.
    RecalcLayout(rc);
    Invalidate();
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL)
        m_pChart->Invalidate(FALSE);
}

void CEffectPaneWnd::OnSettings()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || !CModalGuard::CanShowModal(this))
        return;
    // The dialog works on a copy, so cancelling leaves the pane's own settings untouched.
    CEffectModeData copy;
    copy.CopyFrom(pData);
    if (!CPaneSettingsDispatch::EditModeSettings(CEffectModeData::MODE, this, copy))
        return;
    // Rotation stops before the new settings arrive and starts again once the keys are loaded,
    // which also puts a new cycle time into effect.
    StopRotation();
    pData->CopyFrom(&copy);
    LoadWatchList();
    LoadMainKey();
    PublishSymbolToPage(pData->GetSymbol());
    BroadcastModeListID();
    LoadCompareKeys();
    StartRotation();
    ApplyRangeToDateBar();
    FeedChart();
    RefreshFrameTabs();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc);
    Invalidate();
    SetPageModified(2);
}

void CEffectPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != ID_ROTATE_TIMER) {
        CPaneWnd::OnTimer(nIDEvent);
        return;
    }
    CMainFrame* pMain = GetMainFrameOf(this);
    // A skipped tick does not stop the timer, so rotation carries on at the next tick once the
    // pane is in the active frame again.
    if (IsTimerPaused() || pMain == NULL || !pMain->IsInActiveChildFrame(this))
        return;
    StepSymbol(6205, FALSE);
    Invalidate();
}

// Kinds 1 and 2 reload the main symbol. Other kinds go to the key pool first, and an answer of 0
// ends the handling before any figure or chart work.
LRESULT CEffectPaneWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady() || GetEffectModeData() == NULL)
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind == 1 || nKind == 2) {
        // A hidden pane puts off the costly reload; SetPaneActive loads the keys when the pane is
        // activated.
        if (!IsWindowVisible()) {
            m_bReloadPending = TRUE;
            return 0;
        }
        LoadMainKey();
        FeedChart();
        Invalidate();
        return 1;
    }
    if (m_pMainKey != nullptr)
        s_log(kNotifyLogLevel, "Pane16").Write("%d", m_pMainKey->GetField(kKeyStateField));
    const int nAnswer = m_keyPool.DoZNSDataNotify(nKind, pRecord);
    if (m_pMainKey != nullptr && nKind == kDayStartKind && pRecord != nullptr)
        s_log(kNotifyLogLevel, "Pane10").Write("%s %d", static_cast<LPCTSTR>(pRecord), nAnswer);
    if (nAnswer == 0)
        return 0;
    // These kinds call for new history, and it is requested before the figures are computed below.
    if (nKind == 3 || nKind == 10)
        RequestHistory(m_pMainKey, GetFrequency(m_pMainKey, GetEffectModeData()));
    if (nKind == 3 || nKind == 4 || nKind == 5 || nKind == 6 || nKind == 10) {
        ComputeFigures();
        // No background erase is asked for, because painting goes through a buffer that covers the
        // area.
        Invalidate(FALSE);
    }
    if (m_pChart != nullptr)
        m_pChart->OnZNDataNotify(static_cast<UINT>(nKind), pRecord, TRUE);
    return nAnswer;
}

LRESULT CEffectPaneWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL || *pszSymbol == 0)
        return 0;
    SetSymbol(pszSymbol, FALSE);
    RefreshFrameTabs();
    return 0;
}

LRESULT CEffectPaneWnd::OnDrawToolMessage(WPARAM wParam, LPARAM lParam)
{
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL)
        m_pChart->SendMessage(0x603, wParam, lParam);
    return 0;
}

LRESULT CEffectPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    Invalidate();
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL)
        m_pChart->Invalidate(FALSE);
    if (m_dateBar.GetSafeHwnd() != NULL)
        m_dateBar.Invalidate();
    return 0;
}

// Returns 1 when the pane ends up with a list that has entries, otherwise 0. The shown symbol
// stays as it is; if the new list lacks it, the next step starts at the first entry.
LRESULT CEffectPaneWnd::OnListChange(WPARAM wParam, LPARAM)
{
    CEffectModeData* pData = GetEffectModeData();
    auto* pID = reinterpret_cast<CListID*>(wParam);
    if (pData == NULL || pID == NULL || pID->GetType() == kSpecialListType)
        return 0;
    pData->SetListID(*pID);
    pData->BindWatchListID();
    LoadWatchList();
    SetPageModified(1);
    if (m_pWatchList == NULL || m_pWatchList->GetCount() < 1)
        return 0;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    return 1;
}

// The text is merely tested for being non-empty; the binding uses the list ID already held in the
// mode data.
LRESULT CEffectPaneWnd::OnListText(WPARAM wParam, LPARAM)
{
    CEffectModeData* pData = GetEffectModeData();
    const auto* pszText = reinterpret_cast<LPCTSTR>(wParam);
    if (pData != NULL && pszText != NULL && *pszText != '\0')
        pData->BindWatchListID();
    return 0;
}

void CEffectPaneWnd::OnAddToList()
{
    CModalGuard guard;
    CEffectModeData* pData = GetEffectModeData();
    if (m_pMainKey == nullptr || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    if (pLists == NULL)
        return;
    pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), CEffectCompareWnd::KeyID(m_pMainKey),
        pData != NULL ? pData->GetWatchListID().GetID() : CString());
}

void CEffectPaneWnd::OnResetSystemPages()
{
    // Posted rather than sent, so this handler can return before the main frame acts on the
    // command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainResetSystemPages, 0);
}

LRESULT CEffectPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    if (m_pMainKey != nullptr) {
        // The buffers are cleared before the update calls, so that the refresh does not rest on
        // data kept from before.
        m_pMainKey->ClearBuffer(5);
        m_pMainKey->UpdateQuote();
        m_pMainKey->UpdateData(5);
        RequestHistory(m_pMainKey, GetFrequency(m_pMainKey, GetEffectModeData()));
        ComputeFigures();
    }
    for (CStockKey* pKey : m_pCompareKeys)
        if (pKey != nullptr) {
            pKey->ClearBuffer(5);
            pKey->UpdateData(5);
        }
    FeedChart();
    if (m_pChart != nullptr)
        m_pChart->ResetSeries();
    Invalidate();
    return 0;
}

void CEffectPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof(tme);
    // Windows cancels leave tracking once it has sent WM_MOUSELEAVE, so tracking is requested
    // again on each move. The hover time has no effect without TME_HOVER.
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = GetSafeHwnd();
    tme.dwHoverTime = 1;
    ::TrackMouseEvent(&tme);
    if (IKWSymbolAlertMgr* pAlerts = m_pMainKey != nullptr ? GetIKWSymbolAlertMgr() : NULL)
        pAlerts->OnMarkMouse(0, GetSafeHwnd(), point, 0);
    const BOOL bHot = m_rcName.PtInRect(point);
    // Repaints the name when the pointer crosses its edge, not on every move.
    if (bHot != m_bNameHot) {
        m_bNameHot = bHot;
        InvalidateRect(&m_rcName, FALSE);
        UpdateWindow();
    }
    CPaneWnd::OnMouseMove(nFlags, point);
}

void CEffectPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CEffectModeData* pData = GetEffectModeData();
    // Clicking the name sends the main symbol to other panes; the pane's own content does not
    // change.
    if (m_pMainKey != nullptr && pData != NULL && m_rcName.PtInRect(point) && !pData->GetSymbol().IsEmpty())
        BroadcastSymbol(&pData->GetSymbol(), 0, TRUE, CString(), TRUE, 0);
    IKWSymbolAlertMgr* pAlerts = m_pMainKey != nullptr ? GetIKWSymbolAlertMgr() : NULL;
    if (pAlerts != NULL && !m_alertMark.m_rect.IsRectEmpty() && m_alertMark.m_rect.PtInRect(point))
        pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
    CPaneWnd::OnLButtonDown(nFlags, point);
}

LRESULT CEffectPaneWnd::OnMouseLeave(WPARAM, LPARAM)
{
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouseLeave(GetSafeHwnd());
    if (m_bNameHot) {
        m_bNameHot = FALSE;
        InvalidateRect(&m_rcName, FALSE);
        UpdateWindow();
    }
    return 1;
}

void CEffectPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The chart's drawing tools see the key first. A key they consume, Delete included, does not
    // reach the removal of a compare symbol.
    if (m_pChart != nullptr && m_pChart->RelayToolKeyMessage(WM_KEYDOWN, nChar, nRepCnt, nFlags))
        return;
    if (nChar == VK_DELETE)
        OnRemoveCompare();
    CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// A right click on the name opens the symbol menu, elsewhere the pane's own menu. If the main
// frame supplies no symbol menu, the pane's menu is used there too.
void CEffectPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CPaneActivateGuard guard(this);
    CMainFrame* pMain = GetMainFrameOf(this);
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    // Both menu owners are declared at function level because pPopup merely points into one of
    // them and must stay valid until tracking ends.
    std::unique_ptr<CMenu> pSymbolMenu;
    if (pMain != NULL && m_pMainKey != nullptr && m_rcName.PtInRect(ptClient))
        pSymbolMenu.reset(pMain->CreateSymbolPopupMenu(m_pMainKey));
    CMenu menu;
    CMenu* pPopup = NULL;
    if (pSymbolMenu != nullptr) {
        SelectStock(m_pMainKey, m_pWatchList, 0, "");
        pSymbolMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
        pPopup = pSymbolMenu.get();
        // The symbol menu opens under the name rather than at the pointer.
        point = CPoint(m_rcName.left, m_rcName.bottom);
        ClientToScreen(&point);
    } else if (GetEffectModeData() != NULL && menu.LoadMenu(EFFECT_PANE_MENU)) {
        pPopup = menu.GetSubMenu(0);
    }
    if (pPopup == NULL)
        return;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    if (pMain != NULL)
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
}

// Returns -1 when the point is off the badge, which tells MFC there is no tool here. On the badge
// the text is left as a callback, so the tooltip asks for it through OnToolTipText.
INT_PTR CEffectPaneWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_pChart == nullptr || m_rcBadge.IsRectEmpty() || !m_rcBadge.PtInRect(point) || pTI == NULL)
        return -1;
    pTI->hwnd = GetSafeHwnd();
    pTI->uId = 1;
    pTI->rect = m_rcBadge;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return 1;
}

BOOL CEffectPaneWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The notification carries no position, so the cursor is read again; if it has left the badge
    // meanwhile, the tip is empty.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const CString strTip = m_rcBadge.PtInRect(pt) ? GetBadgeTip() : CString();
    FillToolTipText(pNMHDR, strTip);
    *pResult = 0;
    return TRUE;
}

void CEffectPaneWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBuffered(this, &dc, [this](CDC* pDC) { DrawPane(pDC); });
}

void CEffectPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

// Draws the pane at screen size into a memory bitmap and copies that to the printer or preview. If
// no memory DC is available, it draws straight to the target at the given scale.
int CEffectPaneWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return 0;
    // Static, so panes of this class share one cache between calls.
    static CMemDCCache s_cache;
    BOOL bPreview = FALSE;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        if (CmuView* pView = pMain->GetActivePageView())
            bPreview = pView->IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CDC* pMem = s_cache.GetMemDC(rc.Width(), rc.Height(), !bPreview);
    CDC* pTarget = pMem != NULL ? pMem : pDC;
    // In the memory DC one unit is one screen pixel; scaling applies when drawing directly. With
    // nScale 4, a chart top of 24 moves the origin by 96, while in the buffer it moves by 24.
    const int f = pMem != NULL ? 1 : nScale;
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != NULL) {
        // SetViewportOrg returns the old origin, which is how it is read here; the last call of
        // this block puts it back so that DrawPane starts from the pane's own corner.
        const CPoint org = pTarget->SetViewportOrg(0, 0);
        pTarget->SetViewportOrg(org.x + f * m_rcChart.left, org.y + f * m_rcChart.top);
        m_pChart->DrawAll(pTarget);
        pTarget->SetViewportOrg(org.x, org.y);
    }
    DrawPane(pTarget);
    if (m_dateBar.GetSafeHwnd() != NULL) {
        // The date bar comes after DrawPane, which fills the strip beneath it and would otherwise
        // paint over it.
        CPrintOriginShift shift(pTarget, this, &m_dateBar, f);
        m_dateBar.Print(pTarget, f);
    }
    if (pMem != NULL)
        PaintFromMemDC(pDC, pMem, rc, bPreview);
    return 0;
}

void CEffectPaneWnd::DrawPane(CDC* pDC)
{
    CEffectModeData* pData = GetEffectModeData();
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return;
    CRect rcStrip = m_rcDateBar;
    // One pixel more at the top covers the gap that RecalcLayout leaves between chart and date
    // bar.
    rcStrip.top -= 1;
    pDC->FillSolidRect(&rcStrip, pColors->GetColor(kFillColor));
    // With the title off, RecalcLayout does not update m_rcTitle, so the rectangle must not be
    // used past this point.
    if (!pData->GetDrawTitle())
        return;
    CRect rcFill = m_rcTitle;
    rcFill.InflateRect(2, 4, 2, 1);
    pDC->FillSolidRect(&rcFill, pColors->GetColor(kFillColor));
    // In a very low pane the title would run into the date bar; then the background is filled but
    // the header text is left out.
    if (m_rcTitle.bottom < m_rcDateBar.top)
        DrawHeader(pDC, pData, m_rcTitle);
}

// pID may be NULL when the caller merely wants to know whether a symbol is loaded.
BOOL CEffectPaneWnd::GetActiveSymbolID(CString* pID)
{
    const CString strID = CEffectCompareWnd::KeyID(m_pMainKey);
    if (strID.IsEmpty())
        return FALSE;
    if (pID != NULL)
        *pID = strID;
    return TRUE;
}

CObject* CEffectPaneWnd::GetActiveSymbolList()
{
    // Handed out without adding a reference: the pane keeps ownership, and a later LoadWatchList
    // may release the list.
    return m_pWatchList;
}

BOOL CEffectPaneWnd::WantKeyMessage(MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_CHAR)
        return FALSE;
    CSysParam* pParam = GetSysParam();
    // Type 0 claims the space character and type 1 the asterisk; other types claim none. Without
    // system parameters type 0 applies.
    const int nType = pParam != NULL ? pParam->GetKeyBoardType() : 0;
    return (nType == 0 && pMsg->wParam == ' ') || (nType == 1 && pMsg->wParam == '*');
}

BOOL CEffectPaneWnd::AcceptSymbol(CString* pSymbol)
{
    CEffectModeData* pData = GetEffectModeData();
    // A locked pane still accepts the symbol it already shows. Without mode data or a symbol to
    // compare, the answer is yes.
    if (pData != NULL && pData->IsSymbolLocked() && pSymbol != NULL && *pSymbol != pData->GetSymbol())
        return FALSE;
    return TRUE;
}

CWnd* CEffectPaneWnd::GetDrawToolWnd()
{
    return m_pChart;
}

CString CEffectPaneWnd::GetPaneTitle(BOOL bWithSymbol)
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return CString();
    CString strCaption;
    // Captions are string resources numbered by mode, so mode 2 reads string 36003.
    strCaption.LoadString(kCaptionBase + pItem->GetMode());
    CEffectModeData* pData = GetEffectModeData();
    if (!bWithSymbol || pData == NULL || pData->GetSymbol().IsEmpty())
        return strCaption;
    CString strName;
    // If the name cannot be looked up or comes back empty, the symbol itself stands in for it, so
    // the title still tells which symbol is shown.
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, pData->GetSymbol(), CString(), strName)
        || strName.IsEmpty())
        strName = pData->GetSymbol();
    return strName + " " + strCaption;
}
