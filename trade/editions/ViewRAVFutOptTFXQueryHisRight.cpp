/*
 * Asks for an account's equity between two dates and shows a report row for each record that can
 * be imported. MakeRequest sends the dates, ReadAnswer keeps the typed result in m_answer, and
 * AddRows converts its records through COrder into rows. Query control and the grid come from
 * CFutOptHistoryView.
 */
#include "trade/editions/ViewRAVFutOptTFXQueryHisRight.h"

#include "outside/muTrade/FutOptHisRightImport.h"
#include "outside/muTrade/Order.h"
#include "trade/records/FutOptFXHisRightRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <memory>

IMPLEMENT_DYNCREATE(CViewRAVFutOptTFXQueryHisRight, CFutOptHistoryView)

namespace {

const UINT kTitle = 37324;
const UINT kFirstCaption = 59170;

// The caption id follows from the item: item 12 takes 59170 + 12 = 59182, so the caption strings
// must stay in column order.
#define HISRIGHT_COLUMN(item, width, align) \
    { RUNTIME_CLASS(CMutReportCol), item, kFirstCaption + item, width, -1, true, align, false, true, true }
#define HISRIGHT_AMOUNT(item) HISRIGHT_COLUMN(item, 60, DT_RIGHT | DT_VCENTER)

// The size is fixed by FXHIS_COL_COUNT, so a column added there without an entry here would leave
// a zeroed description.
const COLUMNDESC kColumns[FXHIS_COL_COUNT] = {
    HISRIGHT_COLUMN(0, 130, DT_LEFT | DT_VCENTER),
    HISRIGHT_COLUMN(1, 130, DT_LEFT | DT_VCENTER),
    HISRIGHT_AMOUNT(2), HISRIGHT_AMOUNT(3), HISRIGHT_AMOUNT(4), HISRIGHT_AMOUNT(5), HISRIGHT_AMOUNT(6),
    HISRIGHT_AMOUNT(7), HISRIGHT_AMOUNT(8), HISRIGHT_AMOUNT(9), HISRIGHT_AMOUNT(10), HISRIGHT_AMOUNT(11),
    HISRIGHT_AMOUNT(12),
};

#undef HISRIGHT_AMOUNT
#undef HISRIGHT_COLUMN

}

CViewRAVFutOptTFXQueryHisRight::CViewRAVFutOptTFXQueryHisRight()
    : CFutOptHistoryView(FUTHISRIGHT_TEMPLATE_ID, kTitle, kColumns, FXHIS_COL_COUNT, FXHIS_COL_CURRENCY)
{
    m_bAutoQuery = true;
}

CViewRAVFutOptTFXQueryHisRight::~CViewRAVFutOptTFXQueryHisRight() = default;

BOOL CViewRAVFutOptTFXQueryHisRight::MakeRequest()
{
    ZKP_TFX_DATES_INFO info { GetQueryDate(TRUE), GetQueryDate(FALSE) };
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_TFXHisPrivilege(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVFutOptTFXQueryHisRight::ReadAnswer(ITSResult* pResult)
{
    return ZKPResult_TFXHisPrivilege(pResult, &m_answer) != 0 && m_answer.Get() != nullptr;
}

int CViewRAVFutOptTFXQueryHisRight::AddRows(BOOL bShown)
{
    int nRows = 0;
    for (int i = 0; bShown && i < m_answer->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        // A record that fails to import is skipped and uncounted, and the unique_ptr frees its
        // order.
        if (!ImportFutOptHisRightData(pOrder.get(), m_answer->GetRecord(i)))
            continue;
        // Must come before the move below, which leaves pOrder empty and hands the order to the
        // row.
        CompleteRowOrder(*pOrder);
        m_pReport->AddRecord(new CFutOptFXHisRightRec(std::move(pOrder)));
        ++nRows;
    }
    return nRows;
}
