#include "panes/quote/QuoteRow.h"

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
