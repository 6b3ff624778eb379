// A themed colour: the standard value that the theme gives, and a custom
// value the program may set over it until SetDefaultValue drops it.
#pragma once

#include "platform/core/Types.h"

class CXTPPaintManagerColor {
public:
    CXTPPaintManagerColor();
    explicit CXTPPaintManagerColor(COLORREF clrStandard);

    void SetStandardValue(COLORREF clr);
    void SetCustomValue(COLORREF clr);
    void SetDefaultValue();

    COLORREF GetStandardColor() const { return m_clrStandard; }
    BOOL IsDefaultValue() const { return m_clrCustom == COLORREF_NONE; }
    BOOL IsCustomValue() const { return !IsDefaultValue(); }
    operator COLORREF() const;

private:
    static constexpr COLORREF COLORREF_NONE = static_cast<COLORREF>(-1);

    COLORREF m_clrStandard;
    COLORREF m_clrCustom;
};
