// The calculated values a quote cell draws from: the option panes' field
// service, which stands above the quote data, implements this.
#pragma once

#include "platform/afx.h"

class IQuoteCellValues {
public:
    virtual int GetRowCount() const = 0;
    // The no-value mark, strText untouched, for a key without a row.
    virtual long GetFieldText(int nRowKey, int nFieldID, CString& strText) const = 0;
    // Both ends of the bars' range over the rows' field-79 or field-160 cells.
    virtual void RecalcRange79() = 0;
    virtual void RecalcRange160() = 0;
    virtual long GetMax79() const = 0;
    virtual long GetMin79() const = 0;
    virtual long GetMax160() const = 0;
    virtual long GetMin160() const = 0;

protected:
    ~IQuoteCellValues() = default;
};
