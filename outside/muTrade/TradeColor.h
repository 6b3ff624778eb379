// CTradeColor: the trade screens' colours by name, read from the language
// pack's colour text: one "Name=RRGGBB" a line (hexadecimal); other lines
// are skipped.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <map>

class CTradeColor {
public:
    // FALSE, keeping the colours, when the text names none.
    BOOL SetColor(LPCTSTR lpszText);
    // clrDefault for a name the text did not give.
    COLORREF GetColor(LPCTSTR lpszName, COLORREF clrDefault) const;
    int GetCount() const { return static_cast<int>(m_colors.size()); }

private:
    std::map<CString, COLORREF> m_colors;
};

// The trade screens' colours by index (0 to MUT_COLOR_COUNT - 1): the
// language pack's colour text names them "Mut<index>"; an index it leaves
// out takes the built-in colour. 0 and 1 buy and sell text, 5 neither's;
// 2, 3, 6 side-choice backgrounds; 4 neither's row; 14 default row; 18 and
// 19 a summary line's label cells and their text; 21 and
// 31 header gradient, 32 and 33 a dragged header's, 34 the header line, 35
// dividers; 39 and 40 buy and sell rows; 46 and 47 alternating rows; 50 to
// 66 the price ladders (63 and 64 the last price traded at the bid and at
// the ask, 65 and 66 the keyboard markers, each under black text); 70 to
// 78 the activity report's cards: 70/71 buy title and background, 72/73
// sell, 74 card text, 75/76 a failed report, 77/78 neither side.
#define MUT_COLOR_COUNT 79
enum ColorIndexMut : int {};
COLORREF GetColor(ColorIndexMut nIndex);
inline COLORREF GetColor(int nIndex)
{
    return GetColor(static_cast<ColorIndexMut>(nIndex));
}
