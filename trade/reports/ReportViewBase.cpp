#include "trade/reports/ReportViewBase.h"

#include "app/muApp.h"
#include "app/util/SysParam.h"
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

BOOL CReportViewBase::IsQueryLoggedIn()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    return pFrame != NULL && pFrame->IsQueryLoggedIn();
}

BOOL CReportViewBase::SubscribeQueryMessages(int nType)
{
    return ReferQueryMessages(nType, TRUE);
}

BOOL CReportViewBase::UnsubscribeQueryMessages(int nType)
{
    return IsQueryLoggedIn() && ReferQueryMessages(nType, FALSE);
}

BOOL CReportViewBase::ReferQueryMessages(int nType, BOOL bAdd)
{
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (!GetQueryInfo(strName, strCode, strAccount, strKey, nType) || strCode.IsEmpty() || strAccount.IsEmpty())
        return FALSE;
    return g_pStockMgr->SubscribeMsgKey(strCode, strAccount, bAdd);
}

int CReportViewBase::GetReportFontSize()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetDefaultFontSize() : 12;
}

void CReportViewBase::GetFontFaces(CString& strText, CString& strDigit)
{
    strText.Empty();
    strDigit.Empty();
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strText, strDigit);
}
