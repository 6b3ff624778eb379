/*
 * Draws the two ranking tables cell by cell and measures the column widths they need. GetCellText
 * supplies the text and font kind for both measuring and drawing, so the widths fit what is
 * painted. DrawPart0Body and DrawPart1Body share DrawBody, which also narrows m_rcBody to the name
 * column after painting, and the mouse code depends on that. DrawTitleExtra adds a labelled field
 * of the part's rank symbol at the right end of the title.
 */
#include "panes/level2/TotalOrderRank.h"

#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

namespace {

BOOL IsValue(long n)
{
    return n != MU_NOVALUE;
}

} // namespace

CString CTotalOrderRank::GetCellText(const CTotalOrderRow& row, int nColumnID, int* pnFontType) const
{
    *pnFontType = 1;
    CString str = "--";
    switch (nColumnID) {
    case 62540:
        return row.strRank;
    case 62541:
        *pnFontType = 0;
        return row.strName;
    case 62544:
    case 62548: {
        const long n = nColumnID == 62544 ? row.nValue1 : row.nValue2;
        // A missing figure stays "--" instead of having the marker number formatted.
        if (IsValue(n))
            FormatThousands(n, &str);
        return str;
    }
    case 62553:
        if (IsValue(row.nAmount)) {
            // The unit multiplies the amount when it is present and positive; otherwise the amount
            // stands alone. The product is taken in double, so it can't overflow a long.
            const double dAmount = row.nAmountUnit > 0 && IsValue(row.nAmountUnit)
                ? static_cast<double>(row.nAmount) * row.nAmountUnit : static_cast<double>(row.nAmount);
            // The amount is shown in ten thousands: 250 with a unit of 10000 makes 2500000, which
            // is passed on as 250.
            FormatAmount(dAmount / 10000, &str);
        }
        return str;
    default:
        return str;
    }
}

CRankBase::CWidths CTotalOrderRank::MeasureBodyWidths(int nPart)
{
    // The vector has a slot for each possible column; those past the part's column count stay 0.
    std::vector<int> widths(RANK_COLUMNS, 0);
    const std::vector<CTotalOrderRow>& rows = m_arrRows[nPart];
    // CClientDC needs a window, so before creation, or without rows, zero widths are returned
    // together with FALSE, meaning no change.
    if (rows.empty() || GetSafeHwnd() == NULL)
        return {widths, FALSE};
    CClientDC dc(this);
    for (int i = 0; i < m_nColumnCount[nPart]; ++i) {
        for (const CTotalOrderRow& row : rows) {
            int nType = 0;
            const CString strText = GetCellText(row, m_nColumnID[nPart][i], &nType);
            widths[static_cast<size_t>(i)] = std::max(widths[static_cast<size_t>(i)], GetTextWidth(&dc, nType, strText, TRUE));
        }
    }
    // The flag tells the caller whether these widths differ from the ones now in use;
    // m_arrColumnWidth itself is left alone here.
    const BOOL bDiffers = widths != m_arrColumnWidth;
    return {widths, bDiffers};
}

void CTotalOrderRank::DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent)
{
    DrawBody(pDC, 0, pTextFont, pDigitFont, pRect, pContent);
}

void CTotalOrderRank::DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent)
{
    DrawBody(pDC, 1, pTextFont, pDigitFont, pRect, pContent);
}

void CTotalOrderRank::DrawBody(CDC* pDC, int nPart, CFont* pTextFont, CFont* pDigitFont, const CRect* pRect,
    const CRect* pContent)
{
    CColorSet* pColors = GetColorSet();
    int nFirst = 0;
    int nLast = -1;
    if (pColors == NULL || !GetVisibleRows(nPart, &nFirst, &nLast))
        return;
    const int h = m_nRowHeight;
    const int nLimit = GetBottomLimit(*pContent);
    const std::vector<CTotalOrderRow>& rows = m_arrRows[nPart];
    CRect rcLink;
    for (int r = nFirst; r <= nLast && r < static_cast<int>(rows.size()); ++r) {
        const int y = pRect->top + r * h;
        // A row that would cross the bottom limit is left out whole, and so are those below it.
        if (y + h > nLimit)
            break;
        const CTotalOrderRow& row = rows[static_cast<size_t>(r)];
        // The hover number counts through both tables, so row 3 of part 1 is compared as 13.
        const BOOL bHover = m_nHoverRow == r + nPart * TOTALORDER_ROWS;
        const COLORREF crBack = pColors->GetColor(r % 2 == 0 ? 433 : 20);
        int x = pRect->left;
        for (int i = 0; i < m_nColumnCount[nPart]; ++i) {
            const int nID = m_nColumnID[nPart][i];
            // Cells follow one another from the left, each as wide as its measured text plus the
            // common padding: with padding 12 and text 40 the next cell starts 52 further right.
            CRect rcCell(x, y, x + m_nColumnPad + m_arrColumnWidth[static_cast<size_t>(i)], y + h);
            x = rcCell.right;
            pDC->FillSolidRect(&rcCell, crBack);
            DrawCellFrame(pDC, &rcCell);
            int nType = 0;
            const CString strText = GetCellText(row, nID, &nType);
            CFont* pFont = nType == 0 ? pTextFont : pDigitFont;
            const UINT nFormat = DT_SINGLELINE | DT_VCENTER;
            CRect rcText = rcCell;
            COLORREF cr = pColors->GetColor(27);
            UINT nAlign = DT_RIGHT;
            switch (nID) {
            case 62540:
                nAlign = DT_CENTER;
                break;
            case 62541:
                // Just the horizontal extent of the name column is kept, with zero height.
                // IsRectNull checks for four zero coordinates, so this flat rectangle still counts
                // as set below.
                rcLink.SetRect(rcCell.left, 0, rcCell.right, 0);
                rcText.left += 1;
                nAlign = DT_LEFT;
                // A row without a name keeps the default colour and, further down, gets no
                // underline when hovered.
                if (row.strName != "--")
                    cr = GetSymbolColor(row.strSymbol, pColors);
                break;
            default:
                rcText.right -= 1;
                cr = pColors->GetColor(nID == 62544 ? 400 : nID == 62548 ? 401 : 402);
                break;
            }
            const COLORREF crOld = pDC->SetTextColor(cr);
            DrawCellText(pDC, pFont, rcText, &strText, nFormat | nAlign);
            pDC->SetTextColor(crOld);
            if (nID == 62541 && bHover && row.strName != "--")
                DrawUnderline(pDC, pFont, &rcText, &strText, cr);
        }
    }
    // Only the names react to the mouse.
    if (!rcLink.IsRectNull()) {
        // This runs after the rows are painted; top and bottom stay as they were, so HitTestRow
        // can still work out the row from y.
        m_rcBody[nPart].left = rcLink.left;
        m_rcBody[nPart].right = rcLink.right;
    }
}

void CTotalOrderRank::DrawTitleExtra(CDC* pDC, int nPart, CRect* pRect)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pColors == NULL || pData == NULL)
        return;
    CFontRef* pFont = NULL;
    if (!GetFontMgr2()->GetDefaultFontRef(pData->GetFontSize() - 2, &pFont) || pFont == NULL)
        return;
    CString strTime = "--";
    // Other part numbers and a missing key leave the "--" placeholder in place.
    if (CStockKey* pKey = nPart == 0 || nPart == 1 ? m_pRankKey[nPart] : NULL)
        pKey->GetFieldString(47, strTime);
    CString strText;
    strText.LoadString(62543);
    strText += ": " + strTime;
    CFontSelectGuard guard(pDC, pFont->GetFont());
    CRect rcText(0, 0, 0, 0);
    pDC->DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
    CRect rc = *pRect;
    // The text ends 4 pixels before the right edge and its box doesn't start left of the title:
    // with the edge at 300 and a text 80 wide it spans 216 to 296.
    rc.left = std::max(rc.left, rc.right - rcText.Width() - 4);
    rc.right -= 4;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(27));
    pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}
