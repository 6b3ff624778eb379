#include "panes/QuickReportPaneWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "trade/workspace/MiniFutOptPositionDlg.h"

IMPLEMENT_DYNCREATE(CQuickReportPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CQuickReportPaneWnd, CPaneWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(QUICKREPORT_WM_COLORSET, OnColorSet)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
END_MESSAGE_MAP()

namespace {
const int kPaneColor = 20;
}

CQuickReportPaneWnd::CQuickReportPaneWnd() : m_pPositions(std::make_unique<CMiniFutOptPositionDlg>()) { }

CQuickReportPaneWnd::~CQuickReportPaneWnd() = default;

BOOL CQuickReportPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

CWnd* CQuickReportPaneWnd::GetActivePage() const
{
    return m_pPositions->GetSafeHwnd() != NULL ? m_pPositions.get() : nullptr;
}

CWnd* CQuickReportPaneWnd::BringUpPage()
{
    if (m_pPositions->GetSafeHwnd() == NULL && !m_pPositions->Create(this, TRUE))
        return nullptr;
    m_pPositions->SendMessage(WM_COMMAND, QUICKREPORT_CMD_PAGEUP, 0);
    m_pPositions->ShowWindow(SW_SHOW);
    m_pPositions->RefreshByConnection();
    return m_pPositions.get();
}

void CQuickReportPaneWnd::PostQuery()
{
    if (CWnd* pPage = GetActivePage())
        pPage->PostMessage(QUICKREPORT_WM_QUERY, 0, 0);
}

void CQuickReportPaneWnd::InitialUpdate()
{
    if (BringUpPage() != nullptr) {
        CRect rc;
        GetClientRect(&rc);
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
        PostQuery();
    }
    CPaneWnd::InitialUpdate();
}

void CQuickReportPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == nullptr || pColors == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(rc, pColors->GetColor(kPaneColor));
}

void CQuickReportPaneWnd::OnShowView(BOOL bShow)
{
    if (bShow)
        PostQuery();
}

void CQuickReportPaneWnd::SetPaneActive(BOOL bActive)
{
    if (bActive)
        PostQuery();
}

BOOL CQuickReportPaneWnd::QueryAcceptSymbol(CString*, int* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    return FALSE;
}

BOOL CQuickReportPaneWnd::GetPrintScale(int* pScale)
{
    if (pScale != nullptr)
        *pScale = 1;
    return FALSE;
}

void CQuickReportPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    if (CWnd* pPage = GetActivePage())
        pPage->MoveWindow(0, 0, cx, cy);
}

BOOL CQuickReportPaneWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CQuickReportPaneWnd::OnColorSet(WPARAM wParam, LPARAM lParam)
{
    CWnd* pPage = GetActivePage();
    if (IsReady() && pPage != nullptr) {
        pPage->SendMessage(QUICKREPORT_WM_COLORSET, wParam, lParam);
        Invalidate();
    }
    return 0;
}

LRESULT CQuickReportPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    Invalidate();
    if (CWnd* pPage = GetActivePage())
        pPage->PostMessage(WM_MU_REFRESH, 0, 0);
    return 0;
}

void CQuickReportPaneWnd::OnDestroy()
{
    if (m_pPositions->GetSafeHwnd() != NULL)
        m_pPositions->DestroyWindow();
    CPaneWnd::OnDestroy();
}
