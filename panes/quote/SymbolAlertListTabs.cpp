#include "panes/quote/SymbolAlertListWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "frame/TriggerSourceCatalog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/quote/TriggerSourceDlg.h"
#include "panes/tick/RUVPaneWnd.h"

#include <algorithm>

namespace {

const UINT kTabTitles[3] = {47858, 64129, 64130};
const int kBackColor = 20;
const int kTabBitmap = 2;
const UINT kNothingCheckedText = 64125;

} // namespace

void CSymbolAlertListWnd::SetupTabs()
{
    if (m_tabCtrl.GetSafeHwnd() == NULL)
        return;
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
    m_nCurTab = std::clamp(m_tabCtrl.GetCurSel(), 0, 2);
    SortItems(1, FALSE);
    if (m_pAlertMgr != nullptr)
        m_pAlertMgr->RemoveMarks(GetSafeHwnd(), "");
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

LRESULT CSymbolAlertListWnd::OnReset(WPARAM, LPARAM)
{
    ClearNameCaches();
    m_nHotRow = m_nHotCol = -1;
    m_nTopItem = 0;
    ClearAllLists();
    ClearDirIndexes(0, 2);
    {
        std::lock_guard<std::recursive_mutex> lock(m_dirLock);
        m_nItemCount = 0;
    }
    RestoreLayout();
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

LRESULT CSymbolAlertListWnd::OnResortNotify(WPARAM, LPARAM)
{
    SortItems(0, FALSE);
    RebuildDirIndex(0);
    OnSettingsChanged(0);
    RestoreLayout();
    return 1;
}

BOOL CSymbolAlertListWnd::CollectTriggerSources(std::vector<std::pair<CString, int>>& items,
    std::map<CString, int>& indexes)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    IKWApp* pApp = pFrameMgr != nullptr ? pFrameMgr->GetHostApp() : nullptr;
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || pApp == nullptr)
        return FALSE;
    const CTriggerSourceCatalog& catalog = CTriggerSourceCatalog::GetInstance(pApp);
    std::vector<int> available;
    if (catalog.GetAvailable(available))
        return FALSE;
    const std::vector<int>& selected = pData->GetConfiguredTriggerSources();
    for (int i = 0; i < CTriggerSourceCatalog::SOURCE_COUNT; ++i) {
        const CString strTitle = catalog.GetTitle(i);
        const BOOL bSelected = std::find(selected.begin(), selected.end(), i) != selected.end();
        items.emplace_back(strTitle, catalog.IsAvailable(i) ? (bSelected ? 1 : 0) : -1);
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
    HWND hOwner = GetSafeHwnd();
    dlg.SetNothingCheckedHandler([hOwner]() { muShowMessageStr(hOwner, LoadResString(kNothingCheckedText), 0); });
    if (muDoModal(&dlg) != IDOK)
        return 2;
    dlg.GetCheckedItems(items);
    std::vector<int> sources;
    for (const auto& item : items)
        if (item.second != 0 && indexes.count(item.first) != 0)
            sources.push_back(indexes[item.first]);
    pData->SetSelectedSources(sources);
    return 1;
}
