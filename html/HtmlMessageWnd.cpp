#include "html/HtmlMessageWnd.h"

#include "html/PageScriptUtil.h"
#include "platform/core/HtmlDom.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CHtmlMessageWnd, CWnd)

BEGIN_MESSAGE_MAP(CHtmlMessageWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const int kFrame = 3;
}

CHtmlMessageWnd::CHtmlMessageWnd() = default;

CHtmlMessageWnd::~CHtmlMessageWnd() = default;

int CHtmlMessageWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_html.Create(CRect(0, 0, 0, 0), this, HTMLMESSAGE_CTRL_ID, 0, 0, WS_CHILD | WS_VISIBLE))
        return 0;
    m_html.ModifyStyleEx(0, WS_EX_TOPMOST);
    m_html.Remove3DBorder();
    m_html.Set3DBorder(FALSE);
    m_html.SetSelection(FALSE);
    m_html.SetContextMenu(FALSE);
    m_html.UseHostUIHander(TRUE);
    m_html.SetMenuFilter(16);
    m_html.Navigate2("about:blank");
    return 0;
}

void CHtmlMessageWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_html.GetSafeHwnd() != NULL)
        m_html.MoveWindow(kFrame, kFrame, std::max(0, cx - 2 * kFrame), std::max(0, cy - 2 * kFrame));
}

void CHtmlMessageWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const COLORREF crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(&rc, crLight, crShadow);
    rc.DeflateRect(1, 1);
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
    dc.Draw3dRect(&rc, crFace, crFace);
    rc.DeflateRect(1, 1);
    dc.Draw3dRect(&rc, crShadow, crLight);
}

void CHtmlMessageWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_bFocusToPage && m_html.GetSafeHwnd() != NULL) {
        m_html.SetFocusToDocument();
        return;
    }
    CWnd::OnSetFocus(pOldWnd);
}

void CHtmlMessageWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    CWnd::OnLButtonDown(nFlags, point);
}

void CHtmlMessageWnd::OnDestroy()
{
    if (m_html.GetSafeHwnd() != NULL)
        m_html.DestroyWindow();
    CWnd::OnDestroy();
}

void CHtmlMessageWnd::SetHTML(LPCTSTR pszHtml)
{
    if (m_html.GetSafeHwnd() != NULL)
        m_html.SetHTML(pszHtml != nullptr ? pszHtml : "", TRUE, NULL);
}

void CHtmlMessageWnd::Navigate(LPCTSTR pszUrl, const CString& strHeaders)
{
    if (m_html.GetSafeHwnd() == NULL)
        return;
    if (!strHeaders.IsEmpty())
        m_html.SetHeader(strHeaders);
    m_html.Navigate(pszUrl, 0, NULL, strHeaders, NULL, 0);
}

void CHtmlMessageWnd::SetScroll(BOOL bScroll)
{
    m_html.SetScroll(bScroll);
}

HRESULT CHtmlMessageWnd::InsertHtml(const CString& strTag, const CString& strName, const CString& strHtml)
{
    IDispatch* pDispatch = m_html.GetSafeHwnd() != NULL ? m_html.GetHtmlDocument() : NULL;
    if (pDispatch == NULL)
        return E_FAIL;
    IHTMLDocument3* pDoc = NULL;
    HRESULT hr = pDispatch->QueryInterface(IID_IHTMLDocument3, reinterpret_cast<void**>(&pDoc));
    pDispatch->Release();
    if (FAILED(hr))
        return hr;
    if (pDoc == NULL)
        return E_FAIL;
    IHTMLElementCollection* pItems = NULL;
    BSTR bstrTag = SysAllocString(strTag);
    pDoc->getElementsByTagName(bstrTag, &pItems);
    SysFreeString(bstrTag);
    pDoc->Release();
    if (pItems == NULL)
        return E_FAIL;
    long nCount = 0;
    pItems->get_length(&nCount);
    for (long i = 0; i < nCount; ++i) {
        IHTMLElement* pElement = GetCollectionElement(pItems, static_cast<int>(i));
        if (pElement == NULL)
            break;
        VARIANT name;
        VariantInit(&name);
        BSTR bstrAttr = SysAllocString("name");
        pElement->getAttribute(bstrAttr, 0, &name);
        SysFreeString(bstrAttr);
        BOOL bMatch = name.vt == VT_BSTR && name.bstrVal != NULL && strName == name.bstrVal;
        VariantClear(&name);
        if (bMatch) {
            BSTR bstrWhere = SysAllocString("beforeEnd");
            BSTR bstrHtml = SysAllocString(strHtml);
            pElement->insertAdjacentHTML(bstrWhere, bstrHtml);
            SysFreeString(bstrHtml);
            SysFreeString(bstrWhere);
        }
        pElement->Release();
        if (bMatch)
            break;
    }
    pItems->Release();
    return S_OK;
}
