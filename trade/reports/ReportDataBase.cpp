/*
 * Fills a report grid and converts its column state to and from the saved layout text. LoadData()
 * lets the derived kind fill the records, then has the grid show them and scrolls it. For saving,
 * MakeLayoutSegment() writes the columns and the sort, and MergeLayoutSegment() puts that segment
 * into the text shared with other kinds. For loading, FindLayoutSegment() cuts it out, the two
 * parse functions read it and ApplyLayoutSort() sets the sort. The methods that use the grid test
 * m_pReport first, so a kind can exist without one.
 */
#include "trade/reports/ReportDataBase.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/viewbase/CustomReportHeader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The word before a segment's sort field.
const UINT kSortWordText = 50003;

// Splits at every comma and keeps empty pieces: "A,,B," gives "A", "", "B" and "". The result has
// at least one field.
std::vector<std::string> Fields(const std::string& strSegment)
{
    std::vector<std::string> fields;
    size_t nFrom = 0;
    for (;;) {
        const size_t nComma = strSegment.find(',', nFrom);
        fields.push_back(strSegment.substr(nFrom, nComma == std::string::npos ? std::string::npos : nComma - nFrom));
        if (nComma == std::string::npos)
            return fields;
        nFrom = nComma + 1;
    }
}

}

CReportDataBase::CReportDataBase(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts) :
    m_pReport(pReport), m_pFonts(pFonts)
{
}

BOOL CReportDataBase::InitReport()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    return InitHeader() && InitPaintManager() && InitColumns();
}

BOOL CReportDataBase::InitHeader()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    auto* pHeader = new CCustomReportHeader(m_pReport, m_pReport->GetColumns());
    pHeader->SetCycleFromIncreasing(FALSE);
    m_pReport->SetReportHeader(pHeader);
    return TRUE;
}

BOOL CReportDataBase::LoadData(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors, UINT nScrollCode,
    short nScrollPos, BOOL bClear)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // Without bClear the old records are still in the grid when FillRecords() runs.
    if (bClear)
        m_pReport->GetRecords()->RemoveAll();
    if (!FillRecords(pHelper, pPool, pColors))
        return FALSE;
    // Painting is off while the grid is populated, expanded and fitted. It has to be on again
    // before RedrawControl(), or the grid would stay unpainted.
    m_pReport->SendMessage(WM_SETREDRAW, FALSE, 0);
    m_pReport->Populate();
    m_pReport->ExpandAll();
    m_pReport->AutoFitColumns(TRUE, { -1, 10 });
    m_pReport->SendMessage(WM_SETREDRAW, TRUE, 0);
    m_pReport->RedrawControl();
    const BOOL bWithPosition = nScrollCode == SB_THUMBPOSITION || nScrollCode == SB_THUMBTRACK;
    // WM_VSCROLL carries a position in the high word for the two thumb codes only; the other codes
    // go alone.
    const WPARAM wParam = bWithPosition ? MAKEWPARAM(nScrollCode, static_cast<WORD>(nScrollPos)) : nScrollCode;
    m_pReport->SendMessage(WM_VSCROLL, wParam, 0);
    return TRUE;
}

// A kind that does not follow quotes can keep this default and the next two: updates count as done
// and no symbol is its own.
BOOL CReportDataBase::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr*, CString, ColorSchemePtr)
{
    return TRUE;
}

BOOL CReportDataBase::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr*, ColorSchemePtr)
{
    return TRUE;
}

BOOL CReportDataBase::ContainsSymbol(COrderHelper*, CStockkeyPoolMgr*, CString)
{
    return FALSE;
}

CString CReportDataBase::MakeLayoutSort(const std::vector<std::string>& tags)
{
    CXTPReportColumns* pColumns = m_pReport != NULL ? m_pReport->GetColumns() : NULL;
    CXTPReportHeader* pHeader = m_pReport != NULL ? m_pReport->GetReportHeader() : NULL;
    if (pColumns == NULL || pHeader == NULL)
        return "";
    // Only the first column of the order is saved; further sort columns are dropped.
    CXTPReportColumnOrder* pOrder = pHeader->IsShowItemsInGroups() ? pColumns->GetGroupsOrder() : pColumns->GetSortOrder();
    CString field = CStrUtil::LoadResourceString(kSortWordText);
    CXTPReportColumn* pSort = pOrder->GetCount() > 0 ? pOrder->GetAt(0) : NULL;
    const int nItem = pSort != NULL ? pSort->GetItemIndex() : -1;
    if (pSort == NULL || nItem < 0 || static_cast<size_t>(nItem) >= tags.size())
        return field + ",0_";
    field += pSort->IsSortedIncreasing() ? ",1_" : ",-1_";
    field += tags[static_cast<size_t>(nItem)].c_str();
    return field;
}

std::string CReportDataBase::MakeLayoutSegment(
    const std::string& strOpenTag, const std::string& strCloseTag, const std::vector<std::string>& tags)
{
    std::string segment = strOpenTag + ",";
    CXTPReportColumns* pColumns = m_pReport != NULL ? m_pReport->GetColumns() : NULL;
    // Without a grid each tag is written as visible and the sort field is left out.
    if (pColumns == NULL) {
        for (const std::string& tag : tags)
            segment += tag + ",1,";
        return segment + strCloseTag + ";";
    }
    // Tag i gets the flag of the column at position i. Columns beyond the last tag, or tags beyond
    // the last column, are not written.
    const int nCount = std::min(pColumns->GetCount(), static_cast<int>(tags.size()));
    for (int i = 0; i < nCount; ++i)
        segment += tags[static_cast<size_t>(i)] + "," + (pColumns->GetAt(i)->IsVisible() ? "1" : "0") + ",";
    segment += MakeLayoutSort(tags).GetString();
    return segment + "," + strCloseTag + ";";
}

std::pair<std::string, size_t> CReportDataBase::FindLayoutSegment(
    const std::string& strAll, const std::string& strOpenTag, const std::string& strCloseTag)
{
    const size_t p = strAll.find(strOpenTag);
    if (p == std::string::npos)
        return { strAll, std::string::npos };
    const size_t q = strAll.find(strCloseTag, p + 1);
    if (q == std::string::npos)
        return { strAll, std::string::npos };
    // The extra 1 takes in the ";" after the closing tag. In "X,NO,1,/X;" with the tags "X" and
    // "/X", p is 0, q is 7 and the length 7 + 2 - 0 + 1 covers all 10 characters.
    return { strAll.substr(p, q + strCloseTag.size() - p + 1), p };
}

std::string CReportDataBase::MergeLayoutSegment(const std::string& strAll, const std::string& strSegment,
    const std::string& strOpenTag, const std::string& strCloseTag)
{
    if (strAll.empty())
        return strSegment;
    std::string merged = strAll;
    auto [found, nAt] = FindLayoutSegment(strAll, strOpenTag, strCloseTag);
    // Without a whole old segment nothing is erased and the new one is just appended. The text
    // around an erased segment keeps its order.
    if (nAt != std::string::npos)
        merged.erase(nAt, found.size());
    return merged + strSegment;
}

std::pair<int, int> CReportDataBase::ParseLayoutSort(const std::string& strSegment, const std::vector<std::string>& tags)
{
    const std::string word = CStrUtil::LoadResourceString(kSortWordText).GetString();
    // An empty word would be found at position 0 of any text, so it counts as missing.
    const size_t nWord = word.empty() ? std::string::npos : strSegment.find(word);
    if (nWord == std::string::npos)
        return { -1, 0 };
    const size_t nFirst = strSegment.find(',', nWord + word.size());
    if (nFirst == std::string::npos)
        return { -1, 0 };
    const size_t nSecond = strSegment.find(',', nFirst + 1);
    if (nSecond == std::string::npos)
        return { -1, 0 };
    const std::string field = strSegment.substr(nFirst + 1, nSecond - nFirst - 1);
    const size_t nBar = field.find('_');
    if (nBar == std::string::npos)
        return { -1, 0 };
    auto it = std::find(tags.begin(), tags.end(), field.substr(nBar + 1));
    if (it == tags.end())
        return { -1, 0 };
    // "-1_NO" with the tags TIME and NO gives (1, -1).
    return { static_cast<int>(it - tags.begin()), static_cast<int>(strtol(field.substr(0, nBar).c_str(), NULL, 10)) };
}

std::vector<BOOL> CReportDataBase::ParseLayoutVisibility(
    const std::string& strSegment, const std::vector<std::string>& tags)
{
    std::vector<BOOL> visible(tags.size(), TRUE);
    const std::vector<std::string> fields = Fields(strSegment);
    size_t nFrom = 0;
    // Each search starts after the last tag found, so the tags must come in the segment's order.
    // In "X,TIME,1,NO,0," the tags TIME and NO are fields 1 and 3, which gives TRUE and FALSE. A
    // tag that is not found, or has no field after it, stays TRUE and does not move the start.
    for (size_t t = 0; t < tags.size(); ++t) {
        auto it = std::find(fields.begin() + static_cast<std::ptrdiff_t>(nFrom), fields.end(), tags[t]);
        if (it == fields.end() || it + 1 == fields.end())
            continue;
        nFrom = static_cast<size_t>(it - fields.begin()) + 1;
        visible[t] = strtol((it + 1)->c_str(), NULL, 10) > 0;
    }
    return visible;
}

void CReportDataBase::ApplyLayoutSort(const std::pair<int, int>& sort)
{
    if (m_pReport == NULL || m_pReport->GetColumns() == NULL)
        return;
    CXTPReportColumnOrder* pOrder = m_pReport->GetColumns()->GetSortOrder();
    // The old order is cleared before the sort is checked, so an unusable sort leaves the grid
    // unsorted instead of keeping the previous one.
    pOrder->Clear();
    if (sort.first == -1 || sort.second == 0)
        return;
    CXTPReportColumn* pColumn = m_pReport->GetColumns()->Find(sort.first);
    if (pColumn == NULL)
        return;
    pColumn->SetSortIncreasing(sort.second == 1);
    pOrder->Add(pColumn);
}
