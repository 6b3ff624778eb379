// The widths of number texts in one font found by adding each character's
// advance: a board measures the times and volumes of every alert it lists,
// nearly all of them new. The table answers only when the font's advances
// for those characters are whole pixels and no pair of them is kerned,
// which a measure of each character, of it repeated and of every pair tells;
// any other text or font is measured as usual.
#pragma once

#include "platform/mfc.h"

#include <array>

class CFontRef;

class CDigitTextWidths {
public:
    // The characters a number text is made of.
    static constexpr char kCharacters[] = "0123456789+-.,%:/ ";
    // Longer texts are measured as usual.
    static constexpr int kMaxLength = 32;

    // The advances of pFont measured on pDC; FALSE, the table unused, when
    // they do not add up to the texts' widths.
    BOOL Build(CDC* pDC, const CFontRef* pFont);
    void Reset() { m_bReady = FALSE; }
    BOOL IsReady() const { return m_bReady; }
    // The width of strText, or -1 when the table cannot tell it.
    int Width(const CString& strText) const;

private:
    static constexpr int kCount = sizeof(kCharacters) - 1;
    static int IndexOf(char ch);

    std::array<int, kCount> m_advance {};
    BOOL m_bReady = FALSE;
};
