#include "panes/quote/QuotePaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

const UINT kResetSystemFilesCommand = 6122;
const UINT kDeleteColumnQuestion = 59305;

std::unique_ptr<CMUTitle> TitleWithColumns(const CMUTitle& title, const std::vector<MUTitleField>& columns)
{
    auto pTitle = std::make_unique<CMUTitle>(title.GetID(), title.GetName(), title.GetCycleTime(), title.IsSystemTitle());
    for (const MUTitleField& column : columns)
        pTitle->AddTitleField(column);
    return pTitle;
}

std::vector<MUTitleField> ColumnsOf(const CMUTitle& title)
{
    std::vector<MUTitleField> columns(static_cast<size_t>(title.GetCount()));
    for (int i = 0; i < title.GetCount(); ++i)
        title.GetTitleField(i, &columns[static_cast<size_t>(i)]);
    return columns;
}

} // namespace

BOOL CQuotePaneWnd::RemoveTitleColumn(std::vector<MUTitleField>& columns, int nCol)
{
    // The code column stays, and the message column is no title column.
    if (nCol < 1 || nCol >= static_cast<int>(columns.size()))
        return FALSE;
    columns.erase(columns.begin() + nCol);
    return TRUE;
}

BOOL CQuotePaneWnd::InsertTitleColumn(std::vector<MUTitleField>& columns, int nField, int nAfterCol)
{
    if (columns.empty() || nField <= 0)
        return FALSE;
    MUTitleField field = {};
    field.m_nField[0] = nField;
    const int nAt = nAfterCol >= 0 && nAfterCol < static_cast<int>(columns.size()) - 1 ? nAfterCol + 1
                                                                                       : static_cast<int>(columns.size());
    columns.insert(columns.begin() + nAt, field);
    return TRUE;
}

BOOL CQuotePaneWnd::EditTitleColumns(int nField)
{
    CQuoteModeData* pData = GetModeData();
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pData == NULL || pMgr == NULL || pData->m_strTitleListID.IsEmpty())
        return FALSE;
    std::unique_ptr<CMUTitle> pTitle(pMgr->GetTitle(pData->m_strTitleListID));
    if (pTitle == NULL)
        return FALSE;
    std::vector<MUTitleField> columns = ColumnsOf(*pTitle);
    const BOOL bChanged
        = nField > 0 ? InsertTitleColumn(columns, nField, m_nHitCol) : RemoveTitleColumn(columns, m_nHitCol);
    if (!bChanged)
        return FALSE;
    std::unique_ptr<CMUTitle> pEdited = TitleWithColumns(*pTitle, columns);
    const BOOL bSaved = pTitle->IsSystemTitle() ? pMgr->SaveSysTitleList(pEdited.get())
                                                : pMgr->AddNewTitle(pEdited.get()) && pMgr->SaveTitleList();
    if (!bSaved)
        return FALSE;
    // Every pane that shows this title reloads it when the broadcast comes back.
    MUSCall("", -1, QUOTE_TITLES_CHANGED_CODE, "");
    return TRUE;
}

void CQuotePaneWnd::OnDeleteColumn()
{
    if (ShowMessageID(this, kDeleteColumnQuestion, MB_YESNO) != IDYES)
        return;
    EditTitleColumns(0);
}

void CQuotePaneWnd::OnInsertField(UINT nID)
{
    // Only a column menu, which sets the hit column, offers these ids.
    if (m_nHitCol < 0)
        return;
    EditTitleColumns(static_cast<int>(nID));
}

void CQuotePaneWnd::OnUpdateInsertField(CCmdUI*) {}

void CQuotePaneWnd::OnResetSystemFiles()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kResetSystemFilesCommand, 0);
}

BOOL CQuotePaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!NeedsScrolling() || zDelta == 0 || zDelta % WHEEL_DELTA != 0)
        return 0;
    SendMessage(WM_VSCROLL, zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
    return 1;
}

void CQuotePaneWnd::OnToggleCycle()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->m_nCycleMode = pData->m_nCycleMode != 0 ? 0 : 1;
    RestartCycleTimer();
    m_btnCycle.SetCheck(pData->m_nCycleMode);
    SetPageModified(2);
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

void CQuotePaneWnd::RestartCycleTimer()
{
    CQuoteModeData* pData = GetModeData();
    if (pData != NULL && pData->m_nCycleMode != 0)
        SetTimer(QUOTE_TIMER_CYCLE, static_cast<UINT>(std::max(pData->m_nCycleTime, 1)) * 1000, NULL);
    else
        KillTimer(QUOTE_TIMER_CYCLE);
}

void CQuotePaneWnd::OnCycleTimer()
{
    CQuoteModeData* pData = GetModeData();
    if (pData != NULL && pData->m_nCycleMode != 0 && NeedsScrolling())
        SendMessage(WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
}

void CQuotePaneWnd::RestartTitleTimer()
{
    if (m_pTitle->GetLineCount() >= 2 && m_pTitle->GetCycleTime() > 0)
        SetTimer(QUOTE_TIMER_TITLE, static_cast<UINT>(m_pTitle->GetCycleTime()) * 1000, NULL);
    else
        KillTimer(QUOTE_TIMER_TITLE);
}

void CQuotePaneWnd::ShowNextTitleGroup()
{
    const int nGroups = m_pTitle->GetLineCount();
    if (nGroups < 2)
        return;
    m_nTitleGroup = (m_nTitleGroup + 1) % nGroups;
    for (auto& pGrid : m_grids) {
        pGrid->SetTitleRow(m_nTitleGroup);
        pGrid->RefreshTitleNames(m_nTitleGroup);
        pGrid->Invalidate(FALSE);
    }
}

void CQuotePaneWnd::OnScrollColumnsLeft()
{
    ScrollColumnsBy(TRUE);
}

void CQuotePaneWnd::OnScrollColumnsRight()
{
    ScrollColumnsBy(FALSE);
}

void CQuotePaneWnd::ScrollColumnsBy(BOOL bLeft)
{
    CQuoteModeData* pData = GetModeData();
    CRect rect;
    GetClientRect(&rect);
    if (pData == NULL || !NeedsColumnButtons(rect.Width()))
        return;
    pData->m_nGridAlign = bLeft ? 1 : 2;
    // Scrolling right leaves columns the pane no longer fits to their texts.
    if (!bLeft)
        pData->m_bAutoColumnWidth = 0;
    for (auto& pGrid : m_grids) {
        pGrid->SetLayoutMode(pData->m_nGridAlign);
        pGrid->ScrollColumns(bLeft ? TABLE_SCROLL_LEFT : TABLE_SCROLL_RIGHT);
    }
    if (!m_grids.empty())
        pData->m_nFirstCol = m_grids.front()->GetFirstScrolledColumn();
    UpdateColumnButtons();
    SetPageModified(2);
    Invalidate(TRUE);
}

void CQuotePaneWnd::OnTogglePartialSort()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    SetPartialSort(!pData->m_bPartialSort);
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

void CQuotePaneWnd::OnPartialSort(UINT nID)
{
    CQuoteModeData* pData = GetModeData();
    const bool bOn = nID == QUOTE_PARTIAL_SORT_ON_ID;
    if (pData != NULL && pData->m_bPartialSort != bOn)
        SetPartialSort(bOn);
}

void CQuotePaneWnd::OnUpdatePartialSort(CCmdUI* pCmdUI)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pData->m_bPartialSort == (pCmdUI->m_nID == QUOTE_PARTIAL_SORT_ON_ID) ? 1 : 0);
}

void CQuotePaneWnd::SetPartialSort(bool bOn)
{
    CQuoteModeData* pData = GetModeData();
    if (pData->m_bPartialSort != bOn)
        TogglePartialSort();
    ShowPartialSortState();
    InvalidateGrids();
}

void CQuotePaneWnd::InvalidateGrids()
{
    for (auto& pGrid : m_grids)
        pGrid->InvalidateRect(NULL, TRUE);
}

void CQuotePaneWnd::ToggleSetting(int& nValue, BOOL bRelayout)
{
    nValue = nValue != 0 ? 0 : 1;
    SetPageModified(2);
    if (bRelayout) {
        CRect rect;
        GetClientRect(&rect);
        RecalcLayout(rect.Width(), rect.Height(), TRUE);
        Invalidate(TRUE);
    }
    InvalidateGrids();
}

void CQuotePaneWnd::OnToggleTitle()
{
    if (CQuoteModeData* pData = GetModeData())
        ToggleSetting(pData->m_nShowTitle, TRUE);
}

void CQuotePaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    CQuoteModeData* pData = GetModeData();
    if (pData != NULL) {
        pCmdUI->SetCheck(pData->m_nShowTitle != 0 ? 1 : 0);
        // A list of kind 5 has no top bar to show.
        if (pData->GetListID(1)->GetType() == 5) {
            pCmdUI->Enable(FALSE);
            return;
        }
    }
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnToggleHeader()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    for (auto& pGrid : m_grids) {
        pGrid->ShowHeader(pData->m_nShowHeader == 0);
        pGrid->RecalcLayout();
    }
    ToggleSetting(pData->m_nShowHeader, TRUE);
}

void CQuotePaneWnd::OnUpdateToggleHeader(CCmdUI* pCmdUI)
{
    if (CQuoteModeData* pData = GetModeData())
        pCmdUI->SetCheck(pData->m_nShowHeader != 0 ? 1 : 0);
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnToggleUpDownSymbol()
{
    if (CQuoteModeData* pData = GetModeData())
        ToggleSetting(pData->m_nShowUpDownSymbol, FALSE);
}

void CQuotePaneWnd::OnUpdateToggleUpDownSymbol(CCmdUI* pCmdUI)
{
    if (CQuoteModeData* pData = GetModeData())
        pCmdUI->SetCheck(pData->m_nShowUpDownSymbol != 0 ? 1 : 0);
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnToggleSuttle()
{
    if (CQuoteModeData* pData = GetModeData())
        ToggleSetting(pData->m_nShowSuttle, FALSE);
}

void CQuotePaneWnd::OnUpdateToggleSuttle(CCmdUI* pCmdUI)
{
    if (CQuoteModeData* pData = GetModeData())
        pCmdUI->SetCheck(pData->m_nShowSuttle != 0 ? 1 : 0);
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnUpdateToggleSubTitle(CCmdUI* pCmdUI)
{
    if (CQuoteModeData* pData = GetModeData())
        pCmdUI->SetCheck(pData->m_nShowSubTitle != 0 ? 1 : 0);
    CanUpdateCmd(pCmdUI);
}

void CQuotePaneWnd::OnGridColumns(UINT nID)
{
    CQuoteModeData* pData = GetModeData();
    const int nColumns = static_cast<int>(nID) - (QUOTE_GRID_COLUMNS_FIRST_ID - 1);
    if (pData == NULL || pData->m_nColumn == nColumns)
        return;
    pData->m_nColumn = nColumns;
    pData->m_nGridAlign = 1;
    pData->m_nFirstCol = GetDefaultFirstCol();
    CreateGrids();
    for (auto& pGrid : m_grids) {
        pGrid->SetLayoutMode(pData->m_nGridAlign);
        pGrid->ShowHeader(pData->m_nShowHeader != 0);
    }
    // One layout for the new tiles, from the page the cursor row keeps: it
    // stays on screen, in a page that ends no lower than the last row.
    ResetTitleRows();
    pData->m_nScreenStart = ClampScreenStart(m_nCurRow);
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    UpdateColumnButtons();
    SetPageModified(2);
    Invalidate(TRUE);
}

void CQuotePaneWnd::OnUpdateGridColumns(CCmdUI* pCmdUI)
{
    CQuoteModeData* pData = GetModeData();
    pCmdUI->Enable(pData != NULL);
    if (pData != NULL)
        pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID) == pData->m_nColumn + QUOTE_GRID_COLUMNS_FIRST_ID - 1 ? 1 : 0);
}

void CQuotePaneWnd::OnFontSize(UINT nID)
{
    CQuoteModeData* pData = GetModeData();
    if (!IsReady() || pData == NULL)
        return;
    const BOOL bChanged = nID == QUOTE_FONT_LARGER_ID ? pData->EnlargeFont()
        : nID == QUOTE_FONT_SMALLER_ID                ? pData->ShrinkFont()
                                                      : pData->ResetFontSize();
    if (!bChanged)
        return;
    CRect rect;
    GetClientRect(&rect);
    InvalidateRect(CRect(0, 0, rect.Width(), GetTopBarHeight()));
    ApplyTitleColumns();
    ApplyComboFonts();
    AutoFitColumns(TRUE);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    UpdateColumnButtons();
    SetPageModified(2);
    InvalidateGrids();
}

LRESULT CQuotePaneWnd::OnMuColorSetChange(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    if (CColorSet* pColors = GetColorSetOf(this))
        m_pColorSet = pColors;
    const int nStyle = m_pColorSet != NULL ? m_pColorSet->GetStyle() : 0;
    for (CQuoteColumnButton* pButton : {&m_btnColLeft, &m_btnColRight}) {
        if (pButton->GetSafeHwnd() != NULL)
            pButton->Invalidate(TRUE);
    }
    InvalidateGrids();
    Invalidate(TRUE);
    for (CMUCustomizeComboBox* pCombo : {&m_cboGroup, &m_cboList}) {
        if (pCombo->GetSafeHwnd() != NULL)
            pCombo->Invalidate(TRUE);
    }
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ColorSetChange(nStyle);
    return 0;
}

void CQuotePaneWnd::OnKeyCommand(UINT nID)
{
    const UINT nKey = nID == QUOTE_KEY_UP_ID ? VK_UP : VK_DOWN;
    OnKeyDown(nKey, 1, 0);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->SyncActiveFrame();
}

void CQuotePaneWnd::OnUpdateKeyCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pStockList != NULL && GetSymbolRowCount() > 0);
}

BOOL CQuotePaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = NULL;
    if (GetSyncAssignCursor(&hCursor)) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    // Over the title's list or group link the hand of the colour set's style.
    if (GetModeData() != NULL && !IsBorderlessFullScreenOf(this) && (m_bHotList || m_bHotTitle) && m_pColorSet != NULL) {
        CWinApp* pApp = AfxGetApp();
        HCURSOR hHand = pApp != NULL ? pApp->LoadCursor(static_cast<UINT>(m_pColorSet->GetStyleCursorId())) : NULL;
        if (hHand != NULL) {
            ::SetCursor(hHand);
            return TRUE;
        }
    }
    return CPaneWnd::OnSetCursor(pWnd, nHitTest, message);
}
