#include "outside/muUtil/AttrSetHelper.h"

#include "outside/muUtil/AttrSetException.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <strings.h>
#include <vector>

namespace {

bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    char* end = nullptr;
    errno = 0;
    long long parsed = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || parsed < low || parsed > high)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

bool ParseInt(const CString& text, int& value)
{
    long long parsed = 0;
    if (!ParseNumber(text, INT_MIN, INT_MAX, parsed))
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Colours and other DWORDs written through the int form come back negative.
bool ParseUInt(const CString& text, UINT& value)
{
    long long parsed = 0;
    if (!ParseNumber(text, INT_MIN, UINT_MAX, parsed))
        return false;
    value = static_cast<UINT>(parsed);
    return true;
}

bool ParseBool(const CString& text, bool& value)
{
    int number = 0;
    if (ParseInt(text, number)) {
        value = number != 0;
        return true;
    }
    if (strcasecmp(text, "true") == 0 || strcasecmp(text, "false") == 0) {
        value = strcasecmp(text, "true") == 0;
        return true;
    }
    return false;
}

std::vector<CString> SplitNumbers(const CString& text)
{
    std::vector<CString> fields;
    if (CString(text).Trim().IsEmpty())
        return fields;
    int start = 0;
    for (;;) {
        int comma = text.Find(',', start);
        if (comma < 0) {
            fields.push_back(text.Mid(start));
            return fields;
        }
        fields.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

bool ParseInts(const CString& text, std::vector<int>& values)
{
    values.clear();
    for (const CString& field : SplitNumbers(text)) {
        int value = 0;
        if (!ParseInt(field, value))
            return false;
        values.push_back(value);
    }
    return true;
}

bool ParseUInts(const CString& text, CUIntArray& values)
{
    values.RemoveAll();
    for (const CString& field : SplitNumbers(text)) {
        UINT value = 0;
        if (!ParseUInt(field, value))
            return false;
        values.Add(value);
    }
    return true;
}

bool ParseRect(const CString& text, CRect& rect)
{
    std::vector<int> values;
    if (!ParseInts(text, values) || values.size() != 4)
        return false;
    rect.SetRect(values[0], values[1], values[2], values[3]);
    return true;
}

bool ParseSize(const CString& text, CSize& size)
{
    std::vector<int> values;
    if (!ParseInts(text, values) || values.size() != 2)
        return false;
    size = CSize(values[0], values[1]);
    return true;
}

CString JoinStrings(const CStringArray& values)
{
    CString text;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const CString& item = values[i];
        for (int k = 0; k < item.GetLength(); ++k) {
            char ch = item[k];
            if (ch == ',' || ch == '\\')
                text += '\\';
            text += ch;
        }
        text += ',';
    }
    return text;
}

// Every item ends with its ","; a text without that end is not this form.
bool ParseStrings(const CString& text, CStringArray& values)
{
    values.RemoveAll();
    CString item;
    for (int k = 0; k < text.GetLength(); ++k) {
        char ch = text[k];
        if (ch == '\\') {
            if (++k == text.GetLength())
                return false;
            item += text[k];
        } else if (ch == ',') {
            values.Add(item);
            item.Empty();
        } else {
            item += ch;
        }
    }
    return item.IsEmpty();
}

bool TakeInts(const CString& text, int* pValues, int nCount, int nMinCount)
{
    std::vector<int> values;
    if (pValues == nullptr || nCount < 0 || !ParseInts(text, values))
        return false;
    size_t needed = nMinCount >= 0 && nMinCount < nCount ? static_cast<size_t>(nMinCount)
                                                         : static_cast<size_t>(nCount);
    if (values.size() < needed)
        return false;
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(nCount); ++i)
        pValues[i] = values[i];
    return true;
}

} // namespace

void CAttrSetHelper::Fail(LPCTSTR lpszName) const
{
    throw new CAttrSetException(lpszName, FALSE);
}

void CAttrSetHelper::Write(LPCTSTR lpszName, LPCTSTR lpszText) const
{
    if (m_pSet == nullptr || !m_pSet->SetAttr(lpszName, lpszText))
        throw new CAttrSetException(lpszName, TRUE);
}

BOOL CAttrSetHelper::Read(LPCTSTR lpszName, CString& strText) const
{
    if (m_pSet == nullptr)
        Fail(lpszName);
    return m_pSet->GetAttr(lpszName, strText);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    Write(lpszName, text);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, UINT nValue)
{
    CString text;
    text.Format("%u", nValue);
    Write(lpszName, text);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, bool bValue)
{
    Write(lpszName, bValue ? "1" : "0");
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    Write(lpszName, lpszValue != nullptr ? lpszValue : "");
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, const CRect& rect)
{
    CString text;
    text.Format("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    Write(lpszName, text);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, const CSize& size)
{
    CString text;
    text.Format("%d,%d", size.cx, size.cy);
    Write(lpszName, text);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, const CUIntArray& values)
{
    CString text;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        text.AppendFormat(i == 0 ? "%u" : ",%u", values[i]);
    Write(lpszName, text);
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, const CStringArray& values)
{
    Write(lpszName, JoinStrings(values));
}

void CAttrSetHelper::SetAttr(LPCTSTR lpszName, const int* pValues, int nCount)
{
    if (pValues == nullptr && nCount > 0)
        throw new CAttrSetException(lpszName, TRUE);
    CString text;
    for (int i = 0; i < nCount; ++i)
        text.AppendFormat(i == 0 ? "%d" : ",%d", pValues[i]);
    Write(lpszName, text);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, int& nValue) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseInt(text, nValue))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, UINT& nValue) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseUInt(text, nValue))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, bool& bValue) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseBool(text, bValue))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, CString& strValue) const
{
    if (!Read(lpszName, strValue))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, CRect& rect) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseRect(text, rect))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, CSize& size) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseSize(text, size))
        Fail(lpszName);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, CUIntArray& values) const
{
    CString text;
    CUIntArray parsed;
    if (!Read(lpszName, text) || !ParseUInts(text, parsed))
        Fail(lpszName);
    values.Copy(parsed);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, CStringArray& values) const
{
    CString text;
    CStringArray parsed;
    if (!Read(lpszName, text) || !ParseStrings(text, parsed))
        Fail(lpszName);
    values.Copy(parsed);
}

void CAttrSetHelper::GetAttr(LPCTSTR lpszName, int* pValues, int nCount, int nMinCount) const
{
    CString text;
    if (!Read(lpszName, text) || !TakeInts(text, pValues, nCount, nMinCount))
        Fail(lpszName);
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, int& nValue, int nDefault) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseInt(text, nValue))
        nValue = nDefault;
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, UINT& nValue, UINT nDefault) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseUInt(text, nValue))
        nValue = nDefault;
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, bool& bValue, bool bDefault) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseBool(text, bValue))
        bValue = bDefault;
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, CString& strValue, LPCTSTR lpszDefault) const
{
    CString text;
    if (Read(lpszName, text))
        strValue = text;
    else
        strValue = lpszDefault != nullptr ? lpszDefault : "";
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, CRect& rect, const CRect& rcDefault) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseRect(text, rect))
        rect = rcDefault;
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, CSize& size, const CSize& szDefault) const
{
    CString text;
    if (!Read(lpszName, text) || !ParseSize(text, size))
        size = szDefault;
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, CUIntArray& values, const CUIntArray& defaults) const
{
    CString text;
    CUIntArray parsed;
    if (Read(lpszName, text) && ParseUInts(text, parsed))
        values.Copy(parsed);
    else if (&values != &defaults)
        values.Copy(defaults);
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, CStringArray& values, const CStringArray& defaults) const
{
    CString text;
    CStringArray parsed;
    if (Read(lpszName, text) && ParseStrings(text, parsed))
        values.Copy(parsed);
    else if (&values != &defaults)
        values.Copy(defaults);
}

void CAttrSetHelper::GetOptionalAttr(LPCTSTR lpszName, int* pValues, int nCount, const int* pDefaults,
                                     int nMinCount) const
{
    if (pValues == nullptr || nCount <= 0)
        return;
    const int* source = pDefaults != nullptr ? pDefaults : pValues;
    std::vector<int> result(source, source + nCount);
    CString text;
    if (Read(lpszName, text))
        TakeInts(text, result.data(), nCount, nMinCount);
    for (int i = 0; i < nCount; ++i)
        pValues[i] = result[i];
}
