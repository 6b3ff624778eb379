// The frame manager's two hosts of the trade book: the floating bar made
// once the start-up has painted, and the dialog made when first asked for.
#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "pages/controls/TradeBookBar.h"
#include "pages/controls/TradeBookDlg.h"

namespace {
const CMULog s_log;
const UINT kTradeBookCaption = 44305;
const UINT kTradeBookBarID = 59434;
}

const UINT CFrameMgr::s_nMakeTradeBook = ::RegisterWindowMessage("ZulFrameMgrMakeTradeBook");

CTradeBookBar* CFrameMgr::GetTradeBookBar()
{
    if (m_pTradeBookBar == NULL && GetSafeHwnd() != NULL) {
        auto* pBar = new CTradeBookBar;
        if (!pBar->Create(this, kTradeBookCaption, kTradeBookBarID)) {
            s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::GetTradeBookBar() - the trade book bar cannot be made");
            if (pBar->GetSafeHwnd() != NULL)
                pBar->DestroyWindow();
            delete pBar;
            return NULL;
        }
        m_pTradeBookBar = pBar;
        if (m_bTradeBookLoggedIn)
            m_pTradeBookBar->SetMode(TRUE, m_strTradeBookService);
    }
    return m_pTradeBookBar;
}

LRESULT CFrameMgr::OnMakeTradeBook(WPARAM, LPARAM)
{
    GetTradeBookBar();
    return 0;
}

BOOL CFrameMgr::ShowTradeBook(BOOL bDialog)
{
    if (!bDialog) {
        CTradeBookBar* pBar = GetTradeBookBar();
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
            return FALSE;
        pBar->Refresh();
        ShowControlBar(pBar, TRUE, FALSE);
        return TRUE;
    }
    if (m_pTradeBookDlg != NULL && m_pTradeBookDlg->GetSafeHwnd() == NULL) {
        delete m_pTradeBookDlg;
        m_pTradeBookDlg = NULL;
    }
    if (m_pTradeBookDlg == NULL) {
        m_pTradeBookDlg = new CTradeBookDlg(this);
        if (!m_pTradeBookDlg->Create(TRADEBOOKDLG_IDD, this)) {
            delete m_pTradeBookDlg;
            m_pTradeBookDlg = NULL;
            return FALSE;
        }
    } else {
        m_pTradeBookDlg->Refresh();
    }
    CenterOnMainFrame(m_pTradeBookDlg);
    m_pTradeBookDlg->ShowWindow(m_pTradeBookDlg->IsIconic() ? SW_RESTORE : SW_SHOW);
    BringWindowToFront(m_pTradeBookDlg);
    return TRUE;
}
