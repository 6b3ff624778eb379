/*
 * Hosts the login panel in its change-password mode as a child view that the panel fills
 * completely. OnCreate registers the view's window with the quote hub and then builds the panel;
 * OnDestroy takes the registration back. In between the view mainly passes things on: its size,
 * messages for the panel's fields, query notifications and the escape command.
 */
#include "trade/reports/LoginChDataView.h"

#include "quotedata/StockMgr.h"

namespace {

const UINT kPanelID = 9708;
const UINT kTitleID = 42163;

} // namespace

IMPLEMENT_DYNCREATE(CLoginChDataView, CChildViewWnd)

BEGIN_MESSAGE_MAP(CLoginChDataView, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(VEX_WM_NOTIFY, OnQueryNotify)
    ON_COMMAND(ID_QUERYLOGIN_ESCAPE, OnEscape)
END_MESSAGE_MAP()

BOOL CLoginChDataView::IsAvailable(int nTradeType)
{
    return nTradeType == 1 || nTradeType == 2 || nTradeType == 4;
}

BOOL CLoginChDataView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CChildViewWnd::PreCreateWindow(cs);
}

int CLoginChDataView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The query server's answers reach the page through the quote hub.
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(GetSafeHwnd()))
        return -1;
    // Created with an empty rectangle; OnSize gives the panel its real area.
    if (!m_wndLogin.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "",
            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kPanelID))
        return -1;
    m_wndLogin.SetMode(CQueryLoginPanel::ChangePassword);
    CString strTitle;
    strTitle.LoadString(kTitleID);
    m_wndLogin.SetTitle(strTitle);
    return 0;
}

void CLoginChDataView::OnDestroy()
{
    // Done before the base class handler, while the window handle registered in OnCreate is still
    // valid.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CChildViewWnd::OnDestroy();
}

void CLoginChDataView::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    // A size message can come before the panel exists, and a minimised view has no useful size to
    // hand on.
    if (nType != SIZE_MINIMIZED && m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.MoveWindow(0, 0, cx, cy);
}

BOOL CLoginChDataView::PreTranslateMessage(MSG* pMsg)
{
    // What is typed into the panel's fields stays there, not in the symbol box.
    if (m_wndLogin.GetSafeHwnd() != NULL && ::IsChild(m_wndLogin.GetSafeHwnd(), pMsg->hwnd))
        return m_wndLogin.PreTranslateMessage(pMsg);
    // Messages for the panel window itself also come here, since IsChild is true for its
    // descendants only.
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

LRESULT CLoginChDataView::OnQueryNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SendMessage(VEX_WM_NOTIFY, wParam, lParam);
    return 0;
}

void CLoginChDataView::OnEscape()
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SendMessage(WM_QUERYLOGIN_CANCEL, 0, 0);
}
