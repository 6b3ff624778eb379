// The frame manager's display modes.
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "servers/MgrAlert.h"
#include "frame/ActReportPopup.h"
#include "frame/KWPlugin.h"
#include "frame/MainFrame.h"
#include "frame/MiniHotKeyFile.h"
#include "frame/PluginRegistry.h"
#include "frame/PluginSite.h"
#include "html/WinActReportDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/QVHOOK/QVHOOK.h"
#include "outside/muCommon/muCommon.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"

#include <algorithm>

namespace {
const CMULog s_log;
}

void CFrameMgr::SetDisplayMode(int nMode)
{
    if (nMode < 0 || nMode > 2)
        return;
    m_nPrevDisplayMode = m_nDisplayMode;
    m_nDisplayMode = nMode;
    const int nPrev = m_nPrevDisplayMode;
    if (nPrev == nMode)
        return;
    switch (nMode) {
    case 1:
        if (nPrev == 2) {
            m_icons.ShowIcons();
        } else {
            HideReportWindows();
            ShowAlertMessages(FALSE);
            HidePluginsForMiniMode();
            ShowAllPlugins(FALSE);
            ShowMainWindows(FALSE);
        }
        ShowMiniWindow(TRUE);
        break;
    case 2:
        if (nPrev == 0) {
            HideReportWindows();
            ShowAlertMessages(FALSE);
            ShowMainWindows(FALSE);
        } else {
            ShowMiniWindow(FALSE);
            for (CMainFrame* pFrame : m_frames)
                if (pFrame->GetSafeHwnd() != NULL)
                    pFrame->SetWindowsActive(FALSE);
            RestorePluginsAfterMiniMode();
        }
        m_icons.HideIcons();
        break;
    default:
        if (nPrev == 2) {
            m_icons.ShowIcons();
        } else {
            ShowMiniWindow(FALSE);
            // Plug-ins hidden by mini mode come back with the main windows.
            RestorePluginsAfterMiniMode();
        }
        ShowAlertMessages(TRUE);
        ShowMainWindows(TRUE);
        break;
    }
    if (nMode == 0 && m_bHotKeysChanged)
        ShowHotKeyShortcuts();
}

BOOL CFrameMgr::ShowHiddenMainWindows()
{
    if (m_nDisplayMode == 0 || m_hWnd == NULL || IsClosing())
        return FALSE;
    SetDisplayMode(0);
    BringWindowToFront(GetMainFrameAt(0));
    return TRUE;
}

void CFrameMgr::OnShowMainWindows()
{
    ShowHiddenMainWindows();
}

void CFrameMgr::OnUpdateShowMainWindows(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nDisplayMode != 0);
}

BOOL CFrameMgr::PreTranslateMessage(MSG* pMsg)
{
    CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr();
    if (pAlert != NULL && pAlert->AlertHistPreTranslateMessage(pMsg))
        return TRUE;
    // Only a mini mode entered from the normal mode has the keys.
    if (m_pMiniWindow != NULL && m_pMiniWindow->GetHwnd() != NULL && m_nDisplayMode == 1 && m_nPrevDisplayMode == 0
        && m_pMiniWindow->PreTranslateMessage(pMsg))
        return TRUE;
    if (PluginsPreTranslateMessage(pMsg))
        return TRUE;
    return CXTPFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameMgr::PluginsPreTranslateMessage(MSG* pMsg)
{
    return m_pPluginRegistry != NULL && m_pPluginRegistry->PreTranslateMessage(pMsg);
}

void CFrameMgr::ShowAlertMessages(BOOL bShow)
{
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->SetShowAletMsg(bShow);
}

void CFrameMgr::HidePluginsForMiniMode()
{
    m_hiddenPlugins.clear();
    if (m_pPluginRegistry == NULL)
        return;
    for (IKWPlugin* pPlugin : m_pPluginRegistry->GetRunningPlugins()) {
        if (pPlugin->IsShown()) {
            m_hiddenPlugins.push_back(pPlugin);
            pPlugin->Show(FALSE);
        }
    }
}

void CFrameMgr::ShowAllPlugins(BOOL bShow)
{
    if (m_pPluginRegistry == NULL)
        return;
    for (IKWPlugin* pPlugin : m_pPluginRegistry->GetRunningPlugins())
        pPlugin->Show(bShow);
}

// A plug-in finished while hidden is gone: only those still running are
// asked.
void CFrameMgr::RestorePluginsAfterMiniMode()
{
    std::vector<IKWPlugin*> hidden;
    hidden.swap(m_hiddenPlugins);
    if (m_pPluginRegistry == NULL)
        return;
    const std::vector<IKWPlugin*> running = m_pPluginRegistry->GetRunningPlugins();
    for (IKWPlugin* pPlugin : hidden)
        if (std::find(running.begin(), running.end(), pPlugin) != running.end() && pPlugin->IsReady())
            pPlugin->Show(TRUE);
}

BOOL CFrameMgr::SetHotkey(int nWhich, int nVKey)
{
    const BOOL bStored = nWhich == 0 || nWhich == 1;
    if (bStored) {
        int& nKey = nWhich == 0 ? m_nMiniHotKey0 : m_nMiniHotKey1;
        QVRemoveHotKey(nKey, 1, 0);
        nKey = nVKey;
        QVAddHotKey(nKey, 1, 0);
    }
    ::SetHotkey(nWhich, nVKey, GetMiniHotKeyFile(GetAppPaths()->GetUserSubFolder(FALSE)), true);
    if (!bStored)
        return FALSE;
    // Outside the normal mode the menus wait for its return.
    m_bHotKeysChanged = TRUE;
    if (m_nDisplayMode == 0)
        ShowHotKeyShortcuts();
    return TRUE;
}

// A reload installs the hook afresh rather than adding to the old one.
void CFrameMgr::ReloadHotkeys()
{
    const CString strFile = GetMiniHotKeyFile(GetAppPaths()->GetUserSubFolder(FALSE));
    int nKey = 0;
    if (::GetHotkey(nKey, 0, strFile, true))
        m_nMiniHotKey0 = nKey;
    if (::GetHotkey(nKey, 1, strFile, true))
        m_nMiniHotKey1 = nKey;
    QVRemoveHook();
    QVInstallHook(m_hWnd);
    QVAddHotKey(m_nMiniHotKey0, 1, 0);
    QVAddHotKey(m_nMiniHotKey1, 1, 0);
    QVStartHook();
}

void CFrameMgr::ShowHotKeyShortcuts()
{
    for (CMainFrame* pFrame : m_frames) {
        if (pFrame->GetSafeHwnd() == NULL)
            continue;
        pFrame->SetMenuBarShortcut(6266, m_nMiniHotKey0);
        pFrame->SetMenuBarShortcut(6267, m_nMiniHotKey1);
    }
    m_bHotKeysChanged = FALSE;
}

void CFrameMgr::HideReportWindows()
{
    for (POSITION pos = m_listReportPopups.GetHeadPosition(); pos != NULL;) {
        auto* pPopup = static_cast<CActReportPopup*>(m_listReportPopups.GetNext(pos));
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->ShowWindow(SW_HIDE);
    }
    if (m_pActReportDlg != NULL && m_pActReportDlg->GetSafeHwnd() != NULL)
        m_pActReportDlg->ShowWindow(SW_HIDE);
}

void CFrameMgr::ShowMainWindows(BOOL bShow)
{
    for (CMainFrame* pFrame : m_frames) {
        if (pFrame->GetSafeHwnd() == NULL)
            continue;
        if (!bShow)
            pFrame->EndPageViewDialog();
        pFrame->SetWindowsActive(bShow);
        pFrame->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    if (!bShow) {
        if (HWND hFocus = ::GetFocus())
            ::SendMessage(hFocus, WM_KILLFOCUS, 0, 0);
    }
    muShowTopWindow(bShow);
}

mInitParameter CFrameMgr::MakeMiniParameter(CMainFrame* pFirst)
{
    mInitParameter param;
    param.hHostWnd = m_hWnd;
    param.hMainFrameWnd = pFirst->GetSafeHwnd();
    param.strTitle.LoadString(0xE000);
    param.pStockMgr = g_pStockMgr;
    param.pHotKeyHost = this;
    return param;
}

BOOL CFrameMgr::ReattachMiniWindow(CMainFrame* pClosing)
{
    if (pClosing == NULL || m_pMiniWindow == NULL || m_pMiniWindow->GetHwnd() == NULL)
        return FALSE;
    // The closing window has left the list and may have lost its handle:
    // the mini-mode window moves when it follows none of those left.
    const HWND hFollowed = m_pMiniWindow->GetMainFrameHwnd();
    for (CMainFrame* pFrame : m_frames)
        if (pFrame != pClosing && pFrame->GetSafeHwnd() == hFollowed)
            return FALSE;
    CMainFrame* pFirst = GetMainFrameAt(0);
    if (pFirst == NULL || pFirst == pClosing || pFirst->GetSafeHwnd() == NULL)
        return FALSE;
    mInitParameter param = MakeMiniParameter(pFirst);
    return m_pMiniWindow->Reinit(&param);
}

BOOL CFrameMgr::ShowMiniWindow(BOOL bShow)
{
    if (!bShow) {
        if (m_pMiniWindow == NULL)
            return FALSE;
        if (g_pStockMgr != NULL && m_pMiniWindow->GetHwnd() != NULL)
            g_pStockMgr->RemoveNotifyWnd(m_pMiniWindow->GetHwnd());
        m_pMiniWindow->Show(FALSE);
        m_pMiniWindow->Destroy();
        s_log(MULOG_LEVEL_TRACE).Write("m_IMiniKWDlg = %8p", static_cast<void*>(m_pMiniWindow));
        m_pMiniWindow = NULL;
        return TRUE;
    }
    if (m_pMiniWindow == NULL) {
        CMainFrame* pFirst = GetMainFrameAt(0);
        if (pFirst == NULL || pFirst->GetSafeHwnd() == NULL)
            return FALSE;
        mInitParameter param = MakeMiniParameter(pFirst);
        m_pMiniWindow = mCreateMiniKW(&param);
        if (m_pMiniWindow == NULL)
            return FALSE;
        if (g_pStockMgr != NULL)
            g_pStockMgr->AddNotifyWnd(m_pMiniWindow->GetHwnd());
    }
    m_pMiniWindow->Show(TRUE);
    return TRUE;
}

void CFrameMgr::FinishPlugin(IKWPlugin* pPlugin)
{
    if (m_pPluginRegistry != NULL)
        m_pPluginRegistry->Finish(pPlugin, m_pPluginSite);
}
