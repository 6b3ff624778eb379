#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "frame/TrayIconRect.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/CommStatusDlg.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tools/HistScheduleDlg.h"

namespace {
const UINT kTrayPlaceholder = 1943;
const int kBroadcastConnState = 18;
}

void CFrameMgr::CreateTrayIcon()
{
    if (m_icons.GetProgramIcon().GetSafeHwnd() != NULL)
        return;
    m_icons.CreateTrayIcon(this);
    // The icon comes after the first frame: a state reached before it shows now.
    CMgrMus* pMus = GetMgrMus();
    if (pMus != NULL && pMus->GetConnState() != 0)
        m_icons.ShowConnState(pMus->GetConnState());
}

BOOL CFrameMgr::EnsureMessageIcon()
{
    if (m_icons.GetMessageIcon().GetSafeHwnd() == NULL)
        m_icons.CreateMessageIcon(this);
    for (CMainFrame* pFrame : m_frames)
        if (CMainStatusBar* pBar = pFrame->GetSafeHwnd() != NULL ? pFrame->GetStatusBar() : NULL)
            pBar->AddMessageServerPane();
    return TRUE;
}

CString CFrameMgr::GetConnStateText(int nState)
{
    return CFrameNotifyIcons::GetConnStateText(nState);
}

CString CFrameMgr::GetCurrentConnStateText()
{
    CMgrMus* pMus = GetMgrMus();
    return pMus != NULL ? GetConnStateText(pMus->GetConnState()) : CString();
}

void CFrameMgr::OnConnState(int nState, LPCTSTR pszText)
{
    if (nState < 0 || nState > 5)
        return;
    CString strText = pszText != NULL ? pszText : "";
    m_icons.ShowConnState(nState);
    CString strLog;
    if (nState == 3) {
        GetAppSettings()->ExchangeRegistry(FALSE);
        if (m_pHistScheduleDlg != NULL)
            m_pHistScheduleDlg->StartScheduler();
    } else if (nState == 0) {
        if (m_pHistScheduleDlg != NULL) {
            m_pHistScheduleDlg->StopScheduler();
            if (m_pHistScheduleDlg->GetSafeHwnd() != NULL)
                m_pHistScheduleDlg->PostMessage(WM_COMMAND, IDCANCEL);
        }
        strLog = GetConnStateText(0);
    } else if (nState == 2) {
        strLog = GetConnStateText(2);
    }
    if (m_pCommStatusDlg != NULL)
        m_pCommStatusDlg->SetConnState(nState, m_icons.GetStateTip(nState));
    if (!strLog.IsEmpty()) {
        AddCommLogEntry(0, strLog, 0);
        AddCommLogEntry(1, strLog, 0);
    }
    if (CDealMgr* pDealMgr = DealMgr())
        pDealMgr->SetConnState(nState, "");
    for (CMainFrame* pFrame : m_frames)
        pFrame->OnUpdateFrameTitle(TRUE);
    MUSCall("", -1, kBroadcastConnState, "%d %s", nState, (LPCTSTR)strText);
}

void CFrameMgr::ShowMsgServerState(int nState, LPCTSTR pszText)
{
    m_icons.ShowMsgServerState(nState, pszText);
}

// The order-report settings' filter comes with the report popups; until
// then every fill reaches the icon.
void CFrameMgr::NotifyOrderOnIcon(COrder* pOrder)
{
    if (IsActReportShown(pOrder))
        m_icons.NotifyOrderOnIcon(pOrder);
}

BOOL CFrameMgr::ShowBalloon(LPCTSTR pszText, LPCTSTR pszTitle, int nIcon, int nSeconds)
{
    return m_icons.ShowBalloon(pszText, pszTitle, nIcon, nSeconds);
}

BOOL CFrameMgr::AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue)
{
    return m_commLog.AddCommLogEntry(nChannel, pszText, nValue);
}

void CFrameMgr::SetPendingCommLogText(int nID, const CString& strText)
{
    m_commLog.SetPendingCommLogText(nID, strText);
}

void CFrameMgr::FlushPendingCommLogText()
{
    m_commLog.FlushPendingCommLogText();
}

BOOL CFrameMgr::TakeTrayClick()
{
    if (m_pBusyObj != NULL) {
        auto* pWnd = dynamic_cast<CWnd*>(m_pBusyObj);
        if (m_pBusyObj != reinterpret_cast<CObject*>(-1) && pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd())) {
            BringWindowToFront(pWnd);
            pWnd->SetFocus();
        }
        return TRUE;
    }
    if (CMgrMus* pMus = GetMgrMus(); pMus != NULL && pMus->GetBusyFlag().Get() != 0)
        return TRUE;
    // A disabled main window means a modal loop runs somewhere.
    for (CMainFrame* pFrame : m_frames)
        if (pFrame->GetSafeHwnd() != NULL && !pFrame->IsWindowEnabled())
            return TRUE;
    if (m_icons.GetMessageIcon().IsFlashing()) {
        int nMsgState = 0;
        CMainFrame* pFirst = GetMainFrameAt(0);
        if (CMainStatusBar* pBar = pFirst != NULL && pFirst->GetSafeHwnd() != NULL ? pFirst->GetStatusBar() : NULL)
            pBar->UpdateMessageServerPane(NULL, &nMsgState);
        m_icons.StopMessageFlash(nMsgState);
        return TRUE;
    }
    if (IsMiniModeShown() && m_pMiniWindow->GetHwnd() != NULL && m_pMiniWindow->CanRestore()) {
        m_pMiniWindow->Restore(0);
        return TRUE;
    }
    return FALSE;
}

LRESULT CFrameMgr::OnTrayNotify(WPARAM, LPARAM lParam)
{
    switch (LOWORD(lParam)) {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (!TakeTrayClick())
            PostMessage(WM_ZUL_TRAYMENU);
        return 1;
    case WM_LBUTTONDBLCLK:
        return 1;
    default:
        return 0;
    }
}

CXTPCommandBar* CFrameMgr::GetTrayMenu()
{
    if (m_pMenuPopupBar != NULL)
        return m_pMenuPopupBar;
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPMenuBar* pMenuBar = pBars != NULL ? pBars->GetMenuBar() : NULL;
    if (pMenuBar == NULL || pMenuBar->GetControls()->GetCount() == 0)
        return NULL;
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pMenuBar->GetControls()->GetAt(0));
    m_pMenuPopupBar = pPopup != NULL ? pPopup->GetCommandBar() : NULL;
    return m_pMenuPopupBar;
}

LRESULT CFrameMgr::OnTrayMenu(WPARAM, LPARAM)
{
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPPopupBar, GetTrayMenu());
    if (pPopup == NULL)
        return 0;
    CPoint pt;
    ::GetCursorPos(&pt);
    CFrameTrayIcon& icon = m_icons.GetProgramIcon();
    RECT rcIcon = {};
    // Below the icon, or above it where the screen ends: never over it, where
    // a second click on the icon would land on the menu's last row.
    const BOOL bAtIcon
        = icon.GetSafeHwnd() != NULL && GetTrayIconRect(icon.GetSafeHwnd(), icon.GetTrayIconID(), &rcIcon);
    if (bAtIcon)
        pt = CPoint(rcIcon.left, rcIcon.bottom);
    SetForegroundWindow();
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, pt.x, pt.y, this, bAtIcon ? &rcIcon : NULL, this);
    // So that the menu closes when the user clicks elsewhere.
    PostMessage(WM_NULL);
    return 0;
}

void CFrameMgr::BuildTrayMenu()
{
    CXTPCommandBar* pPopup = GetTrayMenu();
    if (pPopup == NULL)
        return;
    CXTPControls* pControls = pPopup->GetControls();
    int nPos = pControls->GetCount();
    if (CXTPControl* pPlaceholder = pControls->FindControl(kTrayPlaceholder)) {
        nPos = pPlaceholder->GetIndex();
        pControls->Remove(pPlaceholder);
    }
    CMgrZK2* pTrade = GetMgrZK();
    if (IsBrokerEdition() || pTrade == NULL)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    pTrade->BuildServiceMenu(&menu);
    CXTPControls services;
    services.LoadMenu(&menu);
    for (int i = 0; i < services.GetCount(); ++i)
        pControls->AddClone(services.GetAt(i), nPos + i, TRUE);
    menu.DestroyMenu();
}
