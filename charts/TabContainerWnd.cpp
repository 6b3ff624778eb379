/*
 * Holds several child windows in one place and shows one at a time, chosen by a strip of tabs
 * along the bottom. Sizing drives the life of the windows: with enough height the strip and the
 * chosen tab's window are created and placed, and without it they are destroyed or hidden. The
 * hidden flags and the current tab index are shared by creation, layout and tab changes, and they
 * outlive the windows, so a rebuilt container opens on the same tab. Classes and captions must be
 * set before the first sizing that has room. Drawing tools are handed to a tab only if it is one
 * of two chart modules.
 */
#include "charts/TabContainerWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTabContainerWnd, CTickNoToolChildWnd)

BEGIN_MESSAGE_MAP(CTabContainerWnd, CTickNoToolChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_CONTROL(MUUI_TCN_SELCHANGE, TAB_CONTAINER_STRIP_ID, OnTabChange)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolSwitch)
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr UINT kRepaintMessage = 1625;
// The Hong Kong page's two chart modules take the drawing tools.
constexpr const char* kChartModules[] = {"CTickChartHKModuleWnd", "CTickKHKModuleWnd"};

// One pixel is left on each side for the frame, and the strip's height is taken off the bottom. If
// the strip were 20 high, a client height of 100 would give content from 1 to 79 and the strip
// from 79 to 99.
CRect ContentRect(const CRect& rcClient)
{
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    rc.bottom -= CTabContainerWnd::STRIP_HEIGHT;
    return rc;
}

CRect StripRect(const CRect& rcClient)
{
    const CRect rcContent = ContentRect(rcClient);
    return CRect(rcContent.left, std::max(0, rcContent.bottom), rcContent.right,
        rcContent.bottom + CTabContainerWnd::STRIP_HEIGHT);
}

// Strictly greater: a client just as high as the strip has no room for content.
BOOL HasRoom(const CRect& rcClient)
{
    return rcClient.Height() > CTabContainerWnd::STRIP_HEIGHT;
}

BOOL CALLBACK SendRepaint(HWND hWnd, LPARAM)
{
    ::SendMessage(hWnd, kRepaintMessage, 0, 0);
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

} // namespace

CTabContainerWnd::CTabContainerWnd() = default;

CTabContainerWnd::~CTabContainerWnd()
{
    // The loop variable is a reference, so NULL lands in the array itself. Each window is
    // destroyed while its object is still whole, then the object is deleted.
    for (CTickChildWnd*& pWnd : m_pTabWnd) {
        if (pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->DestroyWindow();
        delete pWnd;
        pWnd = NULL;
    }
    if (::IsWindow(m_tabCtrl.GetSafeHwnd())) {
        m_tabCtrl.RemoveAllTabs();
        m_tabCtrl.DestroyWindow();
    }
}

// The array must hold TAB_COUNT entries; a NULL array changes nothing. A NULL entry leaves that
// tab without a window.
void CTabContainerWnd::SetTabClasses(CRuntimeClass* const* ppClasses)
{
    for (int i = 0; i < TAB_COUNT && ppClasses != NULL; ++i)
        m_pTabClass[i] = ppClasses[i];
}

// Read when the strip is created; a negative ID puts no tab on the strip.
void CTabContainerWnd::SetTabCaptionIDs(const int* pIDs)
{
    for (int i = 0; i < TAB_COUNT && pIDs != NULL; ++i)
        m_nTabCaptionID[i] = pIDs[i];
}

// Works only until the strip exists. From then on the selection changes through OnTabChange, which
// keeps strip, flags and index in step.
void CTabContainerWnd::SetInitialTab(int nTab)
{
    if (m_tabCtrl.GetSafeHwnd() != NULL || nTab < 0 || nTab >= TAB_COUNT)
        return;
    for (int i = 0; i < TAB_COUNT; ++i)
        m_bTabHidden[i] = i == nTab ? 0 : 1;
    m_nCurTab = nTab;
}

// Needs a live window, so a tab whose window was not yet created is no chart module. The class
// name must match exactly; a derived class does not count.
BOOL CTabContainerWnd::IsChartModule(CWnd* pWnd)
{
    if (pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    const char* pszClass = pWnd->GetRuntimeClass()->m_lpszClassName;
    for (const char* pszModule : kChartModules)
        if (std::strcmp(pszClass, pszModule) == 0)
            return TRUE;
    return FALSE;
}

CTickChildWnd* CTabContainerWnd::GetActiveChartModule()
{
    for (int i = 0; i < TAB_COUNT; ++i)
        if (IsShown(i) && IsChartModule(m_pTabWnd[i]))
            return m_pTabWnd[i];
    return NULL;
}

BOOL CTabContainerWnd::IsPaneReady()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL && pPane->IsReady();
}

void CTabContainerWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CDC* pBuffer = GetBufferDC(rc.Width(), rc.Height(), FALSE);
    // Without a buffer the background is filled directly on the target.
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rc, GetSetColor(kBackColor));
    if (pBuffer != NULL)
        pDC->BitBlt(0, 0, rc.Width(), rc.Height(), pBuffer, 0, 0, SRCCOPY);
    // The frame goes on after the copy, which would otherwise paint over it.
    if (IsPaneReady()) {
        const CRect rcFrame = ContentRect(rc);
        DrawTabFrame(pDC, &rcFrame);
    }
}

void CTabContainerWnd::OnSymbolChange()
{
    ForEachShown([](CTickChildWnd* pWnd) { pWnd->OnSymbolChange(); });
    Invalidate(FALSE);
}

void CTabContainerWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    ForEachShown([&](CTickChildWnd* pWnd) { pWnd->OnZNDataNotify(nKind, pData, bRedraw); });
}

void CTabContainerWnd::OnChangeFontSize()
{
    CTickModeData* pData = GetModeData();
    if (pData != NULL && m_tabCtrl.GetSafeHwnd() != NULL)
        m_tabCtrl.SetTabFont(pData->GetFont(0), TRUE);
    ForEachShown([](CTickChildWnd* pWnd) { pWnd->OnChangeFontSize(); });
}

void CTabContainerWnd::OnColorSetChange()
{
    // Reaches hidden tabs too, so they have the new colours when they are next shown.
    for (CTickChildWnd* pWnd : m_pTabWnd)
        if (pWnd != NULL)
            pWnd->OnColorSetChange();
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL && m_tabCtrl.GetSafeHwnd() != NULL)
        m_tabCtrl.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    Invalidate(FALSE);
}

void CTabContainerWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTabContainerWnd::OnRefresh()
{
    ForEachShown([](CTickChildWnd* pWnd) { pWnd->OnRefresh(); });
}

void CTabContainerWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || !IsPaneReady())
        return;
    CRect rc;
    GetClientRect(&rc);
    CRect rcPrint(rc.left * nScale, rc.top * nScale, rc.right * nScale, rc.bottom * nScale);
    pDC->FillSolidRect(&rcPrint, GetSetColor(kBackColor));
    ForEachShown([&](CTickChildWnd* pWnd) { pWnd->Print(pDC, nScale); });
    if (m_tabCtrl.GetSafeHwnd() != NULL) {
        CRect rcStrip;
        m_tabCtrl.GetWindowRect(&rcStrip);
        // The window rectangle comes in screen coordinates; printing needs it relative to this
        // container.
        ScreenToClient(&rcStrip);
        POINT ptOld = {0, 0};
        ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
        // The strip prints from its own origin, so the origin is moved to its scaled place: left 1
        // and top 79 at scale 4 shift it by 4 and 316. It is put back afterwards for the frame.
        pDC->SetViewportOrg(ptOld.x + rcStrip.left * nScale, ptOld.y + rcStrip.top * nScale);
        m_tabCtrl.Print(pDC, nScale);
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    }
    const CRect rcFrame = ContentRect(rcPrint);
    DrawTabFrame(pDC, &rcFrame);
}

// Reaches every descendant window, not just the tabs, and waits for each to handle the message.
void CTabContainerWnd::OnTickTimer()
{
    ::EnumChildWindows(GetSafeHwnd(), SendRepaint, 0);
}

int CTabContainerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CTickNoToolChildWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// Returns at once when the strip exists, so each sizing may call it.
void CTabContainerWnd::CreateStrip()
{
    if (m_tabCtrl.GetSafeHwnd() != NULL
        || !m_tabCtrl.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, TAB_CONTAINER_STRIP_ID))
        return;
    // It was created with an empty rectangle and stays hidden until Layout gives it a place.
    m_tabCtrl.ShowWindow(SW_HIDE);
    m_tabCtrl.SetShowRotationBtn(FALSE);
    if (CColorSet* pColors = GetColorSetOf(this))
        m_tabCtrl.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    m_tabCtrl.RemoveAllTabs();
    for (int i = 0; i < TAB_COUNT; ++i)
        if (m_nTabCaptionID[i] >= 0)
            m_tabCtrl.InsertTab(i, CStrUtil::LoadResourceString(static_cast<UINT>(m_nTabCaptionID[i])), FALSE);
    m_tabCtrl.RecalcTabPositions();
    // The tabs must be in before one can be selected.
    m_tabCtrl.SetCurSel(m_nCurTab, FALSE);
    if (CTickModeData* pData = GetModeData())
        m_tabCtrl.SetTabFont(pData->GetFont(0), FALSE);
}

// Two passes: first an object for each tab that has a class, then windows for the tabs not hidden.
// A tab never opened thus has an object but no window. Repeated calls fill only the gaps.
void CTabContainerWnd::CreateTabWindows()
{
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (m_pTabWnd[i] != NULL || m_pTabClass[i] == NULL)
            continue;
        auto* pWnd = dynamic_cast<CTickChildWnd*>(m_pTabClass[i]->CreateObject());
        // Without an owner pane no tab can work, so the new object is deleted and the pass ends.
        if (pWnd == NULL || m_pOwnerPane == NULL) {
            delete pWnd;
            break;
        }
        pWnd->SetOwnerPane(m_pOwnerPane);
        m_pTabWnd[i] = pWnd;
    }
    for (int i = 0; i < TAB_COUNT; ++i) {
        CTickChildWnd* pWnd = m_pTabWnd[i];
        if (pWnd == NULL)
            continue;
        // Noted before creation, so that only a window made in this call is told it is now shown.
        const BOOL bExists = ::IsWindow(pWnd->GetSafeHwnd());
        if (m_bTabHidden[i] == 0) {
            if (!bExists
                && !pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
                    static_cast<UINT>(i + 1)))
                continue;
            pWnd->ShowWindow(SW_SHOW);
            if (!bExists)
                pWnd->OnWindowStatus(TRUE);
        } else if (bExists) {
            pWnd->ShowWindow(SW_HIDE);
        }
    }
}

// Clearing the pointers lets CreateTabWindows build everything again once there is room.
void CTabContainerWnd::DestroyTabs()
{
    if (::IsWindow(m_tabCtrl.GetSafeHwnd())) {
        m_tabCtrl.RemoveAllTabs();
        m_tabCtrl.DestroyWindow();
    }
    for (CTickChildWnd*& pWnd : m_pTabWnd) {
        if (pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->DestroyWindow();
        delete pWnd;
        pWnd = NULL;
    }
}

void CTabContainerWnd::Layout(const CRect& rcClient)
{
    if (HasRoom(rcClient)) {
        const CRect rcContent = ContentRect(rcClient);
        ForEachShown([&](CTickChildWnd* pWnd) {
            if (::IsWindow(pWnd->GetSafeHwnd())) {
                pWnd->MoveWindow(&rcContent, TRUE);
                pWnd->UpdateWindow();
            }
        });
        if (m_tabCtrl.GetSafeHwnd() != NULL) {
            const CRect rcStrip = StripRect(rcClient);
            m_tabCtrl.ShowWindow(SW_SHOW);
            m_tabCtrl.MoveWindow(&rcStrip, TRUE);
            m_tabCtrl.UpdateWindow();
        }
        return;
    }
    // Too low but visible means the user made it small: the windows go, and OnSize rebuilds them
    // later. While the container itself is not visible they are only hidden and kept.
    if (IsWindowVisible()) {
        DestroyTabs();
        return;
    }
    if (m_tabCtrl.GetSafeHwnd() != NULL)
        m_tabCtrl.ShowWindow(SW_HIDE);
    for (CTickChildWnd* pWnd : m_pTabWnd)
        if (pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->ShowWindow(SW_HIDE);
}

void CTabContainerWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickNoToolChildWnd::OnSize(nType, cx, cy);
    CRect rc;
    GetClientRect(&rc);
    // Creation comes before Layout, which places only windows that exist.
    if (HasRoom(rc)) {
        CreateStrip();
        CreateTabWindows();
    }
    Layout(rc);
}

void CTabContainerWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CTabContainerWnd::SetToolModule(CTickChildWnd* pModule, BOOL bOn)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pModule == NULL || pPane == NULL)
        return;
    // The pane learns which child is meant before that child's tools are switched, on or off
    // alike.
    pPane->SetActiveToolChild(pModule);
    pModule->EnableDrawTool(bOn);
}

void CTabContainerWnd::OnTabChange()
{
    CTickNoToolChildWnd::OnLButtonDown(MK_LBUTTON, CPoint(0, 0));
    const int nNew = m_tabCtrl.GetCurSel();
    if (nNew < 0 || nNew >= TAB_COUNT)
        return;
    // The old tab gives up the tools while m_nCurTab still names it and its window is still shown.
    if (IsChartModule(m_pTabWnd[m_nCurTab]))
        SetToolModule(m_pTabWnd[m_nCurTab], FALSE);
    m_nCurTab = nNew;
    for (int i = 0; i < TAB_COUNT; ++i)
        m_bTabHidden[i] = i == nNew ? 0 : 1;
    CRect rc;
    GetClientRect(&rc);
    if (HasRoom(rc))
        CreateTabWindows();
    Layout(rc);
    // Symbol changes go only to shown tabs, so the one just opened has to catch up here.
    OnSymbolChange();
    // Comes after the creation above, because the module test needs an existing window.
    if (IsChartModule(m_pTabWnd[nNew]))
        SetToolModule(m_pTabWnd[nNew], TRUE);
}

// Keys go on to the owner pane with the key code only; repeat count and flags are dropped.
void CTabContainerWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_pOwnerPane != NULL)
        m_pOwnerPane->SendMessage(WM_KEYDOWN, nChar, 0);
}

void CTabContainerWnd::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (m_pOwnerPane != NULL)
        m_pOwnerPane->SendMessage(WM_KEYUP, nChar, 0);
}

LRESULT CTabContainerWnd::OnDrawToolSwitch(WPARAM, LPARAM lParam)
{
    // Only an lParam of exactly 1 switches the tools on. Without a shown chart module the message
    // has no effect.
    if (CTickChildWnd* pModule = GetActiveChartModule())
        SetToolModule(pModule, lParam == 1);
    return 0;
}
