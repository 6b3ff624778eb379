/*
 * Turns a request into a web address and opens it in the main window. OpenMatchReportQuery fetches
 * the one URL item that suits the market, lets BuildMatchReportQueryUrl put the account in, then
 * adds the broker token fields and expands macros. An empty address is the signal between the two
 * that there is nothing to open.
 */
#include "panes/reports/MatchReportQueryRequest.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/VEXProxy/VEXBrokerPage.h"
#include "pages/ZULXML.h"

namespace {

const int kStockUrlItem = 60;
const int kFutOptUrlItem = 61;
const int kAccountChild = 1;

} // namespace

CString BuildMatchReportQueryUrl(const MatchReportQueryRequest& request, const CString& strStockUrl,
    const CString& strFutOptUrl)
{
    CString strTemplate;
    // A market outside both groups, such as 0 or 4, leaves the template empty, so Find gives -1
    // and the empty template is returned.
    if (request.m_nMarket >= 1 && request.m_nMarket <= 3)
        strTemplate = strStockUrl;
    else if (request.m_nMarket == 5 || request.m_nMarket == 6)
        strTemplate = strFutOptUrl;
    const int nAt = strTemplate.Find("%s");
    if (request.m_strAccount.IsEmpty())
        return CString();
    if (nAt < 0)
        return strTemplate;
    // Only the placeholder is replaced: an address's other "%" stay as they are.
    return strTemplate.Left(nAt) + request.m_strAccount + strTemplate.Mid(nAt + 2);
}

LRESULT OpenMatchReportQuery(CWnd* pWnd, const MatchReportQueryRequest* pRequest)
{
    if (pRequest == NULL || pRequest->m_strAccount.IsEmpty())
        return 0;
    CMainFrame* pMain = GetMainFrameOf(pWnd);
    CZULXML* pXml = GetZULXML();
    if (pMain == NULL)
        return 0;
    // The switch comes before the address is known, so a result of 0 can still follow a switch to
    // the account child.
    pMain->SwitchToChild(kAccountChild, FALSE, TRUE);
    if (pXml == NULL)
        return 0;
    CString strStock;
    CString strFutOpt;
    if (pRequest->m_nMarket >= 1 && pRequest->m_nMarket <= 3)
        pXml->GetUrlItem(kStockUrlItem, strStock);
    else if (pRequest->m_nMarket == 5 || pRequest->m_nMarket == 6)
        pXml->GetUrlItem(kFutOptUrlItem, strFutOpt);
    CString strUrl = BuildMatchReportQueryUrl(*pRequest, strStock, strFutOpt);
    if (strUrl.IsEmpty())
        return 0;
    // The brokerage's account page lists the account only for its token, as its trade pages do.
    strUrl += VEXBrokerTokenFields(pRequest->m_strAccount.GetString()).c_str();
    // Expansion runs last and so covers the token fields too; without an app context the address
    // is opened unexpanded.
    if (IAppContext* pApp = GetAppContext())
        strUrl = pApp->ExpandMacros(strUrl);
    pMain->OpenUrl(strUrl, 0);
    pMain->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    return 1;
}
