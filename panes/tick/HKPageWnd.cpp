/*
 * Runs a page of ten child windows around one stock: m_data holds the symbol, m_pStockKey the
 * quote source taken from m_keyPool, and m_pStockList the list that goes with it. InitialUpdate
 * picks the opening symbol and starts two timers; ChangeSymbol later swaps key and list, lays the
 * page out again and tells the children. Quote notices enter through OnDataNotify, which updates
 * the key before it hands them to the children. The key is NULL after ReleaseStockKey until
 * CreateStockKey succeeds, so code here tests it before use.
 */
#include "panes/tick/HKPageWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/MemDCCache.h"
#include "charts/TabContainerWnd.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/TickHKWnd.h"
#include "panes/tick/TickNoToolChildWnd.h"
#include "panes/tick/TickQuoteHKModuleWnd.h"
#include "panes/tick/TickTSHKModuleWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CHKPageWnd, CTickPaneWnd)

BEGIN_MESSAGE_MAP(CHKPageWnd, CTickPaneWnd)
    ON_WM_DESTROY()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_WM_PAINT()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
    ON_MESSAGE(WM_PANE_SYMBOL, OnPaneSymbol)
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
// Period of the timer that steps slot 6; kTickMs is the one for slots 2, 3 and 5.
constexpr UINT kCycleMs = 5000;
constexpr UINT kTickMs = 500;

} // namespace

CHKPageWnd::CHKPageWnd()
{
    // A start value only: InitialUpdate checks in another symbol as long as there is no stock key.
    m_data.CheckSymbol("0005.hk", TRUE, TRUE);
    if (CFontMgr2* pFonts = GetFontMgr2())
        m_data.SetFontSize(pFonts->GetScreenFontSize());
    m_data.SetLayout(HK_PAGE_LAYOUT);
    m_data.SetShowBenchmark(TRUE);
    m_data.SetShowTab(0);
    m_data.SetShowInd(0);
    m_data.SetShowTitle(0);
}

CHKPageWnd::~CHKPageWnd()
{
    m_mapTabSel.clear();
}

// One cache serves every page of this class, built on first use. Another page may draw over it
// between two paints, so OnPaint draws again before each copy instead of relying on old pixels.
CMemDCCache& CHKPageWnd::SharedBuffer()
{
    static CMemDCCache s_cache;
    return s_cache;
}

CTickModeData* CHKPageWnd::GetModeData(int)
{
    return &m_data;
}

CDC* CHKPageWnd::GetBufferDC(int cx, int cy, BOOL bRecreate)
{
    return SharedBuffer().GetMemDC(cx, cy, bRecreate);
}

// Calls f on the host view's two strips first, if asked for, then on the ten slots in order. Slots
// without a live window are passed over, so f may send messages or call window functions without
// its own test.
template <typename F> void CHKPageWnd::ForEachChild(BOOL bHeaders, F f)
{
    if (bHeaders && m_pHostView != NULL) {
        for (int i = 0; i < 2; ++i) {
            CTickChildWnd* pStrip = m_pHostView->GetHeaderWnd(i);
            if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
                f(pStrip);
        }
    }
    for (int i = 0; i < HK_PAGE_KIND_COUNT; ++i) {
        CTickChildWnd* pChild = GetChild(i);
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd()))
            f(pChild);
    }
}

// Kinds count from 1 while slots count from 0: kind 6 gives kClasses[5], the tab container found
// at slot HK_PAGE_UPPER_TABS. Reordering the names would break the fixed slot numbers used in
// OnTimer and GetDrawToolWnd.
CRuntimeClass* CHKPageWnd::GetChildClass(int nKind)
{
    static const char* const kClasses[HK_PAGE_KIND_COUNT] = {"CTickQuoteHKModule_1Wnd", "CTickSymbolInfoWnd",
        "CTickTSHKModuleWnd", "CTickQuoteHKModuleWnd", "CTickBidAskWnd", "CTabContainerWnd", "CTickCreditRateWnd",
        "CTickHKBrokerWnd", "CTabContainerWnd", "CTickNewsHKModuleWnd"};
    if (nKind < 1 || nKind > HK_PAGE_KIND_COUNT)
        return NULL;
    // The lookup goes by run-time class name, so renaming a window class without changing the
    // table still compiles but gives NULL here.
    return CRuntimeClass::FromName(kClasses[nKind - 1]);
}

BOOL CHKPageWnd::CreateAllChildWnd()
{
    // The base call has to come first, since the loop below fetches the two tab containers with
    // GetChild and fills them.
    if (!CTickPaneWnd::CreateAllChildWnd())
        return FALSE;
    // The upper container uses two of its tabs; a NULL name and the caption ID -1 at the same
    // index mark an unused one.
    static const char* const kUpper[CTabContainerWnd::TAB_COUNT]
        = {"CTickRSInfoHKModuleWnd", "CTickHKModulePVHTableWnd1", NULL, NULL};
    static const int kUpperIDs[CTabContainerWnd::TAB_COUNT] = {39056, 39071, -1, -1};
    static const char* const kLower[CTabContainerWnd::TAB_COUNT]
        = {"CTickHKModuleDerivedWnd", "CTickHKModuleCompareWnd", "CTickChartHKModuleWnd", "CTickKHKModuleWnd"};
    static const int kLowerIDs[CTabContainerWnd::TAB_COUNT] = {39068, 39069, 39051, 39058};
    for (int nSlot : {HK_PAGE_UPPER_TABS, HK_PAGE_LOWER_TABS}) {
        auto* pTabs = dynamic_cast<CTabContainerWnd*>(GetChild(nSlot));
        if (pTabs == NULL)
            continue;
        const char* const* pNames = nSlot == HK_PAGE_UPPER_TABS ? kUpper : kLower;
        CRuntimeClass* classes[CTabContainerWnd::TAB_COUNT] = {};
        for (int i = 0; i < CTabContainerWnd::TAB_COUNT; ++i)
            classes[i] = pNames[i] != NULL ? CRuntimeClass::FromName(pNames[i]) : NULL;
        pTabs->SetTabClasses(classes);
        pTabs->SetTabCaptionIDs(nSlot == HK_PAGE_UPPER_TABS ? kUpperIDs : kLowerIDs);
    }
    return TRUE;
}

// Can run again on a living page: an existing key and list are kept, and SetTimer with the same ID
// restarts that timer instead of adding one. OnDataNotify uses this by releasing the key first,
// which forces the symbol to be chosen anew.
void CHKPageWnd::InitialUpdate()
{
    if (GetParent() != NULL) {
        CClientDC dc(this);
        if (!IsReady())
            m_keyPool.Init(ZUL_KEYPOOL_NAME);
        if (m_pStockKey == NULL) {
            CString strSymbol;
            CStockAttr* pAttr = m_pHostView != NULL ? m_pHostView->GetStockAttr() : NULL;
            if (pAttr != NULL)
                pAttr->GetID(strSymbol, 0);
            else
                strSymbol = GetOpeningSymbol();
            m_data.CheckSymbol(strSymbol, TRUE, TRUE);
            CreateStockKey(strSymbol);
        }
        if (m_pStockList == NULL)
            CreateStockList();
        LoadTabSelections();
        LoadBenchmark(&m_data, m_pStockKey, TRUE);
        ApplyLayout(static_cast<UINT>(m_data.GetCurrentLayout()));
        DrawLayout(&dc, m_data.GetCurrentLayout());
        SetTimer(HK_PAGE_CYCLE_TIMER, kCycleMs, NULL);
        SetTimer(HK_PAGE_TICK_TIMER, kTickMs, NULL);
    }
    Invalidate(TRUE);
    // Names CPaneWnd on purpose of the call chain: a version in the direct base, CTickPaneWnd, is
    // stepped over.
    CPaneWnd::InitialUpdate();
}

// Fills only the background; the children paint themselves. A paint DC limits the fill to its
// invalid rectangle, another DC to its clip box, and an empty area falls back to the whole client.
void CHKPageWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!IsReady() || pColors == NULL || rcClient.Width() == 0 || rcClient.Height() == 0)
        return;
    CRect rcArea;
    if (auto* pPaint = dynamic_cast<CPaintDC*>(pDC))
        rcArea = pPaint->m_ps.rcPaint;
    else
        ::GetClipBox(pDC->GetSafeHdc(), &rcArea);
    if (rcArea.IsRectEmpty())
        rcArea = rcClient;
    pDC->FillSolidRect(&rcArea, pColors->GetColor(kBackColor));
}

void CHKPageWnd::OnPaint()
{
    // Has to be built even if nothing gets drawn, because it validates the update region;
    // otherwise Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pBuffer == NULL) {
        DrawPane(&dc);
        return;
    }
    DrawPane(pBuffer);
    CRect rcClip;
    ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top, SRCCOPY);
}

// Prints each child at its place by shifting the viewport origin. With nScale 4, a child at (100,
// 50) in the page moves the origin by (400, 200), prints from its own zero point, and the origin
// moves back by the same amount. Children of no width or height are left out.
int CHKPageWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return 0;
    ForEachChild(FALSE, [&](CTickChildWnd* pChild) {
        CRect rc;
        pChild->GetWindowRect(&rc);
        ScreenToClient(&rc);
        if (rc.Width() == 0 || rc.Height() == 0)
            return;
        // The shift is relative, so the two calls cancel out only if the child's Print leaves the
        // origin as it found it.
        CHKPageWnd::OffsetOrigin(pDC, nScale * rc.left, nScale * rc.top);
        pChild->Print(pDC, nScale);
        CHKPageWnd::OffsetOrigin(pDC, -nScale * rc.left, -nScale * rc.top);
    });
    return 1;
}

void CHKPageWnd::OffsetOrigin(CDC* pDC, int dx, int dy)
{
    POINT ptOld = {};
    ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
    pDC->SetViewportOrg(ptOld.x + dx, ptOld.y + dy);
}

// Drawing tools work on the chart in the lower tab container; the base class decides only while
// that container has no window.
CWnd* CHKPageWnd::GetDrawToolWnd()
{
    auto* pTabs = dynamic_cast<CTabContainerWnd*>(GetChild(HK_PAGE_LOWER_TABS));
    if (pTabs != NULL && ::IsWindow(pTabs->GetSafeHwnd()))
        return pTabs->GetActiveChartModule();
    return CTickPaneWnd::GetDrawToolWnd();
}

void CHKPageWnd::SetPaneActive(BOOL bActive)
{
    if (bActive) {
        m_bDirty = FALSE;
        CString strSymbol;
        // The change is forced because deactivation released the key while m_data kept the symbol.
        // Unforced, ChangeSymbol would find the same symbol, return early and leave the page
        // without a key.
        if (m_data.GetSymbolID(&strSymbol) && !strSymbol.IsEmpty())
            ChangeSymbol(strSymbol, TRUE);
        return;
    }
    ReleaseStockKey();
    for (int i = 0; i < 2; ++i) {
        CTickChildWnd* pChild = GetChild(i);
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd()))
            pChild->OnWindowStatus(FALSE);
    }
}

// Follows the host view to its parent and on to the outer page view. If a link is missing, as when
// the parent is not a CTickHKWnd, the answer is FALSE and redraws go ahead.
BOOL CHKPageWnd::IsRedrawDeferred()
{
    if (m_pHostView == NULL || !::IsWindow(m_pHostView->GetSafeHwnd()))
        return FALSE;
    auto* pHost = dynamic_cast<CTickHKWnd*>(m_pHostView->GetParent());
    CPageViewWnd* pView = pHost != NULL ? GetPageViewOf(pHost->GetOwnerPane()) : NULL;
    return pView != NULL && pView->IsTracking();
}

void CHKPageWnd::Dofresh()
{
    if (m_pStockKey != NULL) {
        // The buffers are cleared before the new requests, so that the clearing cannot drop what
        // those requests bring in.
        m_pStockKey->ClearBuffer(15);
        m_pStockKey->UpdateQuote();
        m_pStockKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
        m_pStockKey->UpdateData(15);
    }
    ForEachChild(TRUE, [](CTickChildWnd* pChild) { pChild->OnRefresh(); });
    Invalidate(TRUE);
}

void CHKPageWnd::RelayoutFonts()
{
    {
        CClientDC dc(this);
        DrawLayout(&dc, m_data.GetCurrentLayout());
    }
    ForEachChild(FALSE, [](CTickChildWnd* pChild) { pChild->OnChangeFontSize(); });
}

// Unforced, a locked page refuses the symbol with FALSE, and the current symbol in any letter case
// returns TRUE without a reload. Otherwise the key, list and layout are renewed before the
// children hear of the change, so their OnSymbolChange already finds the new state.
BOOL CHKPageWnd::ChangeSymbol(const CString& strSymbol, BOOL bForce)
{
    if (strSymbol.IsEmpty() || (m_data.IsSymbolLocked() && !bForce))
        return FALSE;
    CString strCurrent;
    m_data.GetSymbolID(&strCurrent);
    if (!bForce && strCurrent.CompareNoCase(strSymbol) == 0)
        return TRUE;
    m_data.CheckSymbol(strSymbol, TRUE, TRUE);
    // May leave m_pStockKey NULL; the layout and the children are brought up to date all the same.
    CreateStockKey(strSymbol);
    CreateStockList();
    ApplyLayout(static_cast<UINT>(m_data.GetCurrentLayout()));
    {
        // The inner block gives the DC back before the children react and the page repaints.
        CClientDC dc(this);
        DrawLayout(&dc, m_data.GetCurrentLayout());
    }
    ForEachChild(TRUE, [](CTickChildWnd* pChild) { pChild->OnSymbolChange(); });
    Invalidate(TRUE);
    UpdateWindow();
    return TRUE;
}

LRESULT CHKPageWnd::OnPaneSymbol(WPARAM wParam, LPARAM)
{
    const char* pszSymbol = reinterpret_cast<const char*>(wParam);
    return pszSymbol != NULL && ChangeSymbol(pszSymbol, FALSE) ? 1 : 0;
}

// Hands the symbol to the surrounding page view if there is one, else to the main frame. The
// broadcast path returns FALSE although the symbol was passed on; only the main frame's path
// reports a result.
BOOL CHKPageWnd::OpenSymbolLink(const CString& strSymbol, BOOL bGoTo)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    auto* pView = dynamic_cast<CmuView*>(GetDocumentView());
    if (auto* pPage = pView != NULL ? dynamic_cast<CPageViewWnd*>(pView->GetContentWnd()) : NULL) {
        pPage->BroadcastSymbol({&strSymbol, NULL, bGoTo, TRUE, CString(), 0, 0});
        return FALSE;
    }
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL)
        return FALSE;
    const BOOL bSet = pMain->SetSymbolInput(strSymbol, 0, 0, 1, 0);
    return bGoTo ? pMain->HandSymbolToView(strSymbol, TRUE) : bSet;
}

void CHKPageWnd::AddSymbolToList()
{
    OnAddToSymbolList();
}

// An object of another class, or NULL, leaves the present host in place.
void CHKPageWnd::SetHostView(CObject* pView)
{
    if (auto* pHost = dynamic_cast<CHKModuleViewWnd*>(pView))
        m_pHostView = pHost;
}

// The old key goes first, so the page has no key after any failure here. The pool thus holds just
// the key of the current symbol, and the first quote and trade requests are made at once.
BOOL CHKPageWnd::CreateStockKey(const CString& strSymbol)
{
    ReleaseStockKey();
    if (g_pStockMgr == NULL || strSymbol.IsEmpty())
        return FALSE;
    if (!m_keyPool.AddPoolStockKey(strSymbol, 0, 1, 1))
        return FALSE;
    m_pStockKey = m_keyPool.GetPoolStockKey(strSymbol);
    if (m_pStockKey == NULL)
        return FALSE;
    m_pStockKey->UpdateQuote();
    m_pStockKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    return TRUE;
}

void CHKPageWnd::ReleaseStockKey()
{
    m_keyPool.ClearPoolStockKey();
    // The pointer leads into the pool, so it is dropped together with the pool's content.
    m_pStockKey = NULL;
}

// The page holds one reference to its list, given back here before a new list is taken and again
// in OnDestroy. The host view's list ID wins over the one in m_data. Without a stock manager the
// present list stays.
BOOL CHKPageWnd::CreateStockList()
{
    if (g_pStockMgr == NULL)
        return FALSE;
    if (m_pStockList != NULL)
        m_pStockList->Release();
    m_pStockList = NULL;
    CListID id;
    CListID* pID = m_pHostView != NULL && m_pHostView->GetModuleListID(&id) ? &id : m_data.GetListID(1);
    CStockList* pList = NULL;
    if (pID != NULL && g_pStockMgr->CreateStockList(pID, &pList, TRUE))
        m_pStockList = pList;
    return m_pStockList != NULL;
}

// The page's parent is the module view. If that sits in a CTickHKWnd, the wanted view lies further
// out and the host is asked for it; otherwise it is the module view's own parent.
CWnd* CHKPageWnd::GetDocumentView()
{
    CWnd* pModule = GetParent();
    if (pModule == NULL)
        return NULL;
    if (auto* pHost = dynamic_cast<CTickHKWnd*>(pModule->GetParent()))
        return pHost->GetOuterPageViewParent();
    return pModule->GetParent();
}

CDocument* CHKPageWnd::GetHostDocument()
{
    auto* pView = dynamic_cast<CView*>(GetDocumentView());
    return pView != NULL ? pView->GetDocument() : NULL;
}

CString CHKPageWnd::GetDocumentSymbol()
{
    auto* pDoc = dynamic_cast<CmuDoc*>(GetHostDocument());
    if (pDoc == NULL)
        return CString();
    const CString strQuery = pDoc->GetUrlQuery();
    // Only the text before the first bar is the symbol: "0005.hk|x" gives "0005.hk".
    const int nBar = strQuery.Find('|');
    return nBar >= 0 ? strQuery.Left(nBar) : strQuery;
}

CString CHKPageWnd::GetOpeningSymbol()
{
    const CString strSymbol = GetDocumentSymbol();
    const char kCarried[] = ";PG,";
    const int nCarried = strSymbol.Find(kCarried);
    if (nCarried < 0)
        return strSymbol;
    // For "X;PG,0005.hk" the mark is found at 1, so strOwn is "X" and strCarried starts at 1 + 4
    // and is "0005.hk". To learn the carried symbol's kind, a key is created for it as a trial and
    // released again whatever the outcome; InitialUpdate then creates the real one.
    const CString strOwn = strSymbol.Left(nCarried);
    const CString strCarried = strSymbol.Mid(nCarried + static_cast<int>(strlen(kCarried)));
    if (strOwn.IsEmpty())
        return strCarried;
    // Another kind of symbol is the other page's own, not this page's.
    const BOOL bStock = CreateStockKey(strCarried) && CHKModuleViewWnd::IsHKStockKey(m_pStockKey);
    ReleaseStockKey();
    return bStock ? strCarried : strOwn;
}

BOOL CHKPageWnd::IsBenchmarkSymbol(const CString& strSymbol)
{
    CBenchmarkList* pList = m_data.GetShowBenchmark() ? m_data.GetBenchmarkList(m_data.GetBenchmarkSel()) : NULL;
    if (pList == NULL)
        return FALSE;
    for (int i = 0; i < pList->GetCount(); ++i) {
        if (pList->GetSymbolAt(i).CompareNoCase(strSymbol) == 0)
            return TRUE;
    }
    return FALSE;
}

LRESULT CHKPageWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_pStockKey == NULL)
        return 0;
    const int nKind = static_cast<int>(wParam);
    const char* pRecord = reinterpret_cast<const char*>(lParam);
    // The key sees the notice before the page does, and its answer r decides below whether a list
    // change concerns this page.
    LRESULT r = m_pStockKey->OnZNSDataNotify(nKind, pRecord);
    // Reads at most 20 characters and stops at a terminator, so a longer or unterminated record is
    // not read further.
    const CString strRecord = pRecord != NULL ? CString(pRecord, static_cast<int>(strnlen(pRecord, 20))) : CString();
    // The key knows only its own stock. A new tick list for a benchmark shown on the page matters
    // to the children too, so r is raised for it.
    if (nKind == ZNS_SymbolTickListChange && pRecord != NULL) {
        CString strSymbol;
        m_data.GetSymbolID(&strSymbol);
        if (strRecord.CompareNoCase(strSymbol) == 0 || IsBenchmarkSymbol(strRecord))
            r = 1;
    }
    CString strID;
    CString strReadID;
    m_pStockKey->GetID(strID, 0);
    m_pStockKey->GetReadID(strReadID, 0);
    // A record may name the stock by either of the key's two IDs, in any letter case.
    const BOOL bMatch
        = pRecord != NULL && (strRecord.CompareNoCase(strID) == 0 || strRecord.CompareNoCase(strReadID) == 0);
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
    case ZNS_GropTypeChange:
    case ZNS_GroupChange:
        if (r == 0)
            break;
        // A visible page is rebuilt at once. A hidden one is only marked, and the forced reload in
        // SetPaneActive makes up for it.
        if (IsWindowVisible()) {
            ReleaseStockKey();
            InitialUpdate();
            if (m_pStockKey == NULL)
                return r;
        } else {
            m_bDirty = TRUE;
        }
        break;
    case ZNS_SymbolDayStart:
        if (bMatch) {
            m_pStockKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
            m_pStockKey->UpdateQuote();
            Invalidate(TRUE);
        }
        break;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        if (bMatch && CTickChildWnd::RecordNamesList(nKind, pRecord, 1)) {
            m_pStockKey->UpdateQuote();
            m_pStockKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
        }
        break;
    default:
        break;
    }
    void* pData = reinterpret_cast<void*>(lParam);
    // Children get the notice even when r is 0, with the flag telling them whether it concerned
    // the page.
    ForEachChild(TRUE, [&](CTickChildWnd* pChild) { pChild->OnZNDataNotify(nKind, pData, r != 0); });
    return r;
}

// The slot numbers match the order in GetChildClass. Each cast doubles as a check: an empty slot
// or one of another class gives NULL and is skipped.
void CHKPageWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == HK_PAGE_CYCLE_TIMER) {
        auto* pStrip = dynamic_cast<CTickNoToolChildWnd*>(GetChild(6));
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->OnCycleTimer();
        return;
    }
    if (nIDEvent != HK_PAGE_TICK_TIMER)
        return;
    auto* pTS = dynamic_cast<CTickTSHKModuleWnd*>(GetChild(2));
    if (pTS != NULL && ::IsWindow(pTS->GetSafeHwnd()))
        pTS->Repaint();
    auto* pRatio = dynamic_cast<CTickQuoteHKModuleWnd*>(GetChild(3));
    if (pRatio != NULL && ::IsWindow(pRatio->GetSafeHwnd()))
        pRatio->RepaintIfPlaceholder();
    auto* pTabs = dynamic_cast<CTickNoToolChildWnd*>(GetChild(HK_PAGE_UPPER_TABS));
    if (pTabs != NULL && ::IsWindow(pTabs->GetSafeHwnd()))
        pTabs->OnTickTimer();
}

void CHKPageWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CClientDC dc(this);
    DrawLayout(&dc, m_data.GetCurrentLayout());
}

BOOL CHKPageWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_pHostView != NULL)
        return m_pHostView->HandleSetCursor(pWnd, nHitTest, message);
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Passed to the module view by posting, so this handler has returned before the parent acts on it.
// The point stays in screen coordinates, as WM_CONTEXTMENU carries them.
void CHKPageWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CONTEXTMENU, 0, MAKELPARAM(point.x, point.y));
}

// Goes on to the tab containers alone, with wParam replaced by 13 and lParam unchanged.
LRESULT CHKPageWnd::OnDrawToolMode(WPARAM, LPARAM lParam)
{
    ForEachChild(FALSE, [&](CTickChildWnd* pChild) {
        if (dynamic_cast<CTabContainerWnd*>(pChild) != NULL)
            pChild->SendMessage(WM_DRAWTOOL_MODE, 13, lParam);
    });
    return 0;
}

void CHKPageWnd::OnDestroy()
{
    CTickPaneWnd::OnDestroy();
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideInspectFrame(1);
    if (m_pStockList != NULL)
        m_pStockList->Release();
    m_pStockList = NULL;
    // The window handle is still valid during WM_DESTROY, so the timers can be stopped after the
    // base handler.
    KillTimer(HK_PAGE_CYCLE_TIMER);
    KillTimer(HK_PAGE_TICK_TIMER);
}
