// What the row buttons ask of the option pane: the row's series to the page
// and the quote band, its symbol menu, and its link.
#include "panes/option/OptionPaneWnd.h"

#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/OptionModeData.h"
#include "platform/kit/XTPCommandBars.h"

#include <memory>

namespace {

const UINT kAddToListText = 40031;

} // namespace

// Call IDs run up to the first put ID and put IDs from there to the last, which is itself outside.
// With a top row of 5, the third button of either side gives index 7. The index is not checked
// against the lists, so callers must do that; -1 means no series.
int COptionPaneWnd::SeriesOfRowID(UINT nID) const
{
    if (m_pCurGroup == NULL || nID < OPTION_ROW_CALL_FIRST_ID || nID >= OPTION_ROW_LAST_ID)
        return -1;
    const int nOffset = static_cast<int>(nID) - (nID >= OPTION_ROW_PUT_FIRST_ID ? OPTION_ROW_PUT_FIRST_ID : OPTION_ROW_CALL_FIRST_ID);
    // Transposed, the id counts the columns, each a series that has one.
    return m_bTransposed ? SeriesOfColumn(nOffset) : std::max(m_pCurGroup->nTopRow, 0) + nOffset;
}

// An index of 0 or more also implies a current group, so it can be used here untested. Rows below
// the end of a list give NULL.
SERIESREC* COptionPaneWnd::GetRowSeries(UINT nID) const
{
    const int nAt = SeriesOfRowID(nID);
    if (nAt < 0)
        return NULL;
    const std::vector<SERIESREC*>& list = nID < OPTION_ROW_PUT_FIRST_ID ? m_pCurGroup->calls : m_pCurGroup->puts;
    return nAt < static_cast<int>(list.size()) ? list[static_cast<size_t>(nAt)] : NULL;
}

void COptionPaneWnd::OnRowCommand(UINT nID)
{
    if (m_pCurGroup == NULL)
        return;
    const int nAt = SeriesOfRowID(nID);
    auto seriesAt = [nAt](const std::vector<SERIESREC*>& list) -> const SERIESREC* {
        return nAt >= 0 && nAt < static_cast<int>(list.size()) ? list[static_cast<size_t>(nAt)] : NULL;
    };
    const BOOL bPutID = nID >= OPTION_ROW_PUT_FIRST_ID;
    // Shown alone, a side's button of either id stands for the side shown;
    // a call button of the puts alone still reads the call list.
    const BOOL bWantCall = m_nShowType == 1 || m_nShowType == 2 || !bPutID;
    const BOOL bWantPut = m_nShowType == 1 || (bPutID && m_nShowType == 3);
    const SERIESREC* pCall = bWantCall ? seriesAt(m_pCurGroup->calls) : NULL;
    const SERIESREC* pPut = bWantPut ? seriesAt(m_pCurGroup->puts) : NULL;
    auto isReal = [](const SERIESREC* p) { return p != NULL && !p->IsPlaceholder(); };
    const SERIESREC* pAnnounce = NULL;
    // A put button of type 1 on a placeholder announces nothing, even if the row has a call. With
    // one side shown, the call may stand in for it.
    if (bPutID)
        pAnnounce = isReal(pPut) ? pPut : (m_nShowType != 1 && isReal(pCall) ? pCall : NULL);
    else
        pAnnounce = isReal(pCall) ? pCall : NULL;
    if (pAnnounce != NULL) {
        const CString strSymbol = pAnnounce->szSymbol;
        BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    }
    if (COptionModeData* pData = GetOptionModeData()) {
        // A placeholder is no series: its side's product goes empty.
        const CString strCall = isReal(pCall) ? CString(pCall->szSymbol) : CString();
        const CString strPut = isReal(pPut) ? CString(pPut->szSymbol) : CString();
        // Stored here because SetProducts skips empty symbols when storing and would leave the
        // previous product in place.
        pData->SetCallProdID(strCall);
        pData->SetPutProdID(strPut);
        SetProducts(strCall, strPut);
    }
    SetFocus();
}

LRESULT COptionPaneWnd::OnRowMenu(WPARAM wParam, LPARAM lParam)
{
    // Remembered before the checks, so it is set even when no menu opens.
    m_nMenuItemID = static_cast<int>(wParam);
    const SERIESREC* pSeries = GetRowSeries(static_cast<UINT>(wParam));
    CStockKey* pKey = pSeries != NULL ? m_poolSeries.GetPoolStockKey(pSeries->szSymbol) : NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pKey == NULL || pMain == NULL || GetOptionModeData() == NULL)
        return 1;
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu == NULL)
        return 1;
    CString strAdd;
    strAdd.LoadString(kAddToListText);
    pMenu->AppendMenu(MF_STRING, OPTION_ADD_TO_LIST_ID, strAdd);
    SelectStock(pKey, NULL, 0, CString());
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The offsets count from the window's corner, not the client area's. The casts to short keep
    // the sign: 0xFFFB is -5, not 65531.
    const CPoint ptMenu(rcWindow.left + static_cast<short>(LOWORD(lParam)), rcWindow.top + static_cast<short>(HIWORD(lParam)));
    CPaneActivateGuard active(this);
    // Nothing may return between BeginPopup and EndPopup, or the pane would stay in its popup
    // state. The menu is owned by pMenu and outlives the tracking call.
    BeginPopup();
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain);
    EndPopup();
    return 1;
}

// A row without a series or key posts nothing, yet the message still counts as handled.
LRESULT COptionPaneWnd::OnRowLink(WPARAM wParam, LPARAM)
{
    const SERIESREC* pSeries = GetRowSeries(static_cast<UINT>(wParam));
    CStockKey* pKey = pSeries != NULL ? m_poolSeries.GetPoolStockKey(pSeries->szSymbol) : NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pKey != NULL && pMain != NULL)
        pMain->PostLinkCommand(OPTION_SYMBOL_LINK_KIND, GetSymbolLinkText(pKey, NULL, TRUE));
    return 1;
}
