/*
 * Gives the base query view what is particular to this list: its columns, its request and typed
 * access to its answer. ReadAnswer puts the result in m_answer, and the byte pointers taken from
 * there come back to IsListedRecord, RecordText and RecordSortKey, which read the fields at fixed
 * offsets. Shown text and sort keys are made apart, in EntryText and EntrySortKey. MakeRequest
 * takes the symbol from m_strQuerySymbol.
 */
#include "trade/editions/ViewRAVWarnStock.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "servers/ServerModules.h"
#include "trade/editions/RAVQueryQuotaRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVWarnStock, CViewRAVQueryQuota)

namespace {

const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define WARN_COLUMN(item, caption, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, 60, -1, sortable, align, false, true, true }

// A new column needs an item in the header's enum, a row here and a case in both EntryText and
// EntrySortKey; without the cases its cells are blank and its sort key stays at the default. The
// kind's name is the one column not marked sortable.
const COLUMNDESC kColumns[] = {
    WARN_COLUMN(RAVWS_SYMBOL, 61007, kCentre, true),
    WARN_COLUMN(RAVWS_KIND, 61053, kCentre, false),
    WARN_COLUMN(RAVWS_CODE, 61056, kRight, true),
    WARN_COLUMN(RAVWS_DAYS, 61057, kRight, true),
    WARN_COLUMN(RAVWS_AMOUNT, 61058, kRight, true),
    WARN_COLUMN(RAVWS_NOTE, 61059, kCentre, true),
};

#undef WARN_COLUMN

CString CountText(int nCount)
{
    CString strText;
    strText.Format("%d", nCount);
    return COrderUtil::ConvertNumber(strText, -1);
}

}

// std::size keeps the count in step with the table, which has static storage and so outlives the
// view.
CViewRAVWarnStock::CViewRAVWarnStock()
    : CViewRAVQueryQuota(RAVWARNSTOCK_TEMPLATE_ID, kColumns, static_cast<int>(std::size(kColumns)))
{
}

CViewRAVWarnStock::~CViewRAVWarnStock() = default;

// An unknown item gives empty text. The kind takes two columns, RAVWS_KIND with its name and
// RAVWS_CODE with its number.
CString CViewRAVWarnStock::EntryText(const ZKP_CAVEATOR_REC& record, int nItem)
{
    CString strText;
    switch (nItem) {
    case RAVWS_SYMBOL:
        return SymbolText(ZKPGetText(record.data, ZKP_CAV_SYMBOL_OFFSET, ZKP_CAV_SYMBOL_SIZE),
            ZKPGetText(record.data, ZKP_CAV_NAME_OFFSET, ZKP_CAV_NAME_SIZE));
    case RAVWS_KIND:
        return ZKPGetText(record.data, ZKP_CAV_KINDNAME_OFFSET, ZKP_CAV_KINDNAME_SIZE);
    case RAVWS_CODE:
        return CountText(ZKPGetInt(record.data, ZKP_CAV_KIND_OFFSET));
    case RAVWS_DAYS:
        return CountText(ZKPGetInt(record.data, ZKP_CAV_DAYS_OFFSET));
    case RAVWS_AMOUNT:
        // Rounded to a whole number and not passed through ConvertNumber: 1234567.8 shows as
        // 1234568.
        strText.Format("%.0f", ZKPGetDouble(record.data, ZKP_CAV_AMOUNT_OFFSET));
        return strText;
    case RAVWS_NOTE:
        return ZKPGetText(record.data, ZKP_CAV_NOTE_OFFSET, ZKP_CAV_NOTE_SIZE);
    default:
        return strText;
    }
}

// Keys hold the raw values, not the shown text: as numbers 9 days sort before 10, while as text
// "10" would come before "9". The symbol column sorts by the symbol alone, without the name its
// cell also shows.
CQuickReportSortValue CViewRAVWarnStock::EntrySortKey(const ZKP_CAVEATOR_REC& record, int nItem)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nItem) {
    case RAVWS_SYMBOL: text(ZKPGetText(record.data, ZKP_CAV_SYMBOL_OFFSET, ZKP_CAV_SYMBOL_SIZE)); break;
    case RAVWS_KIND: text(ZKPGetText(record.data, ZKP_CAV_KINDNAME_OFFSET, ZKP_CAV_KINDNAME_SIZE)); break;
    case RAVWS_CODE: number(ZKPGetInt(record.data, ZKP_CAV_KIND_OFFSET)); break;
    case RAVWS_DAYS: number(ZKPGetInt(record.data, ZKP_CAV_DAYS_OFFSET)); break;
    case RAVWS_AMOUNT: number(ZKPGetDouble(record.data, ZKP_CAV_AMOUNT_OFFSET)); break;
    case RAVWS_NOTE: text(ZKPGetText(record.data, ZKP_CAV_NOTE_OFFSET, ZKP_CAV_NOTE_SIZE)); break;
    default: break;
    }
    return key;
}

BOOL CViewRAVWarnStock::ReadAnswer(ITSResult* pResult)
{
    // A nonzero return is not enough: the reader must also have left an object in m_answer.
    return ZKPResult_Caveator(pResult, &m_answer.Get()) != 0 && m_answer.Get();
}

int CViewRAVWarnStock::GetAnswerCount() const
{
    return m_answer.GetCount();
}

const BYTE* CViewRAVWarnStock::GetAnswerRecord(int nIndex) const
{
    return m_answer.GetRecord(nIndex);
}

void CViewRAVWarnStock::ReleaseAnswer()
{
    m_answer.Release();
}

BOOL CViewRAVWarnStock::IsListedRecord(const BYTE* pRecord) const
{
    return IsListedSymbol(ZKPGetText(pRecord, ZKP_CAV_SYMBOL_OFFSET, ZKP_CAV_SYMBOL_SIZE),
        ZKPGetText(pRecord, ZKP_CAV_NAME_OFFSET, ZKP_CAV_NAME_SIZE));
}

CString CViewRAVWarnStock::RecordText(const BYTE* pRecord, int nItem) const
{
    // The cast checks nothing, so pRecord must point to a whole ZKP_CAVEATOR_REC.
    return EntryText(*reinterpret_cast<const ZKP_CAVEATOR_REC*>(pRecord), nItem);
}

CQuickReportSortValue CViewRAVWarnStock::RecordSortKey(const BYTE* pRecord, int nItem) const
{
    return EntrySortKey(*reinterpret_cast<const ZKP_CAVEATOR_REC*>(pRecord), nItem);
}

CStockTradeRec* CViewRAVWarnStock::MakeTemplateRow() const
{
    // A new row on each call; the view keeps no pointer to it, so it is the caller's to free.
    return new CRAVWarnStockRec;
}

void CViewRAVWarnStock::QueryByUser()
{
    SetUserQuery(TRUE);
    if (!IsServerConnected()) {
        ShowAccountError();
        return;
    }
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    // A disabled query button holds the query back, and a form without that button does not. The
    // symbol is resolved only after this test and must resolve before anything is sent.
    if ((pQuery == nullptr || pQuery->IsWindowEnabled()) && ResolveQuerySymbol())
        SendQuery();
}

BOOL CViewRAVWarnStock::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ZKP_CAVEATOR_INFO info;
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, m_strQuerySymbol);
    CTSPtr<ITSRequest> request;
    // The list belongs to no account: none goes with the request.
    return object && ZKPRequest_Caveator(object.Get(), &request, &info) != 0 && request && SendPending(request);
}

BOOL CViewRAVWarnStock::SaveResultCache(ITSResult* pResult)
{
    return KeepResultState(pResult, CString());
}

BOOL CViewRAVWarnStock::RestoreResultCache()
{
    const CViewState* pState = nullptr;
    CTSPtr<ITSResult> result;
    // When the rebuild gives no result, a null pState means there was nothing to restore and
    // counts as success; a state that was found but not rebuilt is a failure.
    if (!RebuildResultState(pState, result))
        return pState == nullptr;
    // Cleared before the dispatch, so that the restored result is not handled as one the user
    // asked for.
    SetUserQuery(FALSE);
    return DispatchResult(result.Get());
}
