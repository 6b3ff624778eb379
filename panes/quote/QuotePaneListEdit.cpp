#include "panes/quote/QuotePaneWnd.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/SymbolListEditDlg.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

// Only the user's own lists are edited in place.
constexpr int kUserListType = 1;
// The login server hands this code back to every window: lists changed.
constexpr int kListsChangedCode = 4;
constexpr UINT kAlreadyListedText = 35074;
constexpr UINT kStopCyclingQuestion = 40042;
// The title rows a column's fields are looked up in.
constexpr int kTitleRows = 3;

CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

} // namespace

BOOL CQuotePaneWnd::IsOwnListEditable()
{
    CQuoteModeData* pData = GetModeData();
    return pData != NULL && pData->m_ListID.GetType() == kUserListType && ListMgr() != NULL;
}

int CQuotePaneWnd::GetListEditCount()
{
    return GetModeData() != NULL ? GetSymbolRowCount() : 0;
}

int CQuotePaneWnd::FindNextSymbolRow(BOOL bDown) const
{
    const int nStep = bDown ? 1 : -1;
    for (int nRow = m_nCurRow + nStep; nRow >= 0 && nRow < m_nRowCount; nRow += nStep) {
        if (m_rows[static_cast<size_t>(nRow)].IsSymbolRow())
            return nRow;
    }
    return m_nCurRow;
}

void CQuotePaneWnd::GetCursorLimits(BOOL* pAtFirst, BOOL* pAtLast) const
{
    *pAtFirst = FindNextSymbolRow(FALSE) == m_nCurRow;
    *pAtLast = FindNextSymbolRow(TRUE) == m_nCurRow;
}

void CQuotePaneWnd::SelectActiveSymbolRow()
{
    CQuoteModeData* pData = GetModeData();
    CString strActive;
    int nRow = -1;
    if (pData == NULL || !pData->GetSymbolID(&strActive) || !FindSymbolRow(strActive, &nRow))
        return;
    m_nCurRow = m_nPrevRow = nRow;
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
}

void CQuotePaneWnd::InsertRowAfterCursor(BOOL bAtCursor)
{
    if (m_pStockList == NULL || m_pStockList->GetCount() == 0 || m_nCurRow < 0 || m_nCurRow >= m_nRowCount)
        return;
    CQuoteRow copy = m_rows[static_cast<size_t>(m_nCurRow)];
    if (!copy.IsSymbolRow()) {
        copy.nIndex = 0;
        copy.nListPos = 0;
    } else if (!bAtCursor) {
        ++copy.nIndex;
        ++copy.nListPos;
    }
    const int nListCount = m_pStockList->GetCount();
    for (CQuoteRow& row : m_rows) {
        if (row.nListPos >= copy.nListPos)
            ++row.nListPos;
        if (row.nIndex >= copy.nIndex && row.nIndex < nListCount)
            ++row.nIndex;
    }
    const BOOL bAllSubTitles = std::none_of(m_rows.begin(), m_rows.end(), [](const CQuoteRow& row) { return row.IsSymbolRow(); });
    const int nAt = bAtCursor || bAllSubTitles ? m_nCurRow : m_nCurRow + 1;
    m_rows.insert(m_rows.begin() + nAt, copy);
    m_nRowCount = static_cast<int>(m_rows.size());
    UpdateGridRows(GetModeData());
}

void CQuotePaneWnd::RemoveRow(int nRow, int nListIndex)
{
    if (nRow < 0 || nRow >= m_nRowCount)
        return;
    const int nListPos = m_rows[static_cast<size_t>(nRow)].nListPos;
    m_rows.erase(m_rows.begin() + nRow);
    for (CQuoteRow& row : m_rows) {
        if (row.nListPos > nListPos)
            --row.nListPos;
        if (row.IsSymbolRow() && row.nIndex >= nListIndex)
            --row.nIndex;
    }
    m_nRowCount = static_cast<int>(m_rows.size());
}

void CQuotePaneWnd::SetListEditCursor(int nRow)
{
    CQuoteModeData* pData = GetModeData();
    if (nRow < 0 || nRow >= m_nRowCount || pData == NULL)
        return;
    m_nPrevRow = m_nCurRow;
    m_nCurRow = nRow;
    pData->m_strActiveSymbolID = m_rows[static_cast<size_t>(nRow)].strSymbol;
    EnsureCursorPage();
}

void CQuotePaneWnd::ReportListEditCursor(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    const BOOL bOnRow = m_nCurRow >= 0 && m_nCurRow < m_nRowCount;
    strCurrent = bOnRow && m_rows[static_cast<size_t>(m_nCurRow)].IsSymbolRow()
        ? m_rows[static_cast<size_t>(m_nCurRow)].strSymbol
        : CString();
    BOOL bAtFirst = TRUE;
    BOOL bAtLast = TRUE;
    GetCursorLimits(&bAtFirst, &bAtLast);
    bAtTop = static_cast<BYTE>(bAtFirst ? 1 : 0);
    bAtBottom = static_cast<BYTE>(bAtLast ? 1 : 0);
}

void CQuotePaneWnd::SelectPrevSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    SetListEditCursor(FindNextSymbolRow(FALSE));
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::SelectNextSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    SetListEditCursor(FindNextSymbolRow(TRUE));
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
}

int CQuotePaneWnd::CursorListIndex() const
{
    if (m_nCurRow < 0 || m_nCurRow >= m_nRowCount || !m_rows[static_cast<size_t>(m_nCurRow)].IsSymbolRow())
        return -1;
    return m_rows[static_cast<size_t>(m_nCurRow)].nIndex;
}

CString CQuotePaneWnd::EditedListText()
{
    return GetModeData()->m_ListID.GetID();
}

void CQuotePaneWnd::KeepEditedRows(int nCursorRow)
{
    CQuoteModeData* pData = GetModeData();
    if (m_nRowCount > 0)
        nCursorRow = SkipSubTitleRow(std::clamp(nCursorRow, 0, m_nRowCount - 1), -1);
    pData->m_nScreenStart = ClampScreenStart(pData->m_nScreenStart);
    RebuildCalcServiceAround(pData->m_nScreenStart);
    UpdateGridRows(pData);
    if (m_nRowCount > 0)
        SetListEditCursor(nCursorRow);
    else
        m_nCurRow = m_nPrevRow = 0;
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    UpdateCursorTiles();
    InvalidateRows(FALSE);
}

void CQuotePaneWnd::ShowCursorTile()
{
    CQuoteModeData* pData = GetModeData();
    if (m_nCurRow >= 0 && m_nCurRow < m_nRowCount)
        pData->m_strActiveSymbolID = m_rows[static_cast<size_t>(m_nCurRow)].strSymbol;
    UpdateGridRows(pData);
    const int nGrid = GetFocusGridForRow(GetTableHeight());
    if (nGrid >= 0)
        m_nFocusGrid = nGrid;
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), FALSE);
    InvalidateRows(FALSE);
}

void CQuotePaneWnd::KeepRowsAfterDelete()
{
    CQuoteModeData* pData = GetModeData();
    if (m_nRowCount == 0) {
        m_nCurRow = m_nPrevRow = 0;
        pData->m_nScreenStart = 0;
        UpdateGridRows(pData);
        InvalidateRows(FALSE);
        return;
    }
    pData->m_nScreenStart = ClampScreenStart(pData->m_nScreenStart);
    // The rows after the deleted one moved up: their computed cells go with them.
    SubscribeRows(pData->m_nScreenStart, FALSE);
    m_nCurRow = m_nPrevRow = SkipSubTitleRow(std::min(m_nCurRow, m_nRowCount - 1), -1);
    if (m_nCurRow < pData->m_nScreenStart && pData->m_nScreenStart < GetRowsPerScreen() + 1)
        pData->m_nScreenStart = 0;
    ShowCursorTile();
}

void CQuotePaneWnd::KeepRowsAfterInsert()
{
    CQuoteModeData* pData = GetModeData();
    SubscribeRows(pData->m_nScreenStart, FALSE);
    const int nLastShown = pData->m_nScreenStart + GetRowsPerScreen() - 1;
    if (m_nFocusGrid >= 0 && m_nCurRow > nLastShown) {
        pData->m_nScreenStart = ClampScreenStart(pData->m_nScreenStart + m_nCurRow - nLastShown);
        SubscribeRows(pData->m_nScreenStart, FALSE);
    }
    ShowCursorTile();
}

void CQuotePaneWnd::RefreshReplacedRow()
{
    CQuoteModeData* pData = GetModeData();
    const CQuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
    pData->m_strActiveSymbolID = row.strSymbol;
    RebuildUnderlyingList();
    // The new symbol is subscribed; the other rows keep what they computed.
    SubscribeRows(pData->m_nScreenStart, TRUE);
    m_pCalcService->ForgetRowValues(row.nIndex, m_keyPool.GetPoolStockKey(row.strSymbol), GetSpotKey(row.strSymbol));
    UpdateGridRows(pData);
    for (auto& pGrid : m_grids)
        pGrid->RedrawChangedCell(m_nCurRow);
}

void CQuotePaneWnd::DeleteCursorSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    const int nIndex = CursorListIndex();
    if (IsOwnListEditable() && nIndex >= 0
        && m_pStockList->DeleteSymbol(EditedListText(), m_rows[static_cast<size_t>(m_nCurRow)].nListPos, nIndex)) {
        RemoveRow(m_nCurRow, nIndex);
        KeepRowsAfterDelete();
    }
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::MoveListEditSymbol(int nStep, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    const int nIndex = CursorListIndex();
    const int nOther = FindNextSymbolRow(nStep > 0);
    if (IsOwnListEditable() && nIndex >= 0 && nOther != m_nCurRow) {
        CQuoteRow& source = m_rows[static_cast<size_t>(m_nCurRow)];
        CQuoteRow& target = m_rows[static_cast<size_t>(nOther)];
        // The rows keep their entries; the two entries trade symbols, and the
        // cursor follows its symbol.
        if (m_pStockList->SwapSymbols(EditedListText(), source.nListPos, target.nListPos, nIndex, target.nIndex)) {
            std::swap(source.strSymbol, target.strSymbol);
            KeepEditedRows(nOther);
        }
    }
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::MoveSymbolUp(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    MoveListEditSymbol(-1, strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::MoveSymbolDown(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    MoveListEditSymbol(1, strCurrent, bAtTop, bAtBottom);
}

BOOL CQuotePaneWnd::ShowExistingSymbol(const CString& strEntered)
{
    for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (row.IsSymbolRow() && row.strSymbol.CompareNoCase(strEntered) == 0) {
            SetListEditCursor(nRow);
            UpdateCursorTiles();
            muShowMessage(m_hWnd, kAlreadyListedText, MB_OK | MB_ICONINFORMATION);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQuotePaneWnd::InsertEditedSymbol(const CString& strSymbol, BOOL bBefore)
{
    if (m_pStockList->GetCount() == 0) {
        if (!m_pStockList->InsertSymbol(EditedListText(), 0, 0, strSymbol, TRUE))
            return FALSE;
        ReloadRows();
        KeepEditedRows(0);
        return TRUE;
    }
    const int nIndex = CursorListIndex();
    if (nIndex < 0)
        return FALSE;
    const BOOL bSingle = m_pStockList->GetCount() == 1;
    if (!m_pStockList->InsertSymbol(EditedListText(), m_rows[static_cast<size_t>(m_nCurRow)].nListPos, nIndex,
            strSymbol, bBefore ? 1 : 0))
        return FALSE;
    InsertRowAfterCursor(bBefore);
    const int nNewRow = bBefore ? m_nCurRow : m_nCurRow + 1;
    m_rows[static_cast<size_t>(nNewRow)].strSymbol = strSymbol;
    m_rows[static_cast<size_t>(nNewRow)].dSortValue = QUOTE_NO_SORT_VALUE;
    // Into a list of one, the added symbol leaves the cursor where it was.
    if (!bBefore && !bSingle)
        m_nPrevRow = m_nCurRow = nNewRow;
    RebuildUnderlyingList();
    KeepRowsAfterInsert();
    return TRUE;
}

void CQuotePaneWnd::PutListEditSymbol(int nHow, CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    if (!IsOwnListEditable() || strEntered.IsEmpty() || ShowExistingSymbol(strEntered)) {
        ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
        return;
    }
    if (nHow != kListEditReplace) {
        InsertEditedSymbol(strEntered, nHow == kListEditInsert);
    } else if (const int nIndex = CursorListIndex(); nIndex >= 0) {
        CQuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
        if (m_pStockList->ReplaceSymbol(EditedListText(), row.nListPos, nIndex, strEntered)) {
            row.strSymbol = strEntered;
            row.dSortValue = QUOTE_NO_SORT_VALUE;
            RefreshReplacedRow();
        }
    }
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::InsertSymbolBefore(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    PutListEditSymbol(kListEditInsert, strEntered, strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::InsertSymbolAfter(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    PutListEditSymbol(kListEditAdd, strEntered, strCurrent, bAtTop, bAtBottom);
}

void CQuotePaneWnd::ReplaceCursorSymbol(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom)
{
    PutListEditSymbol(kListEditReplace, strEntered, strCurrent, bAtTop, bAtBottom);
}

BOOL CQuotePaneWnd::StopCyclingForEdit()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || pData->m_nCycleMode == 0)
        return TRUE;
    // The table would page on under the dialog.
    KillTimer(QUOTE_TIMER_CYCLE);
    if (ShowMessageID(this, kStopCyclingQuestion, MB_YESNO) != IDYES) {
        RestartCycleTimer();
        return FALSE;
    }
    OnToggleCycle();
    return TRUE;
}

void CQuotePaneWnd::OnEditSymbols()
{
    CModalGuard guard;
    if (GetModeData() == NULL || !IsOwnListEditable() || !CModalGuard::CanShowModal(this) || !StopCyclingForEdit())
        return;
    // The dialog starts on the cursor's row: the page shows it first, and the
    // page's last row, which may show only in part, counts as off it.
    const int nStart = GetModeData()->m_nScreenStart;
    if (m_nRowCount > 0 && (m_nCurRow < nStart || m_nCurRow >= nStart + GetRowsPerScreen() - 1))
        ScrollToCursor();
    CString strCurrent;
    BYTE bAtTop = 1;
    BYTE bAtBottom = 1;
    ReportListEditCursor(strCurrent, bAtTop, bAtBottom);
    CSymbolListEditDlg dlg(strCurrent, bAtTop, bAtBottom, this);
    muDoModal(&dlg);
    // Whatever the dialog answered, the edits are kept.
    if (IsOwnListEditable() && ListMgr()->SaveSymbolList())
        MUSCall("", -1, kListsChangedCode, "");
}

void CQuotePaneWnd::OnUpdateEditSymbols(CCmdUI* pCmdUI)
{
    if (!IsOwnListEditable()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnAddTypedSymbol()
{
    AddSymbols(TRUE);
}

void CQuotePaneWnd::OnAddSymbols()
{
    AddSymbols(FALSE);
}

void CQuotePaneWnd::OnUpdateAddSymbols(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

CString CQuotePaneWnd::GetTypedSymbolText()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CWnd* pEdit = pMain != NULL ? pMain->FindSymbolEdit(FALSE) : NULL;
    CString strText;
    if (pEdit != NULL)
        pEdit->GetWindowText(strText);
    strText.Trim();
    return strText;
}

BOOL CQuotePaneWnd::AddTypedSymbol(const CString& strSymbol)
{
    // A symbol already listed only takes the cursor; the list is saved all the same.
    if (ShowExistingSymbol(strSymbol))
        return TRUE;
    InsertEditedSymbol(strSymbol, TRUE);
    // A cursor off the page is brought back into it.
    if (m_nFocusGrid < 0)
        EnsureCursorPage();
    return TRUE;
}

BOOL CQuotePaneWnd::ChooseAddStart(CString& strStart)
{
    CQuoteGridWnd* pGrid = GetGrid(m_nFocusGrid);
    const int nHover = pGrid != NULL ? pGrid->GetHoverColumn() : -1;
    CStockKey* pKey = m_keyPool.GetPoolStockKey(strStart);
    if (nHover < 0 || nHover >= m_pTitle->GetColumnCount() || pKey == NULL)
        return TRUE;
    // Over the spot column the spot is what is offered.
    BOOL bSpot = FALSE;
    for (int nRow = 0; nRow < kTitleRows && !bSpot; ++nRow)
        bSpot = m_pTitle->GetFieldID(nRow, nHover) == QUOTE_SPOT_FIELD;
    CString strSpot;
    if (bSpot) {
        pKey->GetSpotID(strSpot, 0);
        pKey = strSpot.IsEmpty() ? NULL : m_underlyingPool.GetPoolStockKey(strSpot);
    }
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    if (m_nMenuIndex < m_pStockList->GetCount()) {
        if (m_nMenuIndex >= 1 && bSpot)
            strStart = strSpot;
        else if (m_nMenuIndex >= 1)
            m_pStockList->GetSymbolStr(m_nMenuIndex, strStart, FALSE);
        m_nMenuIndex = -1;
    }
    return TRUE;
}

void CQuotePaneWnd::AddSymbols(BOOL bTyped)
{
    CMUSymbolListMgr* pLists = ListMgr();
    CQuoteModeData* pData = GetModeData();
    if (pLists == NULL || pData == NULL)
        return;
    BOOL bDialog = TRUE;
    CString strStart;
    const CString strTyped = bTyped ? GetTypedSymbolText() : CString();
    if (!strTyped.IsEmpty() && IsOwnListEditable()) {
        CMainFrame* pMain = GetMainFrameOf(this);
        CString strSymbol;
        if (pMain == NULL || !pMain->ResolveSymbolText(strTyped, strSymbol))
            bDialog = FALSE;
        else if (!strSymbol.IsEmpty()) {
            bDialog = FALSE;
            if (m_pStockList != NULL)
                AddTypedSymbol(strSymbol);
        }
    } else if (m_pStockList == NULL || m_nRowCount == 0) {
        bDialog = FALSE;
    } else {
        const int nIndex = CursorListIndex();
        // A group title row offers nothing to add.
        if (nIndex < 0)
            return;
        strStart = m_rows[static_cast<size_t>(m_nCurRow)].strSymbol;
        bDialog = ChooseAddStart(strStart);
    }
    if (IsOwnListEditable() && pLists->SaveSymbolList())
        MUSCall("", -1, kListsChangedCode, "");
    if (bDialog)
        pLists->DoSymbolAddUI(pLists, pLists->GetSymbolTableMgr(), m_hWnd, strStart, NULL);
}
