#include "trade/StartMessageDlg.h"

#include "outside/MULog/MULog.h"
#include "trade/WebLink.h"

namespace {
const int kHtmlID = 235;
const int kMargin = 7;
const int kButtonGap = 14;
const int kButtonTop = 9;
const CSize kDefaultButton(50, 14);
const CMULog s_log;
} // namespace

BEGIN_MESSAGE_MAP(CStartMessageDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStartMessageDlg::CStartMessageDlg(CWnd* pParent, int nWidth, int nHeight)
    : CXTResizeDialog(IDD, pParent), m_nWidth(nWidth), m_nHeight(nHeight)
{
}

void CStartMessageDlg::SetSize(int nWidth, int nHeight)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

void CStartMessageDlg::SetUrl(const CString& strUrl)
{
    if (strUrl.CompareNoCase("about:blank") == 0 || IsWebLink(strUrl)) {
        m_strUrl = strUrl;
        return;
    }
    m_strUrl.Empty();
    s_log(MULOG_LEVEL_ERROR).Write("CStartMessageDlg::SetUrl() an address that is no web page is not opened.\n");
}

BOOL CStartMessageDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    const UINT nSizeFlag = m_nWidth != 0 && m_nHeight != 0 ? 0 : SWP_NOSIZE;
    ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, m_nWidth, m_nHeight, nSizeFlag | SWP_SHOWWINDOW);
    if (!m_wndHtml.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kHtmlID))
        return FALSE;
    RecalcLayout();
    SetResize(IDCANCEL, CXTResizePoint(1, 1), CXTResizePoint(1, 1));
    if (!m_strHtml.IsEmpty())
        m_wndHtml.SetHTML(m_strHtml);
    else if (!m_strUrl.IsEmpty())
        m_wndHtml.Navigate(m_strUrl, CString());
    return TRUE;
}

void CStartMessageDlg::RecalcLayout()
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(kMargin, kMargin);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    CSize button = kDefaultButton;
    if (pCancel != NULL) {
        CRect rcButton;
        pCancel->GetWindowRect(&rcButton);
        button = rcButton.Size();
    }
    rect.bottom -= button.cy + kButtonGap;
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.MoveWindow(&rect);
    if (pCancel != NULL)
        pCancel->MoveWindow(rect.right - button.cx, rect.bottom + kButtonTop, button.cx, button.cy);
}

void CStartMessageDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        RecalcLayout();
}

void CStartMessageDlg::OnDestroy()
{
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.DestroyWindow();
    CXTResizeDialog::OnDestroy();
}
