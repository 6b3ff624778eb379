// The contract strip's text grid: the title column keeps its longest title
// and one wide character, giving way only when the grid does not fit and
// never below three wide characters; the value columns share the rest.
#pragma once

#include "quotedata/TextTable.h"

class CContractGridPainter : public CTextTable {
public:
    BOOL LayoutColumns(CRect rc) override;
    // The measured width of every column, once Draw has measured them.
    int GetMeasuredWidth() const;
};
