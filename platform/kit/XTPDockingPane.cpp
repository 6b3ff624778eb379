/*
 * Holds a pane's title and the window it shows, and leaves its placement to others. Select, Close
 * and Hide pass to the manager, while hidden, floating and selected are read from the tabbed
 * container; without a manager or container they do nothing or answer FALSE. Attach notes the
 * window's parent so that Detach can give the window back.
 */
#include "platform/kit/XTPDockingPane.h"

#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CXTPDockingPane, CCmdTarget)

CXTPDockingPane::CXTPDockingPane()
    : CXTPDockingPaneBase(xtpPaneTypeDockingPane), m_nID(0), m_dwOptions(0), m_hwndChild(nullptr),
      m_hwndChildParent(nullptr), m_bClosed(FALSE), m_bShown(FALSE), m_szMinTrack(0, 0), m_szMaxTrack(32000, 32000)
{
}

CXTPDockingPane::~CXTPDockingPane() = default;

void CXTPDockingPane::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    if (CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer())
        pContainer->OnPanesChanged();
}

void CXTPDockingPane::Attach(CWnd* pWnd)
{
    // A null or destroyed window changes nothing, and the pane keeps the one it had.
    if (pWnd == nullptr || !::IsWindow(pWnd->m_hWnd))
        return;
    if (m_hwndChild != nullptr && m_hwndChild != pWnd->m_hWnd)
        Detach();
    m_hwndChild = pWnd->m_hWnd;
    // Read before the container is told, since the window may become the container's child there
    // and its old parent would be lost.
    m_hwndChildParent = ::GetParent(m_hwndChild);
    if (CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer())
        pContainer->OnPanesChanged();
}

void CXTPDockingPane::Detach()
{
    if (m_hwndChild == nullptr)
        return;
    // The window is hidden before it changes parent, so it does not appear in the old one at a
    // position meant for the container. If either window is gone, the handles are just forgotten.
    if (::IsWindow(m_hwndChild) && ::IsWindow(m_hwndChildParent)) {
        ::ShowWindow(m_hwndChild, SW_HIDE);
        ::SetParent(m_hwndChild, m_hwndChildParent);
    }
    m_hwndChild = nullptr;
    m_hwndChildParent = nullptr;
}

CWnd* CXTPDockingPane::GetChild() const { return IsValid() ? CWnd::FromHandle(m_hwndChild) : nullptr; }

BOOL CXTPDockingPane::IsValid() const { return m_hwndChild != nullptr && ::IsWindow(m_hwndChild); }

BOOL CXTPDockingPane::IsHidden() const
{
    const CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer();
    return pContainer != nullptr && pContainer->IsHidden();
}

BOOL CXTPDockingPane::IsFloating() const
{
    const CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer();
    return pContainer != nullptr && pContainer->IsFloating();
}

BOOL CXTPDockingPane::IsSelected() const
{
    // This tells the container's chosen tab only; the container itself may be hidden.
    const CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer();
    return pContainer != nullptr && pContainer->GetSelected() == this;
}

CXTPDockingPaneTabbedContainer* CXTPDockingPane::GetTabbedContainer() const
{
    // The type test is what makes the downcast valid.
    return m_pParentContainer != nullptr && m_pParentContainer->GetType() == xtpPaneTypeTabbedContainer
        ? static_cast<CXTPDockingPaneTabbedContainer*>(m_pParentContainer)
        : nullptr;
}

void CXTPDockingPane::Select()
{
    if (m_pManager != nullptr)
        m_pManager->ShowPane(this, FALSE);
}

void CXTPDockingPane::Close()
{
    if (m_pManager != nullptr)
        m_pManager->ClosePane(this);
}

void CXTPDockingPane::Hide()
{
    if (m_pManager != nullptr)
        m_pManager->HidePane(this);
}

void CXTPDockingPane::SetFocus()
{
    if (IsValid())
        ::SetFocus(m_hwndChild);
}

void CXTPDockingPane::OnSizeParent(CWnd*, CRect rect, LPVOID lpLayout)
{
    // The rectangle is kept in every pass, but the window moves only in one that places windows.
    m_rcWindow = rect;
    if (!MovesWindows(lpLayout) || !IsValid())
        return;
    ::SetWindowPos(m_hwndChild, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void CXTPDockingPane::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    // Closed panes are listed too, so callers that want open ones must check IsClosed.
    panes.push_back(const_cast<CXTPDockingPane*>(this));
}
