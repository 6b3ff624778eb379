/*
 * Lists margin and short-sale quotas straight from the bytes of the held answer, without building
 * a row object per record. HandleResult drops the old answer, reads the new one and calls
 * RebuildRows, which collects in m_shown pointers to the records worth listing. SortRows orders
 * positions in m_shown through m_sortIndex, and GetCellText goes from grid row to record to text
 * when the grid asks. The pointers reach into the answer, so m_shown and m_sortIndex must be
 * emptied whenever it is released. A derived list replaces the virtual record methods and keeps
 * these steps.
 */
#include "trade/editions/ViewRAVQueryQuota.h"

#include "base/SymbolInput.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "servers/ServerModules.h"
#include "trade/editions/RAVQueryQuotaRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVQueryQuota, CStockHistoryListView)

namespace {

const UINT kTitle = 60100;
const UINT kMarginStopped = 61112;
const UINT kShortStopped = 61113;
const UINT kUnlimited = 61114;
// Compared as exact text, so the same amount written with a leading zero or decimals counts as an
// ordinary number.
const char kUnlimitedText[] = "999999";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define QUOTA_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    QUOTA_COLUMN(RAVQQ_SYMBOL, 61007, 180, kCentre, true),
    QUOTA_COLUMN(RAVQQ_MARGIN, 61047, 60, kRight, true),
    QUOTA_COLUMN(RAVQQ_MARGINRATE, 61048, 60, kRight, true),
    QUOTA_COLUMN(RAVQQ_SHORT, 61049, 60, kRight, true),
    QUOTA_COLUMN(RAVQQ_SHORTRATE, 61050, 60, kRight, true),
    QUOTA_COLUMN(RAVQQ_MARGINDATE, 61051, 130, kCentre, true),
    QUOTA_COLUMN(RAVQQ_SHORTDATE, 61052, 130, kCentre, false),
};

#undef QUOTA_COLUMN

CString Text(const ZKP_QUOTA_REC& record, int nOffset)
{
    return ZKPGetText(record.data, nOffset, ZKP_QUOTA_VALUE_SIZE);
}

// A rate as a percentage; empty for 0 and under the stop flag.
CString RateText(const CString& strRate, BOOL bFlag)
{
    // The flag or a zero rate gives an empty cell; a rate of "60" without the flag gives "60%".
    // Zero is tested on the converted text.
    const CString strNumber = COrderUtil::ConvertNumber(strRate, -1);
    return bFlag || strNumber == "0" ? CString() : strNumber + "%";
}

CString DateText(int nDate)
{
    // A date that converts to no positive time, such as a missing one, shows as an empty cell.
    const time_t tDate = COrderUtil::ConvertTime(nDate, 0);
    return tDate > 0 ? COleDateTime(tDate).Format("%Y/%m/%d") : CString();
}

CQuickReportSortValue TextKey(const CString& strText)
{
    CQuickReportSortValue key;
    // nKind tells which field holds the value: 1 for strText here, 2 for dValue in NumberKey. Keys
    // of one column should share a kind to be comparable.
    key.nKind = 1;
    key.strText = strText;
    return key;
}

CQuickReportSortValue NumberKey(double dValue)
{
    CQuickReportSortValue key;
    key.nKind = 2;
    key.dValue = dValue;
    return key;
}

// A quota sorts below every number when stopped, just below them when
// unlimited.
CQuickReportSortValue QuotaKey(const CString& strQuota, BOOL bFlag)
{
    // Ascending order runs stopped (-2), unlimited (-1), "0" (0), "1200" (1200). The flag wins
    // over the unlimited text. The raw text is parsed, not the formatted one, because atoi would
    // stop at a separator and read "1,200" as 1.
    return NumberKey(bFlag ? -2 : strQuota == kUnlimitedText ? -1 : std::atoi(strQuota));
}

}

CViewRAVQueryQuota::CViewRAVQueryQuota()
    : CViewRAVQueryQuota(RAVQUOTA_TEMPLATE_ID, kColumns, static_cast<int>(std::size(kColumns)))
{
}

// For derived lists with a template and columns of their own. m_nItems keeps the column count,
// which OnHeaderClicked needs to choose the sort column.
CViewRAVQueryQuota::CViewRAVQueryQuota(UINT nIDTemplate, const COLUMNDESC* pColumns, int nColumns)
    : CStockHistoryListView(nIDTemplate, kTitle, pColumns, nColumns, 0), m_nItems(nColumns)
{
    m_bExport = FALSE;
    m_bTradeTypes = FALSE;
    // With -1 SortRows builds no index until a header is clicked.
    m_nSortColumn = -1;
    m_nSecondSortColumn = -1;
}

CViewRAVQueryQuota::~CViewRAVQueryQuota() = default;

CString CViewRAVQueryQuota::FormatQuotaValue(const CString& strText, BOOL bFlag, int nKind)
{
    // The stop flag wins over the number, even over the unlimited one. Any nKind other than 0
    // gives the short-sale wording.
    if (bFlag)
        return CStrUtil::LoadResourceString(nKind == 0 ? kMarginStopped : kShortStopped);
    if (strText == kUnlimitedText)
        return CStrUtil::LoadResourceString(kUnlimited);
    return COrderUtil::ConvertNumber(strText, -1);
}

CString CViewRAVQueryQuota::SymbolText(const CString& strSymbol, const CString& strName)
{
    CString strID;
    CString strCode;
    COrderUtil::ConvertSymbol(strSymbol, 0, strID, strCode);
    CString strShown = strName;
    if (strShown.IsEmpty()) {
        strShown = GetSymbolDisplayNameEx(strID, "", FALSE, TRUE);
        // The lookup hands back the id itself when it knows no name. The name is then emptied so
        // that the cell shows the code alone, not the code followed by the id.
        if (strShown == strID)
            strShown.Empty();
    }
    return strShown.IsEmpty() ? strCode : strCode + " " + strShown;
}

BOOL CViewRAVQueryQuota::IsListedSymbol(const CString& strSymbol, const CString& strName)
{
    // A name in the record settles it without a table lookup.
    if (!strName.IsEmpty())
        return TRUE;
    CString strID;
    CString strCode;
    COrderUtil::ConvertSymbol(strSymbol, 0, strID, strCode);
    // Uses the same sign as SymbolText: an id that comes back unchanged has no name in the table.
    return !strID.IsEmpty() && GetSymbolDisplayNameEx(strID, "", FALSE, TRUE) != strID;
}

CString CViewRAVQueryQuota::QuotaText(const ZKP_QUOTA_REC& record, int nItem)
{
    // Each flag governs its own side only: a margin stop replaces the margin quota and blanks its
    // rate, while the short-sale cells stay as they are. The dates ignore both flags.
    const BOOL bMarginStop = record.data[ZKP_QUOTA_MARGINFLAG_OFFSET] != 0;
    const BOOL bShortStop = record.data[ZKP_QUOTA_SHORTFLAG_OFFSET] != 0;
    switch (nItem) {
    case RAVQQ_SYMBOL:
        return SymbolText(ZKPGetText(record.data, ZKP_QUOTA_SYMBOL_OFFSET, ZKP_QUOTA_SYMBOL_SIZE),
            ZKPGetText(record.data, ZKP_QUOTA_NAME_OFFSET, ZKP_QUOTA_NAME_SIZE));
    case RAVQQ_MARGIN:
        return FormatQuotaValue(Text(record, ZKP_QUOTA_MARGIN_OFFSET), bMarginStop, 0);
    case RAVQQ_MARGINRATE:
        return RateText(Text(record, ZKP_QUOTA_MARGINRATE_OFFSET), bMarginStop);
    case RAVQQ_SHORT:
        return FormatQuotaValue(Text(record, ZKP_QUOTA_SHORT_OFFSET), bShortStop, 1);
    case RAVQQ_SHORTRATE:
        return RateText(Text(record, ZKP_QUOTA_SHORTRATE_OFFSET), bShortStop);
    case RAVQQ_MARGINDATE: {
        const int nDate = ZKPGetInt(record.data, ZKP_QUOTA_MARGINDATE_OFFSET);
        // Dividing by 10000 leaves the year: 20240105 gives 2024 and is shown, 18991230 gives 1899
        // and leaves the cell empty.
        return nDate / 10000 > 1899 ? DateText(nDate) : CString();
    }
    case RAVQQ_SHORTDATE:
        return DateText(ZKPGetInt(record.data, ZKP_QUOTA_SHORTDATE_OFFSET));
    default:
        return CString();
    }
}

CQuickReportSortValue CViewRAVQueryQuota::QuotaSortKey(const ZKP_QUOTA_REC& record, int nItem)
{
    const BOOL bMarginStop = record.data[ZKP_QUOTA_MARGINFLAG_OFFSET] != 0;
    const BOOL bShortStop = record.data[ZKP_QUOTA_SHORTFLAG_OFFSET] != 0;
    switch (nItem) {
    case RAVQQ_SYMBOL:
        // Sorts by the record's symbol field, not by the code and name the cell shows.
        return TextKey(ZKPGetText(record.data, ZKP_QUOTA_SYMBOL_OFFSET, ZKP_QUOTA_SYMBOL_SIZE));
    case RAVQQ_MARGIN:
        return QuotaKey(Text(record, ZKP_QUOTA_MARGIN_OFFSET), bMarginStop);
    case RAVQQ_MARGINRATE:
        // A stopped rate sorts just below a rate of 0, although both cells are blank.
        return NumberKey(bMarginStop ? -1 : std::atoi(Text(record, ZKP_QUOTA_MARGINRATE_OFFSET)));
    case RAVQQ_SHORT:
        return QuotaKey(Text(record, ZKP_QUOTA_SHORT_OFFSET), bShortStop);
    case RAVQQ_SHORTRATE:
        return NumberKey(bShortStop ? -1 : std::atoi(Text(record, ZKP_QUOTA_SHORTRATE_OFFSET)));
    case RAVQQ_MARGINDATE:
        // Year, month and day stand in that order in the number, so plain numeric order is date
        // order. The short-sale date has no key because its column is not sortable.
        return NumberKey(ZKPGetInt(record.data, ZKP_QUOTA_MARGINDATE_OFFSET));
    default:
        return CQuickReportSortValue();
    }
}

BOOL CViewRAVQueryQuota::ReadAnswer(ITSResult* pResult)
{
    return ZKPResult_Quota(pResult, &m_answer.Get()) != 0 && m_answer.Get();
}

int CViewRAVQueryQuota::GetAnswerCount() const
{
    return m_answer.GetCount();
}

const BYTE* CViewRAVQueryQuota::GetAnswerRecord(int nIndex) const
{
    return m_answer.GetRecord(nIndex);
}

void CViewRAVQueryQuota::ReleaseAnswer()
{
    m_answer.Release();
}

BOOL CViewRAVQueryQuota::IsListedRecord(const BYTE* pRecord) const
{
    return IsListedSymbol(ZKPGetText(pRecord, ZKP_QUOTA_SYMBOL_OFFSET, ZKP_QUOTA_SYMBOL_SIZE),
        ZKPGetText(pRecord, ZKP_QUOTA_NAME_OFFSET, ZKP_QUOTA_NAME_SIZE));
}

CString CViewRAVQueryQuota::RecordText(const BYTE* pRecord, int nItem) const
{
    // The cast holds only for bytes that come from a ZKP_QUOTA_REC. A derived list with another
    // record type has to override this method, RecordSortKey and IsListedRecord together with its
    // reader.
    return QuotaText(*reinterpret_cast<const ZKP_QUOTA_REC*>(pRecord), nItem);
}

CQuickReportSortValue CViewRAVQueryQuota::RecordSortKey(const BYTE* pRecord, int nItem) const
{
    return QuotaSortKey(*reinterpret_cast<const ZKP_QUOTA_REC*>(pRecord), nItem);
}

CStockTradeRec* CViewRAVQueryQuota::MakeTemplateRow() const
{
    return new CRAVQueryQuotaRec;
}

BOOL CViewRAVQueryQuota::ResolveQuerySymbol()
{
    const CString strText = GetSymbolText();
    // An empty box is a valid choice and clears the symbol of the last query.
    if (strText.IsEmpty()) {
        m_strQuerySymbol.Empty();
        return TRUE;
    }
    CString strSymbol;
    CString strTitle;
    // On failure m_strQuerySymbol keeps its old value, and QueryByUser sends nothing.
    if (!LookupSymbolForEdit(GetDlgItem(STOCKHISTORY_SYMBOL_ID), this, strText, strSymbol, strTitle))
        return FALSE;
    m_strQuerySymbol = strSymbol;
    return TRUE;
}

void CViewRAVQueryQuota::QueryByUser()
{
    SetUserQuery(TRUE);
    // Checked before the symbol is resolved, so without a connection the user gets the account
    // error and no lookup.
    if (!IsServerConnected()) {
        ShowAccountError();
        return;
    }
    if (ResolveQuerySymbol())
        Query();
}

BOOL CViewRAVQueryQuota::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        // The base class does not see this click, so the button leads to one query only.
        QueryByUser();
        return TRUE;
    }
    return CStockHistoryListView::OnCommand(wParam, lParam);
}

BOOL CViewRAVQueryQuota::MakeRequest()
{
    // The service takes the code alone, without its exchange.
    const int nDot = m_strQuerySymbol.Find('.');
    ZKP_QUOTA_INFO info {};
    // For "1234.TW" Find gives 4 and the field gets "1234". For an empty symbol it gives -1 and
    // the field stays empty.
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, nDot > 0 ? m_strQuerySymbol.Left(nDot) : CString());
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_Quota(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVQueryQuota::HandleResult(ITSResult* pResult)
{
    // Comes first because m_shown points into the old answer. A reply that cannot be read
    // therefore leaves an empty list, not the former one.
    DropAnswer();
    if (pResult == nullptr || !ReadAnswer(pResult)) {
        ReleaseAnswer();
        return FALSE;
    }
    SetTitleWithTime(pResult->GetTime());
    return RebuildRows();
}

BOOL CViewRAVQueryQuota::RebuildRows()
{
    const int nCount = GetAnswerCount();
    // Only a missing answer (-1) fails. An answer with 0 records goes on and shows an empty list.
    if (nCount < 0)
        return FALSE;
    // The index holds positions in m_shown, so neither may outlive the other.
    m_shown.clear();
    m_sortIndex.clear();
    if (ShowsHeldAnswer())
        for (int i = 0; i < nCount; ++i)
            if (const BYTE* pRecord = GetAnswerRecord(i); pRecord != nullptr && IsListedRecord(pRecord))
                m_shown.push_back(pRecord);
    // The grid gets the number of records kept, which is 0 while another account is chosen. The
    // answer stays held, so a later call can fill the list again without a query.
    ShowVirtualRows(MakeTemplateRow(), GetShownCount());
    return TRUE;
}

void CViewRAVQueryQuota::DropAnswer()
{
    // From here the pointers in m_shown lead nowhere until the next statement empties it; nothing
    // that draws cells may come between.
    ReleaseAnswer();
    m_shown.clear();
    m_sortIndex.clear();
    ClearVirtualRows();
}

void CViewRAVQueryQuota::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, m_nItems, -1);
}

void CViewRAVQueryQuota::SortRows()
{
    // Without a sort column or a direction the index stays empty, and no sorted order is applied.
    m_sortIndex.clear();
    const int nDirection = GetSortDirection();
    if (m_nSortColumn >= 0 && nDirection != 0) {
        // Each row's key is read once a sort, not once a comparison.
        m_sortIndex.reserve(m_shown.size());
        // Each entry pairs a key with a position in m_shown. If position 2 has the smallest key,
        // ascending order puts the entry holding 2 first, and m_shown itself never moves. The
        // second key is empty, as one column decides.
        for (size_t i = 0; i < m_shown.size(); ++i)
            m_sortIndex.emplace_back(
                CQuickReportSortKey(RecordSortKey(m_shown[i], m_nSortColumn), CQuickReportSortValue()),
                static_cast<int>(i));
        SortQuickReportEntries(m_sortIndex, nDirection);
    }
    // A repaint is enough, because the visible cells fetch their text anew through GetCellText.
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

CString CViewRAVQueryQuota::GetCellText(int nRow, int nItem)
{
    size_t nShown = 0;
    // A grid row that maps to no kept record, for instance while the list shrinks, gives empty
    // text.
    if (!ShownRowOf(m_sortIndex, nRow, nShown) || nShown >= m_shown.size())
        return CString();
    return RecordText(m_shown[nShown], nItem);
}
