/*
 * Wraps a child CHtmlView in a plain window and passes browser calls on to it. Create builds the
 * outer window first and then the view, and OnSize keeps the view filling the client area. m_pView
 * is set only between a successful Create and OnDestroy, and the forwarding methods test it, so
 * calls outside that time do nothing or return an empty answer.
 */
#include "html/WebBrowser.h"

#include "platform/mfc/HtmlView.h"

IMPLEMENT_DYNCREATE(CWebBrowser, CWnd)

BEGIN_MESSAGE_MAP(CWebBrowser, CWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const UINT kViewID = 1;

CString TextOf(const VARIANT* pValue)
{
    // A variant that holds no BSTR, a by-reference one included, gives an empty string.
    return pValue != NULL && pValue->vt == VT_BSTR && pValue->bstrVal != NULL ? CString(pValue->bstrVal) : CString();
}
} // namespace

CWebBrowser::CWebBrowser() = default;

CWebBrowser::~CWebBrowser()
{
    // Done here, while the object is still a CWebBrowser, so that its own OnDestroy runs.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CWebBrowser::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
    UINT nID, CCreateContext*)
{
    if (!CWnd::Create(AfxRegisterWndClass(0), lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID))
        return FALSE;
    auto* pView = new CHtmlView;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!pView->CreateEx(0, NULL, NULL, WS_CHILD | WS_VISIBLE, rcClient, this, kViewID)) {
        delete pView;
        DestroyWindow();
        return FALSE;
    }
    m_pView = pView;
    return TRUE;
}

void CWebBrowser::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_pView != NULL)
        m_pView->MoveWindow(0, 0, cx, cy);
}

void CWebBrowser::OnDestroy()
{
    if (m_pView != NULL) {
        CHtmlView* pView = m_pView;
        // Cleared before the view goes, so a message that arrives during the teardown finds no
        // view.
        m_pView = NULL;
        pView->DestroyWindow();
    }
    CWnd::OnDestroy();
}

void CWebBrowser::GoBack()
{
    if (m_pView != NULL)
        m_pView->GoBack();
}

void CWebBrowser::GoForward()
{
    if (m_pView != NULL)
        m_pView->GoForward();
}

void CWebBrowser::Navigate(LPCTSTR URL, VARIANT* Flags, VARIANT*, VARIANT*, VARIANT* Headers)
{
    if (m_pView != NULL && URL != NULL) {
        CString strHeaders = TextOf(Headers);
        // Only a VT_I4 is read as flags; other types count as 0.
        const DWORD dwFlags = Flags != NULL && Flags->vt == VT_I4 ? static_cast<DWORD>(Flags->lVal) : 0;
        m_pView->Navigate(URL, dwFlags, NULL, strHeaders.IsEmpty() ? NULL : strHeaders.GetString());
    }
}

void CWebBrowser::Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers)
{
    CString strUrl = TextOf(URL);
    if (!strUrl.IsEmpty())
        Navigate(strUrl, Flags, TargetFrameName, PostData, Headers);
}

void CWebBrowser::Refresh()
{
    if (m_pView != NULL)
        m_pView->Refresh();
}

void CWebBrowser::Stop()
{
    if (m_pView != NULL)
        m_pView->Stop();
}

IDispatch* CWebBrowser::GetDocument()
{
    return m_pView != NULL ? m_pView->GetHtmlDocument() : NULL;
}

CString CWebBrowser::GetLocationName()
{
    return m_pView != NULL ? m_pView->GetLocationName() : CString();
}

CString CWebBrowser::GetLocationURL()
{
    return m_pView != NULL ? m_pView->GetLocationURL() : CString();
}

BOOL CWebBrowser::GetBusy()
{
    return m_pView != NULL && m_pView->GetBusy();
}

VARIANT CWebBrowser::GetProperty(LPCTSTR)
{
    VARIANT value;
    VariantInit(&value);
    return value;
}

long CWebBrowser::GetReadyState()
{
    // Without a view GetBusy is FALSE, so the answer is COMPLETE rather than an error.
    return GetBusy() ? WEB_READYSTATE_LOADING : WEB_READYSTATE_COMPLETE;
}
