#include "trade/reports/ReportMatchViewFX.h"

#include "base/MainWindow.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "pages/document/muDoc.h"

IMPLEMENT_DYNCREATE(CReportMatchViewFX, CReportQueryLoginView)

CString CReportMatchViewFX::TakeAddressAccount(CPageUrl* pUrl)
{
    const CString strQuery = pUrl->GetQuery();
    if (strQuery.IsEmpty())
        return CString();
    CString strAddress = pUrl->GetUrl();
    const int nQuery = strAddress.Find('?');
    if (nQuery >= 0)
        pUrl->Parse(strAddress.Left(nQuery));
    int nStart = 0;
    CString strItem;
    while (nStart <= strQuery.GetLength()) {
        int nEnd = strQuery.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strQuery.GetLength();
        strItem = CString(strQuery.Mid(nStart, nEnd - nStart)).Trim();
        if (!strItem.IsEmpty())
            return strItem;
        nStart = nEnd + 1;
    }
    return CString();
}

void CReportMatchViewFX::InitialUpdate()
{
    CReportQueryLoginView::InitialUpdate();
    CmuDoc* pDoc = GetDocument();
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pDoc == NULL || pFrame == NULL)
        return;
    CPageUrl url = pDoc->GetPageUrl();
    const CString strAccount = TakeAddressAccount(&url);
    pDoc->SetPageUrl(url);
    // Only an account a trade service of this user announces: an address
    // opens no other user's report.
    if (strAccount.IsEmpty() || !MUSIsAnnouncedAccount(strAccount))
        return;
    ResetLogin(TRUE);
    pFrame->SetQueryAccount(strAccount, "");
    pFrame->SetQueryLoggedIn(TRUE);
    SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
}
