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

    // The page's size and, for each pane, the rectangle of its active item.
    void LoadFromLayout(CPageLayout* pLayout);
    // One pane over CX by CY inside the border.
    void SetSingle(int cx, int cy);
    BOOL IsEmpty() const { return m_size.cx <= 0 || m_size.cy <= 0; }

    // The "Layout" element: Version, Param (Size, PaneNo 1..32) and one
    // Pane (Index, Rect) per pane.
    BOOL Load(IAttrSet* pLayout);
    BOOL Save(IAttrSet* pLayout) const;

    // The panes scaled into the rectangle X, Y, CX by CY.
    void Draw(CDC* pDC, int x, int y, int cx, int cy) const;
};
