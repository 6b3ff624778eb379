/*
 * Lays out and paints a two-column ladder and scrolls it when the window is short. OnSize drives
 * the layout: CalcVisibleLevels sets m_nVisibleRows, CalcLevelRects fills the cell arrays and
 * UpdateScrollBar shows or hides the bar, in that order because the later two ask HasScrollBar,
 * which reads the row count. Geometry is chained downwards from titles to prices to level rows, so
 * a change of title height moves what lies below. Painting and printing share DrawHeader and
 * DrawLevels. OnVScroll changes m_nFirstLevel, which the drawing adds to the row number to find
 * the level.
 */
#include "panes/tick/TickBidAskWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ScrollParams.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickBidAskWnd, CTickBATableHKDataWnd)

BEGIN_MESSAGE_MAP(CTickBidAskWnd, CTickBATableHKDataWnd)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const int kTextColor = 21;
const int kLeftTitleColor = 365;
const int kRightTitleColor = 366;
const int kBestBidColor = 367;
const int kBestAskColor = 368;
const UINT kLeftTitle = 42153;
const UINT kRightTitle = 42154;
const int kMargin = 3;
// Indexed by side, then level; side 0 is the bid and side 1 the ask, the numbering the drawing and
// text methods share.
const int kVolumeFields[2][CTickBidAskWnd::kLevels] = {{22, 23, 24, 25, 26}, {32, 33, 34, 35, 36}};
const int kFormatFields[2] = {72, 74};
const int kNoValue = static_cast<int>(0x80000000);
// Measured to reserve the count column: three digits in parentheses.
const char kCountSample[] = "(999)";

} // namespace

CTickBidAskWnd::CTickBidAskWnd() = default;

CTickBidAskWnd::~CTickBidAskWnd()
{
    // The bar is created on demand, so it may have no window here.
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.DestroyWindow();
}

BOOL CTickBidAskWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Calls CTickChildWnd rather than the direct base, so a PreCreateWindow in
    // CTickBATableHKDataWnd would not run for this window.
    return CTickChildWnd::PreCreateWindow(cs);
}

void CTickBidAskWnd::OnColorSetChange()
{
    // The bar was given its style at creation, so it has to be told of a new one.
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL && ::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(TRUE);
}

// Splits the client area, less a margin of 3, into two cells with a gap of 6. A client width of
// 206 gives a left cell from 3 to 100 and a right one from 106 to 203. Without the font or the
// left title's text, both rects stay the whole inset area and overlap.
void CTickBidAskWnd::CalcTitleRects(CDC* pDC, CRect* pLeft, CRect* pRight)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(kMargin, kMargin);
    *pLeft = rc;
    *pRight = rc;
    CFont* pFont = GetFontOfType(0);
    if (pFont == NULL)
        return;
    CFontSelectGuard font(pDC, pFont);
    const CString strTitle = LoadResString(kLeftTitle);
    if (strTitle.IsEmpty())
        return;
    // The left title's height serves both cells.
    const int h = pDC->GetTextExtent(strTitle).cy;
    pLeft->right = rc.left + rc.Width() / 2;
    pLeft->bottom = std::min(rc.top + h, rc.bottom);
    pRight->left = pLeft->right;
    pRight->right = rc.right;
    pRight->bottom = pLeft->bottom;
    pLeft->right -= kMargin;
    pRight->left += kMargin;
}

// Puts the price cells directly under the titles, one line of the digit font high and cut off at
// the client bottom. Without that font both rects come back empty.
void CTickBidAskWnd::CalcPriceRects(CDC* pDC, CRect* pLeft, CRect* pRight)
{
    CRect rcLeftTitle;
    CRect rcRightTitle;
    CalcTitleRects(pDC, &rcLeftTitle, &rcRightTitle);
    pLeft->SetRectEmpty();
    pRight->SetRectEmpty();
    if (GetFontOfType(1) == NULL)
        return;
    const int h = GetTextHeight(pDC, 1, FALSE, FALSE);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nBottom = std::min(rcLeftTitle.bottom + h, rcClient.bottom);
    pLeft->SetRect(kMargin, rcLeftTitle.bottom, rcLeftTitle.right, nBottom);
    pRight->SetRect(rcRightTitle.left, rcLeftTitle.bottom, rcRightTitle.right, nBottom);
}

// Counts the whole rows that fit under the price cells, held between 0 and 5: 70 pixels at a line
// height of 16 give 4. Without the font or a positive height the previous count stays.
void CTickBidAskWnd::CalcVisibleLevels()
{
    CClientDC dc(this);
    if (GetFontOfType(1) == NULL)
        return;
    const int h = GetTextHeight(&dc, 1, FALSE, FALSE);
    if (h <= 0)
        return;
    CRect rcLeft;
    CRect rcRight;
    CalcPriceRects(&dc, &rcLeft, &rcRight);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_nVisibleRows = std::max(0, std::min(kLevels, (rcClient.bottom - rcLeft.bottom) / h));
}

// Lays out five rows even where they pass the client bottom; the drawing stops at m_nVisibleRows.
// An early return leaves the old cells in place.
void CTickBidAskWnd::CalcLevelRects(CDC* pDC)
{
    if (GetFontOfType(1) == NULL)
        return;
    const int h = GetTextHeight(pDC, 1, FALSE, FALSE);
    CRect rcLeft;
    CRect rcRight;
    CalcPriceRects(pDC, &rcLeft, &rcRight);
    if (rcLeft.right < rcLeft.left || rcRight.left > rcRight.right)
        return;
    // The ask column gives up 16 pixels to the bar, so m_nVisibleRows must be current before this
    // runs.
    const int nAskRight = HasScrollBar() ? rcRight.right - kScrollWidth : rcRight.right;
    for (int i = 0; i < kLevels; ++i) {
        const int nTop = i == 0 ? rcLeft.bottom : m_aBidCells[i - 1].bottom;
        m_aBidCells[i].SetRect(rcLeft.left, nTop, rcLeft.right, nTop + h);
        m_aAskCells[i].SetRect(rcRight.left, nTop, nAskRight, nTop + h);
    }
}

// A borderless full-screen window gets no bar, however few rows fit.
BOOL CTickBidAskWnd::HasScrollBar()
{
    return !IsBorderlessFullScreenOf(this) && m_nVisibleRows < kLevels;
}

BOOL CTickBidAskWnd::IsLayoutEmpty() const
{
    // One empty cell is enough to make DrawLevels lay out the rows again before it paints.
    for (int i = 0; i < kLevels; ++i)
        if (m_aBidCells[i].IsRectEmpty() || m_aAskCells[i].IsRectEmpty())
            return TRUE;
    return FALSE;
}

void CTickBidAskWnd::UpdateScrollBar()
{
    if (HasScrollBar()) {
        CColorSet* pColors = GetColorSetOf(this);
        // Creates the bar on first need. Without a colour set there is no style to pass, so
        // nothing is created and a later size change tries again.
        if (!::IsWindow(m_wndScrollBar.GetSafeHwnd())
            && (pColors == NULL
                || !m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | 0x301, CRect(), this,
                    TICK_BIDASK_SCROLL_ID, 0, pColors->GetStyle())))
            return;
        SetScrollBarInfo(0, kLevels - 1, m_nFirstLevel, m_nVisibleRows);
        return;
    }
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.ShowWindow(SW_HIDE);
    // Without a bar there is no way to scroll back, so the ladder returns to its first level.
    m_nFirstLevel = 0;
}

void CTickBidAskWnd::SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage)
{
    SCROLLINFO info = ScrollParamsInfo(nMin, nMax, nPos, nPage);
    CClientDC dc(this);
    CRect rcLeft;
    CRect rcRight;
    CalcPriceRects(&dc, &rcLeft, &rcRight);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_wndScrollBar.ShowWindow(SW_SHOW);
    // The bar starts under the price cells and ends one pixel short of the right and bottom edges.
    // The height is floored at 0 for a window that ends inside the header.
    m_wndScrollBar.MoveWindow(rcClient.right - 1 - kScrollWidth, rcRight.bottom, kScrollWidth,
        std::max(0, rcClient.bottom - 1 - rcRight.bottom), TRUE);
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
}

void CTickBidAskWnd::OnSize(UINT, int, int)
{
    CClientDC dc(this);
    CalcVisibleLevels();
    CalcLevelRects(&dc);
    UpdateScrollBar();
}

// Works on a copy of the first level and stores it at the end if it is in range. With 3 visible
// rows, a line down from level 1 gives 2; another would give 3, but 3 + 3 - 1 passes the last
// level, 4, so the result is 5 - 3 = 2 again.
void CTickBidAskWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int v = m_nVisibleRows;
    int p = m_nFirstLevel;
    // Stepping down stops with the last level on the last row.
    const auto clampDown = [v](int n) { return n + v - 1 >= kLevels - 1 ? kLevels - v : n; };
    switch (nSBCode) {
    case SB_LINEUP:
        --p;
        break;
    case SB_LINEDOWN:
        p = clampDown(p + 1);
        break;
    case SB_PAGEUP:
        p = std::max(p - v, 0);
        break;
    case SB_PAGEDOWN:
        p = clampDown(p + v);
        break;
    case SB_THUMBPOSITION:
        // A thumb position is not held to the last full page, so the drawing loops check the level
        // as well as the row.
        p = static_cast<int>(nPos);
        break;
    default:
        break;
    }
    // A line up from level 0 arrives here as -1. A position of 5 or more leaves the first level as
    // it was.
    if (p < 0) {
        m_nFirstLevel = 0;
    } else if (p < kLevels) {
        m_nFirstLevel = p;
        if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
            m_wndScrollBar.SetScrollPos(p, TRUE);
    }
    Invalidate(TRUE);
}

void CTickBidAskWnd::OnMouseMove(UINT, CPoint)
{
    if (HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW))
        ::SetCursor(hCursor);
}

void CTickBidAskWnd::DrawContent(CDC* pDC)
{
    PaintClipBox(pDC, [this](CDC* pDraw) {
        DrawHeader(pDraw);
        DrawLevels(pDraw);
        CRect rcClient;
        GetClientRect(&rcClient);
        // Drawn last so that the cells cannot paint over the frame.
        DrawTabFrame(pDraw, &rcClient);
    });
}

void CTickBidAskWnd::Print(CDC* pDC, int nScale)
{
    if (!PrintBackground(pDC))
        return;
    DrawHeader(pDC);
    DrawLevels(pDC);
    if (HasScrollBar() && ::IsWindow(m_wndScrollBar.GetSafeHwnd())) {
        CRect rcLeft;
        CRect rcRight;
        CalcPriceRects(pDC, &rcLeft, &rcRight);
        // Viewport origins are in device units, so client positions are multiplied by nScale: a
        // right edge of 203 at a scale of 4 gives (203 - 16) * 4 = 748.
        const int x = (rcRight.right - kScrollWidth) * nScale;
        const int y = rcRight.bottom * nScale;
        // SetViewportOrg returns the old origin, and the move to 0, 0 serves to read it. The bar
        // prints from its own shifted origin, and the old one must be back before the frame is
        // drawn.
        const CPoint org = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(org.x + x, org.y + y);
        m_wndScrollBar.Printing(pDC);
        pDC->SetViewportOrg(org.x, org.y);
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawTabFrame(pDC, &rcClient);
}

// Replaces the text only when the cell is narrower than both the text and the shortest useful cut
// of it. If that cut takes 30 pixels, a text of 60 stays as it is in a cell of 40 and becomes
// "..." in a cell of 25, while a text of 20 stays in that same cell.
void CTickBidAskWnd::FitText(CDC* pDC, CString* pText, const CRect& rc, BOOL bDigits) const
{
    if (pText->IsEmpty())
        return;
    const int nShortest = pDC->GetTextExtent(bDigits ? "9..." : "國...").cx;
    if (rc.Width() < std::min(pDC->GetTextExtent(*pText).cx, nShortest))
        *pText = "...";
}

void CTickBidAskWnd::DrawHeader(CDC* pDC)
{
    CRect rcLeftTitle;
    CRect rcRightTitle;
    CalcTitleRects(pDC, &rcLeftTitle, &rcRightTitle);
    CRect rcLeftPrice;
    CRect rcRightPrice;
    CalcPriceRects(pDC, &rcLeftPrice, &rcRightPrice);
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pTextFont = GetFontOfType(0);
    if (pColors == NULL || pTextFont == NULL)
        return;
    const COLORREF crText = pColors->GetColor(kTextColor);
    {
        // The enclosing braces end this selection before the digit font is selected for the
        // prices.
        CFontSelectGuard font(pDC, pTextFont);
        const struct {
            UINT nTitle;
            const CRect* pCell;
            int nColor;
        } titles[] = {{kLeftTitle, &rcLeftTitle, kLeftTitleColor}, {kRightTitle, &rcRightTitle, kRightTitleColor}};
        for (const auto& title : titles) {
            CString strTitle = LoadResString(title.nTitle);
            FitText(pDC, &strTitle, *title.pCell, FALSE);
            DrawCellText(pDC, strTitle, *title.pCell, crText, pColors->GetColor(title.nColor), DT_CENTER);
        }
    }
    CStockKey* pKey = GetStockKey();
    CFont* pDigitFont = GetFontOfType(1);
    // The titles are already drawn by now; only the prices need a symbol.
    if (pKey == NULL || pDigitFont == NULL)
        return;
    CFontSelectGuard font(pDC, pDigitFont);
    for (int nSide = 0; nSide < 2; ++nSide) {
        const CRect& rcPrice = nSide == 0 ? rcLeftPrice : rcRightPrice;
        CString strPrice;
        GetBestPriceText(pKey, nSide, &strPrice);
        FitText(pDC, &strPrice, rcPrice, TRUE);
        DrawCellText(pDC, strPrice, rcPrice, crText, pColors->GetColor(nSide == 0 ? kBestBidColor : kBestAskColor),
            DT_CENTER);
    }
}

CString CTickBidAskWnd::GetVolumeText(CStockKey* pKey, int nLevel, int nSide)
{
    CString strText;
    const int nValue = pKey->GetFieldString(kVolumeFields[nSide][nLevel], strText);
    // Zero and the no-value mark both become "--". That text still goes through the formatter
    // below, with atof reading it as 0.
    if (nValue == 0 || nValue == kNoValue)
        strText = "--";
    CString strID;
    pKey->GetID(strID, 0);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, atof(strText),
        kFormatFields[nSide], pKey->GetField(13), pKey->GetField(128), NULL, FALSE);
    return strText;
}

// Measures just the levels in view, so the column can change width as the ladder scrolls.
int CTickBidAskWnd::GetMaxVolumeWidth(CDC* pDC, BOOL bBid)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    int nWidth = 0;
    for (int i = 0; i < m_nVisibleRows && m_nFirstLevel + i < kLevels; ++i)
        nWidth = std::max(nWidth, static_cast<int>(pDC->GetTextExtent(GetVolumeText(pKey, m_nFirstLevel + i, bBid ? 0 : 1)).cx));
    return nWidth;
}

void CTickBidAskWnd::DrawLevels(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pFont = GetFontOfType(1);
    if (pKey == NULL || pColors == NULL || pFont == NULL)
        return;
    pDC->SetBkColor(pColors->GetColor(kBackColor));
    CFontSelectGuard font(pDC, pFont);
    if (IsLayoutEmpty())
        CalcLevelRects(pDC);
    const int nBidWidth = GetMaxVolumeWidth(pDC, TRUE);
    const int nAskWidth = GetMaxVolumeWidth(pDC, FALSE);
    const int nCountWidth = pDC->GetTextExtent(kCountSample).cx;
    // A level past the fifth, which a thumb dragged to the end would ask for, has no fields.
    for (int i = 0; i < m_nVisibleRows && m_nFirstLevel + i < kLevels; ++i) {
        DrawLevelCell(pDC, pKey, m_nFirstLevel + i, 0, m_aBidCells[i], nBidWidth, nCountWidth);
        DrawLevelCell(pDC, pKey, m_nFirstLevel + i, 1, m_aAskCells[i], nAskWidth, nCountWidth);
    }
}

// The volume is right-aligned in a column at the cell's left, as wide as the widest visible
// volume, and the count sits at the cell's right. In a cell from 3 to 103 with a count width of
// 40, a volume width of 50 leaves the count 63 to 103. A volume width of 70 pushes its left edge
// to 73, and the remaining 30 pixels show "..." instead.
void CTickBidAskWnd::DrawLevelCell(CDC* pDC, CStockKey* pKey, int nLevel, int nSide, const CRect& rcCell,
    int nVolumeWidth, int nCountWidth)
{
    const COLORREF crText = GetSetColor(kTextColor);
    CRect rcVolume = rcCell;
    rcVolume.right = std::min(rcVolume.right, rcVolume.left + nVolumeWidth);
    CString strVolume = GetVolumeText(pKey, nLevel, nSide);
    FitText(pDC, &strVolume, rcVolume, TRUE);
    DrawCellText(pDC, strVolume, rcVolume, crText, 0, DT_RIGHT);
    CRect rcCount = rcCell;
    rcCount.left = std::max(rcVolume.right, rcCell.right - nCountWidth);
    if (rcCount.Width() < nCountWidth) {
        DrawCellText(pDC, "...", rcCount, crText, 0, DT_RIGHT);
        return;
    }
    CString strCount;
    // The number and closing parenthesis are aligned right and the opening one left in the same
    // rect, so the parentheses line up from row to row whatever the number of digits.
    strCount.Format("%3d)", GetLevelCount(nLevel, nSide));
    DrawCellText(pDC, strCount, rcCount, crText, 0, DT_RIGHT);
    DrawCellText(pDC, "(", rcCount, crText, 0, DT_LEFT);
}
