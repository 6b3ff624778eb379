/*
 * Asks the service for the withdrawals between two dates and lists the reply. MakeRequest sends
 * the picked dates, ReadAnswer keeps the typed reply in m_answer, and AddRows turns the records
 * that can be imported into rows. AddRows uses m_answer unchecked, so it may only follow a
 * ReadAnswer that returned TRUE.
 */
#include "trade/editions/ViewRAVFutOptTFXQueryWithdraw.h"

#include "outside/muTrade/Order.h"
#include "trade/records/FutOptTFXQueryWithdrawRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>
#include <memory>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewRAVFutOptTFXQueryWithdraw, CFutOptHistoryView)

namespace {

const UINT kTitle = 37321;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define WITHDRAW_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    WITHDRAW_COLUMN(FXWD_COL_DATE, 37770, 130, kCentre, true),
    WITHDRAW_COLUMN(FXWD_COL_TIME, 37771, 130, kCentre, true),
    WITHDRAW_COLUMN(FXWD_COL_KIND, 37772, 60, kCentre, true),
    WITHDRAW_COLUMN(FXWD_COL_AMOUNT, 37773, 60, kRight, true),
    WITHDRAW_COLUMN(FXWD_COL_CURRENCY, 37774, 60, kCentre, true),
    WITHDRAW_COLUMN(FXWD_COL_BANK, 37775, 60, kCentre, false),
    WITHDRAW_COLUMN(FXWD_COL_BANKNAME, 37776, 60, kRight, true),
    WITHDRAW_COLUMN(FXWD_COL_MESSAGE, 37777, 60, kCentre, true),
    WITHDRAW_COLUMN(FXWD_COL_SOURCE, 37778, 60, kCentre, true),
};

#undef WITHDRAW_COLUMN

}

CViewRAVFutOptTFXQueryWithdraw::CViewRAVFutOptTFXQueryWithdraw()
    : CFutOptHistoryView(FUTWITHDRAW_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), FXWD_COL_BANK)
{
    m_bExport = FALSE;
    m_bAutoQuery = true;
}

CViewRAVFutOptTFXQueryWithdraw::~CViewRAVFutOptTFXQueryWithdraw() = default;

void CViewRAVFutOptTFXQueryWithdraw::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(FXWD_COL_SOURCE, FALSE);
}

void CViewRAVFutOptTFXQueryWithdraw::InitDateRange()
{
    // Must run first: the loop below reads back the lower bound the pickers hold after this call
    // and replaces only the upper one.
    CFutOptHistoryView::InitDateRange();
    // With a market date of the 10th, the latest day that can be picked is the 13th.
    const COleDateTime latest = MarketToday() + COleDateTimeSpan(FUTWITHDRAW_DAYS_AHEAD, 0, 0, 0);
    for (UINT nID : { VIEWTITLE_START_DATE_ID, VIEWTITLE_END_DATE_ID }) {
        auto* pPicker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(nID));
        COleDateTime earliest;
        COleDateTime ignored;
        // The service's own earliest day stays; without one none is set.
        if (pPicker != nullptr && (pPicker->GetRange(&earliest, &ignored) & GDTR_MIN) != 0)
            pPicker->SetRange(&earliest, &latest);
    }
}

BOOL CViewRAVFutOptTFXQueryWithdraw::MakeRequest()
{
    // The lambda holds info by reference, so SendListRequest has to run it before this method
    // returns.
    ZKP_TFX_DATES_INFO info { GetQueryDate(TRUE), GetQueryDate(FALSE) };
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_TFXQueryHisWithdraw(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVFutOptTFXQueryWithdraw::ReadAnswer(ITSResult* pResult)
{
    return ZKPResult_TFXQueryHisWithdraw(pResult, &m_answer) != 0 && m_answer.Get() != nullptr;
}

int CViewRAVFutOptTFXQueryWithdraw::AddRows(BOOL bShown)
{
    int nRows = 0;
    for (int i = 0; bShown && i < m_answer->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        if (!pOrder->ImportFutOptQueryWithdrawData(m_answer->GetRecord(i)))
            continue;
        CompleteRowOrder(*pOrder);
        // The row takes over the order here; for a record skipped above, the unique_ptr frees it.
        m_pReport->AddRecord(new CFutOptTFXQueryWithdrawRec(std::move(pOrder)));
        ++nRows;
    }
    // This is not the row count: five records under an account not shown give 5, and five shown
    // with one failed import give 5 + 4 = 9. Only an answer without records gives 0.
    return m_answer->GetCount() + nRows;
}
