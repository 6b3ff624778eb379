/*
 * Paints the titles and rows of two lists that share one row height and one array of column
 * widths. DrawTitle measures its caption, lets DrawTitleInfo claim room at the right end of the
 * bar, then places the caption by the width that comes back. The two body methods differ only in
 * the list index they hand to DrawRows, which paints cell by cell and records the horizontal
 * extent of the symbol column in m_rcBody.
 */
#include "panes/level2/AccOrderCancelRank.h"

#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

// Returns the width taken at the right end of the bar, or 0 when nothing was drawn, so the caller
// can subtract it without a further test.
int CAccOrderCancelRank::DrawTitleInfo(CDC* pDC, int nList, CRect rcTitle, int nTitleWidth)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    CFontRef* pFont = NULL;
    if (pDC == NULL || pColors == NULL || pData == NULL
        || !GetFontMgr2()->GetDefaultFontRef(pData->GetFontSize() - 2, &pFont) || pFont == NULL)
        return 0;
    CString strTime = "--";
    if (CStockKey* pKey = nList == 0 || nList == 1 ? m_pKey[nList] : NULL)
        pKey->GetFieldString(47, strTime, 0);
    CString strText;
    strText.LoadString(62543);
    strText += ": " + strTime;
    CFontSelectGuard guard(pDC, pFont->GetFont());
    CRect rcCalc(0, 0, 0, 0);
    pDC->DrawText(strText, &rcCalc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    const int iw = rcCalc.Width();
    // The text is dropped rather than squeezed: in a bar 200 wide, a caption of 150 and a text of
    // 60 need 210, so the caption keeps the whole bar.
    if (iw + nTitleWidth > rcTitle.Width())
        return 0;
    CRect rc(rcTitle.right - iw, rcTitle.top, rcTitle.right, rcTitle.bottom);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(27));
    pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    return iw;
}

void CAccOrderCancelRank::DrawTitle(CDC* pDC, CFont* pFont, CRect* pRect, int nPart, const CRect* pContent)
{
    CColorSet* pColors = GetColorSet();
    // The upper list's title shows once its top is in view, the lower one's only whole.
    const BOOL bShown = nPart == 0 ? pRect->top >= pContent->top && pRect->top < pContent->bottom
                                   : pRect->top >= pContent->top && pRect->bottom < pContent->bottom;
    if (!bShown || pColors == NULL || GetModeData() == NULL)
        return;
    pDC->FillSolidRect(pRect, pColors->GetColor(399));
    DrawCellFrame(pDC, pRect);
    CRect rc = *pRect;
    rc.left += 1;
    const CString strTitle = GetListTitle(nPart + 1);
    int tw = 0;
    {
        CFontSelectGuard guard(pDC, pFont);
        tw = pDC->GetTextExtent(strTitle).cx;
    }
    const int iw = DrawTitleInfo(pDC, nPart, rc, tw);
    // A centred caption ends at (W + tw) / 2 and meets the text once W is below tw + 2 * iw. With
    // W 200, tw 100 and iw 60 it would end at 150 while the text starts at 140, so it goes into
    // the 102 pixels left of 140.
    if (rc.Width() < tw + 2 * iw) {
        rc.right -= iw;
        rc.left = rc.right - tw - 2;
    }
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(nPart == 0 ? 428 : 429));
    DrawCellText(pDC, pFont, rc, &strTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
}

void CAccOrderCancelRank::DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect,
    const CRect* pContent)
{
    DrawRows(pDC, 0, pTextFont, pDigitFont, pRect, pContent);
}

void CAccOrderCancelRank::DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect,
    const CRect* pContent)
{
    DrawRows(pDC, 1, pTextFont, pDigitFont, pRect, pContent);
}

void CAccOrderCancelRank::DrawRows(CDC* pDC, int nList, CFont* pTextFont, CFont* pDigitFont, const CRect* pRect,
    const CRect* pContent)
{
    CColorSet* pColors = GetColorSet();
    CRect rcMeet;
    if (pColors == NULL || GetModeData() == NULL || m_pKey[nList] == NULL || !rcMeet.IntersectRect(pRect, pContent))
        return;
    const int h = m_nRowHeight;
    const int nLimit = GetBottomLimit(*pContent);
    CRect rcLink;
    for (int r = 0; r < ORDERCANCEL_ROWS; ++r) {
        const int y = pRect->top + r * h;
        // A row is painted whole or not at all, and must end above the limit: with rows 16 high
        // from 100 and a limit of 148, the row ending at 132 is drawn and the one ending at 148 is
        // not.
        if (y < pContent->top || y + h >= nLimit || pRect->left >= pContent->right)
            continue;
        const COLORREF crBack = pColors->GetColor(r % 2 == 0 ? 433 : 20);
        int x = pRect->left;
        for (int i = 0; i < m_nColumnCount[nList]; ++i) {
            const int nKind = m_nColumnID[nList][i];
            CRect rcCell(x, y, x + m_nColumnPad + m_arrColumnWidth[static_cast<size_t>(i)], y + h);
            x = rcCell.right;
            if (rcCell.left >= pContent->right)
                continue;
            // Top and bottom stay 0, so the test after the loop has to be IsRectNull; IsRectEmpty
            // would reject this flat rectangle.
            if (nKind == RANKCOL_SYMBOL)
                rcLink.SetRect(rcCell.left, 0, rcCell.right, 0);
            pDC->FillSolidRect(&rcCell, crBack);
            DrawCellFrame(pDC, &rcCell);
            if (rcCell.left > pRect->right)
                continue;
            int nFont = 0;
            int nColor = 27;
            UINT nAlign = DT_RIGHT;
            const CString strText = GetCellText(nList, r, nKind, &nFont, &nColor, &nAlign);
            if (strText.IsEmpty())
                continue;
            // A negative colour index asks for the colour of the row's own symbol instead of a
            // palette entry.
            const COLORREF cr = nColor < 0 ? GetSymbolColor(GetRowSymbol(nList, r), pColors) : pColors->GetColor(nColor);
            CFont* pFont = nFont == 0 ? pTextFont : pDigitFont;
            CRect rcText = rcCell;
            rcText.DeflateRect(GetCellInset(), 0);
            const COLORREF crOld = pDC->SetTextColor(cr);
            DrawCellText(pDC, pFont, rcText, &strText, nAlign | DT_VCENTER | DT_SINGLELINE);
            pDC->SetTextColor(crOld);
            // m_nHoverRow numbers both lists in one run: row 0 of list 1 is ORDERCANCEL_ROWS.
            if (nKind == RANKCOL_SYMBOL && nColor < 0 && m_nHoverRow == r + nList * ORDERCANCEL_ROWS)
                DrawUnderline(pDC, pFont, &rcText, &strText, cr);
        }
    }
    // Only the shares react to the mouse.
    if (!rcLink.IsRectNull()) {
        // Reached only if this pass painted a symbol cell; otherwise the earlier extent stays.
        m_rcBody[nList].left = rcLink.left;
        m_rcBody[nList].right = rcLink.right;
    }
}
