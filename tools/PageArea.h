// The panes of a page as an area: what a layout file keeps and what a new
// page is built from, and the small picture the layout dialogs draw of it.
#pragma once

#include "outside/muUI/Area.h"

class CDC;
class CPageLayout;
class IAttrSet;

#define PAGEAREA_VERSION 100

class CPageArea : public CArea {
public:
    CPageArea();

    // The page's size and pane count and, for each pane that has an item,
    // the rectangle of its active item; a pane without one keeps its own.
    void FromPageLayout(CPageLayout* pLayout);
    // One pane over CX by CY inside the border.
    void SetSinglePane(int cx, int cy);
    BOOL IsEmpty() const { return m_size.cx <= 0 || m_size.cy <= 0; }

    // The "Layout" element: Version, Param (Size, PaneNo 1..32) and one
    // Pane (Index, Rect) per pane. A load refuses a size that is not
    // positive and an empty pane, and leaves the area empty then.
    BOOL Load(IAttrSet* pLayout);
    BOOL Save(IAttrSet* pLayout) const;

    // The panes' outlines scaled into rect on white, each reaching over the
    // bar to its neighbour and pulled in by the border at the page's edges.
    BOOL DrawPreview(CDC* pDC, CRect rect) const;
};
