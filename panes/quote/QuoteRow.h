// One row of a quote pane, a symbol of the list or a group sub-title, and the
// orders its rows are sorted in.
#pragma once

#include "platform/core/String.h"

#include <utility>
#include <vector>

// List indexes from here on mark sub-title rows.
#define QUOTE_SUBTITLE_BASE 10000
#define QUOTE_NO_SORT_VALUE (-2147483648.0)

struct CQuoteRow {
    int nIndex = -1;
    int nListPos = -1;
    double dSortValue = QUOTE_NO_SORT_VALUE;
    CString strSymbol;
    CString strText;

    BOOL IsSymbolRow() const { return nIndex >= 0 && nIndex < QUOTE_SUBTITLE_BASE; }
};

// Kind 0 list index, 1 list position (both ascending), 2 text, 3 value.
class CQuoteRowLess {
public:
    CQuoteRowLess(BOOL bDescending, int nKind) : m_bDescending(bDescending), m_nKind(nKind) {}
    bool operator()(const CQuoteRow& a, const CQuoteRow& b) const;

private:
    BOOL m_bDescending;
    int m_nKind;
};

// The positions of the sub-title rows.
void GetQuoteRowDividers(const std::vector<CQuoteRow>& rows, std::vector<int>& dividers);
// The (first, last) rows of each section of two rows or more between
// sub-title rows.
void GetQuoteRowSections(const std::vector<CQuoteRow>& rows, std::vector<std::pair<int, int>>& sections);
// Order 1 descending, 2 ascending; sub-title rows stay where they are.
void SortQuoteRowSections(std::vector<CQuoteRow>& rows, int nOrder, BOOL bText);
// List order: by list position when sub-titles stay among the rows, else by
// list index, which puts the sub-title rows behind the symbols.
void RestoreQuoteRowOrder(std::vector<CQuoteRow>& rows, BOOL bDescending, BOOL bKeepSubTitles);
