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
