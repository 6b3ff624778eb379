#include "panes/reports/QuickReportPane.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "panes/reports/QuickReportPaneImpl.h"

namespace {
const UINT kColorSetMessage = 0x604;
}

CQuickReportPane::CQuickReportPane() : CReportPaneDlg(IDD_QUICKREPORTPANE)
{
    m_pImpl = std::make_shared<CQuickReportPaneImpl>(this);
    m_pImpl->CreateLayoutStyles();
}

BOOL CQuickReportPane::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_QUICKREPORTPANE, pParent);
}

void CQuickReportPane::RefreshService()
{
    CDealMgr* pDeal = DealMgr();
    if (pDeal == nullptr || m_hWnd == NULL)
        return;
    const CString strTSID = m_pImpl->GetActiveTSID();
    m_pImpl->OnServiceChanged(strTSID, pDeal->TradeConnState(ZKPFindTS(strTSID)) != 0);
}

BOOL CQuickReportPane::OnInitDialog()
{
    CReportPaneDlg::OnInitDialog();
    OnColorSet();
    m_pImpl->InitKindButtonImages();
    m_pImpl->InitNoticeIcon();
    return m_pImpl->Initialize();
}

BOOL CQuickReportPane::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr || pParent->GetSafeHwnd() == NULL)
        return CReportPaneDlg::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_F5) {
            pParent->SendMessage(QUICKREPORT_WM_REFRESH, 0, 0);
            return CReportPaneDlg::PreTranslateMessage(pMsg);
        }
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return FALSE;
    case WM_KEYUP:
    case WM_CHAR:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return FALSE;
    case WM_SYSKEYDOWN:
        if (pMsg->wParam == VK_F10) {
            pParent->SendMessage(WM_COMMAND, QUICKREPORT_CMD_PANEMENU, 0);
            return TRUE;
        }
        return CReportPaneDlg::PreTranslateMessage(pMsg);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return CReportPaneDlg::PreTranslateMessage(pMsg);
    case WM_RBUTTONUP:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        return CReportPaneDlg::PreTranslateMessage(pMsg);
    }
}

BOOL CQuickReportPane::AcceptsBroadcast(HWND hSender, int nKindCode) const
{
    if (!CReportPaneDlg::AcceptsBroadcast(hSender, nKindCode))
        return FALSE;
    CMainFrame* pFrame = GetMainFrameOf(const_cast<CQuickReportPane*>(this));
    return pFrame == nullptr || pFrame->GetActiveChildID() <= 1;
}

void CQuickReportPane::OnColorSet()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_pImpl == nullptr || pColors == nullptr)
        return;
    for (CMutReportCtrl* pList : {&m_pImpl->GetOrderList(), &m_pImpl->GetMatchList()}) {
        if (pList->GetSafeHwnd() == NULL)
            continue;
        pList->ApplyColorSet(pColors);
        pList->Populate();
    }
}

LRESULT CQuickReportPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QUICKREPORT_WM_REFRESH:
        PostMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_QUERY, BN_CLICKED), 0);
        return 0;
    case kColorSetMessage:
        OnColorSet();
        return 0;
    default:
        return CReportPaneDlg::WindowProc(message, wParam, lParam);
    }
}
