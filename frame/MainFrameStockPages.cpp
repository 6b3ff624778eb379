// The stock pages of the configuration (commands 7051 to 7076, map 1104)
// for the active page's symbol, and the desktop's web browser (6439).
#include "frame/MainFrame.h"

#include "base/BrowserUtil.h"
#include "outside/muCommon/muCommon.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/muStock/StaticKey.h"
#include "pages/MenuSet.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/muView.h"

namespace {
const int kStockPageMap = 1104;
const UINT kFirstStockPage = 7051;
const UINT kLastStockPage = 7076;
const int kAreaField = 136;
const int kNoValue = static_cast<int>(0x80000000);
const UINT kBrowserHome = 39999;
const UINT kMsgNoBrowser = 39998;

BOOL GetStockPageMap(CMenuMap& map)
{
    CZULXML* pXml = GetZULXML();
    CMenuSet* pSet = pXml != NULL ? pXml->GetMenuSet(kStockPageMap) : NULL;
    return pSet != NULL && pSet->GetMap(kStockPageMap, map) && map.GetCount() > 0;
}
} // namespace

CString CMainFrame::GetActivePageSymbol()
{
    CmuView* pView = GetActivePageView();
    CChildViewWnd* pContent = pView != NULL ? pView->GetContentWnd() : NULL;
    CString strSymbol;
    if (pContent == NULL || !pContent->GetActiveSymbolID(&strSymbol))
        strSymbol.Empty();
    return strSymbol;
}

// The symbol reaches a web address through its placeholders, never as a
// format; a symbol the table cannot place in an area is left out.
CString CMainFrame::BuildStockPageAddress(const CString& strAddress, CString strSymbol)
{
    IAppContext* pApp = GetAppContext();
    CString strUrl = pApp != NULL ? pApp->ExpandMacros(strAddress) : strAddress;
    CPageUrl url;
    if (!url.Parse(strUrl) || url.GetKind() != PAGEURL_HTTP)
        return strUrl;
    CString strArea = "A-CN";
    CString strField;
    if (strSymbol.IsEmpty() || CStaticKey().GetFieldString(strSymbol, kAreaField, strField, 0) == kNoValue)
        strSymbol.Empty();
    else if (!strField.IsEmpty())
        strArea = strField;
    strUrl.Replace("[ZULSTKPAGE.AREA]", strArea);
    strUrl.Replace("[ZULSTKPAGE.SYMBOL]", strSymbol);
    return strUrl;
}

void CMainFrame::OnStockPageCommand(UINT nID)
{
    CMenuMap map;
    const size_t nIndex = nID - kFirstStockPage;
    if (!GetStockPageMap(map) || nIndex >= map.m_nodes.size())
        return;
    CString strUrl = BuildStockPageAddress(map.m_nodes[nIndex].m_strUrl, GetActivePageSymbol());
    AppendPageParam(strUrl);
    OpenUrl(strUrl, 0);
}

// The popup's first stock-page item stands for the whole map: one item per
// entry, named as the configuration names it.
void CMainFrame::FillStockPagesPopup(CXTPCommandBar* pPopup)
{
    CXTPControls* pControls = pPopup != NULL ? pPopup->GetControls() : NULL;
    CXTPControl* pFirst = pControls != NULL ? pControls->FindControl(static_cast<int>(kFirstStockPage)) : NULL;
    if (pFirst == NULL)
        return;
    int nAt = pControls->IndexOf(pFirst);
    for (UINT nID = kFirstStockPage + 1; nID <= kLastStockPage; ++nID)
        while (CXTPControl* pOld = pControls->FindControl(static_cast<int>(nID)))
            pControls->Remove(pOld);
    CMenuMap map;
    const BOOL bAny = GetStockPageMap(map);
    pFirst->SetVisible(bAny);
    if (!bAny)
        return;
    for (size_t i = 0; i < map.m_nodes.size() && kFirstStockPage + i <= kLastStockPage; ++i) {
        CXTPControl* pItem = i == 0 ? pFirst
                                    : pControls->Add(xtpControlButton, static_cast<int>(kFirstStockPage + i), NULL, ++nAt);
        if (pItem != NULL)
            pItem->SetCaption(map.m_nodes[i].m_strName);
    }
}

void CMainFrame::OnWebBrowserCommand()
{
    const CString strHome = LoadResString(kBrowserHome);
    if (strHome.IsEmpty())
        return;
    // xdg-open would fail out of sight: the user is told instead.
    if (!HasDesktopBrowser()) {
        muShowMessage(m_hWnd, kMsgNoBrowser, MB_OK | MB_ICONWARNING, (LPCTSTR)strHome);
        return;
    }
    OpenUrlInDefaultBrowser(strHome);
}
