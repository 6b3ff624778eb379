#include "outside/muUtil/UIntArray2.h"

#include "outside/muUtil/StringArray2.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool ParseField(const CString& field, unsigned long long limit, unsigned long long& value)
{
    const char* text = field;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    if (end == text || errno == ERANGE || value > limit)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

} // namespace

CString CUIntArray2::ToString() const
{
    CString text;
    text.Format("%d", static_cast<int>(GetSize()));
    for (INT_PTR i = 0; i < GetSize(); ++i)
        text.AppendFormat(",%u", GetAt(i));
    return text;
}

BOOL CUIntArray2::FromString(LPCTSTR lpszText)
{
    RemoveAll();
    CStringArray2 fields;
    if (!fields.FromString(lpszText))
        return FALSE;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        unsigned long long value = 0;
        if (!ParseField(fields[i], UINT_MAX, value)) {
            RemoveAll();
            return FALSE;
        }
        Add(static_cast<UINT>(value));
    }
    return TRUE;
}
