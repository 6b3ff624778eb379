/*
 * Shows a strip of tabs along one edge of the frame and slides out one container at a time over
 * the area beside it. A click finds its pane through HitTest and goes to ShowPane or
 * CloseActiveWindow. ShowPane makes the container m_pActiveContainer and asks the manager for a
 * new layout; OnSizeParent places the strip and that container. A timer then watches the focus and
 * closes the container once the focus has been in it and left. Painting and hit testing both take
 * their tabs from TabRects, so they agree.
 */
#include "platform/kit/XTPDockingPaneAutoHidePanel.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Font.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPDockingPaneAutoHidePanel, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneAutoHidePanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr int kTabGap = 4;
constexpr int kTabTextMargin = 8;
// A tab's length for a title of n bytes, without a DC to measure with.
constexpr int kCharWidth = 7;
constexpr UINT_PTR kFocusTimer = 1;

} // namespace

CXTPDockingPaneAutoHidePanel::CXTPDockingPaneAutoHidePanel()
    : CXTPDockingPaneBase(xtpPaneTypeAutoHidePanel), m_direction(xtpPaneDockLeft), m_pActiveContainer(nullptr),
      m_rcClient(0, 0, 0, 0), m_bHadFocus(FALSE)
{
}

CXTPDockingPaneAutoHidePanel::~CXTPDockingPaneAutoHidePanel()
{
    // The window goes while the members still exist, since its handlers may run during the
    // destruction.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CXTPDockingPaneAutoHidePanel::AddContainer(CXTPDockingPaneTabbedContainer* pContainer)
{
    // Adding a container twice keeps one entry, so its tabs are not doubled.
    if (std::find(m_containers.begin(), m_containers.end(), pContainer) == m_containers.end())
        m_containers.push_back(pContainer);
    pContainer->SetParentContainer(this);
    // A container joins slid in: only its tabs show until ShowPane is called.
    pContainer->ShowContainer(nullptr, FALSE);
}

void CXTPDockingPaneAutoHidePanel::RemovePane(CXTPDockingPaneBase* pPane)
{
    auto it = std::find(m_containers.begin(), m_containers.end(), pPane);
    if (it == m_containers.end())
        return;
    m_containers.erase(it);
    // The active container is dropped here without the collapsing and collapsed notifications.
    if (m_pActiveContainer == pPane)
        m_pActiveContainer = nullptr;
    // A container that has already moved to a new parent keeps that parent.
    if (pPane->GetContainer() == this)
        pPane->SetParentContainer(nullptr);
}

BOOL CXTPDockingPaneAutoHidePanel::IsEmpty() const
{
    // TRUE also when there are no containers at all; OnSizeParent then takes the strip away.
    return std::all_of(m_containers.begin(), m_containers.end(), [](const CXTPDockingPaneBase* p) { return p->IsEmpty(); });
}

void CXTPDockingPaneAutoHidePanel::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    for (const CXTPDockingPaneTabbedContainer* pContainer : m_containers)
        pContainer->FindPanes(panes);
}

BOOL CXTPDockingPaneAutoHidePanel::IsPaneShown(const CXTPDockingPane* pPane) const
{
    return pPane != nullptr && m_pActiveContainer != nullptr && pPane->GetContainer() == m_pActiveContainer
        && m_pActiveContainer->GetSelected() == pPane && !pPane->IsClosed();
}

void CXTPDockingPaneAutoHidePanel::ShowPane(CXTPDockingPane* pPane)
{
    if (pPane == nullptr || m_pManager == nullptr)
        return;
    // The pointer is only compared until it is found in m_containers, so a pane lying elsewhere is
    // turned away before the cast matters.
    auto* pContainer = static_cast<CXTPDockingPaneTabbedContainer*>(pPane->GetContainer());
    if (std::find(m_containers.begin(), m_containers.end(), pContainer) == m_containers.end())
        return;
    if (IsPaneShown(pPane))
        return;
    if (m_pActiveContainer != nullptr && m_pActiveContainer != pContainer)
        CloseActiveWindow();
    // A nonzero answer cancels the sliding out; another container closed just above stays closed.
    if (m_pManager->NotifyAction(xtpPaneActionExpanding, pPane))
        return;
    // The selection and the active container must be set before the layout, because OnSizeParent
    // shows the active container and hides the rest.
    pContainer->SelectPane(pPane);
    m_pActiveContainer = pContainer;
    m_bHadFocus = FALSE;
    m_pManager->RecalcFrameLayout();
    // Started after the layout, which may be what first creates the strip's window. Setting the
    // same timer id again restarts the timer rather than adding a second.
    if (m_hWnd != nullptr)
        SetTimer(kFocusTimer, kFocusCheckMs, nullptr);
    m_pManager->NotifyAction(xtpPaneActionExpanded, pPane);
}

void CXTPDockingPaneAutoHidePanel::CloseActiveWindow()
{
    CXTPDockingPaneTabbedContainer* pContainer = m_pActiveContainer;
    if (pContainer == nullptr)
        return;
    CXTPDockingPane* pPane = pContainer->GetSelected();
    // A nonzero answer keeps the container out, still active.
    if (m_pManager != nullptr && pPane != nullptr && m_pManager->NotifyAction(xtpPaneActionCollapsing, pPane))
        return;
    // Cleared before the collapsed notification, so a handler that asks IsPaneShown gets FALSE. No
    // new layout is needed, as the container lay over the other panes and took no room from them.
    m_pActiveContainer = nullptr;
    pContainer->ShowContainer(nullptr, FALSE);
    if (m_pManager != nullptr && pPane != nullptr)
        m_pManager->NotifyAction(xtpPaneActionCollapsed, pPane);
}

std::vector<std::pair<CXTPDockingPane*, CRect>> CXTPDockingPaneAutoHidePanel::TabRects() const
{
    std::vector<std::pair<CXTPDockingPane*, CRect>> tabs;
    int nPos = kTabGap;
    for (const CXTPDockingPaneTabbedContainer* pContainer : m_containers) {
        for (CXTPDockingPane* pPane : pContainer->GetPanes()) {
            if (pPane->IsClosed())
                continue;
            // A title of length 6 gives 2 * 8 + 7 * 6 = 58, so the first tab runs from 4 to 62 and
            // the next starts at 66. If that one belongs to another container, the extra gap below
            // moves it to 70.
            const int nLength = 2 * kTabTextMargin + kCharWidth * pPane->GetTitle().GetLength();
            CRect rcTab = IsHorizontal() ? CRect(nPos, 2, nPos + nLength, kPanelThickness - 2)
                                         : CRect(2, nPos, kPanelThickness - 2, nPos + nLength);
            tabs.emplace_back(pPane, rcTab);
            nPos += nLength + kTabGap;
        }
        nPos += kTabGap;
    }
    return tabs;
}

CXTPDockingPane* CXTPDockingPaneAutoHidePanel::HitTest(CPoint point) const
{
    for (const auto& tab : TabRects())
        if (tab.second.PtInRect(point))
            return tab.first;
    return nullptr;
}

CRect CXTPDockingPaneAutoHidePanel::SlideOutRect(const CXTPDockingPaneTabbedContainer* pContainer) const
{
    // m_rcClient is what the last layout left beside the strip, so OnSizeParent must set it before
    // asking for this rectangle.
    return SideOf(m_rcClient, m_direction, pContainer->GetDockingSize());
}

void CXTPDockingPaneAutoHidePanel::OnSizeParent(CWnd* pParent, CRect, LPVOID lpLayout)
{
    auto* pLayout = static_cast<AFX_SIZEPARENTPARAMS*>(lpLayout);
    // An empty panel returns before touching the layout's rectangle and so takes no room. Its
    // window is destroyed only in a pass that moves windows.
    if (IsEmpty()) {
        m_pActiveContainer = nullptr;
        if (m_hWnd != nullptr && MovesWindows(lpLayout))
            DestroyWindow();
        return;
    }
    // This refers to the layout's own rectangle, so trimming it below takes the strip's room away
    // from whatever is laid out next.
    CRect& rcLeft = reinterpret_cast<CRect&>(pLayout->rect);
    CRect rcStrip = rcLeft;
    switch (m_direction) {
    case xtpPaneDockLeft:
        rcStrip.right = rcStrip.left + kPanelThickness;
        rcLeft.left = rcStrip.right;
        break;
    case xtpPaneDockRight:
        rcStrip.left = rcStrip.right - kPanelThickness;
        rcLeft.right = rcStrip.left;
        break;
    case xtpPaneDockTop:
        rcStrip.bottom = rcStrip.top + kPanelThickness;
        rcLeft.top = rcStrip.bottom;
        break;
    // Any other direction lies along the bottom.
    default:
        rcStrip.top = rcStrip.bottom - kPanelThickness;
        rcLeft.bottom = rcStrip.top;
        break;
    }
    m_rcWindow = rcStrip;
    m_rcClient = rcLeft;
    if (!MovesWindows(lpLayout) || pParent == nullptr)
        return;
    // The window is made in the first moving pass that has something to show. After a failure the
    // strip's room stays taken, and the next such pass tries again.
    if (m_hWnd == nullptr) {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
        if (!CWnd::Create(lpszClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rcStrip, pParent,
                XTP_IDW_DOCKINGPANE_CONTAINER)) {
            std::fprintf(stderr, "CXTPDockingPaneAutoHidePanel::OnSizeParent: the window could not be made\n");
            return;
        }
    }
    SetWindowPos(nullptr, rcStrip.left, rcStrip.top, rcStrip.Width(), rcStrip.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The tabs may have changed even if the strip's size has not.
    Invalidate(FALSE);
    for (CXTPDockingPaneTabbedContainer* pContainer : m_containers) {
        // This also hides a container that lost its active place without being closed.
        if (pContainer != m_pActiveContainer || pContainer->IsEmpty()) {
            pContainer->ShowContainer(nullptr, FALSE);
            continue;
        }
        pContainer->OnSizeParent(pParent, SlideOutRect(pContainer), lpLayout);
        // Over the client and the docked panes.
        ::SetWindowPos(pContainer->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void CXTPDockingPaneAutoHidePanel::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_BTNFACE));
    LOGFONT lf = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    if (!IsHorizontal()) {
        // Font angles are in tenths of a degree counterclockwise, so 2700 makes the titles on a
        // vertical strip read from top to bottom.
        lf.lfEscapement = 2700;
        lf.lfOrientation = 2700;
    }
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    for (const auto& tab : TabRects()) {
        const BOOL bShown = IsPaneShown(tab.first);
        dc.FillSolidRect(&tab.second, ::GetSysColor(bShown ? COLOR_WINDOW : COLOR_3DLIGHT));
        dc.Draw3dRect(&tab.second, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        const CString strTitle = tab.first->GetTitle();
        if (IsHorizontal()) {
            CRect rcText = tab.second;
            dc.DrawText(strTitle, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else {
            // The turned text runs down from its starting point with the tops of its letters to
            // the right, hence a start near the tab's right edge.
            dc.TextOut(tab.second.right - 5, tab.second.top + kTabTextMargin, strTitle);
        }
    }
    // The old font must be back in the DC before font is destroyed, because GDI does not delete a
    // font that is still selected.
    dc.SelectObject(pOldFont);
}

// OnPaint fills the whole client area, so erasing first would only add flicker.
BOOL CXTPDockingPaneAutoHidePanel::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPDockingPaneAutoHidePanel::OnLButtonDown(UINT, CPoint point)
{
    CXTPDockingPane* pPane = HitTest(point);
    if (pPane == nullptr)
        return;
    // Clicking the tab of the pane that is out slides it back in.
    if (IsPaneShown(pPane)) {
        CloseActiveWindow();
    } else {
        ShowPane(pPane);
        // Asked again because a handler may have cancelled the expanding. A pane without a live
        // window leaves the focus to its container, so that the timer can still see it come and
        // go.
        if (IsPaneShown(pPane) && m_pManager != nullptr) {
            m_pManager->SetActivePane(pPane);
            if (pPane->IsValid())
                pPane->SetFocus();
            else if (m_pActiveContainer != nullptr && m_pActiveContainer->m_hWnd != nullptr)
                m_pActiveContainer->SetFocus();
        }
    }
    // The handlers and the layout run above may have destroyed the strip's window.
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPDockingPaneAutoHidePanel::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFocusTimer)
        return;
    CXTPDockingPaneTabbedContainer* pContainer = m_pActiveContainer;
    // The timer stops here, at the first tick with nothing slid out, since CloseActiveWindow
    // leaves it running.
    if (pContainer == nullptr || pContainer->m_hWnd == nullptr) {
        KillTimer(kFocusTimer);
        return;
    }
    // GetFocus gives null while a window of another thread has the focus, so switching to another
    // program counts as leaving the pane.
    const HWND hFocus = ::GetFocus();
    if (hFocus != nullptr && (hFocus == pContainer->m_hWnd || ::IsChild(pContainer->m_hWnd, hFocus))) {
        m_bHadFocus = TRUE;
        return;
    }
    // A pane slid out without the focus stays until it has had it.
    if (!m_bHadFocus)
        return;
    // Reset before closing: if a handler cancels the collapsing, the pane stays until the focus
    // has entered and left it again, instead of asking at each tick.
    m_bHadFocus = FALSE;
    CloseActiveWindow();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}
