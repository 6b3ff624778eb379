/*
 * Takes a main window through closing: it asks the user, saves what the window keeps, closes the
 * documents and then hands over to the base class. OnClose drives the sequence and ConfirmClose
 * decides whether it goes on. Both turn to the shared CFrameMgr, which can close the windows
 * together and gets a posted message once the saving has failed or the documents are closed.
 */
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/CloseChoiceDlg.h"
#include "frame/FrameMgr.h"
#include "outside/muCommon/muCommon.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/views/muView.h"
#include "quotedata/StockMgr.h"

namespace {
const UINT kAskCloseProgram = 230;
const UINT kAppTitle = 0xE000;

void PostFrameClosed()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->PostMessage(WM_ZUL_MAINFRAMECLOSED);
}
}

// TRUE lets this one window go on closing. FALSE stops the caller, either because the user
// declined or because CloseAll was called and takes the closing over.
BOOL CMainFrame::ConfirmClose(BOOL bClosingAll)
{
    if (bClosingAll)
        return TRUE;
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (pFrameMgr == NULL)
        return TRUE;
    if (pFrameMgr->GetMainFrameCount() <= 1) {
        CString strAsk;
        strAsk.Format(LoadResString(kAskCloseProgram), (LPCTSTR)LoadResString(kAppTitle));
        if (muShowMessageStr(m_hWnd, strAsk, MB_YESNO | MB_ICONQUESTION) == IDYES)
            pFrameMgr->CloseAll();
        return FALSE;
    }
    CCloseChoiceDlg dlg(this);
    const INT_PTR nResult = pFrameMgr->RunModal(&dlg);
    if (nResult == IDCANCEL || nResult == -1)
        return FALSE;
    if (dlg.GetChoice() == 1) {
        pFrameMgr->CloseAll();
        return FALSE;
    }
    return TRUE;
}

// The last window asks about the program, others whether the rest go too;
// what the window keeps is saved before it goes.
void CMainFrame::OnClose()
{
    m_bClosing = TRUE;
    BringWindowToTop();
    CFrameMgr* pFrameMgr = GetFrameMgr();
    BOOL bClosingAll = pFrameMgr == NULL || pFrameMgr->IsClosing();
    CmuView* pView = GetActivePageView();
    if (pView != NULL && pView->IsPrintPreview()) {
        // In print preview the base class gets the close first, and unless all windows are closing
        // the steps below are not run.
        CXTPMDIFrameWnd::OnClose();
        if (!bClosingAll) {
            m_bClosing = FALSE;
            return;
        }
    }
    const HWND hWnd = m_hWnd;
    if (!ConfirmClose(bClosingAll)) {
        // Closing all closes this window too, inside the call: then it is gone.
        if (CWnd::FromHandlePermanent(hWnd) == this)
            m_bClosing = FALSE;
        return;
    }
    // The display mode is saved before SetDispMode(0) resets it.
    SaveDispMode();
    SetDispMode(0);
    SwitchToChild(0, 1, 1);
    SwitchWorkspaceLayout(0, FALSE);
    SaveUserBars();
    SaveBarState();
    SaveSettings();
    BOOL bSaved = TRUE;
    for (CPageDocTemplate* pTemplate : {m_pPageTemplate.get(), m_pTradePageTemplate.get()})
        if (bSaved && pTemplate != NULL)
            bSaved = pTemplate->SaveAllModified();
    if (!bSaved) {
        m_bClosing = FALSE;
        PostFrameClosed();
        return;
    }
    SaveLastUrls();
    ShowWindow(SW_HIDE);
    for (CPageDocTemplate* pTemplate : {m_pPageTemplate.get(), m_pTradePageTemplate.get()})
        if (pTemplate != NULL)
            pTemplate->CloseAllDocuments(FALSE);
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    PostFrameClosed();
    CXTPMDIFrameWnd::OnClose();
}
