/*
 * Rebuilds the tooltips of the rows in view: after the old tools are removed, each call and put
 * that is not a placeholder gets one with its symbol, and its name when the lookup finds one, over
 * the rectangle in the matching hit array.
 */
#include "panes/option/OptionPaneWnd.h"

#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

namespace {

constexpr int kNameKind = 2;

CString RowTipText(const SERIESREC* pSeries)
{
    CString strText = pSeries->szSymbol;
    CString strName;
    if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kNameKind, pSeries->szSymbol, "", strName)
        && !strName.IsEmpty())
        strText.Format("%s, %s", pSeries->szSymbol, strName.GetString());
    return strText;
}

} // namespace

void COptionPaneWnd::UpdateRowToolTips()
{
    if (m_tips.GetSafeHwnd() == NULL)
        return;
    // The old rows' tools go first, so that a shorter page leaves none behind.
    RemoveWindowToolTips(&m_tips, this);
    if (m_nShowType == 4 || m_bTransposed || m_pCurGroup == NULL)
        return;
    const int nTop = std::max(m_pCurGroup->nTopRow, 0);
    // With 12 calls, top row 5 and 10 visible rows, only 7 rows are walked. A top row past the end
    // gives a negative count and no loop.
    const int nRows = std::min(m_nVisibleRows, static_cast<int>(m_pCurGroup->calls.size()) - nTop);
    for (int i = 0; i < nRows; ++i) {
        const SERIESREC* pCall = m_pCurGroup->calls[static_cast<size_t>(nTop + i)];
        if (!pCall->IsPlaceholder() && i < static_cast<int>(m_arrCallHits.size()))
            AddRectToolTip(&m_tips, this, RowTipText(pCall), &m_arrCallHits[static_cast<size_t>(i)].rect, 100 + i);
        // Show type 2 takes its second set from the calls.
        const std::vector<SERIESREC*>& puts = m_nShowType == 2 ? m_pCurGroup->calls : m_pCurGroup->puts;
        if (nTop + i >= static_cast<int>(puts.size()) || i >= static_cast<int>(m_arrPutHits.size()))
            continue;
        const SERIESREC* pPut = puts[static_cast<size_t>(nTop + i)];
        if (!pPut->IsPlaceholder())
            AddRectToolTip(&m_tips, this, RowTipText(pPut), &m_arrPutHits[static_cast<size_t>(i)].rect, 200 + i);
    }
}
