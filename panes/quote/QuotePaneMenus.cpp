#include "panes/quote/QuotePaneWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

const UINT kHeaderMenu = 8151;
const UINT kPaneMenu = 8101;
const UINT kInsertFieldText = 59290;
const UINT kFirstInsertText = 59291;
const UINT kAddToListCommand = 6118;
const UINT kAddToListText = 40031;
const UINT kSettingsText = 40034;
const UINT kEditListCommand = 8008;
const UINT kEditListText = 40035;
// The fields that name a symbol, offered together under the second insert item.
const int kNameFields[] = {2, 164, 155, 156, 157};

void EnableByPosition(CMenu* pMenu, int nPos, BOOL bEnable)
{
    pMenu->EnableMenuItem(static_cast<UINT>(nPos), MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_DISABLED));
}

} // namespace

void CQuotePaneWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (GetQuoteModeData() == NULL || m_bColumnDrag != 0)
        return;
    CMainFrame* pMain = GetMainFrameOf(this);
    CPaneActivateGuard guard(this);
    CMenu menu;
    int nCol = -1;
    CQuoteGridWnd* pGrid = GridOfWindow(pWnd);
    CMenu* pPopup = pGrid != NULL && pGrid->GetContextHeaderColumn(&nCol) && nCol >= 0 ? BuildHeaderMenu(menu, nCol)
                                                                                        : BuildPaneMenu(menu);
    if (pPopup != NULL && pMain != NULL)
        CXTPCommandBars::TrackPopupMenu(pPopup, 0, point.x, point.y, pMain);
}

void CQuotePaneWnd::TrackSymbolMenu(int nRowIndex, CPoint ptMenu, int nField)
{
    if (m_pStockList == NULL || nRowIndex < 0 || nRowIndex >= m_nRowCount)
        return;
    const CQuoteRow& row = m_rows[static_cast<size_t>(nRowIndex)];
    if (row.nIndex < 0 || row.nIndex >= m_pStockList->GetCount())
        return;
    CString strSymbol;
    m_pStockList->GetSymbolStr(row.nIndex, strSymbol, FALSE);
    CStockKey* pKey = m_keyPool.GetPoolStockKey(strSymbol);
    CString strSpot;
    if (nField == QUOTE_SPOT_FIELD && pKey != NULL) {
        pKey->GetSpotID(strSpot, 0);
        pKey = strSpot.IsEmpty() ? NULL : m_underlyingPool.GetPoolStockKey(strSpot);
    }
    m_nMenuIndex = row.nIndex;
    m_nMenuRow = nRowIndex;
    CMainFrame* pMain = pKey != NULL ? GetMainFrameOf(this) : NULL;
    std::unique_ptr<CMenu> pMenu(pMain != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
    if (pMenu == NULL)
        return;
    SelectStock(pKey, m_pStockList, 0, strSpot);
    CPaneActivateGuard guard(this);
    if (CQuoteModeData* pData = GetQuoteModeData()) {
        pMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
        if (GetEffectiveListID(pData, 1)->GetType() == 1)
            pMenu->AppendMenu(MF_STRING, kEditListCommand, LoadResString(kEditListText));
    }
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain);
}

CQuoteGridWnd* CQuotePaneWnd::GridOfWindow(CWnd* pWnd) const
{
    for (const auto& pGrid : m_grids) {
        if (pWnd != NULL && pGrid->GetSafeHwnd() == pWnd->GetSafeHwnd())
            return pGrid.get();
    }
    return NULL;
}

CMenu* CQuotePaneWnd::BuildHeaderMenu(CMenu& menu, int nCol)
{
    m_nHitCol = nCol;
    if (!menu.LoadMenu(kHeaderMenu))
        return NULL;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return NULL;
    CMenu fields;
    if (fields.CreatePopupMenu() && AppendFieldMenus(&fields))
        pPopup->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(fields.Detach()), LoadResString(kInsertFieldText));
    // The code column and the message column cannot be deleted.
    EnableByPosition(pPopup, 0, nCol != 0 && nCol < m_pTitle->GetColumnCount());
    CustomizeContextMenu(pPopup);
    return pPopup;
}

CMenu* CQuotePaneWnd::BuildPaneMenu(CMenu& menu)
{
    m_nHitCol = -1;
    if (!menu.LoadMenu(kPaneMenu))
        return NULL;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return NULL;
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING | (IsPageLocked() ? MF_GRAYED : 0), QUOTE_SETTINGS_ID, LoadResString(kSettingsText));
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // The group items work only on a list with groups of its own.
    CQuoteModeData* pData = GetQuoteModeData();
    const int nType = pData->GetListID(0)->GetType();
    const BOOL bGroups = m_nSubTitleRows > 0 && (nType == 0 || nType == 1);
    EnableByPosition(pPopup, 1, bGroups);
    EnableByPosition(pPopup, 3, bGroups && m_bShowSubTitle);
    EnableByPosition(pPopup, 7, GetSymbolRowCount() > 0);
    return pPopup;
}

BOOL CQuotePaneWnd::AppendFieldMenus(CMenu* pMenu)
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    const CString strFirst = LoadResString(kFirstInsertText);
    if (!strFirst.IsEmpty())
        pMenu->AppendMenu(MF_STRING, 1, strFirst);
    const CString strNames = LoadResString(kFirstInsertText + 1);
    CMenu names;
    if (!strNames.IsEmpty() && names.CreatePopupMenu()) {
        for (int nField : kNameFields)
            AppendFieldItem(&names, pMgr, nField, FALSE);
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(names.Detach()), strNames);
    }
    if (pMgr == NULL)
        return TRUE;
    CStringArray groupNames;
    CUIntArray groupIDs;
    pMgr->GetFieldGroupNames(groupNames, groupIDs);
    for (int i = 0; i < groupIDs.GetSize() && i < groupNames.GetSize(); ++i) {
        CUIntArray fields;
        CMenu group;
        if (!pMgr->GetFieldGroupContent(static_cast<int>(groupIDs[i]), fields) || !group.CreatePopupMenu())
            continue;
        for (int j = 0; j < fields.GetSize(); ++j)
            AppendFieldItem(&group, pMgr, static_cast<int>(fields[j]), TRUE);
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(group.Detach()), groupNames[i]);
    }
    return TRUE;
}

void CQuotePaneWnd::AppendFieldItem(CMenu* pMenu, CMUTitleMgr* pMgr, int nField, BOOL bNamedOnly)
{
    CString strName = pMgr != NULL ? pMgr->GetFieldName(nField) : CString();
    if (strName.IsEmpty() && bNamedOnly)
        return;
    // A name field the title library does not name still shows, by its number.
    if (strName.IsEmpty())
        strName.Format("%d", nField);
    pMenu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(nField), strName);
}

void CQuotePaneWnd::OnToggleSubTitles()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL)
        return;
    pData->m_nShowSubTitle = pData->m_nShowSubTitle != 0 ? 0 : 1;
    InitialUpdate();
    SetPageModified(2);
}
