#include "outside/muUtil/StringArray2.h"

#include <cstdlib>

namespace {

// The leading count: digits with blanks around them.
bool ParseCount(const CString& field, int& count)
{
    const char* text = field;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || value > 0x7FFFFFFF)
        return false;
    count = static_cast<int>(value);
    return true;
}

} // namespace

CString CStringArray2::ToString() const
{
    CString text;
    text.Format("%d", static_cast<int>(GetSize()));
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        text += ',';
        text += GetAt(i);
    }
    return text;
}

BOOL CStringArray2::FromString(LPCTSTR lpszText)
{
    RemoveAll();
    CString text = lpszText != nullptr ? lpszText : "";
    if (CString(text).Trim().IsEmpty())
        return TRUE;
    int comma = text.Find(',');
    int count = 0;
    if (!ParseCount(comma < 0 ? text : text.Left(comma), count))
        return FALSE;
    int start = comma + 1;
    for (int i = 0; i < count; ++i) {
        if (comma < 0) {
            RemoveAll();
            return FALSE;
        }
        comma = text.Find(',', start);
        Add(comma < 0 ? text.Mid(start) : text.Mid(start, comma - start));
        start = comma + 1;
    }
    return TRUE;
}
