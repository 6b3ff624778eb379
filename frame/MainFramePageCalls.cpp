#include "frame/MainFrame.h"

#include "base/SysParam.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>

namespace {
const UINT kBigIcon = 2;
// WM_SETICON's wParam for the large icon.
const WPARAM kIconBig = 1;
// The system setting for a symbol no view takes: 0 a beep, else the search.
const int kBeepForUntaken = 0;
const size_t kMaxLinkedListWnds = 10;

int IsTradePaneOpen(const CTradePaneManager* pManager, int nID)
{
    CXTPDockingPane* pPane = pManager->FindPaneByID(nID);
    return pPane != NULL && !pPane->IsClosed() ? 1 : 0;
}
} // namespace

void CMainFrame::ShowBarsForPreview(BOOL bRestore)
{
    CTradePaneManager* pTrade = GetTradePaneManager();
    if (!bRestore) {
        SaveBarState();
        SetMenuBarVisible(FALSE);
        if (CMainStatusBar* pStatus = GetStatusBar())
            ShowControlBar(pStatus, FALSE, FALSE);
        HidePageBars(FALSE);
        if (pTrade != NULL) {
            m_nPreviewOrderPane = IsTradePaneOpen(pTrade, pTrade->GetActivePaneID());
            if (m_nPreviewOrderPane == 1)
                m_wndStatusBar.ToggleCurrentTradePane();
            m_nPreviewReportPane = IsTradePaneOpen(pTrade, TRADEPANE_REPORT_ID);
            if (m_nPreviewReportPane == 1)
                m_wndStatusBar.ToggleTradeReportPane();
        }
        return;
    }
    LoadBarState();
    if (CMainStatusBar* pStatus = GetStatusBar(); pStatus != NULL && m_bStatusBarShown)
        ShowControlBar(pStatus, TRUE, FALSE);
    if (pTrade != NULL) {
        if (m_nPreviewOrderPane == 1)
            m_wndStatusBar.ToggleCurrentTradePane();
        if (m_nPreviewReportPane == 1)
            m_wndStatusBar.ToggleTradeReportPane();
    }
    m_nPreviewOrderPane = -1;
    m_nPreviewReportPane = -1;
    if (CWinApp* pApp = AfxGetApp())
        SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(pApp->LoadIcon(kBigIcon)));
}

void CMainFrame::ClearTradePageState()
{
    m_nTradePageState = 0;
    m_strTradePageText[0].Empty();
    m_strTradePageText[1].Empty();
}

LRESULT CMainFrame::OnLinkedSymbol(WPARAM wParam, LPARAM)
{
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL;
    return pPage != NULL ? pPage->SendMessage(WM_PAGE_LINKED_SYMBOL, wParam, 0) : 0;
}

void CMainFrame::RecordSymbol(const CString& strText, int, BYTE)
{
    m_strSymbolCmd = strText;
}

BOOL CMainFrame::HandSymbolToView(const CString& strSymbol, BOOL)
{
    if (OfferSymbolToView(strSymbol))
        return TRUE;
    CSysParam* pParam = GetSysParam();
    if (pParam != NULL && pParam->GetInvalidIDType() != kBeepForUntaken) {
        RunSymbolSearch(strSymbol);
        return FALSE;
    }
    // No tone generator here: the warning sound stands for the 500 Hz beep.
    ::MessageBeep(MB_ICONWARNING);
    return FALSE;
}

BOOL CMainFrame::AddLinkedListWindow(CWnd* pWnd)
{
    if (pWnd == NULL || m_linkedListWnds.size() >= kMaxLinkedListWnds
        || std::find(m_linkedListWnds.begin(), m_linkedListWnds.end(), pWnd) != m_linkedListWnds.end())
        return FALSE;
    m_linkedListWnds.push_back(pWnd);
    return TRUE;
}

void CMainFrame::RemoveLinkedListWindow(CWnd* pWnd)
{
    auto it = std::find(m_linkedListWnds.begin(), m_linkedListWnds.end(), pWnd);
    if (it != m_linkedListWnds.end())
        m_linkedListWnds.erase(it);
}

void CMainFrame::PassListToLinkedWindows(int, CListID* pID)
{
    for (CWnd* pWnd : m_linkedListWnds) {
        if (pWnd->GetSafeHwnd() == NULL)
            continue;
        pWnd->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

namespace {
CString ChildValueKey(int nChildID, char cKind, const CString& strName)
{
    CString strKey;
    strKey.Format("%d_%c_%s", nChildID, cKind, strName.GetString());
    return strKey;
}
} // namespace

void CMainFrame::SetChildValue(char cKind, const CString& strName, const CString& strValue)
{
    m_mapChildValues[ChildValueKey(GetActiveChildID(), cKind, strName)] = strValue;
}

void CMainFrame::GetChildValue(char cKind, const CString& strName, CString& strValue) const
{
    auto it = m_mapChildValues.find(ChildValueKey(GetActiveChildID(), cKind, strName));
    strValue = it != m_mapChildValues.end() ? it->second : CString();
}

BOOL CMainFrame::SetSymbolInput(LPCTSTR pszText, BOOL bFocus, int nBox, BOOL bPriceHook, int nValue)
{
    return SetSymbolEditText(pszText, bFocus, nBox == 1, bPriceHook, nValue);
}
