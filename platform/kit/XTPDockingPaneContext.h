// Dragging a container by its caption: an inverted outline follows the
// mouse, stickers offer the site's edges and the sides (and centre) of the
// piece under the mouse, and the drop docks, tabs or floats the container.
// Ctrl held down floats it wherever it is dropped.
#pragma once

#include "platform/core/Rect.h"
#include "platform/kit/XTDefines.h"

#include <memory>
#include <vector>

class CXTPDockingPane;
class CXTPDockingPaneBase;
class CXTPDockingPaneContextStickerWnd;
class CXTPDockingPaneManager;
class CXTPDockingPaneTabbedContainer;

// The loop's kind, for the test responder.
#define ZUL_MODAL_PANEDRAG 0x105

class CXTPDockingPaneContext {
public:
    CXTPDockingPaneContext();
    virtual ~CXTPDockingPaneContext();
    CXTPDockingPaneContext(const CXTPDockingPaneContext&) = delete;
    CXTPDockingPaneContext& operator=(const CXTPDockingPaneContext&) = delete;

    void SetManager(CXTPDockingPaneManager* pManager) { m_pManager = pManager; }

    // Runs until the button goes up (or Escape, or the capture is lost).
    void Drag(CXTPDockingPaneTabbedContainer* pContainer, CPoint ptScreen);
    // The same for one pane taken out of its container by its tab: the drop
    // docks, tabs or floats that pane alone.
    void DragPane(CXTPDockingPane* pPane, CPoint ptScreen);

    // Whether a sticker is offered: pTarget is NULL for the site's edges, the
    // client pane or a docked container. The kit refuses tabbing into the
    // client or an edge; a subclass may refuse more.
    virtual BOOL IsAllowedTarget(XTPDockingContextStickerType sticker, CXTPDockingPaneBase* pTarget) const;

    struct CTarget {
        XTPDockingContextStickerType sticker = xtpStickerNone;
        CXTPDockingPaneBase* pTarget = nullptr;
    };

protected:
    void CreateEdgeStickers();
    // The cross over the piece under the point; none when it is the dragged one.
    void UpdateCross(CPoint ptScreen);
    CTarget TargetAt(CPoint ptScreen) const;
    // The outline a drop at the point shows.
    CRect OutlineFor(const CTarget& target, CPoint ptScreen) const;
    void DrawOutline(const CRect& rect) const;
    void Drop(const CTarget& target, CPoint ptScreen);
    void DestroyStickers();
    // The site's client area on the screen, and a docked piece's rectangle.
    CRect SiteRect() const;
    CRect ScreenRectOf(const CXTPDockingPaneBase* pPiece) const;

    void Run(CXTPDockingPaneBase* pDragged, CXTPDockingPaneTabbedContainer* pContainer, CPoint ptScreen);

    CXTPDockingPaneManager* m_pManager;
    // The container whose window follows the mouse, and what the drop moves:
    // that container or one pane of it.
    CXTPDockingPaneTabbedContainer* m_pContainer;
    CXTPDockingPaneBase* m_pDragged;
    CPoint m_ptStart;
    CRect m_rcStart;
    std::vector<std::unique_ptr<CXTPDockingPaneContextStickerWnd>> m_edgeStickers;
    std::unique_ptr<CXTPDockingPaneContextStickerWnd> m_pCross;
    CXTPDockingPaneBase* m_pCrossTarget;
};
