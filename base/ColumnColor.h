// CColumnColor: how a band of report cells is drawn: alignment, text colour
// and back colour.
#pragma once

#include "platform/core/Types.h"

enum : DWORD {
    COLUMNCOLOR_RIGHT = 0x1,
    COLUMNCOLOR_CENTER = 0x2,
};

class CColumnColor {
public:
    CColumnColor() = default;
    CColumnColor(DWORD dwAlign, COLORREF clrText, COLORREF clrBack);
    CColumnColor(const CColumnColor& other) = default;
    CColumnColor& operator=(const CColumnColor& other);

    void Clear();
    DWORD GetAlign() const { return m_dwAlign; }
    void SetAlign(DWORD dwAlign) { m_dwAlign = dwAlign; }
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }
    COLORREF GetBackColor() const { return m_clrBack; }
    void SetBackColor(COLORREF clr) { m_clrBack = clr; }
    // DT_RIGHT, DT_CENTER or DT_LEFT: the right bit wins over the centre bit.
    UINT GetDrawTextAlign() const;

private:
    DWORD m_dwAlign = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrBack = 0;
};
