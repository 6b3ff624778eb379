#include "panes/quote/QuotePaneWnd.h"

#include "app/muApp.h"
#include "app/util/ModalGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muTitle/MUTitleMgr.h"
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

void CQuotePaneWnd::OnScrollColumns(UINT nID)
{
    CQuoteModeData* pData = GetModeData();
    CRect rect;
    GetClientRect(&rect);
    if (pData == NULL || !NeedsColumnButtons(rect.Width()))
        return;
    const BOOL bLeft = nID == QUOTE_COLUMNS_LEFT_ID;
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

void CQuotePaneWnd::OnPartialSortButton()
{
    TogglePartialSort();
    CQuoteModeData* pData = GetModeData();
    if (pData != NULL)
        m_btnPartialSort.SetCheck(pData->m_bPartialSort ? 1 : 0);
}
