/*
 * Paints the Hong Kong rule board, or a centred notice for a symbol of another market. DrawAll
 * chooses between the two; DoDrawQDT_123 first measures the captions and values, then fits the
 * columns, and only then draws the sections from top to bottom. DrawRuleRows splits a section into
 * rows of two caption and value pairs, and DrawFieldValue formats, colours and places one value.
 * The column widths in m_anUpperWidth are shared by the sections, so the measuring has to finish
 * before the first row is drawn.
 */
#include "panes/tick/HKMarketRuleWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

const int kSectionGap = 5;
const int kColumnGap = 5;
const int kTitleColor = 21;
const int kFrameColor = 395;

// Fields whose value is coloured against the reference price and shown as "--" when it is zero or
// missing.
BOOL IsComparedField(int nField)
{
    return (nField >= 520 && nField <= 523) || (nField >= 529 && nField <= 531) || (nField >= 935 && nField <= 938);
}

BOOL IsSideField(int nField)
{
    return nField == MU_FIELD_CASSIDE || nField == MU_FIELD_POSSIDE;
}

// Values are drawn in font 0 or font 1, so a row takes the taller of the two.
int RowHeight(CTickChildWnd* pWnd, CDC* pDC)
{
    return std::max(pWnd->GetTextHeight(pDC, 0, FALSE, TRUE), pWnd->GetTextHeight(pDC, 1, FALSE, TRUE));
}

} // namespace

void CHKMarketRuleWnd::DrawAll(CDC* pDC, CRect rcArea, CRect)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !IsBoardSymbol(pKey))
        return;
    if (IsHKSymbol(pKey->GetSymbolType(), pKey->GetExchID()))
        DoDrawQDT_123(pDC, rcArea, pKey);
    else
        DrawRuleNotice(pDC, &rcArea);
}

void CHKMarketRuleWnd::DoDrawQDT_123(CDC* pDC, CRect rcArea, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL || pAttr->GetSymbolType() != MU_TYPE_HKSTOCK)
        return;
    int nSections = 0;
    const CSection* pSections = GetSections(&nSections);
    // Clears the widths of the previous drawing before the new ones are gathered.
    ResetUpperWidths(FALSE);
    // The closing auction's captions are the longest the board shows.
    const CSection& closing = pSections[nSections - 1];
    CalcTitleWidths(pDC, closing.nCount, closing.pFields);
    // Values are measured over all the sections, so that the columns line up from one section to
    // the next.
    for (int s = 0; s < nSections; ++s)
        CalcValueWidths(pDC, pSections[s].nCount, pSections[s].pFields);
    int nGap = kColumnGap;
    // The gap goes in by address, and the rows below use whatever value comes back.
    FitUpperColumns(rcArea, &nGap);
    const int h = RowHeight(this, pDC);
    int y = rcArea.top;
    for (int s = 0; s < nSections; ++s) {
        const CSection& section = pSections[s];
        CString strTitle;
        strTitle.LoadString(section.nTitle);
        const CRect rcBox = DrawSectionTitle(pDC, strTitle, CRect(rcArea.left, y, rcArea.right, rcArea.bottom));
        y = rcBox.bottom + kSectionGap;
        DrawRuleRows(pDC, section.nCount, CRect(rcArea.left, y, rcArea.right, rcArea.bottom), section.pFields, nGap);
        // Two fields share a row: ten fields at a height of 16 move y down by 80, five rows, and
        // then by the section gap.
        if (s + 1 < nSections)
            y += h * section.nCount / 2 + kSectionGap;
    }
}

CRect CHKMarketRuleWnd::DrawSectionTitle(CDC* pDC, CString strTitle, CRect rc)
{
    const int h = RowHeight(this, pDC);
    CRect rcBox(rc.left, rc.top + kSectionGap, rc.right, rc.top + kSectionGap + h);
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    // Without a font or colours the plain box is still returned, because the caller places the
    // rows below its bottom edge.
    if (pFont == NULL || m_pBoardColorSet == NULL)
        return rcBox;
    CCellTextScope scope(pDC, pFont, m_pBoardColorSet->GetColor(kTitleColor), m_pBoardColorSet->GetColor(20));
    rcBox.right = rcBox.left + GetTextWidth(pDC, 0, strTitle, FALSE) + kSectionGap;
    // The frame is taller than a row: with a row height of 16 it runs from 5 to 26 below rc.top.
    rcBox.bottom += kSectionGap;
    pDC->DrawText(strTitle, &rcBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const COLORREF crFrame = m_pBoardColorSet->GetColor(kFrameColor);
    pDC->Draw3dRect(&rcBox, crFrame, crFrame);
    return rcBox;
}

void CHKMarketRuleWnd::DrawRuleRows(CDC* pDC, int n, CRect rc, const int* pFields, int nGap)
{
    const int h = RowHeight(this, pDC);
    const int nRows = n / 2;
    for (int i = 0; i < nRows; ++i) {
        const int nTop = rc.top + i * h;
        // A row may stick out by one pixel: with a bottom of 100 and a height of 20, a row at 81
        // is drawn and one at 82 ends the loop.
        if (nTop + h > rc.bottom + 1)
            break;
        int x = rc.left;
        for (int j = 0; j < 4; ++j) {
            if (j > 0)
                x += m_anUpperWidth[j - 1] + nGap;
            if (x > rc.right)
                continue;
            // The left pair reads the first half of the list and the right pair the second. With
            // ten fields, row 0 takes entries 0 and 5, row 1 entries 1 and 6.
            const int nField = j < 2 ? pFields[i] : pFields[nRows + i];
            const CRect rcCell(x, nTop, x + m_anUpperWidth[j], nTop + h);
            if (j % 2 == 0)
                DrawFieldTitle(pDC, rcCell, rc, nField, 0, 0, FALSE);
            else
                DrawFieldValue(pDC, rcCell, rc, nField, 2);
        }
    }
}

void CHKMarketRuleWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int)
{
    // The area is recorded ahead of the early returns, so a cell that ends up without text has one
    // too.
    m_arrFieldArea.emplace_back(rcCell, nField);
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || m_pBoardColorSet == NULL)
        return;
    CFont* pFont = pData->GetFont(IsSideField(nField) ? 0 : 1);
    if (pFont == NULL)
        return;
    rcCell.bottom += 1;
    CString strText;
    const int nValue = FormatFieldValue(nField, strText);
    int nColor = 27;
    if (IsComparedField(nField)) {
        const int nRef = pKey->GetField(MU_FIELD_REF);
        // Zero counts as no price here, which keeps an empty field from being coloured as a fall.
        if (nValue == 0 || nValue == MU_NOVALUE)
            strText = "--";
        else
            nColor = nValue > nRef ? 28 : nValue < nRef ? 29 : 27;
    }
    // The value ends at the board's edge, where the ellipsis then shows that it was cut.
    rcCell.right = std::min(rcCell.right, rcClip.right);
    CCellTextScope scope(pDC, pFont, m_pBoardColorSet->GetColor(nColor), m_pBoardColorSet->GetColor(20));
    int nAlign = DT_RIGHT;
    // Text and alignment are passed by address and drawn as they come back; right alignment is
    // only the starting value.
    FitCellTextAndAlign(pDC, ValueFontRef(pFont), &strText, &nAlign, rcCell, nField);
    if (!strText.IsEmpty())
        pDC->DrawText(strText, &rcCell, static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CHKMarketRuleWnd::DrawRuleNotice(CDC* pDC, const CRect* pRect)
{
    if (m_pBoardColorSet == NULL || pRect == NULL || pRect->IsRectEmpty())
        return;
    pDC->FillSolidRect(pRect, m_pBoardColorSet->GetColor(20));
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL)
        return;
    CString strNotice;
    strNotice.LoadString(64589);
    CCellTextScope scope(pDC, pFont, m_pBoardColorSet->GetColor(kTitleColor), m_pBoardColorSet->GetColor(20));
    CRect rc = *pRect;
    pDC->DrawText(strNotice, &rc, DT_CENTER);
}
