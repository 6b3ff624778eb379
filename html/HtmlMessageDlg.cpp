#include "html/HtmlMessageDlg.h"

IMPLEMENT_DYNAMIC(CHtmlMessageDlg, CXTResizeDialog)

namespace {

const DWORD kHtmlStyle = 0x52000000;
const int kMargin = 6;
const int kButtonGap = 12;
const int kBottomGap = 8;
// OK's height when the template has none.
const int kDefaultButtonHeight = 14;

} // namespace

BEGIN_MESSAGE_MAP(CHtmlMessageDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHtmlMessageDlg::CHtmlMessageDlg(CWnd* pParent, int nWidth, int nHeight)
    : CXTResizeDialog(HTMLMESSAGE_IDD, pParent)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
}

CHtmlMessageDlg::~CHtmlMessageDlg() = default;

BOOL CHtmlMessageDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (m_pHtml == NULL) {
        auto pHtml = std::make_unique<CHtmlMessageWnd>();
        if (!pHtml->Create(NULL, "", kHtmlStyle, CRect(0, 0, 0, 0), this, HTMLMESSAGE_WND_ID))
            return FALSE;
        m_pHtml = std::move(pHtml);
    }
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    if (m_nWidth != 0 && m_nHeight != 0) {
        // The given size may be below the template's, which the kit holds
        // until it takes the new one as its least.
        m_bSizing = TRUE;
        SetWindowPos(NULL, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
        m_bSizing = FALSE;
        Init();
    }
    CenterWindow(GetOwner());
    RecalcLayout();
    if (!m_strHtml.IsEmpty()) {
        m_pHtml->SetHTML(m_strHtml);
        m_strShownHtml = m_strHtml;
    } else if (!m_strUrl.IsEmpty()) {
        m_pHtml->Navigate(m_strUrl, CString());
        m_strShownUrl = m_strUrl;
    }
    if (m_bBringToTop)
        BringWindowToTop();
    return TRUE;
}

void CHtmlMessageDlg::RecalcLayout()
{
    if (m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CWnd* pOK = GetDlgItem(IDOK);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    CRect rcOK;
    if (pOK != NULL)
        pOK->GetWindowRect(&rcOK);
    const int h = pOK != NULL ? rcOK.Height() : kDefaultButtonHeight;
    const CRect rcPage(rc.left + kMargin, rc.top + kMargin, rc.right - kMargin, rc.bottom - h - 14);
    if (m_nButtonMode == 1) {
        if (pOK != NULL) {
            pOK->MoveWindow(rc.Width() / 2 - rcOK.Width() - kButtonGap, rc.Height() - rcOK.Height() - kBottomGap,
                rcOK.Width(), rcOK.Height());
            pOK->ShowWindow(SW_SHOW);
            pOK->Invalidate();
            pOK->UpdateWindow();
        }
        if (pCancel != NULL) {
            CRect rcCancel;
            pCancel->GetWindowRect(&rcCancel);
            pCancel->MoveWindow(rc.Width() / 2 + kButtonGap, rc.Height() - rcCancel.Height() - kBottomGap,
                rcCancel.Width(), rcCancel.Height());
            pCancel->ShowWindow(SW_SHOW);
            pCancel->Invalidate();
            pCancel->UpdateWindow();
        }
        m_pHtml->MoveWindow(&rcPage);
    } else if (m_nButtonMode == 0 && pCancel != NULL) {
        pCancel->ShowWindow(SW_HIDE);
        if (pOK != NULL) {
            pOK->MoveWindow(rc.Width() / 2 - rcOK.Width() / 2, rc.Height() - rcOK.Height() - kBottomGap, rcOK.Width(),
                rcOK.Height());
            pOK->ShowWindow(SW_SHOW);
            pOK->UpdateWindow();
            CString strCaption;
            if (strCaption.LoadString(m_nOkCaptionID))
                pOK->SetWindowText(strCaption);
        }
        m_pHtml->MoveWindow(&rcPage);
    }
}

void CHtmlMessageDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        RecalcLayout();
}

void CHtmlMessageDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (!m_bSizing)
        CXTResizeDialog::OnGetMinMaxInfo(lpMMI);
}

void CHtmlMessageDlg::OnDestroy()
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->DestroyWindow();
    m_pHtml.reset();
    CXTResizeDialog::OnDestroy();
}
