#include "trade/quicktrade/QuickTradeDlg.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "frame/FrameMgr.h"

namespace {

const UINT kCaption = 59691;
const int kWidth = 560;
const int kHeight = 640;

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeDlg, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CQuickTradeDlg::~CQuickTradeDlg()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQuickTradeDlg::Create(CWnd* pOwner)
{
    return CreateEx(0, AfxRegisterWndClass(0), LoadResString(kCaption),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, 100, 100, kWidth,
        kHeight, pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, NULL);
}

int CQuickTradeDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rc;
    GetClientRect(&rc);
    if (!m_wnd.Create(this, rc, QT_IDC_QUICKTRADEWND))
        return -1;
    m_wnd.InitSettings(m_wnd.GetSettings());
    return 0;
}

void CQuickTradeDlg::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.MoveWindow(0, 0, cx, cy);
}

void CQuickTradeDlg::OnClose()
{
    ShowWindow(SW_HIDE);
    CWnd* pFrameMgr = GetFrameMgr();
    if (pFrameMgr != NULL && pFrameMgr->GetSafeHwnd() != NULL)
        pFrameMgr->PostMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(this), 0);
}
