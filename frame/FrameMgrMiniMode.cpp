// The frame manager's display modes.
#include "frame/FrameMgr.h"

#include "frame/ActReportPopup.h"
#include "frame/MainFrame.h"
#include "html/WinActReportDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "quotedata/StockMgr.h"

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
            ShowMainWindows(FALSE);
        }
        ShowMiniWindow(TRUE);
        break;
    case 2:
        if (nPrev == 0) {
            HideReportWindows();
            ShowMainWindows(FALSE);
        } else {
            ShowMiniWindow(FALSE);
        }
        m_icons.HideIcons();
        break;
    default:
        if (nPrev == 2)
            m_icons.ShowIcons();
        else
            ShowMiniWindow(FALSE);
        ShowMainWindows(TRUE);
        break;
    }
    if (nMode == 0 && m_bHotKeysChanged)
        ShowHotKeyShortcuts();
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
    for (CMainFrame* pFrame : m_frames)
        if (pFrame->GetSafeHwnd() != NULL)
            pFrame->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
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
