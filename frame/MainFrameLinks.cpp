#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muSymbol/ListID.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"
#include "trade/settings/TradeSettingCommands.h"

namespace {
const char kMenuSymbol[] = "[ZUL.MENUSYMBOL]";
const char kHtmlServer[] = "[ZUL.HTMLSERVER]";
const char kStrategyStore[] = "sz_StrategyStore";
const UINT kDefaultSymbol = 47271;
const UINT kQuoteCaption = 47096;
const int kLookUpID = 1;
const int kSymbolInfoLink = 5;
const int kSymbolInfoKind = 16;
const int kFlagQuiet = 2;
const UINT kCmdCustomPage0 = 6473;
const UINT kCmdCustomPage1 = 6474;
const UINT kCmdLink = 6475;
const UINT kCmdSymbolAddress = 6476;
const UINT kCmdLinkQuiet1 = 6481;
const UINT kCmdLinkQuiet2 = 6482;
const UINT kSymbolPopupDelay = 500;
const int kFirstGroupLink = 11;
const int kLastGroupLink = 49;
const int kSalesMenuModule = 5000;
const int kSalesMenuSlot = 5;
const UINT kMsgTradeLoginFirst = 47432;
const UINT kMsgMaintLoginFirst = 47438;

// The service of the ID is logged in for trading.
BOOL IsTradeLoggedIn(const CString& strTSID)
{
    CMgrZK2* pTrade = GetMgrZK();
    const int nIndex = pTrade != NULL && !strTSID.IsEmpty() ? pTrade->FindServiceIndex(strTSID) : -1;
    return nIndex >= 0 && pTrade->TradeConnState(nIndex) == 2;
}

BOOL LookUpSymbolID(const CString& strText, CString& strID)
{
    return !strText.IsEmpty() && g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kLookUpID, strText, "", strID)
        && !strID.IsEmpty();
}

// "CN" in the user's list stands for both mainland exchanges.
BOOL IsHtmlExchange(const CString& strExch)
{
    IAppContext* pApp = GetAppContext();
    CString strKeys = pApp != NULL ? pApp->GetHtmlKey() : CString();
    strKeys.Replace(',', ';');
    int nStart = 0;
    while (nStart <= strKeys.GetLength()) {
        int nEnd = strKeys.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strKeys.GetLength();
        CString strKey = strKeys.Mid(nStart, nEnd - nStart);
        strKey.Trim();
        if (strKey.CompareNoCase(strExch) == 0
            || (strKey.CompareNoCase("CN") == 0 && (strExch.CompareNoCase("SZ") == 0 || strExch.CompareNoCase("SH") == 0)))
            return TRUE;
        nStart = nEnd + 1;
    }
    return FALSE;
}

CString SymbolUpToBar(const CString& strSymbol)
{
    int nBar = strSymbol.Find('|');
    return nBar >= 0 ? strSymbol.Left(nBar) : strSymbol;
}
}

CString CMainFrame::ExpandModuleAddress(
    const CString& strAddress, const CString& strBoxText, const CString& strPageSymbol)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL)
        return strAddress;
    if (strAddress.Find(kMenuSymbol) < 0)
        return pApp->ExpandMacros(strAddress);
    CString strUrl = strAddress;
    CPageUrl url;
    url.Parse(strUrl);
    CString strText = strBoxText;
    strText.Trim();
    if (strText.IsEmpty() && url.GetKind() != PAGEURL_HTTP)
        strText = strPageSymbol;
    CString strSymbol;
    if (LookUpSymbolID(strText, strSymbol)) {
        int nDot = strSymbol.Find('.');
        CString strExch = nDot >= 0 ? strSymbol.Mid(nDot + 1) : CString();
        // An exchange the user may not open on the HTML server goes only
        // into an address that names it and is not on that server.
        if (!IsHtmlExchange(strExch) && (strUrl.Find(kHtmlServer) >= 0 || strUrl.Find(strExch) < 0))
            strSymbol.Empty();
    }
    if (url.GetKind() != PAGEURL_HTTP) {
        strUrl.Replace(kMenuSymbol, "[ZUL.SYMBOL]");
        return pApp->ExpandMacros(strUrl, strSymbol);
    }
    if (!strSymbol.IsEmpty()) {
        strUrl.Replace(kMenuSymbol, strSymbol);
        return pApp->ExpandMacros(strUrl, strSymbol);
    }
    CString strDefault = LoadResString(kDefaultSymbol);
    int nComma = strDefault.Find(',');
    if (nComma >= 0)
        strDefault = strDefault.Left(nComma);
    CString strKnown;
    strUrl.Replace(kMenuSymbol, LookUpSymbolID(strDefault, strKnown) ? "[ZUL.DEFSYMBOL0]" : "");
    return pApp->ExpandMacros(strUrl);
}

// An item of the sixth main menu tagged with the sales-menu module opens that
// module, when the configuration has it, in place of its own address.
BOOL CMainFrame::IsSalesMenuItem(UINT nID)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    if (m_menuMain[kSalesMenuSlot].GetSafeHmenu() == NULL || !m_menuMain[kSalesMenuSlot].GetMenuItemInfo(nID, &info, FALSE)
        || info.dwItemData != static_cast<ULONG_PTR>(kSalesMenuModule))
        return FALSE;
    CZULXML* pXml = GetZULXML();
    CMenuSet* pSet = pXml != NULL ? pXml->GetMenuSet(kSalesMenuModule) : NULL;
    CMenuMap map;
    return pSet != NULL && pSet->GetMap(kSalesMenuModule, map);
}

void CMainFrame::OnModuleMenuCommand(UINT nID)
{
    CString strUrl;
    CString strCaption;
    CString strTip;
    if (!m_cmdRangeMenu.Lookup(static_cast<WORD>(nID), strUrl, strCaption, strTip))
        return;
    if (IsSalesMenuItem(nID))
        strUrl = CMenuSet::MakeModuleAddress(kSalesMenuModule);
    strUrl = ExpandModuleAddress(strUrl, GetSymbolInputText(), GetActivePageSymbol());
    AppendPageParam(strUrl);
    OpenUrl(strUrl, 0);
}

// The strategy store's service is not offered, so its items stay disabled;
// an item whose address runs a command is enabled as that command is, so that
// no enabled entry is refused on its click.
void CMainFrame::OnUpdateModuleMenuCommand(CCmdUI* pCmdUI)
{
    CString strUrl;
    CString strCaption;
    CString strTip;
    m_cmdRangeMenu.Lookup(static_cast<WORD>(pCmdUI->m_nID), strUrl, strCaption, strTip);
    BOOL bEnabled = strUrl.Find(kStrategyStore) < 0;
    int nCommand = 0;
    if (bEnabled && GetUrlCommand(strUrl, &nCommand) && nCommand != static_cast<int>(pCmdUI->m_nID)) {
        CTestCmdUI state;
        state.m_nID = static_cast<UINT>(nCommand);
        if (OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, NULL))
            bEnabled = state.m_bEnabled;
    }
    pCmdUI->Enable(bEnabled);
}

void CMainFrame::OnFavoriteCommand(UINT nID)
{
    CString strPath;
    CString strCaption;
    CString strTip;
    if (m_cmdRangeFiles.Lookup(static_cast<WORD>(nID), strPath, strCaption, strTip))
        OpenUrl(strPath, 0);
}

void CMainFrame::OnUpdateFavoriteCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CMainFrame::OnTradeIdentityCommand(UINT nID)
{
    CString strKey;
    CString strCaption;
    CString strTip;
    if (!m_cmdRangeIdentities.Lookup(static_cast<WORD>(nID), strKey, strCaption, strTip))
        return;
    CFrameMgr* pMgr = GetFrameMgr();
    if (pMgr != NULL)
        pMgr->SwitchTradeIdentity(GetFrameActServiceTSID(this), strKey, this);
}

void CMainFrame::OnUpdateTradeIdentityCommand(CCmdUI* pCmdUI)
{
    CString strKey;
    CString strCaption;
    CString strTip;
    BOOL bCurrent = FALSE;
    if (m_cmdRangeIdentities.Lookup(static_cast<WORD>(pCmdUI->m_nID), strKey, strCaption, strTip)) {
        RUVUidInfo* pInfo = GetRUVUidList()->Find(GetFrameActServiceTSID(this));
        bCurrent = pInfo != NULL && pInfo->m_strCurUID.CompareNoCase(strKey) == 0;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bCurrent);
}

void CMainFrame::OnTradeAccountMgr()
{
    // Before a trade login there are no accounts to manage: the user is told so.
    if (!IsTradeLoggedIn(GetFrameActServiceTSID(this))) {
        ShowMessageID(this, kMsgTradeLoginFirst, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->ShowTradeAccountMgr(GetFrameActServiceTSID(this), this);
}

void CMainFrame::OnUpdateTradeAccountMgr(CCmdUI* pCmdUI)
{
    const CString strTSID = GetFrameActServiceTSID(this);
    const RUVUidInfo* pInfo = GetRUVUidList()->Find(strTSID);
    pCmdUI->Enable(!IsTradeLoggedIn(strTSID) || (pInfo != NULL && pInfo->GetMultiUID() != 0));
}

void CMainFrame::OnLoginOtherAccount()
{
    if (CMgrZK2* pTrade = GetMgrZK())
        pTrade->LoginOtherAccount();
}

void CMainFrame::OnTradeSetting() { RunTradeSettingDlg(this); }

void CMainFrame::OnTradeSafeSetting() { RunTradeSafeSettingDlg(this); }

void CMainFrame::OnMaintAcct()
{
    // Without a trade login the service has no accounts to maintain: the user is told so.
    if (!DealMgr()->SetMaintAcct(this))
        ShowMessageID(this, kMsgMaintLoginFirst, MB_OK | MB_ICONINFORMATION);
}

// The choice runs once the popup menu has closed.
void CMainFrame::OnSymbolPopupCommand(UINT nID) { PostMessage(WM_COMMAND, nID + kSymbolPopupDelay, 0); }

void CMainFrame::OnSymbolPopupCommand2(UINT nID)
{
    CString strUrl;
    CString strCaption;
    CString strTip;
    if (!m_cmdRangeMenu2.Lookup(static_cast<WORD>(nID - kSymbolPopupDelay), strUrl, strCaption, strTip))
        return;
    // The quote item opens the page the symbol's market maps it to.
    const CString strQuote = LoadResString(kQuoteCaption);
    CString strMapped;
    if (!strQuote.IsEmpty() && strQuote.CompareNoCase(strCaption) == 0 && GetSymbolMapPage(m_strSymbolCmd, strMapped))
        strUrl = strMapped;
    IAppContext* pApp = GetAppContext();
    CString strExpanded = pApp != NULL ? pApp->ExpandMacros(strUrl, m_strSymbolCmd) : CString();
    if (!strExpanded.IsEmpty())
        OpenUrl(strExpanded, 0);
}

CString CMainFrame::ConvertLinkParam(int nKind, LPCTSTR pszParam)
{
    CListID id;
    if (nKind >= kFirstGroupLink && nKind <= kLastGroupLink && id.ConvertFromGroupID(pszParam))
        return id.GetString();
    return pszParam != NULL ? pszParam : "";
}

void CMainFrame::PostLinkCommand(int nKind, const CString& strParam)
{
    UINT nCmd = 0;
    if ((nKind >= 0 && nKind <= 2) || nKind == 5 || nKind == 6 || (nKind >= 63 && nKind <= 91)) {
        m_strLinkParam = strParam;
        nCmd = kCmdLink;
    } else if ((nKind >= kFirstGroupLink && nKind <= 30) || (nKind >= 33 && nKind <= kLastGroupLink)) {
        m_strLinkParam = ConvertLinkParam(nKind, strParam);
        nCmd = kCmdLink;
    } else if (nKind == 31 || nKind == 32 || (nKind >= 50 && nKind <= 52)) {
        m_strSymbolCmd = strParam;
        static const UINT kSymbolCommands[] = {kCmdLinkQuiet1, kCmdLinkQuiet2};
        static const UINT kPageCommands[] = {kCmdSymbolAddress, kCmdCustomPage0, kCmdCustomPage1};
        nCmd = nKind < 50 ? kSymbolCommands[nKind - 31] : kPageCommands[nKind - 50];
    } else {
        return;
    }
    m_nLinkKind = nKind;
    PostMessage(WM_COMMAND, nCmd, 0);
}

// The workspace is switched and its module page opened unseen, so the link
// lands on a page already in place.
void CMainFrame::OpenLinkInWorkspace(int nWorkspace, int nKind, const CString& strParam)
{
    SetRedraw(FALSE);
    SwitchChildWorkspace(nWorkspace, FALSE, TRUE);
    OpenUrl(CPageUrl::MakeModule0(), 0);
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    RecalcLayout();
    if (CMDIChildWnd* pChild = FindChildFrame(nWorkspace))
        MDIActivate(pChild);
    PostLinkCommand(nKind, strParam);
}

void CMainFrame::OpenTradeLink(LPCTSTR lpszLink)
{
    ExecuteTradeCommand(lpszLink);
}

void CMainFrame::OnCustomPageCommand(UINT nID)
{
    if (nID == 6471 || nID == 6472) {
        PostMessage(WM_COMMAND, nID + 2, 0);
        return;
    }
    if (!m_strSymbolCmd.IsEmpty())
        OpenNamedPage(m_strSymbolCmd, nID == kCmdCustomPage0 ? 1 : 0);
}

void CMainFrame::OnLinkCommand(UINT nID)
{
    IAppContext* pApp = GetAppContext();
    CZULXML* pXml = GetZULXML();
    if (pApp == NULL || pXml == NULL)
        return;
    if (nID == kCmdSymbolAddress) {
        if (!m_strSymbolCmd.IsEmpty())
            OpenUrl(pApp->ExpandMacros(m_strSymbolCmd, m_strSymbolCmd), 0);
        return;
    }
    BOOL bSymbolLink = nID != kCmdLink;
    if (bSymbolLink && m_strSymbolCmd.IsEmpty())
        return;
    CString strUrl;
    if (!pXml->GetUrlItem(m_nLinkKind, strUrl))
        return;
    strUrl = pApp->ExpandMacros(strUrl, bSymbolLink ? m_strSymbolCmd : m_strLinkParam);
    if (!strUrl.IsEmpty())
        OpenUrl(strUrl, bSymbolLink ? kFlagQuiet : 0);
}

void CMainFrame::OnSymbolInfoLink()
{
    CString strInfo;
    CStaticKey::GetExtAttrField(SymbolUpToBar(m_strSymbolCmd), kSymbolInfoKind, "V1", strInfo);
    CZULXML* pXml = GetZULXML();
    CString strFormat;
    if (strInfo.IsEmpty() || pXml == NULL || !pXml->GetUrlItem(kSymbolInfoLink, strFormat))
        return;
    strInfo.Replace('.', ',');
    OpenUrl(FillPattern(strFormat, {strInfo}), 0);
}

void CMainFrame::OpenExpandedAddress(LPCTSTR pszText)
{
    IAppContext* pApp = GetAppContext();
    if (pszText != NULL && *pszText != '\0' && pApp != NULL)
        OpenUrl(pApp->ExpandMacros(pszText), 0);
}
