#include "html/RUVChequeRateDetailHtmlWnd.h"

#include "outside/muUI/MUHtmlCtrl.h"

IMPLEMENT_DYNCREATE(RUVChequeRateDetailHtmlWnd, CTickChartChequeRateHtmlWnd)

namespace {
const char kPageUrl[] = "http://[ZUL.HTMLSERVER]/zulweb/muv1.aspx?a=S&c=12";
} // namespace

RUVChequeRateDetailHtmlWnd::RUVChequeRateDetailHtmlWnd()
{
    SetFilterTexts("10,1,180", "1,2,3,4,5", "1,2,1");
}

void RUVChequeRateDetailHtmlWnd::BuildUrl()
{
    SetServerAddress(kPageUrl);
}

void RUVChequeRateDetailHtmlWnd::OnTradeDateChange(const CString& strDate)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    m_strTradeDate = strDate;
    CStringArray args;
    args.Add(strDate);
    FireEvent("chgTradeDateChange", args);
    pHtml->Invalidate(TRUE);
}

void RUVChequeRateDetailHtmlWnd::ApplyFilterToNotifyWnd(
    const CString& strTerm, const CString& strCategory, const CString& strKind)
{
    SetFilterTexts(strTerm, strCategory, strKind);
    if (!IsFilterTextValid(strTerm, strCategory, strKind))
        return;
    const CString strText = strTerm + "-" + strCategory + "-" + strKind;
    if (m_hNotifyWnd != NULL && ::IsWindow(m_hNotifyWnd))
        ::SendMessage(m_hNotifyWnd, WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strText));
    NavigateToFilter();
}
