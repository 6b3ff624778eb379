#include "trade/views/ViewFutoptCurrencyTran.h"

#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"

IMPLEMENT_DYNCREATE(CViewFutoptCurrencyTran, CViewTitleBase)

BEGIN_MESSAGE_MAP(CViewFutoptCurrencyTran, CViewTitleBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(VIEWTITLE_QUERY_ID, OnQuery)
END_MESSAGE_MAP()

namespace {
const UINT kTitle = 37323;
}

CViewFutoptCurrencyTran::CViewFutoptCurrencyTran() : CViewTitleBase(VIEWCURRENCYTRAN_TEMPLATE_ID) {}

CViewFutoptCurrencyTran::~CViewFutoptCurrencyTran() = default;

int CViewFutoptCurrencyTran::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndPanel.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, VIEWCURRENCYTRAN_PANEL_ID))
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewFutoptCurrencyTran::OnDestroy()
{
    CViewTitleBase::OnDestroy();
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    KillTimer(VIEWCURRENCYTRAN_TIMER);
    m_wndPanel.DestroyWindow();
}

void CViewFutoptCurrencyTran::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleBase::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0) {
        CRect rc(0, 0, cx, cy);
        RecalcLayout(&rc, GetDlgItem(VIEWCURRENCYTRAN_BODY_ID), nullptr, 0, &m_wndPanel);
    }
}

void CViewFutoptCurrencyTran::OnQuery() {}

void CViewFutoptCurrencyTran::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    CViewTitleBase::OnInitialUpdate();
    if (CComboBox* pAccounts = GetAccountCombo())
        pAccounts->ShowWindow(SW_HIDE);
    // A hidden title line moved every child up: the panel reaches the bottom again.
    CRect rc;
    GetClientRect(&rc);
    if (!rc.IsRectEmpty())
        RecalcLayout(&rc, GetDlgItem(VIEWCURRENCYTRAN_BODY_ID), nullptr, 0, &m_wndPanel);
}

void CViewFutoptCurrencyTran::SetTradeType(int nTradeType)
{
    CViewTitleBase::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewFutoptCurrencyTran::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleBase::OnTradeConnChanged(pszTSID, bConnected);
    if (!bConnected)
        m_wndPanel.SetHTML("");
}

int CViewFutoptCurrencyTran::BodyTop() const
{
    CWnd* pBody = GetDlgItem(VIEWCURRENCYTRAN_BODY_ID);
    if (pBody == nullptr)
        return 0;
    CRect rc;
    pBody->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc.top;
}

void CViewFutoptCurrencyTran::RecalcLayout(CRect* pArea, CWnd*, CListCtrl*, int, CWnd* pFooter)
{
    CRect rcBody(pArea->left, BodyTop(), pArea->right, pArea->bottom);
    if (rcBody.Height() > 0)
        LayoutFooter(&rcBody, pFooter);
}

CRect CViewFutoptCurrencyTran::LayoutFooter(CRect* pRect, CWnd* pFooter)
{
    if (pFooter != nullptr && pFooter->m_hWnd != NULL)
        pFooter->MoveWindow(pRect);
    pRect->SetRectEmpty();
    return *pRect;
}

LRESULT CViewFutoptCurrencyTran::PaintBuffered()
{
    return PaintGradient(BodyTop());
}

BOOL CViewFutoptCurrencyTran::RestoreLastAccount()
{
    return FALSE;
}

void CViewFutoptCurrencyTran::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

BOOL CViewFutoptCurrencyTran::UpdateLayout()
{
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(&rc, GetDlgItem(VIEWCURRENCYTRAN_BODY_ID), nullptr, 0, &m_wndPanel);
    return TRUE;
}

BOOL CViewFutoptCurrencyTran::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 1 || pAccount->m_nType == 4);
}
