/*
 * Asks for closed positions between two dates and turns the answer into report rows, as overrides
 * plugged into CFutOptHistoryView. MakeRequest sends the dates, ReadAnswer takes the typed result
 * into m_answer, and AddRows builds rows from it. The product combo narrows the rows in AddRows
 * and is not part of the request. Its choice is kept and restored along with the result cache.
 */
#include "trade/editions/ViewRAVFutOptTFXHisOpen.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/records/RAVFutOptFXHisOpenRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVFutOptTFXHisOpen, CFutOptHistoryView)

namespace {

const UINT kTitle = 37319;
const int kLeft = DT_LEFT | DT_VCENTER;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define HISOPEN_COLUMN(item, caption, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, 60, -1, item != FXHISOPEN_COL_NUMBER, align, false, true, true }

const COLUMNDESC kColumns[] = {
    HISOPEN_COLUMN(FXHISOPEN_COL_NUMBER, 61002, kCentre),
    HISOPEN_COLUMN(FXHISOPEN_COL_TIME, 61017, kLeft),
    HISOPEN_COLUMN(FXHISOPEN_COL_ORDERNO, 61004, kCentre),
    HISOPEN_COLUMN(FXHISOPEN_COL_SIDE, 61022, kCentre),
    HISOPEN_COLUMN(FXHISOPEN_COL_SYMBOL, 61034, kCentre),
    HISOPEN_COLUMN(FXHISOPEN_COL_QTY, 61035, kRight),
    HISOPEN_COLUMN(FXHISOPEN_COL_PRICE, 61033, kRight),
    HISOPEN_COLUMN(FXHISOPEN_COL_CURRENCY, 61036, kCentre),
    HISOPEN_COLUMN(FXHISOPEN_COL_GAIN, 59199, kRight),
};

#undef HISOPEN_COLUMN

}

CViewRAVFutOptTFXHisOpen::CViewRAVFutOptTFXHisOpen()
    : CFutOptHistoryView(FUTHISOPEN_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)),
          FXHISOPEN_COL_SYMBOL)
{
}

CViewRAVFutOptTFXHisOpen::~CViewRAVFutOptTFXHisOpen() = default;

void CViewRAVFutOptTFXHisOpen::OnInitialUpdate()
{
    // The m_hWnd test keeps a repeated call from subclassing a combo that is already attached,
    // which MFC does not allow.
    if (m_cbProduct.m_hWnd == NULL && ::GetDlgItem(m_hWnd, TFXPRODUCT_COMBO_ID) != NULL)
        m_cbProduct.SubclassDlgItem(TFXPRODUCT_COMBO_ID, this);
    if (m_cbProduct.m_hWnd != NULL)
        FillProductCombo(m_cbProduct);
    CFutOptHistoryView::OnInitialUpdate();
}

void CViewRAVFutOptTFXHisOpen::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(FXHISOPEN_COL_NUMBER, FALSE);
}

void CViewRAVFutOptTFXHisOpen::GetExportColumns(std::vector<int>& columns)
{
    // Appends from the time column on, so the row number stays out of the export; this needs
    // FXHISOPEN_COL_NUMBER to come before FXHISOPEN_COL_TIME.
    for (int i = FXHISOPEN_COL_TIME; i < FXHISOPEN_COL_COUNT; ++i)
        columns.push_back(i);
}

BOOL CViewRAVFutOptTFXHisOpen::MakeRequest()
{
    ZKP_TFX_QUERYCLOSEDOI_INFO info;
    info.nFrom = GetQueryDate(TRUE);
    info.nTo = GetQueryDate(FALSE);
    // The lambda holds info by reference, so it must run before MakeRequest returns.
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_TFXQueryClosedOI(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVFutOptTFXHisOpen::RebuildRows()
{
    if (!CFutOptHistoryView::RebuildRows())
        return FALSE;
    // Numbering waits for the base's rebuild, since the rows must exist first.
    RenumberRows(FXHISOPEN_COL_NUMBER);
    return TRUE;
}

BOOL CViewRAVFutOptTFXHisOpen::ReadAnswer(ITSResult* pResult)
{
    return ZKPResult_TFXQueryClosedOI(pResult, &m_answer) != 0 && m_answer.Get() != nullptr;
}

int CViewRAVFutOptTFXHisOpen::AddRows(BOOL bShown)
{
    int nRows = 0;
    // bShown is tested before m_answer is touched, so FALSE gives 0 rows even with no answer held;
    // TRUE needs one.
    for (int i = 0; bShown && i < m_answer->GetCount(); ++i) {
        const ZKP_TFX_QUERYCLOSEDOI_REC* pRecord = m_answer->GetRecord(i);
        const int nCode = pRecord != nullptr ? ZKPGetInt(pRecord->data, ZKP_CLOSEDOI_TRADETYPE_OFFSET) : 0;
        if (pRecord == nullptr || !IsProductSelected(m_cbProduct, nCode))
            continue;
        auto* pRow = new CRAVFutOptFXHisOpenRec(*pRecord, FALSE);
        // The second leg hangs under its parent and is not counted: three records, one filtered
        // out and one with two legs, give a return of 2 and three report records.
        if (IsTwoLegCode(nCode))
            pRow->GetChilds()->Add(new CRAVFutOptFXHisOpenRec(*pRecord, TRUE));
        m_pReport->AddRecord(pRow);
        ++nRows;
    }
    return nRows;
}

BOOL CViewRAVFutOptTFXHisOpen::SaveResultCache(ITSResult* pResult)
{
    if (!CFutOptHistoryView::SaveResultCache(pResult))
        return FALSE;
    KeepProductKind(m_cbProduct, FindViewState(GetRuntimeClass()->m_lpszClassName, FALSE));
    return TRUE;
}

BOOL CViewRAVFutOptTFXHisOpen::RestoreResultCache()
{
    // AddRows filters by the combo, so the kept kind must be selected before rows are built from
    // the restored answer.
    SelectKeptProductKind(m_cbProduct, FindViewState(GetRuntimeClass()->m_lpszClassName, TRUE));
    return CFutOptHistoryView::RestoreResultCache();
}
