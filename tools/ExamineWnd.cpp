/*
 * Draws the values of one chart bar as a strip of framed bands lined up with the sub-charts beside
 * it. SetLayout derives the rectangles and SetLines replaces the texts; OnDraw later matches line
 * numbers to rectangles, drawing into OnPaint's memory bitmap or the DC given to Print. Below the
 * title, LayoutItem measures and places each item, and the height it took shrinks the remaining
 * area until that is empty. Lines and layout arrive separately, so OnDraw checks their counts
 * before indexing.
 */
#include "tools/ExamineWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "panes/ModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CInspectWnd, CWnd)

namespace {
const int kFontSize = 15;
const int kColorBack = 20;
const int kColorEqual = 21;
const int kColorUp = 28;
const int kColorDown = 29;
const int kColorFrame = 70;
const int kColorHeading = 299;
const UINT kMsgColorSetChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kMsgRelayout = 0x609;
const UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX;
const UINT kValueFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX;
const UINT kCentredFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;

// A zero width counts as not fitting, so empty texts and inverted rectangles are refused.
BOOL Fits(const CSize& size, const CRect& rc)
{
    return size.cx > 0 && size.cx <= rc.Width() && size.cy <= rc.Height();
}

// What one paint needs: the DC, the font, the colours and whether texts that
// do not fit are still drawn.
struct CPainter {
    CDC* pDC;
    CFontRef* pFont;
    CColorSet* pColors;

    CSize Size(const CString& str) const { return pFont->CalcTextSizeCached(pDC, str); }
    void Text(const CString& str, CRect rc, UINT nFormat, COLORREF cr, BOOL bAlways) const
    {
        if (!bAlways && !Fits(Size(str), rc))
            return;
        pDC->SetTextColor(cr);
        pDC->DrawText(str, &rc, nFormat);
    }
    void Mark(const CInspectItem& item, const CRect& rc) const
    {
        const CSize size = Size(item.strMark);
        if (!Fits(size, rc))
            return;
        if (item.IsMark("U") || item.IsMark("D")) {
            const BOOL bUp = item.IsMark("U");
            DrawUpDownArrow(pDC, bUp, pColors->GetColor(bUp ? kColorUp : kColorDown), rc.left, rc.top, size.cx,
                size.cy, rc.Height());
        } else if (item.IsMark("N")) {
            Text("=", rc, kCaptionFormat, pColors->GetColor(kColorEqual), FALSE);
        }
    }
    // Caption and value, and the mark when asked; the height the item took.
    int Item(const CRect& rcArea, BOOL bFromBottom, const CInspectItem& item, BOOL bMark, BOOL bAlways) const
    {
        const CInspectWnd::CItemPlace place = CInspectWnd::LayoutItem(pDC, pFont, rcArea, bFromBottom, item);
        Text(item.strLabel, place.rcCaption, kCaptionFormat, item.crColor, bAlways);
        Text(item.strValue, place.rcValue, kValueFormat, item.crColor, bAlways);
        if (bMark)
            Mark(item, place.rcMark);
        return place.rcLine.Height();
    }
};
} // namespace

BEGIN_MESSAGE_MAP(CInspectWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(kMsgColorSetChanged, OnColorSetChanged)
    ON_MESSAGE(kMsgRefresh, OnRefresh)
    ON_MESSAGE(kMsgRelayout, OnRelayout)
END_MESSAGE_MAP()

BOOL CInspectWnd::Create(CWnd* pParent)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), pParent, INSPECT_WND_ID);
}

// Only top and bottom come from the sub-charts; left and right span the client area. With
// sub-charts at 30 to 200 and 200 to 300 in a client 340 high, the title band is 0 to 28 and the
// bottom band 302 to 340, or 300 to 340 in borderless full screen. An empty list keeps the old
// layout.
void CInspectWnd::SetLayout(const std::vector<CRect>& rcSubCharts)
{
    if (rcSubCharts.empty())
        return;
    // Stays empty before the window exists, giving zero-width bands until OnSize lays out again.
    CRect rc;
    if (::IsWindow(GetSafeHwnd()))
        GetClientRect(&rc);
    m_rcTitle = CRect(rc.left, rc.top, rc.right, rcSubCharts.front().top - 2);
    m_sections.clear();
    for (const CRect& rcSub : rcSubCharts)
        m_sections.emplace_back(rc.left, rcSub.top, rc.right, rcSub.bottom);
    const int nGap = IsBorderlessFullScreenOf(this) ? 0 : 2;
    m_rcBottom = CRect(rc.left, rcSubCharts.back().bottom + nGap, rc.right, rc.bottom);
    if (::IsWindow(GetSafeHwnd()))
        Invalidate(TRUE);
}

void CInspectWnd::ShowMainSection(BOOL bShow)
{
    m_bMainSection = bShow;
}

void CInspectWnd::SetLines(const CInspectLines& lines)
{
    m_lines = lines;
    if (::IsWindow(GetSafeHwnd()))
        Invalidate(FALSE);
}

// Value and mark are right-aligned as a pair. In a line from 2 to 98, with caption 30, value 40,
// mark 8 and a "9" 8 wide, the caption takes 2 to 32, the value 48 to 88 and the mark 90 to 98. A
// caption alone gets the whole line; a value without a caption gets no rectangle.
CInspectWnd::CItemPlace CInspectWnd::LayoutItem(CDC* pDC, CFontRef* pFont, const CRect& rcArea, BOOL bFromBottom,
    const CInspectItem& item)
{
    CItemPlace place;
    if (rcArea.IsRectEmpty() || pFont == NULL)
        return place;
    const CSize caption = pFont->CalcTextSizeCached(pDC, item.strLabel);
    const CSize value = pFont->CalcTextSizeCached(pDC, item.strValue);
    const CSize mark = pFont->CalcTextSizeCached(pDC, item.strMark);
    // The font height is the floor, so a row of empty texts still moves the next one along; the
    // area's height is the ceiling.
    int h = std::max({caption.cy, value.cy, mark.cy, pFont->GetHeight()});
    if (h >= rcArea.Height())
        h = rcArea.Height();
    place.rcLine = rcArea;
    if (bFromBottom)
        place.rcLine.top = rcArea.bottom - h;
    else
        place.rcLine.bottom = rcArea.top + h;
    CRect rcNarrow = place.rcLine;
    rcNarrow.DeflateRect(2, 0);
    const BOOL bCaption = caption.cx > 0;
    if (bCaption && value.cx > 0) {
        place.rcCaption = rcNarrow;
        place.rcCaption.right = std::min(rcNarrow.right, rcNarrow.left + caption.cx);
        const int t = rcNarrow.right;
        const int u = pFont->CalcTextSizeCached(pDC, "9").cx / 4;
        place.rcValue = rcNarrow;
        place.rcMark = rcNarrow;
        if (mark.cx > 0) {
            // The value never starts left of the caption's end. A value 80 wide in the example
            // above would start at 8 but is held at 32 and ends at 98; only 66 pixels remain, so
            // Text leaves it out unless bAlways is set. The mark's rectangle turns negative and
            // Mark draws nothing.
            place.rcValue.left = std::max(place.rcCaption.right, t - mark.cx - u - value.cx);
            place.rcValue.right = std::min(place.rcValue.left + value.cx, t);
            place.rcMark.left = place.rcValue.right + u;
        } else {
            place.rcValue.left = std::max(place.rcCaption.right, t - value.cx);
            place.rcValue.right = std::min(place.rcValue.left + value.cx, t);
            place.rcMark.left = place.rcValue.right;
        }
    } else if (bCaption) {
        place.rcCaption = rcNarrow;
    }
    return place;
}

void CInspectWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
        return;
    CBitmap* pOld = mem.SelectObject(&bitmap);
    OnDraw(&mem);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    // The bitmap is destroyed before mem, and GDI does not delete a bitmap still selected into a
    // DC.
    mem.SelectObject(pOld);
}

void CInspectWnd::Print(CDC* pDC, int)
{
    if (pDC != NULL)
        OnDraw(pDC);
}

CFontRef* CInspectWnd::GetTextFont()
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pFont = NULL;
    return pFonts != NULL && pFonts->GetDefaultFontRef(kFontSize, &pFont) ? pFont : NULL;
}

void CInspectWnd::OnDraw(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CFontRef* pFont = GetTextFont();
    if (pDC == NULL || pColors == NULL || pFont == NULL)
        return;
    const BOOL bBorderless = IsBorderlessFullScreenOf(this);
    CRect rc;
    GetClientRect(&rc);
    // Font, background mode and text colour are put back at the end, because Print passes in its
    // caller's DC.
    CFont* pOldFont = pDC->SelectObject(pFont->GetFont());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOldText = pDC->GetTextColor();
    pDC->FillSolidRect(&rc, pColors->GetColor(kColorBack));
    CBrush frame(pColors->GetColor(kColorFrame));
    const HBRUSH hFrame = static_cast<HBRUSH>(frame.GetSafeHandle());
    pDC->FrameRect(&rc, hFrame);
    pDC->FrameRect(&m_rcTitle, hFrame);
    for (const CRect& rcSection : m_sections)
        pDC->FrameRect(&rcSection, hFrame);
    if (!bBorderless)
        pDC->FrameRect(&m_rcBottom, hFrame);

    const CPainter paint{pDC, pFont, pColors};
    const std::vector<CInspectItem>* pHead = m_lines.empty() ? NULL : &m_lines[0];
    if (pHead != NULL && !pHead->empty()) {
        CRect rcTitle = m_rcTitle;
        rcTitle.DeflateRect(2, 2);
        paint.Text(pHead->front().strValue, rcTitle, kCentredFormat, pHead->front().crColor, FALSE);
    }
    if (m_bMainSection && !m_sections.empty()) {
        CRect rcArea = m_sections.front();
        rcArea.DeflateRect(2, 2);
        if (!rcArea.IsRectEmpty()) {
            // Item 0 is the title, so a head of 3 items has 2 summary rows. The cast precedes the
            // subtraction: an empty head gives -1 and skips the loop, where size_t would wrap.
            const int nSummary = pHead != NULL ? std::min(4, static_cast<int>(pHead->size()) - 1) : 0;
            for (int i = nSummary; i >= 1 && !rcArea.IsRectEmpty(); --i)
                rcArea.bottom -= paint.Item(rcArea, TRUE, (*pHead)[static_cast<size_t>(i)], FALSE, FALSE) + 2;
            CPen pen(PS_SOLID, 1, pColors->GetColor(kColorFrame));
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rcArea.left, rcArea.bottom);
            pDC->LineTo(rcArea.right, rcArea.bottom);
            pDC->SelectObject(pOldPen);
            if (m_lines.size() > 1)
                for (const CInspectItem& item : m_lines[1]) {
                    if (rcArea.IsRectEmpty())
                        break;
                    rcArea.top += paint.Item(rcArea, FALSE, item, TRUE, FALSE) + 2;
                }
        }
    }
    const size_t nFirst = m_bMainSection ? 1 : 0;
    if (m_lines.size() > 2 && m_sections.size() >= nFirst + m_lines.size() - 2) {
        for (size_t i = 2; i < m_lines.size(); ++i) {
            CRect rcArea = m_sections[nFirst + i - 2];
            rcArea.DeflateRect(2, 2);
            const std::vector<CInspectItem>& line = m_lines[i];
            for (size_t k = 0; k < line.size() && !rcArea.IsRectEmpty(); ++k) {
                if (k > 0) {
                    rcArea.top += paint.Item(rcArea, FALSE, line[k], TRUE, FALSE) + 2;
                    continue;
                }
                // A heading without a value has the full line as its caption rectangle, so the
                // coloured bar spans the section. With a value the bar is only as wide as the
                // caption, and the value is not drawn.
                const CItemPlace place = LayoutItem(pDC, pFont, rcArea, FALSE, line[k]);
                pDC->FillSolidRect(&place.rcCaption, pColors->GetColor(kColorHeading));
                paint.Text(line[k].strLabel, place.rcCaption, kCentredFormat, line[k].crColor, FALSE);
                rcArea.top += place.rcLine.Height() + 2;
            }
        }
    }
    if (pHead != NULL && pHead->size() > 5) {
        CRect rcArea = m_rcBottom;
        // Borderless full screen drops the vertical margin and the gaps, and draws even texts that
        // do not fit, clipped to their rectangles.
        rcArea.DeflateRect(2, bBorderless ? 0 : 2);
        for (size_t i = 5; i < pHead->size() && !rcArea.IsRectEmpty(); ++i)
            rcArea.top += paint.Item(rcArea, FALSE, (*pHead)[i], FALSE, bBorderless) + (bBorderless ? 0 : 2);
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CInspectWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    // The copy is required: SetLayout clears m_sections before reading its argument, so passing
    // the member itself would have it read an emptied vector.
    const std::vector<CRect> sections = m_sections;
    SetLayout(sections);
}

LRESULT CInspectWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 1;
}

LRESULT CInspectWnd::OnRefresh(WPARAM, LPARAM)
{
    // Cleared first, since UpdateWindow paints at once and would otherwise show the old values
    // again.
    m_lines.clear();
    Invalidate(TRUE);
    UpdateWindow();
    return 1;
}

LRESULT CInspectWnd::OnRelayout(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}
