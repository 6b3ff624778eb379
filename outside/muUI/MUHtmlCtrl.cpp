/*
 * Shows pages in a child window and leaves the decisions about links, headers and styles to its
 * owner. Navigate remembers a header block with its host, and GetRequestHeaders later hands that
 * block only to matching hosts. A click passes through OnLinkClicked, which tries a page call
 * first, then the notice parent, then ordinary browsing. GetDefaultStyleSheet asks the external
 * object for the style and notes whether there was one, which decides the page background. A
 * borrowed control must go through ReturnHandler before another window uses it.
 */
#include "outside/muUI/MUHtmlCtrl.h"

#include "outside/MULog/MULog.h"
#include "outside/muUI/HtmlExternal.h"
#include "outside/muUI/HtmlExternalLink.h"
#include "platform/kernel/TickCount.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Messages.h"

#include "platform/core/Curl.h"

#include <chrono>
#include <thread>

IMPLEMENT_DYNCREATE(CMUHtmlCtrl, CHtmlView)

BEGIN_MESSAGE_MAP(CMUHtmlCtrl, CHtmlView)
    ON_MESSAGE(WM_MUHTML_RECALC_SCROLL, OnRecalcScroll)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;

// The page backgrounds of the colour schemes, as the style sheets give them.
const COLORREF kSchemeBack[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(16, 24, 48), RGB(40, 44, 52),
    RGB(240, 248, 240), RGB(250, 246, 236)};

// The host of an http(s) address, lower case; empty for any other.
CString HostOf(const CString& strUrl)
{
    // With flags of 0 an address without a scheme does not parse, so it gives an empty host.
    // Strings from UrlGet belong to the caller and are freed once copied. "HTTPS" with host
    // "Site.Test" and port 8080 gives "site.test".
    CURLU* pUrl = CCurl::Url();
    CString strHost;
    char* pHost = nullptr;
    if (pUrl != nullptr && CCurl::UrlSet(pUrl, CURLUPART_URL, strUrl.GetString(), 0) == CURLUE_OK) {
        char* pScheme = nullptr;
        if (CCurl::UrlGet(pUrl, CURLUPART_SCHEME, &pScheme, 0) == CURLUE_OK) {
            CString strScheme = pScheme;
            CCurl::Free(pScheme);
            if ((strScheme.CompareNoCase("http") == 0 || strScheme.CompareNoCase("https") == 0)
                && CCurl::UrlGet(pUrl, CURLUPART_HOST, &pHost, 0) == CURLUE_OK) {
                strHost = pHost;
                CCurl::Free(pHost);
                strHost.MakeLower();
            }
        }
    }
    CCurl::UrlCleanup(pUrl);
    return strHost;
}

// "host:port" of an http(s) address, the port only when the address names one.
CString AuthorityOf(const CString& strUrl)
{
    // Any address that is not http(s) ends here as an empty string, which IsScriptPage can never
    // match.
    CString strHost = HostOf(strUrl);
    if (strHost.IsEmpty())
        return strHost;
    CURLU* pUrl = CCurl::Url();
    if (pUrl != nullptr && CCurl::UrlSet(pUrl, CURLUPART_URL, strUrl.GetString(), 0) == CURLUE_OK) {
        char* pPort = nullptr;
        // UrlGet fails here when the address names no port, so the result is "name" or
        // "name:8080". A default port that is written out stays: "name:80" differs from "name".
        if (CCurl::UrlGet(pUrl, CURLUPART_PORT, &pPort, 0) == CURLUE_OK) {
            strHost += ":";
            strHost += pPort;
            CCurl::Free(pPort);
        }
    }
    CCurl::UrlCleanup(pUrl);
    return strHost;
}

} // namespace

CMUHtmlCtrl::CMUHtmlCtrl() = default;

CMUHtmlCtrl::~CMUHtmlCtrl()
{
    // Destroyed here, while the empty PostNcDestroy of this class is still the one called; in a
    // base destructor the override would no longer be reached.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CMUHtmlCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int nOption, int nScrollStyle, DWORD dwStyle,
    LPVOID)
{
    // Stored before the window exists, because messages sent during creation may already ask for
    // them.
    m_nOption = nOption;
    m_nScrollStyle = nScrollStyle;
    return CWnd::CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CMUHtmlCtrl::SetScheme(int nScheme)
{
    m_nScrollStyle = nScheme;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CMUHtmlCtrl::Set3DBorder(BOOL bBorder)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // The first mask is removed and the second added. Without SWP_FRAMECHANGED Windows would keep
    // the old frame size and the edge would not change. Nothing is remembered when there is no
    // window, so this must follow Create.
    ModifyStyleEx(bBorder ? 0 : WS_EX_CLIENTEDGE, bBorder ? WS_EX_CLIENTEDGE : 0, SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CMUHtmlCtrl::SetContextMenu(BOOL bMenu)
{
    m_bContextMenu = bMenu;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetSelection(BOOL bSelection)
{
    m_bSelection = bSelection;
    if (!bSelection)
        ClearSelection();
    return TRUE;
}

BOOL CMUHtmlCtrl::UseHostUIHander(BOOL bUse)
{
    m_bHostUI = bUse;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetMenuFilter(DWORD dwFilter)
{
    m_dwMenuFilter = dwFilter;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetNoFocus(BOOL bNoFocus)
{
    m_bNoFocus = bNoFocus;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetNoKeyDown(BOOL bNoKeyDown)
{
    m_bNoKeyDown = bNoKeyDown;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetNoticeParent(BOOL bNotice)
{
    m_bNoticeParent = bNotice;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetbHandleLB(BOOL bHandle)
{
    m_bHandleLB = bHandle;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetbHandleLink(BOOL bHandle)
{
    m_bHandleLink = bHandle;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetbFilterKeyboard(int nKeyboardType)
{
    m_nFilterKeyboard = nKeyboardType;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetMustHaveScroll(BOOL bVert, BOOL bHorz)
{
    m_bMustVert = bVert;
    m_bMustHorz = bHorz;
    // Only marks the bars as stale; OnRecalcScroll or SetScroll clears the mark.
    m_bNeedRecalcScroll = TRUE;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetScroll(BOOL bScroll)
{
    m_bScroll = bScroll;
    m_bNeedRecalcScroll = TRUE;
    // With a window the change is applied at once; before Create the mark stays set for
    // IsNeedRecalcScroll to report.
    if (m_hWnd != NULL) {
        m_bNeedRecalcScroll = FALSE;
        UpdateScrollBars();
    }
    return TRUE;
}

void CMUHtmlCtrl::UpdateScrollBars()
{
    // The base version is skipped when bars are off, as it works out the bars from the page and
    // could show them again.
    if (m_bScroll)
        CHtmlView::UpdateScrollBars();
    else if (m_hWnd != NULL)
        ShowScrollBar(SB_BOTH, FALSE);
}

BOOL CMUHtmlCtrl::SetCustomScrollType(int nType)
{
    m_nCustomScrollType = nType;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetScrollBarColor(int nStyle)
{
    SetScheme(nStyle);
    return TRUE;
}

BOOL CMUHtmlCtrl::Navigate(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTarget, LPCTSTR lpszHeaders,
    LPVOID lpvPostData, DWORD dwPostDataLen)
{
    if (lpszURL == nullptr)
        return FALSE;
    CString strHeaders = lpszHeaders != nullptr ? lpszHeaders : "";
    // A call without headers leaves the earlier block and its host in force. Both are set before
    // the base call, so requests made during it already find them. TRUE means only that an address
    // was given; load failures arrive in OnNavigateError.
    if (!strHeaders.IsEmpty()) {
        m_strHeader = strHeaders;
        m_strHeaderHost = HostOf(lpszURL);
    }
    CHtmlView::Navigate(lpszURL, dwFlags, lpszTarget, strHeaders, lpvPostData, dwPostDataLen);
    return TRUE;
}

HRESULT CMUHtmlCtrl::SetHTML(LPCSTR lpszHTML, BOOL bRedraw, LPCSTR lpszBaseUrl)
{
    LoadHtml(lpszHTML != nullptr ? lpszHTML : "", lpszBaseUrl != nullptr ? lpszBaseUrl : "");
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
    return S_OK;
}

BOOL CMUHtmlCtrl::WaitForDocComplete(long nMs)
{
    // Empties the queue, then tests for completion, then for time, so even an NMS of 0 handles
    // waiting messages once. Other handlers of this thread run meanwhile, and callers must expect
    // their state to change. The unsigned difference survives the tick counter's wrap: from
    // 0xFFFFFFF0 to 0x10 is 32 ms.
    DWORD dwStart = GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (!GetBusy())
            return TRUE;
        if (static_cast<long>(GetTickCount() - dwStart) >= nMs)
            return FALSE;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

BOOL CMUHtmlCtrl::GetHtmlBody(CString& strBody) const
{
    strBody = GetBodyText();
    return TRUE;
}

BOOL CMUHtmlCtrl::GetHtmltagContent(LPCTSTR lpszTag, CString& strContent) const
{
    if (lpszTag == nullptr)
        return FALSE;
    strContent = GetElementText(lpszTag);
    return TRUE;
}

BOOL CMUHtmlCtrl::GetHtmlDocWidth(long* pWidth) const
{
    if (pWidth == nullptr)
        return FALSE;
    *pWidth = GetDocWidth();
    return TRUE;
}

BOOL CMUHtmlCtrl::GetHtmlDocHeight(long* pHeight) const
{
    if (pHeight == nullptr)
        return FALSE;
    *pHeight = GetDocHeight();
    return TRUE;
}

BOOL CMUHtmlCtrl::FireEvent(const CString& strName, CStringArray&)
{
    if (strName != "OnSetCSS")
        return FALSE;
    Relayout();
    return TRUE;
}

// Only in the window the user works in: a page that reloads itself in a
// window behind a dialog would otherwise take the activation and come up
// over it.
void CMUHtmlCtrl::SetFocusToDocument()
{
    // GetActiveWindow returns a top-level window, so the control's own root is compared rather
    // than the control.
    if (m_hWnd != nullptr && !m_bNoFocus && IsWindowVisible()
        && ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT))
        SetFocus();
}

void CMUHtmlCtrl::MoveScrollBar(int nX, int nY)
{
    ScrollTo(nX, nY);
}

void CMUHtmlCtrl::ClearScrollInfo()
{
    ScrollTo(0, 0);
    m_bNeedRecalcScroll = TRUE;
}

HRESULT CMUHtmlCtrl::Printing(CDC* pDC, int nScale)
{
    if (pDC == nullptr || m_hWnd == nullptr)
        return E_FAIL;
    DrawPage(pDC, nScale);
    return S_OK;
}

void CMUHtmlCtrl::ReturnHandler()
{
    // Clearing the header block and its host keeps the next borrower from sending this one's
    // headers. The domain, the scheme and the input settings stay as they were.
    m_pExternal = nullptr;
    m_strScriptHost.Empty();
    m_bNoticeParent = FALSE;
    m_strHeader.Empty();
    m_strHeaderHost.Empty();
    ClearSelection();
}

COLORREF CMUHtmlCtrl::GetBackColor() const
{
    // Six colours make 0 to 5 valid; -1 or 6 falls back to entry 0, white. SetScheme stores its
    // value unchecked, so the range is held here.
    bool known = m_nScrollStyle >= 0 && m_nScrollStyle < static_cast<int>(sizeof kSchemeBack / sizeof kSchemeBack[0]);
    return kSchemeBack[known ? m_nScrollStyle : 0];
}

BOOL CMUHtmlCtrl::PreTranslateMessage(MSG* pMsg)
{
    // TRUE swallows the key before it is translated, so no WM_CHAR follows. Only WM_KEYDOWN aimed
    // at this very window is stopped.
    if (m_bNoKeyDown && pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd)
        return TRUE;
    // The parent's answer is ignored and the press still goes on to the page.
    if (m_bNoticeParent && pMsg != nullptr && pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd)
        SendNotice(WM_MUHTML_USER_ACTION, CString());
    return CHtmlView::PreTranslateMessage(pMsg);
}

void CMUHtmlCtrl::OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
    CByteArray& baPostedData, LPCTSTR lpszHeaders, BOOL* pbCancel)
{
    if (m_pExternal != nullptr)
        m_pExternal->OnBeforeNavigate(lpszURL, nFlags, lpszTargetFrameName, baPostedData, lpszHeaders, pbCancel);
}

void CMUHtmlCtrl::OnDocumentComplete(LPCTSTR lpszURL)
{
    if (m_pExternal == nullptr)
        return;
    // Pages report their address and title from their own scripts; the
    // control reports them for pages that cannot.
    CString strUrl = lpszURL;
    // The address and title are reported before completion; a blank page reports completion alone.
    if (strUrl.CompareNoCase("about:blank") != 0)
        m_pExternal->OnPageInfo(strUrl, GetElementText("title"));
    m_pExternal->OnDocumentComplete(strUrl);
}

void CMUHtmlCtrl::OnNavigateError(LPCTSTR lpszURL, long nStatus, LPCTSTR lpszReason)
{
    // Only the address's host: the rest may carry what the user typed.
    s_log(MULOG_LEVEL_ERROR)
        .Write("CMUHtmlCtrl::OnNavigateError() - host [%s] status %ld: %s", HostOf(lpszURL).GetString(), nStatus,
            lpszReason != nullptr ? lpszReason : "");
}

BOOL CMUHtmlCtrl::IsScriptPage() const
{
    // The current page is tested, not the link. The port must be written alike on both sides:
    // script host "name:8080" does not match a page at "name".
    CString strHost = m_strScriptHost;
    strHost.MakeLower();
    return !strHost.IsEmpty() && AuthorityOf(GetLocationURL()) == strHost;
}

void CMUHtmlCtrl::OnLinkClicked(LPCTSTR lpszURL, LPCTSTR lpszText)
{
    CString strUrl = lpszURL != nullptr ? lpszURL : "";
    // Tested before the notices, so a page call reaches neither the parent nor the browser, even
    // when refused. IsScriptPage stands first in the condition, so on other pages the call is not
    // attempted.
    if (IsHtmlExternalLink(strUrl)) {
        if (!IsScriptPage() || !CallHtmlExternalLink(m_pExternal, strUrl))
            s_log(MULOG_LEVEL_ERROR)
                .Write("CMUHtmlCtrl::OnLinkClicked() - page call refused on host [%s]",
                    HostOf(GetLocationURL()).GetString());
        return;
    }
    if (m_bNoticeParent) {
        SendNotice(WM_MUHTML_LINK_CLICK, lpszText);
        return;
    }
    CHtmlView::OnLinkClicked(lpszURL, lpszText);
}

BOOL CMUHtmlCtrl::OnLinkRightClicked(LPCTSTR, LPCTSTR lpszText)
{
    // Without notices the parent is not asked, and FALSE leaves the click to the base view.
    return m_bNoticeParent && SendNotice(WM_MUHTML_SYMBOL_MENU, lpszText != nullptr ? lpszText : "") != 0;
}

void CMUHtmlCtrl::OnForeignContent(LPCTSTR lpszURL, LPCTSTR)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr) {
        CString strUrl = lpszURL;
        pParent->SendMessage(WM_MUHTML_OTHER_NOTICE, reinterpret_cast<WPARAM>(strUrl.GetString()), 0);
    }
}

CString CMUHtmlCtrl::GetDefaultStyleSheet()
{
    CString strStyle;
    if (m_pExternal != nullptr)
        m_pExternal->GetSystemValue("CSSTYPE", "", "", strStyle);
    // GetPageBackColor reads this: with a style sheet the scheme's colour is used, otherwise
    // white.
    m_bStyled = !strStyle.IsEmpty();
    return strStyle;
}

CString CMUHtmlCtrl::GetRequestHeaders(LPCTSTR lpszURL)
{
    if (m_strHeader.IsEmpty())
        return CString();
    CString strHost = HostOf(lpszURL);
    if (strHost.IsEmpty())
        return CString();
    CString strDomain = m_strDomain;
    strDomain.MakeLower();
    // Whole host names are compared and ports play no part. A block given for "a.test" goes to
    // "a.test" but not to "b.a.test". The address's host is known to be non-empty by now, so an
    // unset header host cannot match.
    BOOL bOwnHost = strHost == m_strHeaderHost || (!strDomain.IsEmpty() && strHost == strDomain);
    return bOwnHost ? m_strHeader : CString();
}

LRESULT CMUHtmlCtrl::OnRecalcScroll(WPARAM, LPARAM)
{
    m_bNeedRecalcScroll = FALSE;
    UpdateScrollBars();
    return 0;
}

LRESULT CMUHtmlCtrl::SendNotice(UINT nMessage, const CString& strText)
{
    CWnd* pParent = GetParent();
    // SendMessage returns only after the parent has handled the notice, so the text pointer is
    // valid just that long; a parent that keeps the text must copy it.
    return pParent != nullptr ? pParent->SendMessage(nMessage, reinterpret_cast<WPARAM>(strText.GetString()), 0) : 0;
}
