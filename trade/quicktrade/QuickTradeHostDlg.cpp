/*
 * Runs the shared life of a quick-trade dialog around a body window supplied by the derived class
 * through GetBody and CreateBody. Initialisation sets the icons and size before the body is made,
 * because the body is then fitted to the final client area. Closing only hides the dialog and
 * posts a message to its owner; the body goes when the dialog window itself is destroyed.
 * ConfirmNotice stands apart from this and works on a counter held by its caller.
 */
#include "trade/quicktrade/QuickTradeHostDlg.h"

#include "html/HtmlMessageDlg.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/quicktrade/QuickTradeWndBase.h"

IMPLEMENT_DYNAMIC(CQuickTradeHostDlg, CXTResizeDialog)

namespace {

const UINT kAppIcon = 2;
// WM_SETICON's kinds.
const WPARAM kBigIcon = 1;
const WPARAM kSmallIcon = 0;

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeHostDlg, CXTResizeDialog)
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuickTradeHostDlg::CQuickTradeHostDlg(UINT nTemplate, int nWidth, int nHeight)
    : CXTResizeDialog(nTemplate, NULL, 0)
    , m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(kAppIcon) : NULL)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
}

CQuickTradeHostDlg::~CQuickTradeHostDlg()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQuickTradeHostDlg::Create(CWnd* pParent)
{
    // MFC's dialog constructor keeps the template id in m_nIDHelp, so this loads the template the
    // constructor was given.
    return CXTResizeDialog::Create(m_nIDHelp, pParent);
}

BOOL CQuickTradeHostDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    SendMessage(WM_SETICON, kBigIcon, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kSmallIcon, reinterpret_cast<LPARAM>(m_hIcon));
    // The size is fixed before the body exists, so the client rectangle read below is already the
    // final one. A zero width or height keeps the template's own size and skips Init.
    ModifyStyle(WS_MAXIMIZEBOX, 0);
    if (m_nWidth > 0 && m_nHeight > 0) {
        SetWindowPos(NULL, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The kit holds the dialog at its size when it was set up.
        Init();
    }
    // Without a body the dialog still opens, empty. HasBody is then FALSE, and OnDestroy relies on
    // that.
    if (!CreateBody())
        return TRUE;
    if (FitsBodyAtInit()) {
        CRect rc;
        GetClientRect(&rc);
        GetBody().MoveWindow(&rc);
    }
    return TRUE;
}

void CQuickTradeHostDlg::OnPaint()
{
    // The base must paint before any CPaintDC is made here, since constructing one validates the
    // update region and would leave the base nothing to draw.
    if (!IsIconic()) {
        CXTResizeDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rc;
    GetClientRect(&rc);
    // The added 1 rounds an odd gap up: a client width of 37 with a 32-pixel icon gives (37 - 32 +
    // 1) / 2 = 3.
    const int x = (rc.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rc.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc.GetSafeHdc(), x, y, m_hIcon);
}

void CQuickTradeHostDlg::OnClose()
{
    OnClosing();
    // A top-level dialog's parent is its owner.
    CWnd* pParent = GetOwner();
    // Posted, not sent, so that this handler has finished before the owner acts on the dialog. The
    // message carries the dialog's address, which tells the owner which one closed.
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL)
        pParent->PostMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(this), 0);
    ShowWindow(SW_HIDE);
}

void CQuickTradeHostDlg::OnDestroy()
{
    if (HasBody())
        GetBody().DestroyWindow();
    CXTResizeDialog::OnDestroy();
}

// Zero in nPending means already accepted. Only IDOK clears it, so a refusal returns FALSE and the
// next call asks again. An address is preferred to HTML text; with neither, the dialog is still
// shown and must still be accepted.
BOOL CQuickTradeHostDlg::ConfirmNotice(int& nPending, CWnd* pParent)
{
    if (nPending == 0)
        return TRUE;
    CString strUrl;
    CString strHtml;
    int nWidth = 0;
    int nHeight = 0;
    if (DealMgr() != NULL)
        DealMgr()->GetHtmlTextMessage(DealMgr()->GetActServiceTSID(), QT_NOTICE_KIND, QT_NOTICE_KEY, strUrl, strHtml,
            nWidth, nHeight);
    CHtmlMessageDlg dlg(pParent, nWidth, nHeight);
    if (!strUrl.IsEmpty())
        dlg.SetUrl(strUrl);
    else if (!strHtml.IsEmpty())
        dlg.SetHtml(strHtml);
    if (muDoModal(&dlg) != IDOK)
        return FALSE;
    nPending = 0;
    return TRUE;
}
