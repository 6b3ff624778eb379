// One piece of a pane layout: a pane, a container of panes, or the place the
// site's client window takes. Each knows the container it lies in and the
// size it wants along the side it is docked to.
#pragma once

#include "platform/core/Rect.h"
#include "platform/kit/XTDefines.h"

#include <vector>

class CWnd;
class CXTPDockingPane;
class CXTPDockingPaneManager;

class CXTPDockingPaneBase {
public:
    explicit CXTPDockingPaneBase(XTPDockingPaneType type);
    virtual ~CXTPDockingPaneBase();
    CXTPDockingPaneBase(const CXTPDockingPaneBase&) = delete;
    CXTPDockingPaneBase& operator=(const CXTPDockingPaneBase&) = delete;

    XTPDockingPaneType GetType() const { return m_type; }
    CXTPDockingPaneManager* GetDockingPaneManager() const { return m_pManager; }
    void SetDockingPaneManager(CXTPDockingPaneManager* pManager) { m_pManager = pManager; }
    // The splitter, floating window or auto-hide panel it lies in; NULL at the top.
    CXTPDockingPaneBase* GetContainer() const { return m_pParentContainer; }
    void SetParentContainer(CXTPDockingPaneBase* pContainer) { m_pParentContainer = pContainer; }

    // The rectangle the last layout gave it, in its window's parent's client coordinates.
    CRect GetPaneWindowRect() const { return m_rcWindow; }
    // Its width when docked left or right, its height when docked at the top or bottom.
    CSize GetDockingSize() const { return m_szDocking; }
    void SetDockingSize(CSize size) { m_szDocking = size; }

    // Nothing of it shows: it holds no pane that is open.
    virtual BOOL IsEmpty() const;
    // Takes RECT inside PARENT; moves its windows unless lpLayout (an
    // AFX_SIZEPARENTPARAMS) only asks.
    virtual void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout);
    // The panes inside it, in order (itself for a pane).
    virtual void FindPanes(std::vector<CXTPDockingPane*>& panes) const;
    // Takes a piece out of it, without deleting it.
    virtual void RemovePane(CXTPDockingPaneBase* pPane);
    // It is, or holds, the client's place.
    virtual BOOL ContainsClient() const;

    // The part of RECT along the side of DIRECTION, SIZE deep (its width or
    // height as the side asks).
    static CRect SideOf(CRect rect, XTPDockingPaneDirection direction, CSize size);

protected:
    // A layout that does not move windows only measures.
    static BOOL MovesWindows(LPVOID lpLayout);

    XTPDockingPaneType m_type;
    CXTPDockingPaneManager* m_pManager;
    CXTPDockingPaneBase* m_pParentContainer;
    CRect m_rcWindow;
    CSize m_szDocking;
};
