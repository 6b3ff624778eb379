/*
 * Keeps a group of panes behind one caption and a tab strip, showing the child window of the
 * selected pane alone. The pane list leads: a change to it rebuilds the tab items, each carrying
 * its pane pointer as data, and then layout, child windows and painting follow. A click on a tab
 * runs the other way, through the manager, which is asked to show the pane. Layout must come
 * before the panes are shown, since it sets the rectangle they are placed in. Presses on the
 * caption go to its buttons first and otherwise start a docking drag.
 */
#include "platform/kit/XTPDockingPaneTabbedContainer.h"

#include "platform/core/CodePage.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPDockingPaneAutoHidePanel.h"
#include "platform/kit/XTPDockingPaneContext.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneMiniWnd.h"
#include "platform/kit/XTPDockingPanePaintManager.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CXTPDockingPaneTabbedContainer, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneTabbedContainer, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

constexpr int kCaptionButtonSize = 14;
// Room enough for a measured layout never to be clipped.
constexpr int kProbeLength = 4000;

// UpdateCaptionButtons lays them out from the right edge in this order, so Close is outermost.
const int kKitButtons[] = {XTP_IDS_DOCKINGPANE_CLOSE, XTP_IDS_DOCKINGPANE_AUTOHIDE, XTP_IDS_DOCKINGPANE_MAXIMIZE,
    XTP_IDS_DOCKINGPANE_RESTORE, XTP_IDS_DOCKINGPANE_MENU};

// Takes a measuring layout of the tab strip, leaving the container's own as it is.
class CTabStripProbe : public CXTPTabManager {
public:
    // The probe has no window, so a change to it must not set off a layout or a repaint.
    void Reposition() override {}
    void RedrawControl() override {}
};

} // namespace

CXTPDockingPaneTabbedContainer::CXTPDockingPaneTabbedContainer()
    : CXTPDockingPaneBase(xtpPaneTypeTabbedContainer), m_pSelected(nullptr), m_pPressedButton(nullptr),
      m_pTabDrag(nullptr), m_ptTabPress(0, 0),
      m_bTitleVisible(TRUE), m_bShown(FALSE), m_bSyncingTabs(FALSE), m_rcPane(0, 0, 0, 0)
{
    for (int nID : kKitButtons)
        AddCaptionButton(nID);
    GetPaintManager()->SetPosition(xtpTabPositionBottom);
}

CXTPDockingPaneTabbedContainer::~CXTPDockingPaneTabbedContainer()
{
    // Done here, while the object is still of this class, so that the messages sent on destruction
    // reach its own handlers.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CXTPDockingPaneTabbedContainer::AddPane(CXTPDockingPane* pPane, int nIndex)
{
    if (pPane == nullptr)
        return;
    // A pane belongs to one container at a time, so the old one lets go before this one takes it.
    if (pPane->GetContainer() != nullptr && pPane->GetContainer() != this)
        pPane->GetContainer()->RemovePane(pPane);
    auto it = std::find(m_panes.begin(), m_panes.end(), pPane);
    // A pane already here keeps its place whatever nIndex says, and is only selected again. For a
    // new one an index out of range, such as -1, means the end.
    if (it == m_panes.end()) {
        if (nIndex < 0 || nIndex > GetPaneCount())
            nIndex = GetPaneCount();
        m_panes.insert(m_panes.begin() + nIndex, pPane);
    }
    pPane->SetParentContainer(this);
    pPane->SetDockingPaneManager(m_pManager);
    m_pSelected = pPane;
    OnPanesChanged();
}

// Takes the pane out of the list, hides its window and picks another selection if it was the
// selected one. A pane that is not here is ignored.
void CXTPDockingPaneTabbedContainer::RemovePane(CXTPDockingPaneBase* pBase)
{
    auto it = std::find(m_panes.begin(), m_panes.end(), pBase);
    if (it == m_panes.end())
        return;
    CXTPDockingPane* pPane = *it;
    const size_t nIndex = static_cast<size_t>(it - m_panes.begin());
    m_panes.erase(it);
    pPane->SetParentContainer(nullptr);
    pPane->m_bShown = FALSE;
    if (pPane->IsValid()) {
        ::ShowWindow(pPane->m_hwndChild, SW_HIDE);
        // A window is destroyed along with its parent, so the pane's child goes back to the site
        // and can outlive this container's window.
        if (::GetParent(pPane->m_hwndChild) == m_hWnd && m_pManager != nullptr && m_pManager->GetSite() != nullptr)
            ::SetParent(pPane->m_hwndChild, m_pManager->GetSite()->m_hWnd);
    }
    if (m_pSelected == pPane) {
        m_pSelected = nullptr;
        // The neighbour that takes its place, open ones first.
        for (size_t i = 0; i < m_panes.size() && m_pSelected == nullptr; ++i) {
            // The list is already shorter, so nIndex now names the pane that followed. Taking B
            // from A, B, C gives 1 % 2 = 1, which is C; taking C gives 2 % 2 = 0, which wraps
            // round to A. If the rest are all closed the selection stays NULL.
            CXTPDockingPane* pNext = m_panes[(nIndex + i) % m_panes.size()];
            if (!pNext->IsClosed())
                m_pSelected = pNext;
        }
    }
    OnPanesChanged();
}

void CXTPDockingPaneTabbedContainer::SelectPane(CXTPDockingPane* pPane)
{
    if (pPane == nullptr || std::find(m_panes.begin(), m_panes.end(), pPane) == m_panes.end())
        return;
    m_pSelected = pPane;
    OnPanesChanged();
}

BOOL CXTPDockingPaneTabbedContainer::IsHidden() const
{
    // Hidden means lying directly in an auto-hide panel; closed panes or an invisible window do
    // not count.
    return m_pParentContainer != nullptr && m_pParentContainer->GetType() == xtpPaneTypeAutoHidePanel;
}

BOOL CXTPDockingPaneTabbedContainer::IsFloating() const { return GetMiniWnd() != nullptr; }

CXTPDockingPaneMiniWnd* CXTPDockingPaneTabbedContainer::GetMiniWnd() const
{
    // The whole chain of parents is searched, so a container nested in splitters inside a mini
    // window counts as floating too.
    for (CXTPDockingPaneBase* p = m_pParentContainer; p != nullptr; p = p->GetContainer())
        if (p->GetType() == xtpPaneTypeMiniWnd)
            return static_cast<CXTPDockingPaneMiniWnd*>(p);
    return nullptr;
}

BOOL CXTPDockingPaneTabbedContainer::IsActive() const
{
    return m_pManager != nullptr && m_pManager->GetActivePane() != nullptr
        && m_pManager->GetActivePane()->GetContainer() == this;
}

CXTPDockingPaneCaptionButton* CXTPDockingPaneTabbedContainer::AddCaptionButton(int nID)
{
    // An ID has one button at most; asking again gives the existing one, and FindCaptionButton can
    // rely on that.
    if (CXTPDockingPaneCaptionButton* pButton = FindCaptionButton(nID))
        return pButton;
    m_buttons.push_back(std::make_unique<CXTPDockingPaneCaptionButton>(nID, this));
    return m_buttons.back().get();
}

CXTPDockingPaneCaptionButton* CXTPDockingPaneTabbedContainer::FindCaptionButton(int nID) const
{
    for (const auto& pButton : m_buttons)
        if (pButton->GetID() == nID)
            return pButton.get();
    return nullptr;
}

BOOL CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    // A floating container leaves the choice of buttons to its mini window, and the options below
    // are not looked at.
    if (CXTPDockingPaneMiniWnd* pMini = GetMiniWnd())
        return pMini->IsCaptionButtonVisible(pButton);
    // With nothing selected the options are 0, which leaves Close and Auto-hide visible and the
    // menu button not.
    const DWORD dwOptions = m_pSelected != nullptr ? m_pSelected->GetOptions() : 0;
    switch (pButton->GetID()) {
    case XTP_IDS_DOCKINGPANE_CLOSE:
        return (dwOptions & xtpPaneNoCloseable) == 0;
    case XTP_IDS_DOCKINGPANE_AUTOHIDE:
        return (dwOptions & xtpPaneNoHideable) == 0;
    case XTP_IDS_DOCKINGPANE_MAXIMIZE:
        // Maximize and Restore exclude each other: one needs this container not to be the
        // splitter's maximised piece, the other needs it to be. Outside a splitter neither shows.
        return GetSplitter() != nullptr && GetSplitter()->CanMaximize(this) && GetSplitter()->GetMaximized() != this;
    case XTP_IDS_DOCKINGPANE_RESTORE:
        return GetSplitter() != nullptr && GetSplitter()->GetMaximized() == this;
    case XTP_IDS_DOCKINGPANE_MENU:
        return (dwOptions & xtpPaneHasMenuButton) != 0;
    default:
        return TRUE;
    }
}

void CXTPDockingPaneTabbedContainer::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    // The same menu docked or floating.
    if (pButton->GetID() == XTP_IDS_DOCKINGPANE_MENU) {
        TrackPaneMenu(pButton);
        return;
    }
    if (CXTPDockingPaneMiniWnd* pMini = GetMiniWnd()) {
        pMini->OnCaptionButtonClick(pButton);
        return;
    }
    if (m_pManager == nullptr || m_pSelected == nullptr)
        return;
    switch (pButton->GetID()) {
    case XTP_IDS_DOCKINGPANE_CLOSE:
        // Close acts on the selected pane alone, while the auto-hide and maximise commands below
        // take the whole container.
        m_pManager->ClosePane(m_pSelected);
        break;
    case XTP_IDS_DOCKINGPANE_AUTOHIDE:
        m_pManager->ToggleAutoHide(this);
        break;
    case XTP_IDS_DOCKINGPANE_MAXIMIZE:
        if (GetSplitter() != nullptr)
            GetSplitter()->Maximize(this);
        break;
    case XTP_IDS_DOCKINGPANE_RESTORE:
        if (GetSplitter() != nullptr)
            GetSplitter()->Restore();
        break;
    default:
        break;
    }
}

// Called from OnMouseMove once a pressed tab has been pulled out of the strip; hands the pane over
// to the docking context.
void CXTPDockingPaneTabbedContainer::DetachTab()
{
    CXTPDockingPane* pPane = m_pTabDrag;
    // Cleared before the notice goes out, so mouse moves handled meanwhile do not detach the same
    // tab again.
    m_pTabDrag = nullptr;
    // A nonzero answer to the notice forbids the detaching. When it does not go ahead, the capture
    // taken at the press is given back; otherwise it is left as it is for the drag.
    if (m_pManager == nullptr || GetPaneCount() < 2 || m_pManager->NotifyAction(xtpPaneActionDetaching, pPane)) {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return;
    }
    // The drag runs from the press, so the outline keeps the grip on the tab.
    CPoint ptPress = m_ptTabPress;
    ClientToScreen(&ptPress);
    m_pManager->GetDockingContext()->DragPane(pPane, ptPress);
}

CXTPDockingPaneSplitterContainer* CXTPDockingPaneTabbedContainer::GetSplitter() const
{
    return m_pParentContainer != nullptr && m_pParentContainer->GetType() == xtpPaneTypeSplitterContainer
        ? static_cast<CXTPDockingPaneSplitterContainer*>(m_pParentContainer)
        : nullptr;
}

// Lists the open panes under the button, with the selected one checked, and shows the one chosen.
void CXTPDockingPaneTabbedContainer::TrackPaneMenu(CXTPDockingPaneCaptionButton* pButton)
{
    CMenu menu;
    if (m_hWnd == nullptr || !menu.CreatePopupMenu())
        return;
    std::vector<CXTPDockingPane*> open;
    for (CXTPDockingPane* pPane : m_panes) {
        if (pPane->IsClosed())
            continue;
        open.push_back(pPane);
        // The size after push_back serves as the command ID, so IDs start at 1 and 0 is left to
        // mean that nothing was chosen. With A open, B closed and C open, C gets ID 2 and is found
        // again as open[1].
        menu.AppendMenu(MF_STRING | (pPane == m_pSelected ? MF_CHECKED : 0), open.size(), pPane->GetTitle());
    }
    CPoint pt(pButton->GetRect().left, pButton->GetRect().bottom);
    ClientToScreen(&pt);
    // The handle is copied because the menu runs its own message loop; afterwards the window is
    // tested through the copy before any member is read.
    const HWND hSelf = m_hWnd;
    const UINT nChosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD | TPM_NONOTIFY, pt.x, pt.y, this);
    // The choice may have closed the container's panes meanwhile.
    if (nChosen == 0 || nChosen > open.size() || !::IsWindow(hSelf) || m_pManager == nullptr)
        return;
    CXTPDockingPane* pChosen = open[nChosen - 1];
    // The pointer is only compared, not followed, until it is known that the pane still belongs
    // here.
    if (std::find(m_panes.begin(), m_panes.end(), pChosen) != m_panes.end())
        m_pManager->ShowPane(pChosen, TRUE);
}

CRect CXTPDockingPaneTabbedContainer::GetCaptionRect() const
{
    if (!m_bTitleVisible || m_hWnd == nullptr)
        return CRect(0, 0, 0, 0);
    CRect rect;
    GetClientRect(&rect);
    // A window shorter than the caption cuts it off, so the rectangle never reaches below the
    // client area.
    rect.bottom = std::min(rect.bottom, rect.top + GetCaptionHeight());
    return rect;
}

int CXTPDockingPaneTabbedContainer::GetCaptionHeight() const
{
    if (!m_bTitleVisible)
        return 0;
    return m_pManager != nullptr ? m_pManager->GetPaintManager()->GetCaptionHeight() : 18;
}

void CXTPDockingPaneTabbedContainer::ShowTitle(BOOL bShow)
{
    m_bTitleVisible = bShow;
    Reposition();
    RedrawControl();
}

CString CXTPDockingPaneTabbedContainer::GetTitle() const
{
    return m_pSelected != nullptr ? m_pSelected->GetTitle() : CString();
}

// Only open panes have items, so two panes with one of them closed show no strip.
BOOL CXTPDockingPaneTabbedContainer::IsTabsVisible() const { return GetItemCount() > 1; }

// Tells how much width and height the container adds around its pane, by laying out a large
// rectangle and subtracting what the pane gets. With a caption of 18 and no tabs the pane gets
// 3998 by 3980 out of 4000 by 4000, so the frame is 2 by 20.
CSize CXTPDockingPaneTabbedContainer::GetFrameSize() const
{
    const CRect rcProbe(0, 0, kProbeLength, kProbeLength);
    CTabStripProbe probe;
    // The screen's device context, as the container may not have a window yet.
    CClientDC dc(nullptr);
    const CRect rcPane = LayOutPane(&dc, rcProbe, &probe);
    return CSize(rcProbe.Width() - rcPane.Width(), rcProbe.Height() - rcPane.Height());
}

// Shared by Reposition and GetFrameSize, so the measured frame agrees with the real one. The
// strip's layout is written to pTabs, which is either this container or a probe. Without tabs a
// border of one pixel is left on each side.
CRect CXTPDockingPaneTabbedContainer::LayOutPane(CDC* pDC, CRect rcClient, CXTPTabManager* pTabs) const
{
    CRect rcInside = rcClient;
    rcInside.top = std::min(rcClient.bottom, rcClient.top + GetCaptionHeight());
    if (!IsTabsVisible()) {
        rcInside.DeflateRect(1, 1);
        return rcInside;
    }
    GetPaintManager()->RepositionTabControl(pTabs, pDC, rcInside);
    return pTabs->GetPageRect();
}

BOOL CXTPDockingPaneTabbedContainer::IsEmpty() const
{
    // Closed panes stay in the list, so it is their state that counts and not the list's length. A
    // container without panes is empty too.
    return std::all_of(m_panes.begin(), m_panes.end(), [](const CXTPDockingPane* p) { return p->IsClosed(); });
}

void CXTPDockingPaneTabbedContainer::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    panes.insert(panes.end(), m_panes.begin(), m_panes.end());
}

// Makes the window when it is first needed, invisible and without size, or moves an existing one
// under pParent. FALSE means there is no window to work with.
BOOL CXTPDockingPaneTabbedContainer::EnsureWindow(CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    if (m_hWnd != nullptr) {
        if (::GetParent(m_hWnd) != pParent->m_hWnd)
            SetParent(pParent);
        return TRUE;
    }
    // Without CS_DBLCLKS Windows sends no double-click messages, and OnLButtonDblClk would not be
    // called.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pParent,
            XTP_IDW_DOCKINGPANE_CONTAINER)) {
        std::fprintf(stderr, "CXTPDockingPaneTabbedContainer::EnsureWindow: the window could not be made\n");
        return FALSE;
    }
    EnableToolTips(TRUE);
    return TRUE;
}

void CXTPDockingPaneTabbedContainer::OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout)
{
    // Recorded even when this pass moves no windows, so the planned place is known either way.
    m_rcWindow = rect;
    if (!MovesWindows(lpLayout))
        return;
    if (IsEmpty()) {
        ShowContainer(pParent, FALSE);
        return;
    }
    if (!EnsureWindow(pParent))
        return;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowContainer(pParent, TRUE);
}

void CXTPDockingPaneTabbedContainer::ShowContainer(CWnd* pParent, BOOL bShow)
{
    if (bShow && !EnsureWindow(pParent))
        return;
    // The && makes this exactly 0 or 1, which the comparison with the style bit below relies on.
    m_bShown = bShow && !IsEmpty();
    // The pane is put in place and shown inside the container before the container itself appears.
    // Reposition has to come first, because UpdatePanesShown uses the m_rcPane it sets.
    Reposition();
    UpdatePanesShown();
    if (m_hWnd != nullptr && m_bShown != ((GetStyle() & WS_VISIBLE) != 0))
        ShowWindow(m_bShown ? SW_SHOWNA : SW_HIDE);
    RedrawControl();
}

// Brings each pane's shown flag and child window into line with the selection. A closed selection
// first gives way to the first open pane in the list.
void CXTPDockingPaneTabbedContainer::UpdatePanesShown()
{
    if (m_pSelected != nullptr && m_pSelected->IsClosed())
        for (CXTPDockingPane* pPane : m_panes)
            if (!pPane->IsClosed()) {
                m_pSelected = pPane;
                break;
            }
    // A copy: the show notice may attach windows, which lays the panes out again.
    const std::vector<CXTPDockingPane*> panes = m_panes;
    for (CXTPDockingPane* pPane : panes) {
        const BOOL bShow = m_bShown && pPane == m_pSelected && !pPane->IsClosed();
        if (bShow && !pPane->m_bShown) {
            // Set before the notice, so a layout run from inside it finds the pane already shown
            // and does not send the notice twice.
            pPane->m_bShown = TRUE;
            if (m_pManager != nullptr)
                m_pManager->NotifyOwner(XTP_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pPane));
        } else if (!bShow) {
            pPane->m_bShown = FALSE;
        }
        // Tested after the notice, since the owner may attach the window while handling it; that
        // window is then placed in this same pass.
        if (!pPane->IsValid())
            continue;
        if (bShow) {
            if (::GetParent(pPane->m_hwndChild) != m_hWnd)
                ::SetParent(pPane->m_hwndChild, m_hWnd);
            pPane->OnSizeParent(this, m_rcPane, nullptr);
            ::ShowWindow(pPane->m_hwndChild, SW_SHOWNA);
        } else {
            ::ShowWindow(pPane->m_hwndChild, SW_HIDE);
        }
    }
}

// Rebuilds the tab items from the pane list after a pane is added, removed or selected. While the
// container is not shown it stops there, and ShowContainer does the rest later.
void CXTPDockingPaneTabbedContainer::OnPanesChanged()
{
    // While this is set, SetSelectedItem does not take a change of selection made by the
    // rebuilding for the user's choice and does not call the manager.
    m_bSyncingTabs = TRUE;
    DeleteAllItems();
    for (CXTPDockingPane* pPane : m_panes) {
        if (pPane->IsClosed())
            continue;
        CXTPTabManagerItem* pItem = AddItem(GetItemCount());
        pItem->SetCaption(pPane->GetTitle());
        pItem->SetData(reinterpret_cast<DWORD_PTR>(pPane));
        if (pPane == m_pSelected)
            CXTPTabManager::SetSelectedItem(pItem);
    }
    m_bSyncingTabs = FALSE;
    if (m_hWnd != nullptr && m_bShown) {
        Reposition();
        UpdatePanesShown();
        RedrawControl();
    }
}

// Moves the highlight, then asks the manager to show the pane behind the item. m_pSelected is not
// written here, and a pane that is already selected causes no call.
void CXTPDockingPaneTabbedContainer::SetSelectedItem(CXTPTabManagerItem* pItem)
{
    CXTPTabManager::SetSelectedItem(pItem);
    if (m_bSyncingTabs || pItem == nullptr)
        return;
    auto* pPane = reinterpret_cast<CXTPDockingPane*>(pItem->GetData());
    if (pPane != m_pSelected && m_pManager != nullptr)
        m_pManager->ShowPane(pPane, TRUE);
}

void CXTPDockingPaneTabbedContainer::UpdateCaptionButtons()
{
    CRect rcCaption = GetCaptionRect();
    // In a caption 200 wide and 18 high x starts at 198: the first visible button takes 184 to
    // 198, the next 168 to 182, both from y = 2 to 16. A button that is not visible takes no room,
    // so those after it move up to the right.
    int x = rcCaption.right - 2;
    for (const auto& pButton : m_buttons) {
        const BOOL bVisible = !rcCaption.IsRectEmpty() && IsCaptionButtonVisible(pButton.get());
        pButton->SetVisible(bVisible);
        if (!bVisible) {
            pButton->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int y = rcCaption.top + (rcCaption.Height() - kCaptionButtonSize) / 2;
        pButton->SetRect(CRect(x - kCaptionButtonSize, y, x, y + kCaptionButtonSize));
        x -= kCaptionButtonSize + 2;
    }
}

// Sets the button rectangles, the strip and m_rcPane from the present client size. Only a shown
// pane is moved; another gets its place from UpdatePanesShown once it shows.
void CXTPDockingPaneTabbedContainer::Reposition()
{
    if (m_hWnd == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    UpdateCaptionButtons();
    CClientDC dc(this);
    m_rcPane = LayOutPane(&dc, rcClient, this);
    if (m_pSelected != nullptr && m_pSelected->IsValid() && m_bShown)
        m_pSelected->OnSizeParent(this, m_rcPane, nullptr);
}

void CXTPDockingPaneTabbedContainer::RedrawControl()
{
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

CXTPDockingPaneCaptionButton* CXTPDockingPaneTabbedContainer::CaptionButtonAt(CPoint point) const
{
    for (const auto& pButton : m_buttons)
        if (pButton->IsVisible() && pButton->GetRect().PtInRect(point))
            return pButton.get();
    return nullptr;
}

void CXTPDockingPaneTabbedContainer::OnPaint()
{
    CPaintDC dc(this);
    if (m_pManager == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    m_pManager->GetPaintManager()->DrawPane(&dc, this, rcClient);
    if (IsTabsVisible()) {
        CRect rcTabs = rcClient;
        // With the title hidden the caption rectangle is all zero, so the strip starts at the top
        // of the window.
        rcTabs.top = GetCaptionRect().bottom;
        GetPaintManager()->DrawTabControl(this, &dc, rcTabs);
    }
}

BOOL CXTPDockingPaneTabbedContainer::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPDockingPaneTabbedContainer::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Reposition();
}

// Tries the caption buttons, then the tabs, and only then treats the press as one on the pane
// itself, which activates it and, on the caption, may start a drag.
void CXTPDockingPaneTabbedContainer::OnLButtonDown(UINT, CPoint point)
{
    if (m_pManager == nullptr)
        return;
    if (CXTPDockingPaneCaptionButton* pButton = CaptionButtonAt(point)) {
        m_pPressedButton = pButton;
        pButton->SetState(xtpCaptionButtonHot | xtpCaptionButtonPressed);
        // With the capture held the release arrives here even when the mouse has left the button.
        SetCapture();
        RedrawControl();
        return;
    }
    if (IsTabsVisible()) {
        if (CXTPTabManagerItem* pItem = HitTest(point)) {
            // Selecting runs the manager's code, which may destroy this window or move the pane
            // elsewhere. So the handle is tested first, and the drag is prepared only if the pane
            // is still here.
            const HWND hSelf = m_hWnd;
            auto* pPane = reinterpret_cast<CXTPDockingPane*>(pItem->GetData());
            SetSelectedItem(pItem);
            // Held down, the tab may be pulled out of the strip.
            if (::IsWindow(hSelf) && pPane->GetTabbedContainer() == this && (pPane->GetOptions() & xtpPaneNoDockable) == 0) {
                m_pTabDrag = pPane;
                m_ptTabPress = point;
                SetCapture();
            }
            return;
        }
    }
    if (m_pSelected != nullptr)
        m_pManager->SetActivePane(m_pSelected);
    // A pane that may not be docked and a container in an auto-hide panel are not dragged by the
    // caption.
    if (GetCaptionRect().PtInRect(point) && m_pSelected != nullptr
        && (m_pSelected->GetOptions() & xtpPaneNoDockable) == 0 && !IsHidden()) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        m_pManager->GetDockingContext()->Drag(this, ptScreen);
    }
}

void CXTPDockingPaneTabbedContainer::OnLButtonUp(UINT, CPoint point)
{
    // Releasing before the mouse has left the strip makes it a plain click, already dealt with at
    // the press.
    if (m_pTabDrag != nullptr) {
        m_pTabDrag = nullptr;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    CXTPDockingPaneCaptionButton* pButton = m_pPressedButton;
    if (pButton == nullptr)
        return;
    // State and capture are cleared before the click is carried out, as the command may open a
    // menu or close the pane.
    m_pPressedButton = nullptr;
    pButton->SetState(0);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    RedrawControl();
    // Letting go outside the button cancels the click, as does a button that was hidden while held
    // down.
    if (pButton->IsVisible() && pButton->GetRect().PtInRect(point))
        OnCaptionButtonClick(pButton);
}

void CXTPDockingPaneTabbedContainer::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_pManager == nullptr || m_pSelected == nullptr || !GetCaptionRect().PtInRect(point)
        || CaptionButtonAt(point) != nullptr)
        return;
    // A nonzero answer means the owner has dealt with the double click, and the docking stays as
    // it is.
    if (m_pManager->NotifyAction(xtpPaneActionCaptionDblClick, m_pSelected))
        return;
    m_pManager->ToggleDocking(this);
}

void CXTPDockingPaneTabbedContainer::OnMouseMove(UINT, CPoint point)
{
    if (m_pTabDrag != nullptr) {
        // The capture has gone to another window, so the release may never arrive here and the
        // drag is given up.
        if (::GetCapture() != m_hWnd)
            m_pTabDrag = nullptr;
        else if (!GetHeaderRect().PtInRect(point))
            DetachTab();
        return;
    }
    BOOL bChanged = FALSE;
    for (const auto& pButton : m_buttons) {
        // Only the hot bit is worked out anew, so a button held down stays pressed. Comparing with
        // the old state saves a repaint for moves that change nothing.
        DWORD dwState = pButton->GetState() & ~static_cast<DWORD>(xtpCaptionButtonHot);
        if (pButton->IsVisible() && pButton->GetRect().PtInRect(point))
            dwState |= xtpCaptionButtonHot;
        if (dwState != pButton->GetState()) {
            pButton->SetState(dwState);
            bChanged = TRUE;
        }
    }
    if (bChanged)
        RedrawControl();
}

BOOL CXTPDockingPaneTabbedContainer::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A pane's window speaks to the site it was made for.
    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetSite() : nullptr;
    // A zero answer from the site counts as not handled, and the default processing goes on.
    return pSite != nullptr && pSite->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

CString CXTPDockingPaneTabbedContainer::GetCaptionButtonTooltip(CXTPDockingPaneCaptionButton* pButton)
{
    CString strTip;
    // The button's ID is also the ID of its string resource; one that cannot be loaded gives an
    // empty tip.
    if (pButton != nullptr && !strTip.LoadString(static_cast<UINT>(pButton->GetID())))
        strTip.Empty();
    return strTip;
}

INT_PTR CXTPDockingPaneTabbedContainer::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CXTPDockingPaneCaptionButton* pButton = CaptionButtonAt(point);
    if (pButton == nullptr)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(pButton->GetID());
        // The tooltip asks for its text when it needs it; OnNotify answers and finds the button
        // again by the ID given here.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->rect = pButton->GetRect();
    }
    return pButton->GetID();
}

BOOL CXTPDockingPaneTabbedContainer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader != nullptr && (pHeader->code == TTN_NEEDTEXTA || pHeader->code == TTN_NEEDTEXTW)) {
        CXTPDockingPaneCaptionButton* pButton = FindCaptionButton(static_cast<int>(pHeader->idFrom));
        if (pButton == nullptr)
            return FALSE;
        const CString strTip = GetCaptionButtonTooltip(pButton);
        if (pHeader->code == TTN_NEEDTEXTA) {
            auto* pText = reinterpret_cast<NMTTDISPINFOA*>(lParam);
            // Cut on a character's first byte.
            size_t nLength = std::min(static_cast<size_t>(strTip.GetLength()), sizeof(pText->szText) - 1);
            // Bytes of the form 10xxxxxx continue a UTF-8 character. If a tip of 100 bytes has a
            // two-byte character at 78 and 79, the limit of 79 falls on its second byte, steps
            // back to 78 and leaves the whole character out.
            while (nLength > 0 && nLength < static_cast<size_t>(strTip.GetLength())
                && (static_cast<unsigned char>(strTip[static_cast<int>(nLength)]) & 0xC0) == 0x80)
                --nLength;
            memcpy(pText->szText, strTip.GetString(), nLength);
            pText->szText[nLength] = '\0';
        } else {
            auto* pText = reinterpret_cast<NMTTDISPINFOW*>(lParam);
            const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, strTip, -1, pText->szText,
                static_cast<int>(sizeof(pText->szText) / sizeof(pText->szText[0])));
            // The count includes the terminator, so nChars - 1 is its place. A failed conversion
            // gives 0, and the tip is made empty.
            pText->szText[nChars > 0 ? nChars - 1 : 0] = 0;
        }
        *pResult = 0;
        return TRUE;
    }
    // Other notices are passed on to the site, as in OnCommand, and its answer becomes the result.
    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetSite() : nullptr;
    if (pSite == nullptr)
        return FALSE;
    *pResult = pSite->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}

// Looked up at each call, so a container uses the shared painter as soon as it has a manager that
// offers one, and its own until then.
CXTPTabPaintManager* CXTPDockingPaneTabbedContainer::GetPaintManager() const
{
    CXTPTabPaintManager* pShared =
        m_pManager != nullptr ? m_pManager->GetPaintManager()->GetTabPaintManager() : nullptr;
    return pShared != nullptr ? pShared : CXTPTabManager::GetPaintManager();
}
