/*
 * Hosts one HTML window over the client area and chooses its page from a service id and a login
 * state. Connection notices carry both values themselves, while account notices take them from the
 * trade manager and the server state. Both ways end in ShowServicePage, which looks the page up in
 * the service's configuration and navigates to it.
 */
#include "trade/workspace/MiniWebDlg.h"

#include "html/WebTradeWnd.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "servers/ServerModules.h"
#include "trade/RUVServiceInfo.h"

#include <cstring>
#include <string>

BEGIN_MESSAGE_MAP(CMiniWebDlg, CXTResizeDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const UINT kNoServiceText = 47431;
const int kLogoutPage = 5;
const int kConnNoticeKind = 8;
const int kConnectedFlagOffset = 32;
// The service id at the notice's start is read no further.
const size_t kTSIDSize = 32;
}

CMiniWebDlg::CMiniWebDlg(int nPageKind, CWnd* pParent)
    : CXTResizeDialog(MINIWEB_TEMPLATE_ID, pParent), m_nPageKind(nPageKind), m_forwarder(this)
{
}

BOOL CMiniWebDlg::Create(CWnd* pParent)
{
    return CXTResizeDialog::Create(MINIWEB_TEMPLATE_ID, pParent);
}

int CMiniWebDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTResizeDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Made with an empty rectangle, since OnSize gives it the client area later. Returning -1
    // makes the creation of the dialog fail.
    if (!m_wndHtml.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, MINIWEB_HTML_ID))
        return -1;
    return 0;
}

BOOL CMiniWebDlg::OnInitDialog()
{
    StockMgr()->AddNotifyWnd(m_hWnd);
    return CXTResizeDialog::OnInitDialog();
}

void CMiniWebDlg::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CXTResizeDialog::OnDestroy();
}

CString CMiniWebDlg::BuildPageAddress(const CString& strPage, int nPageKind)
{
    CString strAddress = strPage;
    CWebTradeWnd::AppendUserParams(strAddress);
    // The user's parameters have opened the query string by now, so the item is joined with an
    // ampersand. Kinds other than 3 and 4 add nothing.
    if (nPageKind == MINIWEB_KIND_QUERY)
        strAddress += "&item=1";
    else if (nPageKind == MINIWEB_KIND_MATCH)
        strAddress += "&item=2";
    return strAddress;
}

void CMiniWebDlg::ShowServicePage(CString strTSID, BOOL bLoggedIn)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    if (pInfo == NULL) {
        CString strText;
        strText.LoadString(kNoServiceText);
        // This text has no address, so m_strShown keeps the one navigated before.
        m_wndHtml.SetHTML(strText);
        return;
    }
    CString strPage;
    // The page kind is also the number of the configuration entry: 3 or 4 when logged in, 5 when
    // logged out.
    if (!pInfo->GetExtraConfigEntry(bLoggedIn ? m_nPageKind : kLogoutPage, strPage) || strPage.IsEmpty())
        return;
    Navigate(bLoggedIn ? BuildPageAddress(strPage, m_nPageKind) : strPage);
}

void CMiniWebDlg::Navigate(const CString& strAddress)
{
    m_strShown = strAddress;
    m_wndHtml.Navigate(strAddress, CString());
}

LRESULT CMiniWebDlg::OnConnectionNotice(LPARAM lParam)
{
    const auto* pBlock = reinterpret_cast<const char*>(lParam);
    if (pBlock == nullptr || pBlock[0] == '\0')
        return 0;
    int nConnected = 0;
    std::memcpy(&nConnected, pBlock + kConnectedFlagOffset, sizeof(nConnected));
    // An id that fills all 32 bytes has no terminator and runs straight into the flag, so strnlen
    // bounds the copy.
    ShowServicePage(CString(std::string(pBlock, strnlen(pBlock, kTSIDSize)).c_str()), nConnected != 0);
    return 1;
}

LRESULT CMiniWebDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MINIWEB_WM_CONN_NOTICE)
        return wParam == kConnNoticeKind ? OnConnectionNotice(lParam) : 0;
    if (message == MINIWEB_WM_ACCOUNT_CHANGED) {
        if (wParam == 0 || wParam == 1)
            ShowServicePage(DealMgr()->GetActServiceTSID(), IsServerConnected());
        return 1;
    }
    return CXTResizeDialog::WindowProc(message, wParam, lParam);
}

BOOL CMiniWebDlg::PreTranslateMessage(MSG* pMsg)
{
    // An answer of -1 leaves the message to the base class; any other value, 0 included, is
    // returned as it is.
    const int nForwarded = m_forwarder.Forward(pMsg);
    return nForwarded != -1 ? nForwarded : CXTResizeDialog::PreTranslateMessage(pMsg);
}

void CMiniWebDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    // Minimizing reports no useful size, and the HTML window may not exist yet at an early size
    // message.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.MoveWindow(0, 0, cx, cy);
}

void CMiniWebDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The host pane takes focus and activation.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    CXTResizeDialog::OnLButtonDown(nFlags, point);
}
