// The drag of a control bar: a press on a docked bar's border or a floating
// frame's caption tracks an inverted rectangle; released over one of the
// dock site's dock bars that the bar may dock at, the bar docks there,
// elsewhere it floats where the rectangle is. Ctrl held keeps it floating,
// Escape cancels, a double click toggles between docked and floating.
#pragma once

#include "platform/core/Rect.h"
#include "platform/mfc/Wnd.h"

class CControlBar;
class CDockBar;

// The kind of modal request the drag asks a test responder.
#define ZUL_MODAL_DOCKDRAG 0x103

class CDockContext {
public:
    explicit CDockContext(CControlBar* pBar);
    virtual ~CDockContext() = default;

    // pt: the press, in screen coordinates.
    virtual void StartDrag(CPoint pt);
    virtual void ToggleDocking();

    // The dock bar a bar dragged to rect (screen) would dock in, NULL to float.
    CDockBar* DockBarUnder(const CRect& rect) const;

    CControlBar* m_pBar;
    // Where the bar last was docked and floated, for the toggle.
    UINT m_uMRUDockID;
    CRect m_rectMRUDockPos;
    CPoint m_ptMRUFloatPos;
    DWORD m_dwMRUFloatStyle;

protected:
    void DrawTracker(const CRect& rect);
    // Ends the drag at rect: docks or floats the bar there.
    void Drop(const CRect& rect, BOOL bNoDock);

    CRect m_rectLast;
};
