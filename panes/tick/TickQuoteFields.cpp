#include "panes/tick/TickQuoteWnd.h"

#include "app/util/ColorSet.h"
#include "app/util/FontRef.h"
#include "app/util/FontSelectGuard.h"
#include "app/util/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"

#include <cstdlib>

namespace {

// DrawCellText's flags: right-aligned, and shortened from the left.
const UINT kCellRight = 2;
const UINT kCellShorten = 0x8000;

BOOL IsPriceField(int nField)
{
    return nField == 7 || nField == 8 || nField == 9 || nField == 48 || nField == 49 || nField == 50
        || nField == 77 || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31);
}

int SideColor(int nField)
{
    switch (nField) {
    case 14: case 42: case 43: case 54: case 57: case 60: case 62: case 74: case 118:
        return 29;
    case 15: case 40: case 41: case 55: case 56: case 59: case 61: case 72: case 117:
        return 28;
    default:
        return 0;
    }
}

// The board's font and colours on the DC while a cell's text is drawn.
class CCellTextScope {
public:
    CCellTextScope(CDC* pDC, CFont* pFont, COLORREF crText, COLORREF crBack)
        : m_font(pDC, pFont), m_pDC(pDC), m_crOldText(pDC->SetTextColor(crText)),
          m_crOldBack(pDC->SetBkColor(crBack)), m_nOldMode(pDC->SetBkMode(TRANSPARENT))
    {
    }
    ~CCellTextScope()
    {
        m_pDC->SetBkMode(m_nOldMode);
        m_pDC->SetBkColor(m_crOldBack);
        m_pDC->SetTextColor(m_crOldText);
    }
    CCellTextScope(const CCellTextScope&) = delete;
    CCellTextScope& operator=(const CCellTextScope&) = delete;

private:
    CFontSelectGuard m_font;
    CDC* m_pDC;
    COLORREF m_crOldText;
    COLORREF m_crOldBack;
    int m_nOldMode;
};

} // namespace

void CTickQuoteWnd::DrawFieldTitle(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int, UINT nFormat, BOOL)
{
    CTickModeData* pData = GetModeData();
    if (m_pBoardColorSet == NULL || GetStockKey() == NULL || pData == NULL)
        return;
    rcText.right = std::min(rcText.right, rcBounds.right);
    const CString strTitle = GetFieldTitle(nField);
    if (rcText.IsRectEmpty() || strTitle.IsEmpty())
        return;
    // Slot 91 is in no shipped colour set; captions take the label colour.
    CCellTextScope scope(pDC, pData->GetFont(0), m_pBoardColorSet->GetColor(21), m_pBoardColorSet->GetColor(20));
    DrawCellText(pDC, strTitle, &rcText, (nFormat & DT_RIGHT) != 0 ? kCellRight : 0, NULL);
}

void CTickQuoteWnd::DrawFieldValue(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (nField != 1000)
        m_arrFieldArea.emplace_back(rcText, nField);
    if (pKey == NULL || pData == NULL || m_pBoardColorSet == NULL)
        return;
    CString strText;
    int nColor = 27;
    if (nField == 1000) {
        if (pKey->GetSymbolType() != 2)
            return;
        CString strBuy;
        CString strSell;
        const int nBuy = FormatFieldValue(40, strBuy);
        const int nSell = FormatFieldValue(42, strSell);
        if (nBuy == MU_NOVALUE || nSell == MU_NOVALUE || std::atof(strSell) == 0)
            strText = "--";
        else
            strText.Format("%.2f", std::atof(strBuy) / std::atof(strSell));
    } else {
        const int nValue = FormatFieldValue(nField, strText);
        const int nRef = pKey->GetField(MU_FIELD_REF);
        if (IsPriceMarkerValue(pKey, nField, nValue))
            nColor = 21;
        else if (IsPriceField(nField) && nValue != MU_NOVALUE && nValue != 0 && nRef != MU_NOVALUE)
            nColor = nValue > nRef ? 28 : nValue < nRef ? 29 : 27;
        else if (nField == 78 || nField == 79)
            nColor = -1;
        else if (SideColor(nField) != 0 && nValue != MU_NOVALUE)
            nColor = SideColor(nField);
    }
    const COLORREF crText = nColor == -1 ? GetChangeColor2(pKey, m_pBoardColorSet) : m_pBoardColorSet->GetColor(nColor);
    rcText.bottom += 1;
    rcText.right = std::min(rcText.right, rcBounds.right);
    if (rcText.IsRectEmpty() || strText.IsEmpty())
        return;
    CFont* pFont = pData->GetFont(nField == 99 ? 0 : 1);
    CCellTextScope scope(pDC, pFont, crText, m_pBoardColorSet->GetColor(20));
    DrawCellText(pDC, strText, &rcText, kCellRight | kCellShorten, ValueFontRef(pFont));
}

CFontRef* CTickQuoteWnd::ValueFontRef(CFont* pFont)
{
    const HFONT hFont = static_cast<HFONT>(pFont != NULL ? pFont->GetSafeHandle() : NULL);
    if (hFont != m_valueFontRef.first)
        m_valueFontRef = {hFont, CFontRef::FromFont(pFont)};
    return m_valueFontRef.second;
}

void CTickQuoteWnd::DrawFieldGridFrom(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, BOOL bUpper)
{
    const int nCells = bUpper ? CTickQuoteCells::UPPER_CELLS : CTickQuoteCells::LOWER_CELLS;
    const CTickQuoteCells::CCell* pCells = bUpper ? m_cells.m_aUpperCell : m_cells.m_aLowerCell;
    for (int p = 0; p < nCount && p < nCells; ++p) {
        const int nField = pFields[nStart + p];
        const CTickQuoteCells::CCell& cell = pCells[p];
        auto fits = [&](const CRect& r) { return !r.IsRectEmpty() && r.bottom <= rc.bottom && r.right <= rc.right; };
        if (fits(cell.rcTitle))
            DrawFieldTitle(pDC, cell.rcTitle, rc, nField, 2, 0, FALSE);
        if (fits(cell.rcValue))
            DrawFieldValue(pDC, cell.rcValue, rc, nField, 2);
    }
}

void CTickQuoteWnd::DrawLevelRows(CDC* pDC, CRect rc, int nRows)
{
    const int h = GetRowHeight();
    const int w = rc.Width() / 4;
    if (h <= 0 || w <= 0)
        return;
    for (int i = 0; i < nRows && rc.top + (i + 1) * h <= rc.bottom + 1; ++i) {
        const int nTop = rc.top + i * h;
        const CRect columns[4] = {CRect(rc.left, nTop, rc.left + w, nTop + h),
                                  CRect(rc.left + w, nTop, rc.left + 2 * w, nTop + h),
                                  CRect(rc.left + 2 * w, nTop, rc.left + 3 * w, nTop + h),
                                  CRect(rc.left + 3 * w, nTop, rc.right, nTop + h)};
        if (i == 0) {
            DrawFieldValue(pDC, columns[0], rc, 106, 2);
            DrawFieldTitle(pDC, columns[1], rc, MU_FIELD_BID1, 2, DT_RIGHT, TRUE);
            DrawFieldTitle(pDC, columns[2], rc, MU_FIELD_ASK1, 2, DT_RIGHT, TRUE);
            DrawFieldValue(pDC, columns[3], rc, 107, 2);
            continue;
        }
        DrawFieldValue(pDC, columns[0], rc, MU_FIELD_BIDVOL1 + i - 1, 2);
        DrawFieldValue(pDC, columns[1], rc, MU_FIELD_BID1 + i - 1, 2);
        DrawFieldValue(pDC, columns[2], rc, MU_FIELD_ASK1 + i - 1, 2);
        DrawFieldValue(pDC, columns[3], rc, MU_FIELD_ASKVOL1 + i - 1, 2);
    }
}
