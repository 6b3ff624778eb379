#include "html/HtmlMessageWnd.h"

BEGIN_MESSAGE_MAP(CHtmlMessageWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHtmlMessageWnd::CHtmlMessageWnd() = default;

CHtmlMessageWnd::~CHtmlMessageWnd() = default;

int CHtmlMessageWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto pHtml = std::make_unique<CMUHtmlCtrl>();
    CRect rc;
    GetClientRect(&rc);
    if (!pHtml->Create(rc, this, HTMLMESSAGE_CTRL_ID, 0, 0, WS_CHILD | WS_VISIBLE))
        return 0;
    m_pHtml = std::move(pHtml);
    m_pHtml->Remove3DBorder();
    m_pHtml->SetSelection(FALSE);
    m_pHtml->SetContextMenu(FALSE);
    m_pHtml->Navigate("about:blank");
    return 0;
}

void CHtmlMessageWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_pHtml != nullptr && m_pHtml->m_hWnd != NULL)
        m_pHtml->MoveWindow(0, 0, cx, cy);
}

void CHtmlMessageWnd::OnDestroy()
{
    if (m_pHtml != nullptr && m_pHtml->m_hWnd != NULL)
        m_pHtml->DestroyWindow();
    m_pHtml.reset();
    CWnd::OnDestroy();
}

void CHtmlMessageWnd::SetHTML(LPCTSTR pszHtml)
{
    if (m_pHtml != nullptr)
        m_pHtml->SetHTML(pszHtml != nullptr ? pszHtml : "");
}

void CHtmlMessageWnd::Navigate(LPCTSTR pszUrl, const CString& strHeaders)
{
    if (m_pHtml != nullptr)
        m_pHtml->Navigate(pszUrl, 0, nullptr, strHeaders.IsEmpty() ? nullptr : (LPCTSTR)strHeaders);
}
