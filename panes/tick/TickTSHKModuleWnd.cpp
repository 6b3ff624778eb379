/*
 * Adapts the base trade list to a small framed module: its own column table, narrow margins,
 * sample texts for measuring and a caption line where the base has column titles. DrawContent
 * paints through the pane's buffer and Print straight to the given DC; both go through the base's
 * DrawRegion and then draw the frame on top. The geometry methods agree on one reserve for the
 * scroll bar, so header, body and bar must be changed together.
 */
#include "panes/tick/TickTSHKModuleWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNoToolChildWnd.h"
#include "quotedata/QuoteCellMarks.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickTSHKModuleWnd, RUVBaseWnd)

BEGIN_MESSAGE_MAP(CTickTSHKModuleWnd, RUVBaseWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnToolDataChanged)
END_MESSAGE_MAP()

namespace {

// Differs from the shared table in layout 0, which drops fields 49 and 50 here. kCounts must
// follow any change to these rows.
const int kLayouts[TS_LAYOUT_COUNT][TS_MAX_COLUMNS] = {
    {47, 48, 51, 52, 0, 0, 0},
    {47, 48, 51, 52, 0, 0, 0},
    {47, 48, 0, 0, 0, 0, 0},
    {47, 49, 50, 99, 0, 0, 0},
    {47, 49, 50, 51, 52, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};
const int kCounts[TS_LAYOUT_COUNT] = {4, 4, 2, 4, 5, 0};
constexpr int kMargin = 3;
constexpr int kBarWidth = 16;
// Room that header and body give up for the bar. In a client area 200 wide the body ends at 181
// and the bar starts at 183, so they never overlap.
constexpr int kBarReserve = 18;
constexpr int kTitleColor = 21;
constexpr UINT IDS_TITLE = 42150;
constexpr int kStatusField = 126;

// "hh:mm:ss" shows as "hh:mm".
void CutSeconds(CString& strText)
{
    // Both colons and the length are checked, so "09:30:15" becomes "09:30" while a shorter text
    // or a placeholder is left alone.
    if (strText.GetLength() == 8 && strText[2] == ':' && strText[5] == ':')
        strText = strText.Left(5);
}

} // namespace

CTickTSHKModuleWnd::CTickTSHKModuleWnd()
{
    SetColumnLayouts(kLayouts);
    std::copy(kCounts, kCounts + TS_LAYOUT_COUNT, m_anColumnCount);
}

// UpdateWindow paints at once instead of leaving the invalid area for a later WM_PAINT.
void CTickTSHKModuleWnd::Repaint()
{
    Invalidate(TRUE);
    UpdateWindow();
}

CRect CTickTSHKModuleWnd::GetHeaderRect(CDC* pDC, BOOL bReserve)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(kMargin, kMargin, kMargin, 0);
    rc.bottom = rc.top + GetTextHeight(pDC, 0, FALSE, TRUE);
    if (bReserve)
        rc.right -= kBarReserve;
    return rc;
}

CRect CTickTSHKModuleWnd::GetBodyRect(CDC* pDC, BOOL bReserve)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    // The body starts where the header ends, so a taller title font moves the rows down with it.
    rc.top = GetHeaderRect(pDC, bReserve).bottom;
    if (bReserve)
        rc.right -= kBarReserve;
    return rc;
}

CRect CTickTSHKModuleWnd::GetScrollBarRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(0, 1, 1, 1);
    rc.left = rc.right - kBarWidth;
    return rc;
}

CString CTickTSHKModuleWnd::GetColumnTitle(int nColumnId)
{
    // Samples in place of captions: a column is as wide as its usual value.
    switch (nColumnId) {
    case MU_FIELD_TIME: return "12:58";
    case MU_FIELD_LAST: return "99.99";
    case MU_FIELD_TICKVOL: return "99.9K";
    case MU_FIELD_TOTALVOL: return "99.99M";
    default: return "--";
    }
}

// Only the text is shortened; the returned value is still the base's.
int CTickTSHKModuleWnd::GetRowFieldString(int nRow, int nField, CString& strText, int nOption)
{
    const int nValue = RUVBaseWnd::GetRowFieldString(nRow, nField, strText, nOption);
    if (nField == MU_FIELD_TIME)
        CutSeconds(strText);
    return nValue;
}

// With a header of 180, widths adding up to 150 and four columns, each of the three gaps is 10. A
// table too wide for the header still keeps a gap of 1.
int CTickTSHKModuleWnd::GetColumnGap(CRect rcHeader, CRect, int nColumns)
{
    if (nColumns <= 1)
        return 1;
    int nSum = 0;
    for (int w : m_anColumnWidth)
        nSum += w;
    const int nGap = (rcHeader.Width() - nSum) / (nColumns - 1);
    return nGap <= 0 ? 1 : std::min(nGap, 70);
}

BOOL CTickTSHKModuleWnd::IsTickUpdated(int nSeries)
{
    return nSeries == MU_TICKLIST_TRADES;
}

// Draws the caption first and then fits the status marks into what is left of the line. The column
// arguments are ignored because this line has no column titles.
void CTickTSHKModuleWnd::DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect, int, const int*, int, int, int)
{
    CTickModeData* pData = GetModeData();
    CFont* pText = pData != NULL ? pData->GetFont(0) : NULL;
    CColorSet* pColors = GetColorSet();
    CStockKey* pKey = GetStockKey();
    CRect rcMeet;
    if (pDC == NULL || pText == NULL || pColors == NULL || !rcMeet.IntersectRect(&rcClip, &rcHeader))
        return;
    // The base centres the columns; the title keeps the window's own left.
    const CRect rcTitle = GetHeaderRect(pDC, NeedsScrollBar(pDC));
    pDC->FillSolidRect(&rcTitle, pColors->GetColor(TS_COLOR_BACK));
    CString strCaption;
    strCaption.LoadString(IDS_TITLE);
    const int nCaption = GetTextWidthCached(pDC, 0, strCaption, FALSE);
    CRect rcCaption = rcTitle;
    // Limits the caption to the title line; a longer one is cut with an ellipsis.
    rcCaption.right = std::min(rcTitle.right, rcTitle.left + nCaption);
    {
        CFontSelectGuard font(pDC, pText);
        const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kTitleColor));
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strCaption, &rcCaption, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(crOld);
    }
    CString strStatus;
    if (pKey == NULL || pKey->GetFieldString(kStatusField, strStatus) == MU_NOVALUE)
        return;
    // Starts 3 pixels after the caption: a caption ending at 63 puts the marks at 66. The min
    // keeps the rectangle from turning inside out when the caption fills the line.
    const CRect rcStatus(std::min(rcCaption.right + 3, static_cast<int>(rcTitle.right)), rcTitle.top, rcTitle.right,
        rcTitle.bottom);
    DrawTrendMarks(pDC, CFontRef::FromFont(pData->GetFont(1)), rcStatus, strStatus, pColors->GetColor(kTitleColor),
        pColors->GetColor(TS_COLOR_UP), pColors->GetColor(TS_COLOR_DOWN));
}

// Accepts only a paint DC, whose clip box tells which part needs drawing. The background is filled
// before the readiness test, so a pane that is not ready still shows a clean surface.
void CTickTSHKModuleWnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    if (CColorSet* pColors = GetColorSet())
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(TS_COLOR_BACK));
    if (!IsPaneReady())
        return;
    CRect rcList = rcClient;
    rcList.DeflateRect(1, 1);
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rcList, &rcClip))
        DrawRegion(pDraw, rcMeet.left, rcMeet.top, rcMeet.right, rcMeet.bottom);
    // Along the window's edges, whatever part of it was uncovered.
    CTickNoToolChildWnd::DrawTabFrame(pDraw, &rcClient, GetColorSet());
    // The copy comes last, after rows and frame are both in the buffer, so the window does not
    // show a half-drawn state.
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

// Draws the whole client area rather than a clip box, and adds the scroll bar's picture itself.
void CTickTSHKModuleWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(TS_COLOR_BACK));
    if (!IsPaneReady())
        return;
    DrawRegion(pDC, rc.left, rc.top, rc.right, rc.bottom);
    CTickNoToolChildWnd::DrawTabFrame(pDC, &rc, GetColorSet());
    PrintScrollBar(pDC, nScale, GetTextHeight(pDC, 1, TRUE, TRUE));
}

void CTickTSHKModuleWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

// Default passes the click to the window procedure without running the base class's own handler.
void CTickTSHKModuleWnd::OnLButtonDown(UINT, CPoint)
{
    CTickNoToolChildWnd::ReleasePaneTool(this);
    Default();
}

// Answers the message without touching the list, so a change in the tool list causes no repaint
// here.
LRESULT CTickTSHKModuleWnd::OnToolDataChanged(WPARAM, LPARAM)
{
    return 0;
}
