// One row of an inspection: a caption, a value text in a colour, and the
// mark of the value's move against the bar before ("U" up, "D" down, "N"
// unchanged, any case; anything else none).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <utility>
#include <vector>

class CInspectItem {
public:
    CInspectItem() = default;
    CInspectItem(const CString& caption, const CString& value, COLORREF text, const CString& mark)
        : strLabel(caption)
        , strValue(value)
        , crColor(text)
        , strMark(mark)
    {
    }
    CInspectItem(const CInspectItem& other) = default;
    CInspectItem& operator=(CInspectItem other)
    {
        swap(other);
        return *this;
    }
    ~CInspectItem() = default;

    void swap(CInspectItem& other)
    {
        std::swap(strLabel, other.strLabel);
        std::swap(strValue, other.strValue);
        std::swap(crColor, other.crColor);
        std::swap(strMark, other.strMark);
    }
    BOOL IsMark(LPCTSTR pszMark) const { return strMark.CompareNoCase(pszMark) == 0; }

    CString strLabel;
    CString strValue;
    COLORREF crColor = 0;
    CString strMark;
};

// The strip's lines: line 0 the title (item 0's value), the main chart's
// summary (items 1 to 4) and the items of the bottom band (5 on); line 1 the
// main chart's values; then one line per sub-chart, its heading first.
typedef std::vector<std::vector<CInspectItem>> CInspectLines;

// The lines' items one after the other into pRows, at most nCapacity; how many.
inline int FlattenInspectLines(const CInspectLines& lines, CInspectItem* pRows, int nCapacity)
{
    int nCount = 0;
    for (const std::vector<CInspectItem>& line : lines)
        for (const CInspectItem& row : line)
            if (nCount < nCapacity)
                pRows[nCount++] = row;
    return nCount;
}
