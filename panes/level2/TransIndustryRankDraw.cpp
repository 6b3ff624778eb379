/*
 * Draws the industry table with the open industry's member table inserted below its row, and
 * measures the column widths. DrawTables lays out the headers and the two rectangles in m_rcBody
 * from the row counts and the expanded index; the body methods then paint the rows and shrink
 * those rectangles to the name column and the last row painted. Both bodies take their cell widths
 * from m_arrColumnWidth, so the columns of the two tables line up. Layout, bodies and frame repeat
 * the same row arithmetic, so a change to it in one place has to be carried to the others.
 */
#include "panes/level2/TransIndustryRank.h"

#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "base/FontSetting.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

namespace {

const UINT kClosedIcon = 12001;
const UINT kOpenIcon = 12000;

// Amounts are held in hundredths: 12345 reaches FormatAmount as 123.45. MU_NOVALUE skips the
// formatting and leaves the two dashes.
CString AmountText(long nValue)
{
    CString str = "--";
    if (nValue != MU_NOVALUE)
        CRankBase::FormatAmount(nValue / 100.0, &str);
    return str;
}

} // namespace

// Positions are counted in rows of height h from t: the header takes row 0 and industry r takes
// row r + 1 until an open industry pushes later ones down. With industry 2 open and 5 members, its
// row starts at t + 3h, the member header at t + 4h, the members at t + 5h to t + 9h, and industry
// 3 at t + 10h.
void CTransIndustryRank::DrawTables(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || GetModeData() == NULL)
        return;
    const auto [rcContent, l, t, w, h] = GetTableOrigin();
    const int e = GetOpenIndustry() != NULL || m_nExpanded[m_nExchSel] >= 0 ? m_nExpanded[m_nExchSel] : -1;
    // The inserted block is the member rows plus one row for their header.
    const int nExtra = e >= 0 ? m_nRowCount[1] + 1 : 0;
    const CRect rcHeader0(l, t, l + w, t + h);
    m_rcBody[0].SetRect(l, t + h, l + w, t + h + (m_nRowCount[0] + nExtra) * h);
    CRect rcHeader1;
    // Emptied first, so that with no industry open the test further down skips the member table
    // and no rectangle from an earlier draw stays behind.
    m_rcBody[1].SetRectEmpty();
    if (e >= 0) {
        const int y = t + (e + 2) * h;
        rcHeader1.SetRect(l, y, l + w, y + h);
        m_rcBody[1].SetRect(l, y + h, l + w, y + h + m_nRowCount[1] * h);
    }
    CRect rcStrip;
    GetClientRect(&rcStrip);
    rcStrip.bottom = rcStrip.top + RANK_HEADER_HEIGHT;
    // The strip sits at the right end of the window; in a window narrower than RANK_SELECTOR_WIDTH
    // it starts at the left edge instead of outside it.
    rcStrip.left = std::max(rcStrip.left, rcStrip.right - RANK_SELECTOR_WIDTH);
    DrawTitleExtra(pDC, 0, &rcStrip);
    COLORREF crBack = pColors->GetColor(50);
    COLORREF crText = pColors->GetColor(56);
    CFont* pHeader = ModeFont(0, 0);
    CFont* pBodyText = ModeFont(0, -1);
    CFont* pBodyDigit = ModeFont(1, -1);
    DrawPart0Header(pDC, pHeader, rcHeader0, &rcContent, &crBack, &crText);
    // The rectangle passed is the member itself, so what the body method writes to m_rcBody[0]
    // also changes its pRect argument.
    DrawPart0Body(pDC, pBodyText, pBodyDigit, &m_rcBody[0], &rcContent);
    if (!rcHeader1.IsRectEmpty() && !m_rcBody[1].IsRectEmpty()) {
        DrawPart1Header(pDC, pHeader, rcHeader1, &rcContent, &crBack, &crText);
        DrawPart1Body(pDC, pBodyText, pBodyDigit, &m_rcBody[1], &rcContent);
    }
    // Drawn last, because the cell backgrounds would otherwise paint over the frame's edges.
    if (e >= 0)
        DrawFrameOfOpen(pDC, rcContent, l, t, w);
}

// Frames the open industry's row, the member header and the member rows as one box. It reads
// m_nExpanded without a check, so the caller must make sure that an industry is open.
void CTransIndustryRank::DrawFrameOfOpen(CDC* pDC, const CRect& rcContent, int l, int t, int w)
{
    const int h = m_nRowHeight;
    const int e = m_nExpanded[m_nExchSel];
    CRect rcBox(l, t + (e + 1) * h, l + w, t + (e + 2 + m_nRowCount[1]) * h + h);
    rcBox.bottom = m_rcBody[1].IsRectEmpty() ? rcBox.bottom : t + (e + 3 + m_nRowCount[1]) * h;
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcBox, &rcContent))
        return;
    const COLORREF cr = GetColorSet()->GetColor(431);
    // Edges outside the content are left out; the sides stop at its last whole row.
    int nTop = rcBox.top;
    // These two start as the box edges and are moved when an edge is outside the content, so that
    // the sides cover the visible part.
    int nBottom = rcBox.bottom;
    if (nTop >= rcContent.top && nTop <= rcContent.bottom)
        pDC->FillSolidRect(rcBox.left, nTop, rcBox.Width(), 1, cr);
    else
        nTop = rcContent.top;
    // One pixel wider than the box, to fill the corner below the right side, which is drawn at x =
    // rcBox.right. When this edge is out of view, the sides end on a row boundary: with the box
    // top at 100, a content bottom of 250 and h = 20, 150 / 20 gives 7 rows and nBottom = 240.
    if (nBottom >= rcContent.top && nBottom <= rcContent.bottom)
        pDC->FillSolidRect(rcBox.left, nBottom, rcBox.Width() + 1, 1, cr);
    else
        nBottom = rcBox.top + (rcContent.bottom - rcBox.top) / h * h;
    for (int x : {rcBox.left, rcBox.right})
        if (x >= rcContent.left && x <= rcContent.right && nBottom > nTop)
            pDC->FillSolidRect(x, nTop, 1, nBottom - nTop, cr);
}

// Paints the content of one cell over the background that DrawPart0Body has already filled. The
// column ID selects the content, and an ID without a case leaves the cell blank.
void CTransIndustryRank::DrawIndustryCell(CDC* pDC, const CIndustryRow& row, int nRow, int nColumnID, CRect rcCell,
    CFont* pText, CFont* pDigit)
{
    CColorSet* pColors = GetColorSet();
    const BOOL bOpen = nRow == m_nExpanded[m_nExchSel];
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(nColumnID == 62553 ? 402 : 27));
    switch (nColumnID) {
    case 62540:
        DrawCellText(pDC, pDigit, rcCell, &row.strRank, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        break;
    case 62550: {
        // Narrows the body rectangle to the name column. This happens while the row is being
        // drawn, which is why DrawPart0Body works from its own copy.
        m_rcBody[0].left = rcCell.left;
        m_rcBody[0].right = rcCell.right;
        CBitmap icon;
        int nIconWidth = 0;
        if (icon.LoadBitmap(bOpen ? kOpenIcon : kClosedIcon)) {
            BITMAP bm = {};
            icon.GetBitmap(&bm);
            // An icon taller than the row is cut to the row height; a smaller one is centred, so a
            // 12-pixel icon in a 20-pixel row starts 4 pixels down.
            const int cy = std::min<int>(bm.bmHeight, rcCell.Height());
            const int y = rcCell.top + (rcCell.Height() - cy) / 2;
            CDC dcIcon;
            if (dcIcon.CreateCompatibleDC(pDC)) {
                CBitmap* pOld = dcIcon.SelectObject(&icon);
                pDC->BitBlt(rcCell.left + 2, y, bm.bmWidth, cy, &dcIcon, 0, 0, SRCCOPY);
                // The icon has to be out of the memory DC before both objects go out of scope,
                // since GDI does not delete a bitmap that is still selected.
                dcIcon.SelectObject(pOld);
            }
            nIconWidth = bm.bmWidth;
        }
        CRect rcText = rcCell;
        // Two pixels before the icon and one after it. If the icon did not load, its width is 0
        // and the name starts 3 pixels into the cell.
        rcText.left += 2 + nIconWidth + 1;
        DrawCellText(pDC, pText, rcText, &row.strName, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (nRow == m_nHoverIndustry[m_nExchSel])
            DrawUnderline(pDC, pText, &rcText, &row.strName, pColors->GetColor(27));
        break;
    }
    case 62553: {
        CRect rcText = rcCell;
        rcText.right -= 1;
        const CString strText = AmountText(row.nValue);
        DrawCellText(pDC, pDigit, rcText, &strText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        break;
    }
    default:
        break;
    }
    pDC->SetTextColor(crOld);
}

// Paints the industries that fit wholly between the content's top and the bottom limit, leaving a
// gap for the member table of the open one.
void CTransIndustryRank::DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect,
    const CRect* pContent)
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || m_arrIndustries.empty() || pContent->IsRectEmpty())
        return;
    // The cells narrow the body to the name column as they are drawn.
    const CRect rcBody = *pRect;
    const int h = m_nRowHeight;
    const int nLimit = GetBottomLimit(*pContent);
    const int e = m_nExpanded[m_nExchSel];
    // Rows after the open industry sit below its member table.
    const int nSkipped = e >= 0 ? m_nRowCount[1] + 1 : 0;
    int nLastBottom = rcBody.top;
    for (int r = 0; r < m_nRowCount[0] && r < static_cast<int>(m_arrIndustries.size()); ++r) {
        // With industry 2 open and 5 members, nSkipped is 6: industry 2 stays at body row 2, while
        // industry 3 moves from body row 3 to 9.
        const int y = rcBody.top + (r + (e >= 0 && r > e ? nSkipped : 0)) * h;
        // y grows with r, so the first row that crosses the limit ends the loop, while a row above
        // the content is merely skipped.
        if (y + h > nLimit)
            break;
        if (y < pContent->top)
            continue;
        // The open row gets the same colour as its member rows, so they read as one block; the
        // others alternate between even and odd rows.
        const COLORREF crBack = pColors->GetColor(r == e ? 432 : r % 2 == 0 ? 433 : 20);
        int x = rcBody.left;
        for (int i = 0; i < m_nColumnCount[0]; ++i) {
            CRect rcCell(x, y, x + m_nColumnPad + m_arrColumnWidth[static_cast<size_t>(i)], y + h);
            x = rcCell.right;
            pDC->FillSolidRect(&rcCell, crBack);
            DrawCellFrame(pDC, &rcCell);
            DrawIndustryCell(pDC, m_arrIndustries[static_cast<size_t>(r)], r, m_nColumnID[0][i], rcCell, pTextFont,
                pDigitFont);
        }
        nLastBottom = y + h;
    }
    // The body ends at the last row painted. If no row was painted, its height becomes zero.
    m_rcBody[0].bottom = nLastBottom;
}

// Paints the open industry's members with the same clipping as DrawPart0Body. Its rows are
// consecutive, so no gap has to be added to y.
void CTransIndustryRank::DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect,
    const CRect* pContent)
{
    CColorSet* pColors = GetColorSet();
    const CIndustryRow* pOpen = GetOpenIndustry();
    if (pColors == NULL || pOpen == NULL || pContent->IsRectEmpty())
        return;
    // Copied because the name column below overwrites the left and right of m_rcBody[1], which is
    // the rectangle pRect points to in DrawTables.
    const CRect rcBody = *pRect;
    const int h = m_nRowHeight;
    const int nLimit = GetBottomLimit(*pContent);
    const COLORREF crBack = pColors->GetColor(432);
    int nLastBottom = rcBody.top;
    CClientDC dc(this);
    // Member names are indented by the width of one full-width character, which sets them off from
    // the industry names above.
    const int nIndent = GetTextWidth(&dc, 0, "國", TRUE);
    for (int k = 0; k < m_nRowCount[1] && k < static_cast<int>(pOpen->arrMembers.size()); ++k) {
        const int y = rcBody.top + k * h;
        if (y + h > nLimit)
            break;
        if (y < pContent->top)
            continue;
        const CIndustryMember& member = pOpen->arrMembers[static_cast<size_t>(k)];
        int x = rcBody.left;
        for (int i = 0; i < m_nColumnCount[1]; ++i) {
            const int nID = m_nColumnID[1][i];
            CRect rcCell(x, y, x + m_nColumnPad + m_arrColumnWidth[static_cast<size_t>(i)], y + h);
            x = rcCell.right;
            pDC->FillSolidRect(&rcCell, crBack);
            DrawCellFrame(pDC, &rcCell);
            COLORREF cr = pColors->GetColor(27);
            CRect rcText = rcCell;
            if (nID == 62540) {
                const COLORREF crOld = pDC->SetTextColor(cr);
                DrawCellText(pDC, pDigitFont, rcText, &member.strRank, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                pDC->SetTextColor(crOld);
            } else if (nID == 62541) {
                m_rcBody[1].left = rcCell.left;
                m_rcBody[1].right = rcCell.right;
                rcText.left += nIndent;
                // A member whose name is still the placeholder keeps the plain text colour and
                // gets no hover underline. Otherwise the symbol's colour is used for both the name
                // and its underline.
                if (member.strName != "--")
                    cr = GetSymbolColor(member.strSymbol, pColors);
                const COLORREF crOld = pDC->SetTextColor(cr);
                DrawCellText(pDC, pTextFont, rcText, &member.strName, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                pDC->SetTextColor(crOld);
                if (member.strName != "--" && k == m_nHoverMember[m_nExchSel])
                    DrawUnderline(pDC, pTextFont, &rcText, &member.strName, cr);
            } else {
                rcText.right -= 1;
                const CString strText = AmountText(member.nValue);
                const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(402));
                DrawCellText(pDC, pDigitFont, rcText, &strText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
                pDC->SetTextColor(crOld);
            }
        }
        nLastBottom = y + h;
    }
    m_rcBody[1].bottom = nLastBottom;
}

// Finds the widest text of each industry column over all rows, including those scrolled out of
// view. The flag tells the caller whether the result differs from the current m_arrColumnWidth.
CRankBase::CWidths CTransIndustryRank::MeasureBodyWidths(int nPart)
{
    std::vector<int> widths(RANK_COLUMNS, 0);
    // The member table is not measured: its part returns zero widths and FALSE, and its cells are
    // drawn with the industry table's widths.
    if (nPart == 1 || m_arrIndustries.empty() || GetSafeHwnd() == NULL)
        return {widths, FALSE};
    CClientDC dc(this);
    for (int i = 0; i < m_nColumnCount[0]; ++i) {
        int& nWidth = widths[static_cast<size_t>(i)];
        const int nID = m_nColumnID[0][i];
        // A minimum width for the name column, so that short names do not make it narrower than
        // this sample text.
        if (nID == 62550)
            nWidth = GetTextWidth(&dc, 0, "國國國國國國(888888)", TRUE);
        for (const CIndustryRow& row : m_arrIndustries) {
            if (nID == 62540)
                nWidth = std::max(nWidth, GetTextWidth(&dc, 1, row.strRank, TRUE));
            else if (nID == 62550)
                nWidth = std::max(nWidth, GetTextWidth(&dc, 0, row.strName, TRUE));
            else
                nWidth = std::max(nWidth, GetTextWidth(&dc, 1, AmountText(row.nValue), TRUE));
        }
    }
    const BOOL bDiffers = widths != m_arrColumnWidth;
    return {widths, bDiffers};
}

// Draws a label followed by field 47 of the rank key. Without a rank key the label stands alone.
void CTransIndustryRank::DrawTitleExtra(CDC* pDC, int, CRect* pRect)
{
    CColorSet* pColors = GetColorSet();
    CFontRef* pFont = NULL;
    if (pDC == NULL || pColors == NULL || !GetFontMgr2()->GetDefaultFontRef(CFontSetting::GetDefaultFontSize(), &pFont)
        || pFont == NULL)
        return;
    CString strLabel;
    strLabel.LoadString(62543);
    strLabel += ": ";
    CString strTime;
    if (m_pRankKey != NULL)
        m_pRankKey->GetFieldString(47, strTime);
    // The font has to be selected before GetTextExtent, which measures with the DC's current font.
    CFontSelectGuard guard(pDC, pFont->GetFont());
    pDC->FillSolidRect(pRect, pColors->GetColor(20));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(27));
    CRect rcLabel = *pRect;
    rcLabel.left += 4;
    // The label's rectangle is as wide as its text but never passes the strip's right edge; the
    // field text starts where it ends, and DT_END_ELLIPSIS shortens whichever does not fit.
    rcLabel.right = std::min<int>(pRect->right, rcLabel.left + pDC->GetTextExtent(strLabel).cx);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    pDC->DrawText(strLabel, &rcLabel, nFormat);
    CRect rcTime = *pRect;
    rcTime.left = rcLabel.right;
    pDC->DrawText(strTime, &rcTime, nFormat);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}
