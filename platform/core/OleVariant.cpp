#include "platform/core/OleVariant.h"

#include <cstdio>
#include <cstdlib>

void COleVariant::Clear()
{
    vt = VT_EMPTY;
    dblVal = 0;
    strVal.Empty();
}

BOOL COleVariant::ChangeType(VARTYPE vartype)
{
    if (vartype == vt)
        return TRUE;
    switch (vartype) {
    case VT_EMPTY:
        Clear();
        return TRUE;
    case VT_BSTR: {
        CString text = ToString();
        vt = VT_BSTR;
        strVal = text;
        return TRUE;
    }
    case VT_I4:
    case VT_R8:
    case VT_DATE: {
        double value = 0;
        if (vt == VT_BSTR) {
            char* end = nullptr;
            value = std::strtod(strVal, &end);
            if (end == static_cast<LPCTSTR>(strVal) || *end != '\0')
                return FALSE;
        } else {
            value = ToDouble();
        }
        strVal.Empty();
        vt = vartype;
        if (vartype == VT_I4)
            lVal = static_cast<LONG>(value);
        else
            dblVal = value;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

CString COleVariant::ToString() const
{
    CString text;
    switch (vt) {
    case VT_I4:
        text.Format("%d", static_cast<int>(lVal));
        break;
    case VT_R8:
        text.Format("%.15g", dblVal);
        break;
    case VT_DATE:
        text = COleDateTime(date).Format();
        break;
    case VT_BSTR:
        text = strVal;
        break;
    default:
        break;
    }
    return text;
}

double COleVariant::ToDouble() const
{
    switch (vt) {
    case VT_I4:
        return lVal;
    case VT_R8:
    case VT_DATE:
        return dblVal;
    case VT_BSTR:
        return std::atof(strVal);
    default:
        return 0;
    }
}

int COleVariant::Compare(const COleVariant& other) const
{
    auto rank = [](VARTYPE t) { return t == VT_EMPTY ? 0 : t == VT_BSTR ? 2 : 1; };
    if (rank(vt) != rank(other.vt))
        return rank(vt) < rank(other.vt) ? -1 : 1;
    if (vt == VT_EMPTY)
        return 0;
    if (vt == VT_BSTR)
        return strVal.CompareNoCase(other.strVal);
    double a = ToDouble();
    double b = other.ToDouble();
    return a < b ? -1 : a > b ? 1 : 0;
}

bool COleVariant::operator==(const COleVariant& other) const
{
    return vt == other.vt && Compare(other) == 0;
}
