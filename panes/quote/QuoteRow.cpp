#include "panes/quote/QuoteRow.h"

#include <algorithm>
#include <cmath>

namespace {

// A NaN would break the strict weak order the sort needs.
double SortValueOf(const CQuoteRow& row)
{
    return std::isnan(row.dSortValue) ? QUOTE_NO_SORT_VALUE : row.dSortValue;
}

} // namespace

bool CQuoteRowLess::operator()(const CQuoteRow& a, const CQuoteRow& b) const
{
    switch (m_nKind) {
    case 0:
        return a.nIndex < b.nIndex;
    case 1:
        return a.nListPos < b.nListPos;
    case 2: {
        const int c = a.strText.CompareNoCase(b.strText);
        return m_bDescending ? c > 0 : c < 0;
    }
    default: {
        const double d = SortValueOf(a) - SortValueOf(b);
        return m_bDescending ? d > 0 : d < 0;
    }
    }
}

void GetQuoteRowSections(const std::vector<CQuoteRow>& rows, std::vector<std::pair<int, int>>& sections)
{
    sections.clear();
    const int nCount = static_cast<int>(rows.size());
    int nFirst = 0;
    for (int i = 0; i <= nCount; ++i) {
        if (i < nCount && rows[static_cast<size_t>(i)].nIndex < QUOTE_SUBTITLE_BASE)
            continue;
        if (nFirst < i - 1)
            sections.emplace_back(nFirst, i - 1);
        nFirst = i + 1;
    }
}

void SortQuoteRowSections(std::vector<CQuoteRow>& rows, int nOrder, BOOL bText)
{
    std::vector<std::pair<int, int>> sections;
    GetQuoteRowSections(rows, sections);
    const CQuoteRowLess less(nOrder == 1, bText ? 2 : 3);
    for (const auto& section : sections)
        std::sort(rows.begin() + section.first, rows.begin() + section.second + 1, less);
}

void RestoreQuoteRowOrder(std::vector<CQuoteRow>& rows, BOOL bDescending, BOOL bKeepSubTitles)
{
    std::sort(rows.begin(), rows.end(), CQuoteRowLess(bDescending, bKeepSubTitles ? 1 : 0));
}
