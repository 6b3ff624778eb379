#include "trade/othereditions/ViewUDRARealizedGainLoss.h"

#include "base/OrderTradeUtil.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/NamedQueryRow.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <cstdlib>
#include <iterator>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewUDRARealizedGainLoss, CStockHistoryListView)

namespace {

const UINT kTitle = 61277;
const char kLayout[] = "eGainLoss";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kSummaryColumns = 6;
const int kSummaryWidth = 80;
const UINT kSummaryLabels[] = { 61160, 61159, 61278 };

#define GAINLOSS_COLUMN(item, caption, align) { RUNTIME_CLASS(CMutReportCol), item, caption, 60, -1, true, align, false, true, true }

const COLUMNDESC kColumns[] = {
    GAINLOSS_COLUMN(UDRAGL_DATE, 61060, kCentre),
    GAINLOSS_COLUMN(UDRAGL_ORDERNO, 50033, kCentre),
    GAINLOSS_COLUMN(UDRAGL_SYMBOL, 61007, kCentre),
    GAINLOSS_COLUMN(UDRAGL_KIND, 61021, kCentre),
    GAINLOSS_COLUMN(UDRAGL_QTY, 61013, kRight),
    GAINLOSS_COLUMN(UDRAGL_PRICE, 61033, kRight),
    GAINLOSS_COLUMN(UDRAGL_COST, 61240, kRight),
    GAINLOSS_COLUMN(UDRAGL_GAINLOSS, 61159, kRight),
    GAINLOSS_COLUMN(UDRAGL_RATE, 61278, kRight),
};

#undef GAINLOSS_COLUMN

const char* const kFieldNames[] = { "AID", "TDate", "OrderNo", "StockID", "OT", "BS", "Qty", "Price", "Cost", "GainLoss" };
enum { UF_AID = 0, UF_TDATE, UF_ORDERNO, UF_STOCKID, UF_OT, UF_BS, UF_QTY, UF_PRICE, UF_COST, UF_GAINLOSS };

BOOL IsCalendarDate(int nDate)
{
    const int nYear = nDate / 10000;
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1)
        return FALSE;
    const int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const BOOL bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nDay <= kDays[nMonth - 1] + (nMonth == 2 && bLeap ? 1 : 0);
}

}

CViewUDRARealizedGainLoss::CViewUDRARealizedGainLoss()
    : CStockHistoryListView(UDRAGAINLOSS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), UDRAGL_SYMBOL)
{
    m_bTradeTypes = FALSE;
}

CViewUDRARealizedGainLoss::~CViewUDRARealizedGainLoss() = default;

void CViewUDRARealizedGainLoss::InitDateRange()
{
    // The service's own limit, where it sets one, replaces the default.
    COleDateTime earliest;
    SYSTEMTIME range[2] {};
    if (GetDateMonthsBack(UDRAGAINLOSS_DEFAULT_MONTHS, earliest) && earliest.GetAsSystemTime(range[0])
        && MarketToday().GetAsSystemTime(range[1]))
        for (UINT nID : { VIEWTITLE_START_DATE_ID, VIEWTITLE_END_DATE_ID })
            if (HWND hPicker = ::GetDlgItem(m_hWnd, nID))
                ::SendMessage(hPicker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
    CStockHistoryListView::InitDateRange();
}

BOOL CViewUDRARealizedGainLoss::MakeRequest()
{
    const CString strSymbol = GetSymbolText();
    char szTradeID[17] = {};
    const CString strCell = !strSymbol.IsEmpty() && ZNGetTradeID(strSymbol.GetString(), szTradeID, sizeof szTradeID)
        ? CString(szTradeID)
        : strSymbol;
    CTSPtr<ITSParam> param;
    return ZKPCreateTSParam(&param) != 0 && param && param->SetCount(3) && param->SetString(0, strCell)
        && param->SetInt(1, GetQueryDate(TRUE)) && param->SetInt(2, GetQueryDate(FALSE))
        && SendListRequest([&param](ITSObject* pObject, ITSRequest** ppRequest) {
               return ZKPRequest_MIXQueryData(pObject, ppRequest, kLayout, param.Get());
           });
}

BOOL CViewUDRARealizedGainLoss::HandleResult(ITSResult* pResult)
{
    DropAnswer();
    if (pResult == nullptr)
        return FALSE;
    m_strAnswer = pResult->GetData();
    SetTitleWithTime(pResult->GetTime());
    if (!RebuildRows())
        return FALSE;
    ShowNoDataMessage(m_pReport->GetRecords()->GetCount());
    return TRUE;
}

BOOL CViewUDRARealizedGainLoss::ReadEntries(const CString& strAnswer, std::vector<UDRAGainLossEntry>& entries)
{
    entries.clear();
    std::vector<NamedQueryRow> rows;
    if (!ReadNamedQueryRows(strAnswer, kFieldNames, std::size(kFieldNames), rows))
        return FALSE;
    for (const NamedQueryRow& row : rows) {
        UDRAGainLossEntry entry;
        entry.nTradeDate = static_cast<int>(std::strtol(row[UF_TDATE].GetString(), nullptr, 10));
        if (!IsCalendarDate(entry.nTradeDate))
            continue;
        entry.strOrderNo = row[UF_ORDERNO];
        entry.strSymbol = row[UF_STOCKID];
        entry.nTradeType = NamedQueryTradeType(row[UF_OT]);
        entry.cSide = row[UF_BS] == "B" ? 'B' : 'S';
        entry.nQty = static_cast<int>(std::strtol(row[UF_QTY].GetString(), nullptr, 10));
        entry.dPrice = std::strtod(row[UF_PRICE].GetString(), nullptr);
        entry.dCost = std::strtod(row[UF_COST].GetString(), nullptr);
        entry.dGainLoss = std::strtod(row[UF_GAINLOSS].GetString(), nullptr);
        entry.dRate = entry.dCost != 0 ? entry.dGainLoss / entry.dCost * 100 : 0;
        entries.push_back(entry);
    }
    return TRUE;
}

BOOL CViewUDRARealizedGainLoss::RebuildRows()
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    m_pReport->ResetContent();
    m_totals.clear();
    if (!ReadEntries(m_strAnswer, m_entries)) {
        m_pReport->Populate();
        UpdateLayout();
        return FALSE;
    }
    if (IsRequestedAccountShown())
        for (const UDRAGainLossEntry& entry : m_entries) {
            if (m_totals.empty())
                m_totals.assign(3, 0.0);
            m_totals[0] += entry.dCost;
            m_totals[1] += entry.dGainLoss;
            m_totals[2] = m_totals[0] != 0 ? m_totals[1] / m_totals[0] * 100 : 0;
            m_pReport->AddRecord(new CUDRARealizedGainLossRec(entry));
        }
    m_pReport->Populate();
    RefitView();
    UpdateLayout();
    return TRUE;
}

void CViewUDRARealizedGainLoss::DropAnswer()
{
    m_strAnswer.Empty();
    m_entries.clear();
    m_totals.clear();
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    if (m_wndSummary.m_hWnd != NULL)
        m_wndSummary.DeleteAllItems();
}

void CViewUDRARealizedGainLoss::InitSummaryList()
{
    m_wndSummary.DeleteAllItems();
    while (m_wndSummary.DeleteColumn(0))
        ;
    m_wndSummary.SetExtendedStyle(0x421);
    for (int i = 0; i < kSummaryColumns; ++i)
        m_wndSummary.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, kSummaryWidth);
}

void CViewUDRARealizedGainLoss::FillSummaryList()
{
    if (m_wndSummary.m_hWnd == NULL)
        return;
    m_wndSummary.DeleteAllItems();
    if (m_totals.size() != 3)
        return;
    for (size_t i = 0; i < m_totals.size(); ++i) {
        const int nColumn = static_cast<int>(2 * i);
        const CString strLabel = CStrUtil::LoadResourceString(kSummaryLabels[i]);
        if (nColumn == 0)
            m_wndSummary.InsertItem(0, strLabel);
        else
            m_wndSummary.SetItemText(0, nColumn, strLabel);
        CString strValue;
        // The least positive double keeps a total of -0 from showing its sign.
        strValue.Format(i == 2 ? "%f" : "%.0f", m_totals[i] + 2.2250738585072014e-308);
        m_wndSummary.SetItemText(0, nColumn + 1, COrderUtil::ConvertNumber(strValue, i == 2 ? 2 : -1));
    }
    AutoSizeListColumns(&m_wndSummary, 0);
}

BOOL CViewUDRARealizedGainLoss::GetRowOrder(int, COrder&) const
{
    return FALSE;
}

BOOL CViewUDRARealizedGainLoss::IsQuantityColumn(int) const
{
    return FALSE;
}

BOOL CViewUDRARealizedGainLoss::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The span goes as picked: the service answers a later start with nothing.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    return CStockHistoryListView::OnCommand(wParam, lParam);
}
