/*
 * Measures, lays out, draws and hit-tests a strip of tabs separated by slanted edges. RecalcLayout
 * stores each tab's width and chooses the run of visible tabs, kept in m_nFirstVisible and
 * m_nVisibleCount. DrawTabs and HitTestTab walk that run from the left, adding PANETAB_EDGE and
 * one width per tab, so the three must keep the same arithmetic. RecalcTabPositions builds the
 * tool tips from the tab rectangles and so belongs after a layout.
 */
#include "tools/PaneTabCtrl.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

#include <algorithm>

namespace {

// A negative height asks GDI for the height of the characters, not of the whole cell.
const int kTabFontHeight = -12;
// These three are indexes into the colour set; DrawTabs falls back to other colours when there is
// no set.
const int kColorBack = 20;
const int kColorSelectedText = 42;
const int kColorText = 43;

// In the triangle's region, as a polygon region of its corners holds it.
bool InTriangle(CPoint pt, CPoint a, CPoint b, CPoint c)
{
    const POINT corners[3] = {a, b, c};
    HRGN hRgn = ::CreatePolygonRgn(corners, 3, ALTERNATE);
    if (hRgn == NULL)
        return false;
    const bool bIn = ::PtInRegion(hRgn, pt.x, pt.y) != FALSE;
    ::DeleteObject(hRgn);
    return bIn;
}

} // namespace

BEGIN_MESSAGE_MAP(CPaneTabCtrl, CMUTabCtrl)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CPaneTabCtrl::CPaneTabCtrl() = default;

CPaneTabCtrl::~CPaneTabCtrl() = default;

int CPaneTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMUTabCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A strip created again drops the tip of its earlier window, whose tools
    // name a window that is gone.
    if (m_toolTip.GetSafeHwnd() != NULL)
        m_toolTip.DestroyWindow();
    m_toolTip.Create(this);
    return 0;
}

BOOL CPaneTabCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    if (hArrow == NULL)
        return CMUTabCtrl::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hArrow);
    // TRUE ends the cursor handling here, so the arrow stays over the whole strip; the base class
    // decides only if the arrow cannot be loaded.
    return TRUE;
}

// The index and the selection are ignored, so selecting a tab does not change its width. The
// result is the bare text width; RecalcLayout adds the separator.
int CPaneTabCtrl::MeasureTab(int, BOOL, const CString& strText)
{
    CClientDC dc(this);
    CFont* pOld = GetTabFont() != NULL ? dc.SelectObject(GetTabFont()) : NULL;
    const int nWidth = dc.GetTextExtent(strText).cx;
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return nWidth;
}

int CPaneTabCtrl::GetButtonAreaWidth()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Room for four squares as high as the strip and one pixel more: a height of 24 gives 97.
    return 4 * rcClient.Height() + 1;
}

void CPaneTabCtrl::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    const int nCount = GetTabCount();
    int nTotal = 0;
    for (int i = 0; i < nCount; ++i) {
        SetTabWidth(i, MeasureTab(i, i == GetCurSel(), GetTabText(i)));
        nTotal += GetTabWidth(i) + PANETAB_EDGE;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const int h = rcClient.Height();
    // Three tabs of 60 make nTotal 210; at a height of 24 they fit from a width of 244 on, which
    // leaves room for the closing edge and one square.
    if (nCount == 0 || nTotal + h + PANETAB_EDGE <= rcClient.Width()) {
        m_bOverflow = FALSE;
        m_nFirstVisible = 0;
        m_nVisibleCount = nCount;
        Invalidate(FALSE);
        return;
    }
    // The run is chosen around the selected tab, so an overflowing strip needs a selection.
    int nSel = GetCurSel();
    if (nSel < 0) {
        SetCurSel(0);
        nSel = 0;
    }
    m_bOverflow = TRUE;
    const int nRoom = rcClient.Width() - GetButtonAreaWidth();
    // Tabs may have gone since the last layout, which could leave the first visible index past the
    // end. nCount is above zero here, so the clamp's range is valid.
    m_nFirstVisible = std::clamp(m_nFirstVisible, 0, nCount - 1);
    if (m_nFirstVisible > nSel) {
        m_nFirstVisible = nSel;
    } else {
        // Counts only tabs that fit whole. A selected tab beyond them becomes the first of the
        // run, so that it is not the one cut off.
        int nFit = 0;
        int nSpace = nRoom;
        for (int i = m_nFirstVisible; i < nCount && nSpace - (GetTabWidth(i) + PANETAB_EDGE) >= 0; ++i) {
            nSpace -= GetTabWidth(i) + PANETAB_EDGE;
            ++nFit;
        }
        if (nSel >= m_nFirstVisible + nFit)
            m_nFirstVisible = nSel;
    }
    // This count also takes in a last tab that is cut off. With a room of 203 and tabs of 60, the
    // space goes 133, 63, -7: three tabs are visible and the third lacks 7 pixels.
    m_nVisibleCount = 0;
    int nSpace = nRoom;
    for (int i = m_nFirstVisible; nSpace > 0 && i < nCount; ++i) {
        nSpace -= GetTabWidth(i) + PANETAB_EDGE;
        ++m_nVisibleCount;
    }
    // Space left after the last tab brings earlier tabs back in, as long as each fits whole. A run
    // that ends in a cut tab has negative space and skips this.
    while (nSpace >= 0 && m_nFirstVisible > 0) {
        nSpace -= GetTabWidth(m_nFirstVisible - 1) + PANETAB_EDGE;
        if (nSpace < 0)
            break;
        --m_nFirstVisible;
        ++m_nVisibleCount;
    }
    Invalidate(FALSE);
}

// Splits the separator's rectangle into triangles. Before an unselected tab, the upper left half
// belongs to the tab on the left and the right quarter to nTab. Before the selected tab, its share
// grows to the upper right half and the left neighbour keeps only the left quarter. The bottom
// quarter belongs to neither in both cases.
int CPaneTabCtrl::HitTestSeparator(int nTab, const CRect& rcSep, CPoint pt) const
{
    const CPoint lt(rcSep.left, rcSep.top);
    const CPoint lb(rcSep.left, rcSep.bottom);
    const CPoint rt(rcSep.right, rcSep.top);
    const CPoint rb(rcSep.right, rcSep.bottom);
    const CPoint centre = rcSep.CenterPoint();
    if (nTab == 0)
        return InTriangle(pt, lt, lb, rt) ? 0 : -1;
    if (nTab == GetCurSel()) {
        if (InTriangle(pt, lt, rb, rt))
            return nTab;
        return InTriangle(pt, lt, centre, lb) ? nTab - 1 : -1;
    }
    if (InTriangle(pt, lt, lb, rt))
        return nTab - 1;
    return InTriangle(pt, rt, centre, rb) ? nTab : -1;
}

int CPaneTabCtrl::HitTestTab(CPoint pt, LPRECT pRect)
{
    if (GetTabCount() == 0)
        return -1;
    CRect rcList;
    GetTabListRect(&rcList);
    int x = rcList.left;
    const int nEnd = std::min(m_nFirstVisible + m_nVisibleCount, GetTabCount());
    for (int i = m_nFirstVisible; i < nEnd; ++i) {
        const CRect rcSep(x, rcList.top, x + PANETAB_EDGE, rcList.bottom);
        const int nHit = HitTestSeparator(i, rcSep, pt);
        if (nHit >= 0)
            return nHit;
        x += PANETAB_EDGE;
        CRect rcBody(x, rcList.top, x + GetTabWidth(i), rcList.bottom);
        // A tab cut off at the end of the run can be hit only where it shows, not under the button
        // area.
        rcBody.IntersectRect(rcBody, rcList);
        if (rcBody.PtInRect(pt)) {
            if (pRect != NULL)
                *pRect = rcBody;
            return i;
        }
        x = rcBody.right;
    }
    // The upper left half of the edge after the last visible tab counts as that tab.
    if (x < rcList.right && nEnd > m_nFirstVisible) {
        const CRect rcTrail(x, rcList.top, std::min<int>(x + PANETAB_EDGE, rcList.right), rcList.bottom);
        if (InTriangle(pt, rcTrail.TopLeft(), CPoint(rcTrail.left, rcTrail.bottom), CPoint(rcTrail.right, rcTrail.top))) {
            if (pRect != NULL)
                *pRect = rcTrail;
            return nEnd - 1;
        }
    }
    return -1;
}

BOOL CPaneTabCtrl::SetTabFont(CFont* pFont, BOOL bRedraw)
{
    LOGFONT lf;
    // The description is copied out before m_font is deleted, so passing the strip's own font
    // works too.
    if (pFont == NULL || pFont->GetSafeHandle() == NULL || pFont->GetLogFont(&lf) == 0)
        return FALSE;
    lf.lfHeight = kTabFontHeight;
    m_font.DeleteObject();
    // After a failure here m_font is empty and GetTabFont answers NULL, so measuring and drawing
    // use the DC's own font.
    if (!m_font.CreateFontIndirect(&lf))
        return FALSE;
    RecalcLayout();
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
    return TRUE;
}

void CPaneTabCtrl::RecalcTabPositions()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (m_toolTip.GetSafeHwnd() != NULL) {
        // Tools carry the ids 1 to count without gaps, so the count is always the highest id left
        // and the loop removes them from the end. The ids given below must keep that numbering.
        while (m_toolTip.GetToolCount() > 0)
            m_toolTip.DelTool(this, static_cast<UINT_PTR>(m_toolTip.GetToolCount()));
        for (int i = 0; i < GetTabCount(); ++i) {
            const CRect rcTab = GetTabRect(i);
            m_toolTip.AddTool(this, GetToolTipText(i), &rcTab, static_cast<UINT_PTR>(i + 1));
        }
    }
    Invalidate();
}

// The pieces a skin would give: slanted edges between the tabs, the
// selected body in the window colour, the others in the strip's.
void CPaneTabCtrl::DrawTabs(CDC* pDC, const CRect& rect)
{
    if (GetTabCount() == 0)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    auto color = [pColors](int nIndex, COLORREF crDefault) {
        return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
    };
    const COLORREF crBack = color(kColorBack, GetBKColor());
    const COLORREF crSelected = ::GetSysColor(COLOR_WINDOW);
    const COLORREF crEdge = ::GetSysColor(COLOR_BTNSHADOW);
    pDC->FillSolidRect(rect, crBack);
    CFont* pOld = GetTabFont() != NULL ? pDC->SelectObject(GetTabFont()) : NULL;
    CPen pen(PS_SOLID, 1, crEdge);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->SetBkMode(TRANSPARENT);
    int x = rect.left;
    // The second bound keeps the run within the present tabs if some have gone since the last
    // layout.
    const int nEnd = std::min(m_nFirstVisible + m_nVisibleCount, GetTabCount());
    for (int i = m_nFirstVisible; i < nEnd; ++i) {
        pDC->MoveTo(x, rect.bottom);
        pDC->LineTo(x + PANETAB_EDGE, rect.top);
        x += PANETAB_EDGE;
        CRect rcBody(x, rect.top, std::min<int>(x + GetTabWidth(i), rect.right), rect.bottom);
        const BOOL bSelected = i == GetCurSel();
        if (bSelected)
            pDC->FillSolidRect(rcBody, crSelected);
        pDC->SetTextColor(bSelected ? color(kColorSelectedText, RGB(0, 0, 0)) : color(kColorText, RGB(0, 0, 0)));
        pDC->DrawText(GetTabText(i), rcBody, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        x = rcBody.right;
    }
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x + PANETAB_EDGE, rect.bottom);
    // The pen is a local and must be out of the DC before it is destroyed.
    pDC->SelectObject(pOldPen);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CPaneTabCtrl::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    if (rcClient.IsRectEmpty())
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rcClient.Width(), rcClient.Height())) {
        DrawTabs(pDC, rcClient);
        return;
    }
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    // DrawTabs paints only the tab list below, so this fill covers the rest of the strip.
    memDC.FillSolidRect(rcClient, GetBKColor());
    CRect rcList;
    GetTabListRect(&rcList);
    DrawTabs(&memDC, rcList);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a DC, so it is taken out before
    // both locals go.
    memDC.SelectObject(pOldBitmap);
}
