#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {

// A list of codes keeps its own symbol: an empty one is a choice.
const int kCodeListType = 5;
// The page's own list: only the page is marked as changed.
const int kPageListType = 3;
const int kSymbolLinkCommand = 51;
const int kSymbolNameField = 2;
const UINT kChartTitle = 36002;

BOOL IsListOfType(CTickModeData* pData, int nType)
{
    CListID* pList = pData != NULL ? pData->GetListID(1) : NULL;
    return pList != NULL && pList->GetType() == nType;
}

} // namespace

BOOL CTickPaneWnd::ChangeSymbol(const CString& strSymbol, BOOL bForce, BOOL bAlways)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    if (pData->IsSymbolLocked() && !bForce)
        return FALSE;
    CString strOld;
    pData->GetSymbolID(&strOld);
    // The settings may hold the symbol before the key does (a tab records it
    // first): the same symbol is the one the key shows as well.
    CString strShown;
    if (m_pStockKey != NULL)
        m_pStockKey->GetID(strShown, 0);
    const BOOL bSame = !bAlways && strOld.CompareNoCase(strSymbol) == 0 && strShown.CompareNoCase(strSymbol) == 0;
    if (bSame && (IsListOfType(pData, kCodeListType) || !bForce))
        return TRUE;
    pData->CheckSymbol(strSymbol, TRUE, TRUE);
    if (!IsReady())
        return TRUE;
    InitTickPaneStockKey(TRUE);
    RefreshTabs();
    LoadBenchmark(pData, m_pStockKey, TRUE);
    if (m_pStockKey != NULL)
        ValidateIndicator(pData, m_pStockKey);
    const BOOL bSink = ::IsWindow(m_wndHtmlSink.GetSafeHwnd());
    if (bSink)
        m_wndHtmlSink.ShowWindow(SW_HIDE);
    LoadGroupInfo();
    ApplyLayout(static_cast<UINT>(pData->GetCurrentLayout()));
    {
        CClientDC dc(this);
        DrawLayout(&dc, pData->GetCurrentLayout());
    }
    // Every sub-window with a window drops the old symbol's data, so a kind
    // shown later starts from the new one.
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd())) {
            pChild->ClearMinuteRecs();
            pChild->ResetMinuteWindow();
            pChild->OnSymbolChange();
        }
    }
    CheckRealtimeRights();
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    // An activation reloads the same symbol: the page has not changed then.
    if (strOld.CompareNoCase(strSymbol) != 0)
        SetPageModified(1);
    if (bSink)
        m_wndHtmlSink.ShowWindow(SW_SHOW);
    Invalidate();
    return TRUE;
}

LRESULT CTickPaneWnd::OnActiveSymbolChange(WPARAM wParam, LPARAM)
{
    CTickModeData* pData = GetModeData(1);
    // Without settings there is no lock: the tab takes the symbol.
    if (pData == NULL)
        return CPaneWnd::OnPaneSymbol(wParam, 0);
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    const CString strSymbol = pszSymbol != NULL ? pszSymbol : "";
    const BOOL bCodes = IsListOfType(pData, kCodeListType);
    if (strSymbol.IsEmpty() && !bCodes)
        return 0;
    // The tab records the symbol once the pane took it: a locked pane's tab keeps its own.
    if (ChangeSymbol(strSymbol, bCodes, FALSE))
        CPaneWnd::OnPaneSymbol(wParam, 0);
    return 0;
}

LRESULT CTickPaneWnd::OnSyncSymbol(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return 0;
    if (ChangeSymbol(pszSymbol, TRUE, FALSE))
        CPaneWnd::OnPaneSymbol(wParam, 0);
    if (CTickModeData* pData = GetModeData(1))
        pData->BindWatchListID();
    return 0;
}

LRESULT CTickPaneWnd::OnMUActiveSymbolListChange(WPARAM wParam, LPARAM)
{
    auto* pList = reinterpret_cast<CListID*>(wParam);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL) {
        Invalidate();
        return 0;
    }
    if (pList == NULL)
        return 0;
    if (pList->GetType() == kPageListType) {
        SetPageModified(1);
        return 0;
    }
    if (pList != pData->GetListID(1)) {
        pData->SetListID(*pList);
        pData->BindWatchListID();
        if (!LoadSymbolList())
            return 0;
        SetPageModified(1);
    } else if (!LoadSymbolList()) {
        // The settings' own list, edited in place: its symbols are taken again.
        return 0;
    }
    if (m_pSymbolList != NULL)
        m_pSymbolList->Activate(IsPaneActive());
    return 0;
}

CString CTickPaneWnd::GetNeighbourSymbol(CStockList* pList, CString strCurrent, BOOL bNext)
{
    const int nCount = pList != NULL ? pList->GetCount() : 0;
    if (nCount == 0)
        return strCurrent;
    int nAt = -1;
    CString strEntry;
    for (int i = 0; i < nCount && nAt < 0; ++i) {
        pList->GetSymbolStr(i, strEntry, FALSE);
        if (strEntry == strCurrent)
            nAt = i;
    }
    int nPick = 0;
    if (nAt >= 0)
        nPick = bNext ? (nAt + 1) % nCount : (nAt + nCount - 1) % nCount;
    pList->GetSymbolStr(nPick, strEntry, FALSE);
    return strEntry;
}

BOOL CTickPaneWnd::GetActiveSymbolID(CString* pID)
{
    if (pID == NULL || m_pStockKey == NULL)
        return FALSE;
    if (m_pStockKey->GetReadID(*pID) <= 0)
        m_pStockKey->GetID(*pID, 0);
    return !pID->IsEmpty();
}

BOOL CTickPaneWnd::GetSymbolText(CString& strText)
{
    strText.Empty();
    return GetActiveSymbolID(&strText);
}

BOOL CTickPaneWnd::AcceptSymbol(CString* pSymbol)
{
    CTickModeData* pData = GetModeData(1);
    // Without tick settings the pane answers as every pane does.
    if (pData == NULL)
        return CPaneWnd::AcceptSymbol(pSymbol);
    if (pSymbol == NULL || !pData->IsSymbolLocked())
        return TRUE;
    CString strLocked;
    pData->GetSymbolID(&strLocked);
    return strLocked == *pSymbol;
}

CString CTickPaneWnd::GetPaneTitle(BOOL bFull)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return CString();
    const CString strMode = pData->GetCurrentLayout() == 1 ? GetSubWindowTitle() : LoadResString(kChartTitle);
    if (!bFull)
        return strMode;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(kSymbolNameField, strSymbol, "", strName))
        strName = strSymbol;
    return strName.IsEmpty() ? strMode : strName + " " + strMode;
}

void CTickPaneWnd::PostSymbolLink(CStockAttr* pAttr, CObject* pList)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostLinkCommand(kSymbolLinkCommand, GetSymbolLinkText(pAttr, pList, TRUE));
}

void CTickPaneWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CTickModeData* pData = GetModeData(1);
    CString strSymbol;
    if (m_pStockKey == NULL || pData == NULL || !pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()
        || !GetTitleRect(pData->GetCurrentLayout(), TRUE).PtInRect(point)) {
        CPaneWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    // A double click on the title's symbol opens it further; beside other panes, through the main window's link.
    SendSymbolToPage(&strSymbol, TRUE, TRUE);
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView != NULL && pView->GetPaneFrameCount() > 1)
        PostSymbolLink(m_pStockKey, m_pSymbolList);
}

void CTickPaneWnd::OnAddToSymbolList()
{
    CModalGuard guard;
    if (m_pStockKey == NULL || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    CString strSymbol = m_strMenuSymbol;
    if (strSymbol.IsEmpty())
        m_pStockKey->GetID(strSymbol, 0);
    CTickModeData* pData = GetModeData(1);
    CListID* pList = pData != NULL ? pData->GetListID(1) : NULL;
    const CString strList = pList != NULL ? pList->GetID() : CString();
    if (CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr())
        pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), strSymbol, strList);
}

void CTickPaneWnd::OnUpdateAddToSymbolList(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
