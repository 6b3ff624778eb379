/*
 * Draws the four extra quote fields in the board's colours and hands the rest to the base class.
 */
#include "panes/level2/TickQuoteExWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// The extra quotes' cells: a price coloured against the reference, a volume
// plain; every other field is the board's own.
void CTickQuoteExWnd::DrawFieldValue(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign)
{
    if (nField != 251 && nField != 252 && nField != 259 && nField != 260) {
        CTickQuoteWnd::DrawFieldValue(pDC, rcText, rcBounds, nField, nAlign);
        return;
    }
    // Recorded before the checks below, so the field has its area even when no text is drawn.
    m_arrFieldArea.emplace_back(rcText, nField);
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL || m_pBoardColorSet == NULL || GetModeData()->GetFont(1) == NULL)
        return;
    rcText.bottom += 1;
    CString strText;
    const int v = FormatFieldValue(nField, strText);
    int nColor = 27;
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // Prices alone are compared. With a reference of 100, 101 takes colour 28, 99 takes 29 and 100
    // keeps 27; a missing price or reference also keeps 27.
    if ((nField == 251 || nField == 252) && v != 0 && v != MU_NOVALUE && nRef != MU_NOVALUE && nRef > 0)
        nColor = v > nRef ? 28 : v < nRef ? 29 : 27;
    rcText.right = std::min(rcText.right, rcBounds.right);
    if (rcText.IsRectEmpty())
        return;
    DrawBoardText(pDC, strText, rcText, 1, m_pBoardColorSet->GetColor(nColor), m_pBoardColorSet->GetColor(20));
}
