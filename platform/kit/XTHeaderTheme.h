// CXTHeaderTheme: how a CXTHeaderCtrl draws. DrawHeader paints the
// background once, then for each item from left to right its background, its
// text, its sort arrow (the sorted column only) and its divider. A theme of
// one's own overrides the steps it changes. Each step gets the header's
// DRAWITEMSTRUCT: the header's window and DC, the item's index and
// rectangle (the whole client area and -1 for the background), ODS_SELECTED
// while the item is pressed.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "platform/user/OwnerDraw.h"

class CDC;
class CXTHeaderCtrl;

class CXTHeaderTheme {
public:
    CXTHeaderTheme();
    virtual ~CXTHeaderTheme() = default;
    CXTHeaderTheme(const CXTHeaderTheme&) = delete;
    CXTHeaderTheme& operator=(const CXTHeaderTheme&) = delete;

    // Takes the colours from the system again.
    virtual void RefreshMetrics();

    virtual void DrawHeader(CDC* pDC, CXTHeaderCtrl* pHeaderCtrl);

    virtual void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS);
    virtual void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS);
    // The caption in the item's rectangle less the text margin, aligned as the
    // item's format says, cut with an ellipsis.
    virtual void OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl);
    virtual void OnDrawItemSortArrow(LPDRAWITEMSTRUCT lpDIS, BOOL bAscending);
    virtual void OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS);

    // Room the caption leaves at each side of its item.
    int GetTextMargin() const { return m_nTextMargin; }
    void SetTextMargin(int nMargin) { m_nTextMargin = nMargin; }

protected:
    // Where the arrow of a sorted item goes: at the right of its rectangle.
    virtual CRect GetSortArrowRect(LPCRECT lpItem) const;

    COLORREF m_cr3DFace;
    COLORREF m_cr3DShadow;
    COLORREF m_cr3DDkShadow;
    COLORREF m_cr3DHighLight;
    COLORREF m_crText;
    int m_nTextMargin = 6;
};
