/*
 * Gives the defaults that a piece of a pane layout falls back on: it counts as showing, keeps the
 * rectangle it is handed, and lists and removes no panes. Derived pieces override what they need.
 */
#include "platform/kit/XTPDockingPaneBase.h"

#include "platform/mfc/Wnd.h"

#include <algorithm>

CXTPDockingPaneBase::CXTPDockingPaneBase(XTPDockingPaneType type)
    : m_type(type), m_pManager(nullptr), m_pParentContainer(nullptr), m_rcWindow(0, 0, 0, 0), m_szDocking(200, 120)
{
}

CXTPDockingPaneBase::~CXTPDockingPaneBase() = default;

BOOL CXTPDockingPaneBase::IsEmpty() const { return FALSE; }

void CXTPDockingPaneBase::OnSizeParent(CWnd*, CRect rect, LPVOID) { m_rcWindow = rect; }

void CXTPDockingPaneBase::FindPanes(std::vector<CXTPDockingPane*>&) const {}

void CXTPDockingPaneBase::RemovePane(CXTPDockingPaneBase*) {}

BOOL CXTPDockingPaneBase::ContainsClient() const { return m_type == xtpPaneTypeClientPane; }

CRect CXTPDockingPaneBase::SideOf(CRect rect, XTPDockingPaneDirection direction, CSize size)
{
    switch (direction) {
    case xtpPaneDockLeft:
        // The depth is cut off at the rectangle's own far side: 200 asked of a rectangle 100 wide
        // gives 100, not an overhang.
        rect.right = std::min(rect.right, rect.left + static_cast<int>(size.cx));
        break;
    case xtpPaneDockRight:
        rect.left = std::max(rect.left, rect.right - static_cast<int>(size.cx));
        break;
    case xtpPaneDockTop:
        rect.bottom = std::min(rect.bottom, rect.top + static_cast<int>(size.cy));
        break;
    default:
        rect.top = std::max(rect.top, rect.bottom - static_cast<int>(size.cy));
        break;
    }
    return rect;
}

BOOL CXTPDockingPaneBase::MovesWindows(LPVOID lpLayout)
{
    // No layout at all counts as a real move; one without a deferred-position handle only
    // measures.
    return lpLayout == nullptr || static_cast<AFX_SIZEPARENTPARAMS*>(lpLayout)->hDWP != nullptr;
}
