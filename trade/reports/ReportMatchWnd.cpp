#include "trade/reports/ReportMatchWnd.h"

#include "base/KeyPoolName.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "panes/reports/AuthMatchReportRec.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/reports/MatchGroupData.h"
#include "trade/reports/ReportViewBase.h"

namespace {

const UINT kAccountCaption = 50000;
const int kInfoColor = 169;
const int kPageCount = 6;
// "MatchPage" after each page: 1 is no page of its own.
const int kNextPage[kPageCount] = { 2, 2, 3, 4, 5, 0 };

} // namespace

IMPLEMENT_DYNAMIC(CReportMatchWnd, CReportWndBase)

BEGIN_MESSAGE_MAP(CReportMatchWnd, CReportWndBase)
    ON_MESSAGE(WM_REPORT_REFRESH, OnMuRefresh)
    ON_NOTIFY(XTP_NM_REPORT_HEADER_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(NM_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(XTP_NM_REPORT_HYPERLINK, kReportID, OnReportHyperlink)
    ON_NOTIFY(NM_REPORT_HEADERCLICKED, kReportID, OnReportSortChanged)
END_MESSAGE_MAP()

CReportMatchWnd::CReportMatchWnd()
    : CReportWndBase(kReportID, kQueryType, 1)
{
}

void CReportMatchWnd::StartReport()
{
    m_pool.Init(ZUL_KEYPOOL_NAME);
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return;
    LoadFonts();
    if (SetupDataKind())
        pHost->SubscribeQueryMessages(kQueryType, m_strSubscribedID, m_strSubscribedKey);
}

BOOL CReportMatchWnd::SetupDataKind()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (m_report.GetSafeHwnd() == NULL || pFrame == NULL)
        return FALSE;
    m_report.ClearReport();
    if (!LoadAccountKey())
        return FALSE;
    std::shared_ptr<CReportDataBase> pData;
    switch (pFrame->GetMatchPage()) {
    case 0:
        pData = std::make_shared<CMatchSortDataTime>(&m_report, &m_fonts);
        break;
    case 2:
        pData = std::make_shared<CMatchQueryData>(&m_report, &m_fonts);
        break;
    case 3:
        pData = std::make_shared<CMatchTradeMergerData>(&m_report, &m_fonts);
        break;
    case 4:
        pData = std::make_shared<CMatchArrangeByAuthNoData>(&m_report, &m_fonts);
        break;
    case 5:
        pData = std::make_shared<CMatchStatisticsByBSData>(&m_report, &m_fonts);
        break;
    default:
        pData = std::make_shared<CMatchSortDataTime>(&m_report, &m_fonts);
        pFrame->SetMatchPage(0);
        break;
    }
    ShowDataKind(pData);
    return TRUE;
}

void CReportMatchWnd::SwitchLayout()
{
    if (IMainWindow* pFrame = GetMainWindowOf(this)) {
        const int nPage = pFrame->GetMatchPage();
        pFrame->SetMatchPage(kNextPage[nPage >= 0 && nPage < kPageCount ? nPage : 0]);
    }
    SetupDataKind();
    SendMessage(WM_REPORT_REFRESH, 0, 0);
}

void CReportMatchWnd::CleanRows()
{
    m_helper.CleanGroupOrderMatchData();
    m_helper.CleanMsgData();
    m_helper.CleanMsgStatus();
}

void CReportMatchWnd::CleanMsgResult()
{
    CleanRows();
}

LRESULT CReportMatchWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!ClearRows())
        return 0;
    return RestartMsgQuery();
}

void CReportMatchWnd::ShowMsgResult()
{
    if (m_data)
        m_data->LoadData(&m_helper, &m_pool, m_colors, m_nScrollCode, m_nScrollPos, TRUE);
    InvalidateBands();
}

void CReportMatchWnd::DrawBands(CDC* pDC)
{
    DrawInfoBand(pDC);
    if (m_data)
        m_summary.DrawAuthMatchSummary(pDC, m_data.get(), &m_infoTable, &m_helper, m_rcSummary, m_colors, &m_fonts);
}

void CReportMatchWnd::DrawInfoBand(CDC* pDC)
{
    CString strCaption;
    strCaption.LoadString(kAccountCaption);
    CFont* pFont = m_fonts.GetTextFont();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_colors->GetColor(kInfoColor));
    CString strText;
    strText.Format("%s : %s - %s", strCaption.GetString(), m_request.MsgID, m_request.MsgKey);
    pDC->DrawText(strText, CRect(m_rcInfo), DT_SINGLELINE | DT_VCENTER);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CReportMatchWnd::OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
    if (pItem == NULL || pItem->pRow == NULL || pItem->nHyperlink < 0)
        return;
    auto* pRec = dynamic_cast<CAuthMatchReportRec*>(pItem->pRow->GetRecord());
    if (pRec == NULL || pRec->GetStockKey() == NULL)
        return;
    CString strID;
    pRec->GetStockKey()->GetID(strID, 0);
    if (!strID.IsEmpty() && GetParent() != NULL)
        GetParent()->SendMessage(WM_REPORT_SYMBOL, reinterpret_cast<WPARAM>(strID.GetString()), 0);
}

void CReportMatchWnd::OnReportSortChanged(NMHDR*, LRESULT*)
{
    if (m_data)
        m_data->SaveLayout();
}
