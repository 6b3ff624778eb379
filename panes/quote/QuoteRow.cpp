/*
 * Orders quote rows for display and puts them back into list order. Sorting first finds the
 * sub-title rows, turns the gaps between them into inclusive index pairs, then sorts each pair's
 * range on its own, so the sub-titles keep their places.
 */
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

void GetQuoteRowDividers(const std::vector<CQuoteRow>& rows, std::vector<int>& dividers)
{
    dividers.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].nIndex >= QUOTE_SUBTITLE_BASE)
            dividers.push_back(static_cast<int>(i));
    }
}

void GetQuoteRowSections(const std::vector<CQuoteRow>& rows, std::vector<std::pair<int, int>>& sections)
{
    std::vector<int> dividers;
    GetQuoteRowDividers(rows, dividers);
    // The end of the rows closes the last section as a divider would.
    dividers.push_back(static_cast<int>(rows.size()));
    // With 7 rows and sub-titles at 0 and 4, the dividers are 0, 4 and 7, which give the sections
    // (1, 3) and (5, 6). A gap of one row or none adds no section, since it has nothing to sort.
    sections.clear();
    int nFirst = 0;
    for (int nDivider : dividers) {
        if (nFirst < nDivider - 1)
            sections.emplace_back(nFirst, nDivider - 1);
        nFirst = nDivider + 1;
    }
}

void SortQuoteRowSections(std::vector<CQuoteRow>& rows, int nOrder, BOOL bText)
{
    std::vector<std::pair<int, int>> sections;
    GetQuoteRowSections(rows, sections);
    const CQuoteRowLess less(nOrder == 1, bText ? 2 : 3);
    // The section's last index is inclusive, hence the + 1 for the end iterator.
    for (const auto& section : sections)
        std::sort(rows.begin() + section.first, rows.begin() + section.second + 1, less);
}

void RestoreQuoteRowOrder(std::vector<CQuoteRow>& rows, BOOL bDescending, BOOL bKeepSubTitles)
{
    // Kinds 0 and 1 ignore the descending flag, so the result is ascending either way.
    std::sort(rows.begin(), rows.end(), CQuoteRowLess(bDescending, bKeepSubTitles ? 1 : 0));
}
