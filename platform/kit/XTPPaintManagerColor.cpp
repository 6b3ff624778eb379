/*
 * Holds two colours and yields the custom one unless it equals COLORREF_NONE, whose set high byte
 * no plain RGB value has; setting that value is the same as SetDefaultValue.
 */
#include "platform/kit/XTPPaintManagerColor.h"

CXTPPaintManagerColor::CXTPPaintManagerColor() : CXTPPaintManagerColor(0) {}

CXTPPaintManagerColor::CXTPPaintManagerColor(COLORREF clrStandard)
    : m_clrStandard(clrStandard), m_clrCustom(COLORREF_NONE)
{
}

void CXTPPaintManagerColor::SetStandardValue(COLORREF clr)
{
    m_clrStandard = clr;
}

void CXTPPaintManagerColor::SetCustomValue(COLORREF clr)
{
    m_clrCustom = clr;
}

void CXTPPaintManagerColor::SetDefaultValue()
{
    m_clrCustom = COLORREF_NONE;
}

CXTPPaintManagerColor::operator COLORREF() const
{
    return IsDefaultValue() ? m_clrStandard : m_clrCustom;
}
