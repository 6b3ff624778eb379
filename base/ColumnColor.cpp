/*
 * Holds one alignment word and two colours, and turns the alignment bits into a DrawText flag.
 */
#include "base/ColumnColor.h"

#include "platform/gdi/Text.h"

#include <utility>

CColumnColor::CColumnColor(DWORD dwAlign, COLORREF clrText, COLORREF clrBack)
    : m_dwAlign(dwAlign), m_clrText(clrText), m_clrBack(clrBack)
{
}

CColumnColor& CColumnColor::operator=(const CColumnColor& other)
{
    // The members are swapped with those of a temporary copy, so assigning an object to itself
    // leaves it unchanged.
    CColumnColor copy(other);
    std::swap(m_dwAlign, copy.m_dwAlign);
    std::swap(m_clrText, copy.m_clrText);
    std::swap(m_clrBack, copy.m_clrBack);
    return *this;
}

void CColumnColor::Clear()
{
    m_dwAlign = 0;
    m_clrText = 0;
    m_clrBack = 0;
}

UINT CColumnColor::GetDrawTextAlign() const
{
    if ((m_dwAlign & COLUMNCOLOR_RIGHT) != 0)
        return DT_RIGHT;
    if ((m_dwAlign & COLUMNCOLOR_CENTER) != 0)
        return DT_CENTER;
    // With neither bit set, as after Clear, the text is left-aligned.
    return DT_LEFT;
}
