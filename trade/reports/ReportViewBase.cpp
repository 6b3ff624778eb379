#include "trade/reports/ReportViewBase.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CReportViewBase, CChildViewWnd)

BOOL CReportViewBase::GetQueryInfo(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    return GetQueryInfoOf(this, strName, strCode, strAccount, strKey, nType);
}

BOOL CReportViewBase::GetQueryInfoOf(
    CWnd* pWnd, CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    strName.Empty();
    strCode.Empty();
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    if (pFrame == NULL || g_pStockMgr == NULL)
        return FALSE;
    pFrame->GetQueryAccount(strAccount, strKey);
    if (!g_pStockMgr->GetVexInfo(strCode, strName, nType, TRUE)) {
        strName.Empty();
        strCode.Empty();
    }
    return TRUE;
}
