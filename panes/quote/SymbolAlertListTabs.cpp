/*
 * Runs the tab strip, the find bar's search, the reset and re-sort messages, the trigger-source
 * dialog and the header tool tips of the alert list. A new tab or search first settles the rows,
 * then goes back to the top, repaints and sizes the columns, since the later steps work on the new
 * rows. Tips take two steps: the hit test gives a column or row id, and the text handler turns a
 * column id into words when the tip control asks.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/TextUtil.h"
#include "base/ThreadToolTip.h"
#include "base/ColorSet.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "frame/SourceKindHelper.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "pages/windows/ToolTipText.h"
#include "panes/quote/TriggerSourceDlg.h"
#include "panes/tick/RUVPaneWnd.h"

#include <algorithm>

namespace {

const UINT kTabTitles[3] = {47858, 64129, 64130};
const int kBackColor = 20;
const int kTabBitmap = 2;
// Row tools are told apart from header tools by their ids; rows show no tip.
const int kRowToolBase = 100;
const int kSpreadColumnCode = 271;
const UINT kSpreadTitle = 40119;
const UINT kAscendingText = 40037;
const UINT kDescendingText = 40038;
const UINT kNothingCheckedText = 64125;

} // namespace

void CSymbolAlertListWnd::SetupTabs()
{
    if (m_tabCtrl.GetSafeHwnd() == NULL)
        return;
    // Clearing first lets this run again without doubling the tabs; m_nCurTab is then selected so
    // that the strip agrees with the rows.
    m_tabCtrl.RemoveAllTabs();
    for (int i = 0; i < 3; ++i)
        m_tabCtrl.InsertTab(i, LoadResString(kTabTitles[i]), TRUE);
    m_tabCtrl.SetCurSel(m_nCurTab, FALSE);
    m_tabCtrl.SetTabBitmap(kTabBitmap);
    m_tabCtrl.SetShowRotationBtn(FALSE);
}

void CSymbolAlertListWnd::SetupTabColors()
{
    CColorSet* pColors = GetColors();
    if (m_tabCtrl.GetSafeHwnd() == NULL || pColors == nullptr)
        return;
    m_tabCtrl.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    m_tabCtrl.Invalidate();
}

// The strip lies along the client's bottom, one text line plus 2 pixels high. With a client bottom
// of 400 and a text height of 17 its top is 381; a title reaching down to 390 moves it to 390, so
// it never covers the title. The 17 serves while there is no tab window or font.
CRect CSymbolAlertListWnd::GetTabStripRect(const CRect& rcClient, const CRect& rcTitle)
{
    int h = 17;
    if (m_tabCtrl.GetSafeHwnd() != NULL) {
        if (CFont* pFont = GetViewFont(0)) {
            CClientDC dc(&m_tabCtrl);
            CFont* pOld = dc.SelectObject(pFont);
            h = dc.GetTextExtent("國").cy;
            dc.SelectObject(pOld);
        }
    }
    CRect rect(rcClient);
    rect.top = std::max(rcClient.bottom - h - 2, rcTitle.bottom);
    return rect;
}

void CSymbolAlertListWnd::OnTabChanged()
{
    if (m_tabCtrl.GetSafeHwnd() == NULL)
        return;
    // A tab control answers -1 when nothing is selected. The clamp makes that 0, which keeps
    // m_nCurTab a valid index into the arrays of three tabs.
    m_nCurTab = std::clamp(m_tabCtrl.GetCurSel(), 0, 2);
    SortItems(1, FALSE);
    RegisterTabMarks();
    SetTopItem(0);
    Invalidate();
    RUVModeData* pData = GetPaneData();
    AutoSizeColumns(pData != nullptr && pData->GetAutoCol() != 0);
}

void CSymbolAlertListWnd::OnFind(BOOL bSecondMode, CString strText)
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr)
        return;
    const int nKind = bSecondMode ? 1 : 0;
    pData->SetCurrentItemID(nKind);
    pData->SetCurrentItemText(strText);
    {
        // The search is stored twice: the pane's data serves the main thread, and this copy is
        // what the sink's filters read on the library's thread, hence the lock.
        std::lock_guard<std::recursive_mutex> lock(m_settingsLock);
        m_settings.SetCurrentItemID(nKind);
        m_settings.SetCurrentItemText(strText);
    }
    ApplySearch(FALSE);
    if (pData->GetSortField() == 1)
        ResortTab(FALSE);
    SetTopItem(0);
    Invalidate();
    SetLayoutMode(1);
    AutoSizeColumns(pData->GetAutoCol() != 0);
}

void CSymbolAlertListWnd::RestoreLayout()
{
    if (RUVPaneWnd* pPane = GetPane()) {
        RestoreColumnWidths();
        pPane->RecalcLayout();
    }
    Invalidate();
    UpdateWindow();
}

// The main thread's half of a service reset, posted by OnServiceReset. The lists, the indexes that
// map rows into them and the record count are emptied together, and only then are the day's alerts
// asked for, so the answer fills empty stores.
LRESULT CSymbolAlertListWnd::OnReset(WPARAM, LPARAM)
{
    ClearNameCaches();
    m_nHotRow = m_nHotCol = -1;
    m_nTopItem = 0;
    RemoveAllAlertMarks();
    ClearAllLists();
    ClearDirIndexes(0, 2);
    {
        std::lock_guard<std::recursive_mutex> lock(m_dirLock);
        m_nItemCount = 0;
    }
    RestoreLayout();
    // A service that restarts or resends (as at every quote login) keeps the
    // day's alerts for its sinks to ask for.
    if (m_bSinkAdded)
        RequestDayAlerts();
    return 1;
}

LRESULT CSymbolAlertListWnd::OnResort(WPARAM, LPARAM)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr || GetPaneData() == nullptr)
        return 0;
    SortItems(0, FALSE);
    RebuildDirIndex(0);
    UpdateFonts();
    pPane->RecalcLayout();
    return 1;
}

// Sorts as OnResort does, but also tells the pane and puts the built column widths back. The
// pane's message is posted, so it is handled after this returns.
LRESULT CSymbolAlertListWnd::OnResortNotify(WPARAM, LPARAM)
{
    SortItems(0, FALSE);
    RebuildDirIndex(0);
    OnSettingsChanged(0);
    RestoreLayout();
    return 1;
}

// Gives each source kind a state for the dialog: 1 available and selected, 0 available only, -1
// not available, even if it is among the selected ones. The indexes map leads from a title back to
// its kind, so the titles must differ.
BOOL CSymbolAlertListWnd::CollectTriggerSources(std::vector<std::pair<CString, int>>& items,
    std::map<CString, int>& indexes)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    IKWApp* pApp = pFrameMgr != nullptr ? pFrameMgr->GetHostApp() : nullptr;
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || pApp == nullptr)
        return FALSE;
    const CSourceKindHelper& helper = GetSourceKindHelper(pApp);
    std::vector<int> available;
    if (!helper.FillKinds(available))
        return FALSE;
    const std::vector<int>& selected = pData->GetConfiguredTriggerSources();
    for (int i = 0; i < CSourceKindHelper::KIND_COUNT; ++i) {
        const CString strTitle = helper.GetKindName(i);
        const BOOL bSelected = std::find(selected.begin(), selected.end(), i) != selected.end();
        items.emplace_back(strTitle, helper.IsKindAvailable(i) ? (bSelected ? 1 : 0) : -1);
        indexes[strTitle] = i;
    }
    return TRUE;
}

int CSymbolAlertListWnd::ChooseTriggerSources()
{
    RUVModeData* pData = GetPaneData();
    std::vector<std::pair<CString, int>> items;
    std::map<CString, int> indexes;
    if (pData == nullptr || !CollectTriggerSources(items, indexes))
        return 2;
    CTriggerSourceDlg dlg(this);
    dlg.SetItems(items);
    // The handler captures the window handle by value and so does not depend on this object.
    HWND hOwner = GetSafeHwnd();
    dlg.SetNothingCheckedHandler([hOwner]() { muShowMessageStr(hOwner, LoadResString(kNothingCheckedText), 0); });
    if (muDoModal(&dlg) != IDOK)
        return 2;
    dlg.GetCheckedItems(items);
    std::vector<int> sources;
    // The count test comes before the lookup because operator[] would add an unknown title as kind
    // 0.
    for (const auto& item : items)
        if (item.second != 0 && indexes.count(item.first) != 0)
            sources.push_back(indexes[item.first]);
    pData->SetSelectedSources(sources);
    return 1;
}

// Header cells get their column number as id, rows 100 plus their place in view. With a header of
// 20 and rows of 16 pixels, y = 55 falls in the band from 52 to 68, which is i = 2 and id 102. Row
// ids are given only over fields 1, 2 and 208; elsewhere the answer is -1.
INT_PTR CSymbolAlertListWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    RUVPaneWnd* pPane = GetPane();
    CRect rcClient;
    GetClientRect(&rcClient);
    const int h = GetHeaderHeight();
    INT_PTR nID = -1;
    CRect rcTool;
    if (point.y >= h) {
        int nRow = -1;
        int nCol = -1;
        CRect rcCell;
        if (pPane == nullptr || !HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) || nCol >= GetColumnCount())
            return -1;
        const int nField = pPane->GetColumnField(nCol);
        if (nField != 1 && nField != 2 && nField != 208)
            return -1;
        const int nRowHeight = GetRowHeight();
        for (int i = 0; i < RowFromY(rcClient.Height()) && nRowHeight > 0; ++i) {
            const CRect band(rcCell.left, h + i * nRowHeight, rcCell.right, h + (i + 1) * nRowHeight);
            if (band.PtInRect(point)) {
                nID = kRowToolBase + i;
                rcTool = band;
                break;
            }
        }
    } else {
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
            CRect rect;
            if (GetHeaderCellRect(nCol, &rect) && rect.PtInRect(point)) {
                nID = nCol;
                rcTool = rect;
                break;
            }
        }
    }
    if (pTI != nullptr && nID >= 0) {
        pTI->hwnd = GetSafeHwnd();
        pTI->uId = static_cast<UINT_PTR>(nID);
        pTI->rect = rcTool;
        // No text is made here: the callback value has the tip control send TTN_NEEDTEXT, which
        // OnToolTipText answers.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nID;
}

CString CSymbolAlertListWnd::GetHeaderTip(int nCol)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr)
        return CString();
    CString strTitle;
    if (pPane->GetColumnCode(nCol) == kSpreadColumnCode) {
        strTitle = LoadResString(kSpreadTitle);
    } else if (const CTableColumn* pColumn = GetColumn(nCol)) {
        strTitle = pColumn->strTitle;
    } else {
        return CString();
    }
    // The direction is added only when this header was the last one clicked and its field is still
    // the sort field; other headers show the bare title.
    if (GetLastClickedHeader() != nCol || pPane->GetColumnField(nCol) != m_nSortField)
        return strTitle;
    const CString strDirection = m_nSortState == 1 ? LoadResString(kDescendingText)
                               : m_nSortState == 2 ? LoadResString(kAscendingText)
                                                   : CString();
    CString strTip;
    strTip.Format("%s %s", strTitle.GetString(), strDirection.GetString());
    return strTip;
}

BOOL CSymbolAlertListWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    if (pTip == nullptr || pTip->GetSafeHwnd() == NULL)
        return FALSE;
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 500);
    pTip->ModifyStyle(0, TTS_NOPREFIX);
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    const INT_PTR nID = static_cast<INT_PTR>(pNMHDR->idFrom);
    if (GetPane() == nullptr || nID >= kRowToolBase)
        return FALSE;
    const CString strTip = GetHeaderTip(static_cast<int>(nID));
    if (strTip.IsEmpty())
        return FALSE;
    // The text goes into member buffers because the tip control still reads it after this handler
    // has returned.
    FillLongToolTipText(pNMHDR, strTip, m_pTipText, m_pTipTextW);
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

BOOL CSymbolAlertListWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CTableWndBase::PreTranslateMessage(pMsg);
}
