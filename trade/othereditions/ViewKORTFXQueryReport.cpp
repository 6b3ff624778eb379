#include "trade/othereditions/ViewKORTFXQueryReport.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/queryviews/QueryListView.h"

#include <iterator>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewKORTFXQueryReport, CFutOptPageView)

namespace {

const UINT kTitle = 61138;
const UINT kMonthFormat = 62007;
const UINT kByMonthText = 62010;
const UINT kByDayText = 62011;
const int kByMonth = 1;
const int kByDay = 0;

}

CViewKORTFXQueryReport::CViewKORTFXQueryReport() : CFutOptPageView(KORTFXREPORT_TEMPLATE_ID) {}

CViewKORTFXQueryReport::~CViewKORTFXQueryReport() = default;

void CViewKORTFXQueryReport::SetTradeType(int nTradeType)
{
    CFutOptPageView::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

std::vector<std::pair<CString, int>> CViewKORTFXQueryReport::MonthEntries(const COleDateTime& today, int nBefore)
{
    std::vector<std::pair<CString, int>> entries;
    int nYear = today.GetYear();
    int nMonth = today.GetMonth();
    for (int i = 0; i <= nBefore; ++i) {
        CString strMonth;
        strMonth.Format(nMonth >= 10 ? "%d" : "%3d", nMonth);
        CString strText;
        strText.Format(CStrUtil::LoadResourceString(kMonthFormat), nYear, strMonth.GetString());
        entries.emplace_back(strText, nYear * 100 + nMonth);
        if (--nMonth == 0) {
            nMonth = 12;
            --nYear;
        }
    }
    return entries;
}

COleDateTime CViewKORTFXQueryReport::RangeStart(const COleDateTime& today, int nBefore)
{
    int nMonths = today.GetYear() * 12 + today.GetMonth() - 1 - nBefore;
    return COleDateTime(nMonths / 12, nMonths % 12 + 1, 1, 0, 0, 0);
}

void CViewKORTFXQueryReport::OnInitialUpdate()
{
    for (auto [pCombo, nID] : { std::pair(&m_cbKind, KORTFXREPORT_KIND_ID), std::pair(&m_cbMonth, KORTFXREPORT_MONTH_ID) })
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    if (m_day.m_hWnd == NULL && ::GetDlgItem(m_hWnd, VIEWTITLE_START_DATE_ID) != NULL)
        m_day.SubclassDlgItem(VIEWTITLE_START_DATE_ID, this);
    CFutOptPageView::OnInitialUpdate();
    if (m_cbKind.m_hWnd != NULL) {
        const std::pair<UINT, int> kinds[] = { { kByMonthText, kByMonth }, { kByDayText, kByDay } };
        FillComboEntries(m_cbKind, kinds, std::size(kinds));
        m_cbKind.SetCurSel(0);
    }
    if (m_cbMonth.m_hWnd != NULL) {
        m_cbMonth.ResetContent();
        for (const auto& [strText, nMonth] : MonthEntries(MarketToday(), KORTFXREPORT_MONTHS))
            m_cbMonth.SetItemData(m_cbMonth.AddString(strText), static_cast<DWORD_PTR>(nMonth));
        m_cbMonth.SetCurSel(0);
    }
    ShowKindControls();
    InitDateRange();
    LoadSymbolLists();
    UpdateLayout();
}

void CViewKORTFXQueryReport::InitDateRange()
{
    const COleDateTime today = MarketToday();
    const COleDateTime earliest = RangeStart(today, KORTFXREPORT_MONTHS);
    if (m_day.m_hWnd != NULL)
        m_day.SetRange(&earliest, &today);
}

void CViewKORTFXQueryReport::ShowKindControls()
{
    const BOOL bMonth = m_cbKind.m_hWnd == NULL || m_cbKind.GetCurSel() == CB_ERR
        || static_cast<int>(m_cbKind.GetItemData(m_cbKind.GetCurSel())) == kByMonth;
    if (CWnd* pDay = GetDlgItem(VIEWTITLE_START_DATE_ID))
        pDay->ShowWindow(bMonth ? SW_HIDE : SW_SHOW);
    if (m_cbMonth.m_hWnd != NULL)
        m_cbMonth.ShowWindow(bMonth ? SW_SHOW : SW_HIDE);
}

BOOL CViewKORTFXQueryReport::FillReportInfo(ZKP_TFX_QUERYREPORT3_INFO& info) const
{
    const int nKind = m_cbKind.m_hWnd != NULL ? m_cbKind.GetCurSel() : CB_ERR;
    if (nKind == CB_ERR)
        return FALSE;
    info.nKind = static_cast<int>(m_cbKind.GetItemData(nKind));
    if (info.nKind == kByDay) {
        info.nValue = GetQueryDate(TRUE);
        return info.nValue > 0;
    }
    const int nMonth = m_cbMonth.m_hWnd != NULL ? m_cbMonth.GetCurSel() : CB_ERR;
    if (nMonth == CB_ERR)
        return FALSE;
    info.nValue = static_cast<int>(m_cbMonth.GetItemData(nMonth));
    return TRUE;
}

BOOL CViewKORTFXQueryReport::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ZKP_TFX_QUERYREPORT3_INFO info;
    if (!object || GetCurAccountData() == nullptr || !FillReportInfo(info))
        return FALSE;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryReport3(object.Get(), &request, &info) == 0 || !request || !StartViewRequest(*this, request))
        return FALSE;
    m_strRequestedAccount = GetCurAccountData()->m_strID;
    EmptyPage();
    UpdateLayout();
    return TRUE;
}

BOOL CViewKORTFXQueryReport::HandleResult(ITSResult* pResult)
{
    m_answer = CTSPtr<ITSResultTFXQueryReport3>();
    if (ZKPResult_TFXQueryReport3(pResult, &m_answer) == 0 || !m_answer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    if (IsUserQuery())
        PostAccountDataChanged(QUERYLIST_FUTOPT_DATA);
    return ShowAnswer();
}

BOOL CViewKORTFXQueryReport::ShowAnswer()
{
    if (!m_answer || !IsRequestedAccountShown())
        return FALSE;
    const ZKP_TFX_REPORT3_REC* pRecord = m_answer->GetRecord(0);
    if (pRecord == nullptr)
        return FALSE;
    ShowPage(ZKPGetText(pRecord->data, 0, ZKP_TFR_TEXT_SIZE));
    UpdateLayout();
    return TRUE;
}

BOOL CViewKORTFXQueryReport::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == KORTFXREPORT_KIND_ID) {
        ShowKindControls();
        return TRUE;
    }
    return CFutOptPageView::OnCommand(wParam, lParam);
}

BOOL CViewKORTFXQueryReport::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == KORTFXREPORT_LIST_ID && pHeader->code == LVN_ITEMCHANGING) {
        *pResult = 1;
        return TRUE;
    }
    return CFutOptPageView::OnNotify(wParam, lParam, pResult);
}
