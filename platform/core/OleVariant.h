// COleVariant: the few VARIANT kinds the report cells hold (empty, a 32-bit
// integer, a double, a text, an OLE date), with VARIANT's field names.
#pragma once

#include "platform/core/OleDateTime.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

typedef WORD VARTYPE;

#define VT_EMPTY 0
#define VT_I4 3
#define VT_R8 5
#define VT_DATE 7
#define VT_BSTR 8

class COleVariant {
public:
    COleVariant() = default;
    COleVariant(LONG lSrc) : vt(VT_I4), lVal(lSrc) {}
    COleVariant(double dblSrc) : vt(VT_R8), dblVal(dblSrc) {}
    COleVariant(const COleDateTime& dateSrc) : vt(VT_DATE), date(static_cast<DATE>(dateSrc)) {}
    COleVariant(LPCTSTR lpszSrc) : vt(VT_BSTR), strVal(lpszSrc != nullptr ? lpszSrc : "") {}
    COleVariant(const CString& strSrc) : vt(VT_BSTR), strVal(strSrc) {}

    void Clear();
    // Converts in place, as VariantChangeType does for these kinds; FALSE
    // (and no change) when the text is no number or date.
    BOOL ChangeType(VARTYPE vartype);

    // The value as a text: integers plainly, doubles with up to 15 digits,
    // dates as COleDateTime::Format gives them, empty for VT_EMPTY.
    CString ToString() const;
    // The value as a number; texts through atof, empty as 0.
    double ToDouble() const;

    // Numbers and dates by value, texts without case, empty first; a number
    // before a text.
    int Compare(const COleVariant& other) const;
    bool operator==(const COleVariant& other) const;
    bool operator!=(const COleVariant& other) const { return !(*this == other); }

    VARTYPE vt = VT_EMPTY;
    union {
        LONG lVal;
        double dblVal;
        DATE date;
    };
    CString strVal;
};
