#include "trade/quicktrade/QuickTradeHostDlg.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "frame/FrameMgr.h"

BEGIN_MESSAGE_MAP(CQuickTradeHostDlg, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CQuickTradeHostDlg::CQuickTradeHostDlg(UINT nCaption, int nWidth, int nHeight)
    : m_nCaption(nCaption)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
}

CQuickTradeHostDlg::~CQuickTradeHostDlg()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQuickTradeHostDlg::Create(CWnd* pOwner)
{
    return CreateEx(0, AfxRegisterWndClass(0), LoadResString(m_nCaption),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, 100, 100, m_nWidth, m_nHeight,
        pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, NULL);
}

int CQuickTradeHostDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rc;
    GetClientRect(&rc);
    return CreateBody(rc) ? 0 : -1;
}

void CQuickTradeHostDlg::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (GetBody().GetSafeHwnd() != NULL)
        GetBody().MoveWindow(0, 0, cx, cy);
}

void CQuickTradeHostDlg::OnClose()
{
    ShowWindow(SW_HIDE);
    CWnd* pFrameMgr = GetFrameMgr();
    if (pFrameMgr != NULL && pFrameMgr->GetSafeHwnd() != NULL)
        pFrameMgr->PostMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(this), 0);
}
