// The frame manager's two hosts of the trade book: the floating bar made at
// start-up, and the dialog made when first asked for.
#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "pages/controls/TradeBookBar.h"
#include "pages/controls/TradeBookDlg.h"

BOOL CFrameMgr::ShowTradeBook(BOOL bDialog)
{
    if (!bDialog) {
        if (m_pTradeBookBar == NULL || m_pTradeBookBar->GetSafeHwnd() == NULL)
            return FALSE;
        m_pTradeBookBar->Refresh();
        ShowControlBar(m_pTradeBookBar, TRUE, FALSE);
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
    if (CMainFrame* pNear = GetMainFrameAt(0); pNear != NULL && pNear->GetSafeHwnd() != NULL)
        m_pTradeBookDlg->CenterWindow(pNear);
    m_pTradeBookDlg->ShowWindow(m_pTradeBookDlg->IsIconic() ? SW_RESTORE : SW_SHOW);
    BringWindowToFront(m_pTradeBookDlg);
    return TRUE;
}
