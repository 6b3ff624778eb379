// Small services other windows ask of a main window, and the commands that
// only hand on.
#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "html/HtmlViewWnd.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muExcelAp/muExcelAp.h"
#include "outside/muTrade/DealMgr.h"
#include "pages/MenuSet.h"
#include "pages/ZULXML.h"
#include "pages/views/muView.h"
#include "panes/reports/TradeReportPane.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

namespace {
const int kModuleMap1700 = 1700;
const UINT kFrameMgrPageList = 1941;
const UINT kFrameMgrDockCommand = 6264;
const UINT kDdeQuoteCommand = 6427;
const UINT kDdeKLineCommand = 6428;
const UINT kDdeServerName = 47300;
const UINT kMsgNoSpreadsheet = 47301;
const int kBarModeFull = 1;
const int kBarModeCompact = 4;
}

void CMainFrame::GetModuleEntry1700(int nIndex, CString& strUrl, CString& strName)
{
    strUrl.Empty();
    strName.Empty();
    CMenuSet* pSet = GetZULXML()->GetMenuSet(kModuleMap1700);
    CMenuMap map;
    if (pSet == NULL || !pSet->GetMap(kModuleMap1700, map) || map.GetCount() == 0)
        return;
    const CMenuNode& node = map.m_nodes[nIndex >= 0 && nIndex < map.GetCount() ? static_cast<size_t>(nIndex) : 0];
    strUrl = node.m_strUrl;
    strName = node.m_strName;
}

// Kind 1 goes to the active page's HTML view, which runs "ExecTick",
// "ExecK" and "ExecWarrant" and opens any other text on the HTML server.
BOOL CMainFrame::SendTextToHtmlView(int nKind, const CString& str)
{
    if (nKind == 0 || str.IsEmpty())
        return FALSE;
    if (nKind != 1)
        return TRUE;
    CmuView* pView = GetActivePageView();
    auto* pHtml = pView != NULL ? dynamic_cast<CHtmlViewWnd*>(pView->GetContentWnd()) : NULL;
    if (pHtml == NULL)
        return FALSE;
    pHtml->ExecHelpCommand(str);
    return TRUE;
}

CTradeReportModeData* CMainFrame::GetTradeReportData()
{
    CXTPDockingPane* pPane = m_pTradePaneManager != NULL ? m_pTradePaneManager->FindPaneByID(TRADEPANE_REPORT_ID) : NULL;
    if (auto* pReport = m_pTradeReport == NULL ? DYNAMIC_DOWNCAST(CTradePane, pPane) : NULL)
        AttachTradeReport(pReport);
    return m_pTradeReport ? &m_pTradeReport->GetSettings() : NULL;
}

void CMainFrame::ActivateServicePane(LPCSTR pszTSID)
{
    CTradePane* pPane = m_pTradePaneManager ? m_pTradePaneManager->FindPaneByTSID(pszTSID) : NULL;
    if (pPane == NULL)
        return;
    pPane->SetKind(TRADEPANE_KIND_BAR);
    pPane->CreateContent(this, FALSE);
}

void CMainFrame::ChangeTradeBarOfService()
{
    CTradePane* pPane = m_pTradePaneManager ? m_pTradePaneManager->FindPaneByTSID("") : NULL;
    if (pPane == NULL)
        return;
    const BOOL bCompact = DealMgr()->GetTradeSetting()->GetTradeBarPaneType() == 1;
    pPane->GetTradeBar()->SetBarMode(bCompact ? kBarModeCompact : kBarModeFull);
    if (m_pTradeView != NULL)
        m_pTradeView->RecreateTradeBar();
}

void CMainFrame::SetQueryAccount(const CString& strUser, const CString& strPassword)
{
    m_strQueryUser = strUser;
    m_strQueryPassword = strPassword;
}

void CMainFrame::LoadSalesMenuType()
{
    char szValue[1024] = {};
    MUSGetUserExtraValue("", "SalesMenu", szValue, sizeof szValue);
    CString strValue(szValue);
    strValue.Trim();
    m_nSalesMenuType = strValue.IsEmpty() ? 0 : strValue == "ZORE" ? 1 : 2;
    char szFin[64] = {};
    m_bShowFutureFin = !MUSGetUserExtraValue("", "ShowFutureFin", szFin, sizeof szFin) || CString(szFin).Trim() == "1";
}

void CMainFrame::GetQueryAccount(CString& strUser, CString& strPassword) const
{
    strUser = m_strQueryUser;
    strPassword = m_strQueryPassword;
}

void CMainFrame::OnFrameMgrPageListCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SendMessage(WM_COMMAND, kFrameMgrPageList);
}

void CMainFrame::OnFrameMgrDockCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SendMessage(WM_COMMAND, kFrameMgrDockCommand);
}

void CMainFrame::OnOrderDialogCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->ShowOrderDlg(this);
}

void CMainFrame::OnQuickTradeCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->OpenQuickTradeDlg();
}

void CMainFrame::OnQuickTradeStockCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->OpenQuickTradeStockDlg();
}

void CMainFrame::OnQuickTrade3Command()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->OpenQuickTradeDlg3();
}

void CMainFrame::OnUpdateQuickTradeCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CQuickTradeFutOptWnd::IsAnyLoggedIn());
}

// The spreadsheet links of the quotes, the K-lines and the history; the
// library refuses them where no spreadsheet can be linked, and the user is told.
void CMainFrame::OnSpreadsheetLink(UINT nID)
{
    const CString strServer = LoadResString(kDdeServerName);
    BOOL bLinked = FALSE;
    if (nID == kDdeQuoteCommand)
        bLinked = DDEQuote(strServer, GetAppPaths()->GetDataFolder());
    else if (nID == kDdeKLineCommand)
        bLinked = DDEKLine(strServer);
    else
        bLinked = DDEHist(strServer);
    if (!bLinked)
        ShowMessageID(this, kMsgNoSpreadsheet, MB_OK | MB_ICONINFORMATION);
}

// Kept so that a configured menu item of this number stays a command.
void CMainFrame::OnNothingCommand() {}

void CMainFrame::OnUpdateWhileConnected(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsServerConnected());
}
