/*
 * Shows brokerage pages in a child page window that fills this one. Addresses come from the active
 * service's extra config entries, and the query string is built in two steps, user parameters and
 * then order parameters, before Navigate. OnCreate makes the page, shows the home page and
 * registers for trade notices; OnDestroy takes the registration back. An account notice leads to
 * ShowTradePage, which signs a new request each time.
 */
#include "html/WebTradeWnd.h"

#include "servers/ServerModules.h"
#include "trade/TradeRequest.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/UrlEncoder.h"
#include "trade/RUVServiceInfo.h"

BEGIN_MESSAGE_MAP(CWebTradeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WEBTRADE_WM_ACCOUNT_CHANGED, OnAccountChanged)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;

const UINT kIdsNoWebTrade = 47431;
const int kTradeBarEntry = 2;
const int kLogoutEntry = 5;

RUVServiceInfo* ActiveServiceInfo()
{
    CDealMgr* pDeal = DealMgr();
    return pDeal != NULL ? GetTSServiceInfo(pDeal->GetActServiceTSID()) : NULL;
}

// The securities account the brokerage's account pages list: the one last
// chosen in a trade view, else the active service's first.
CString SecuritiesAccount()
{
    CDealMgr* pDeal = DealMgr();
    CTradeServiceMut* pService = pDeal != NULL ? pDeal->GetTradeService(pDeal->GetActServiceTSID()) : NULL;
    // The ID returned here is empty when none was chosen and there is no active service.
    if (!CDealMgr::strViewAccLastTradeID.IsEmpty() || pService == NULL)
        return CDealMgr::strViewAccLastTradeID;
    for (const TSAccountRecord& account : pService->GetAccounts())
        if (account.m_nType == ZKP_ACCKIND_STOCK)
            return account.m_strID;
    return CString();
}

BOOL ServiceAddress(int nEntry, CString& strUrl)
{
    // Emptied first so that a failed lookup cannot leave an older address behind; an entry that
    // exists but is empty counts as missing.
    strUrl.Empty();
    RUVServiceInfo* pInfo = ActiveServiceInfo();
    return pInfo != NULL && pInfo->GetExtraConfigEntry(nEntry, strUrl) && !strUrl.IsEmpty();
}

} // namespace

CWebTradeWnd::CWebTradeWnd() = default;

CWebTradeWnd::~CWebTradeWnd() = default;

int CWebTradeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A page that cannot be made does not stop the window: it stays open without a page and is not
    // registered for notices.
    if (!m_wndPage.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, WEBTRADE_PAGE_ID))
        return 0;
    m_wndPage.SetScroll(FALSE);
    ShowHome();
    if (CStockMgr2* pTrade = StockMgr())
        pTrade->AddNotifyWnd(m_hWnd);
    return 0;
}

void CWebTradeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_wndPage.GetSafeHwnd() != NULL)
        m_wndPage.MoveWindow(0, 0, cx, cy);
}

void CWebTradeWnd::OnDestroy()
{
    // The handle registered in OnCreate must be withdrawn before the window is gone.
    if (CStockMgr2* pTrade = StockMgr())
        pTrade->RemoveNotifyWnd(m_hWnd);
    CWnd::OnDestroy();
}

LRESULT CWebTradeWnd::OnAccountChanged(WPARAM wParam, LPARAM)
{
    // Notices with a nonzero wParam, or that arrive while disconnected, leave the page as it is.
    if (IsServerConnected() && wParam == 0)
        ShowTradePage();
    return 1;
}

void CWebTradeWnd::ShowHome()
{
    if (m_wndPage.GetHtmlCtrl() == NULL)
        return;
    CString strUrl;
    if (ServiceAddress(kLogoutEntry, strUrl)) {
        m_wndPage.Navigate(strUrl, CString());
        return;
    }
    CString strText;
    strText.LoadString(kIdsNoWebTrade);
    m_wndPage.SetHTML(strText);
}

BOOL CWebTradeWnd::GetTradeBaseUrl(CString& strUrl)
{
    return ServiceAddress(kTradeBarEntry, strUrl);
}

void CWebTradeWnd::AppendUserParams(CString& strUrl)
{
    CAppSettings* pSettings = GetAppSettings();
    CString strName = pSettings != NULL ? pSettings->GetSetName() : CString();
    CString strB = pSettings != NULL ? pSettings->GetSetLaunchValue() : CString();
    CString strToken = pSettings != NULL ? pSettings->LaunchToken() : CString();
    CString strStamp;
    CString strDigest;
    CString strSigned;
    // The last three arguments are filled by the call and become d, e and c in the query. Without
    // settings the name, b and token are empty, but the request is still built.
    SignAndEncryptRequest(strName, strB, SecuritiesAccount(), strToken, strStamp, strDigest, strSigned);
    CString strParams;
    // The login values are encoded too, so that no name can add parameters of its own.
    strParams.Format("?a=%s&b=%s&c=%s&d=%s&e=%s", CUrlEncoder::Encode(strName).GetString(),
        CUrlEncoder::Encode(strB).GetString(), strSigned.GetString(), strStamp.GetString(), strDigest.GetString());
    // This part opens the query with ?, so it must be added before the order part, which starts
    // with &.
    strUrl += strParams;
}

void CWebTradeWnd::AppendOrderParams(CString& strUrl, const COrder& order)
{
    CString strParams;
    // A price of 123.456 becomes i=123.46; a side other than 'B' is sent as S.
    strParams.Format("&f=%s&g=%s&h=0&i=%.2f", CStrUtil::GetSubstringBefore(order.GetSymbol(), '.').GetString(),
        order.GetSide() == 'B' ? "B" : "S", order.GetPrice());
    strUrl += strParams;
}

void CWebTradeWnd::ShowTradePage()
{
    CString strUrl;
    if (!GetTradeBaseUrl(strUrl))
        return;
    AppendUserParams(strUrl);
    m_wndPage.Navigate(strUrl, CString());
}

void CWebTradeWnd::ShowOrder(COrder* pOrder)
{
    CString strUrl;
    if (pOrder == NULL || !IsServerConnected() || !GetTradeBaseUrl(strUrl))
        return;
    AppendUserParams(strUrl);
    AppendOrderParams(strUrl, *pOrder);
    // Cut at the ? so that the login name and signed values stay out of the log.
    s_log(MULOG_LEVEL_TRACE).Write("WebTrade: %s", CStrUtil::GetSubstringBefore(strUrl, '?').GetString());
    m_wndPage.Navigate(strUrl, CString());
}
