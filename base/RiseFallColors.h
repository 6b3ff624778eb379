// The user's rising and falling colours (colour indices 28 and 29) of each
// colour style, kept in the registry and laid over the shipped colour sets.
#pragma once

#include "platform/mfc.h"

// Replaces one colour of a style in the tables every colour set copies from;
// FALSE for a style or index out of range. A set takes it at its next
// SelectStyle.
BOOL SetColorSetStyleColor(int nStyle, int nIndex, COLORREF clr);

class CRiseFallColors {
public:
    enum { RiseIndex = 28, FallIndex = 29 };

    // Two "RRGGBB" texts, stored for the style and put in the shared
    // tables; FALSE and nothing stored for a bad style or text.
    static BOOL Save(int nStyle, const CString& strRise, const CString& strFall);
    // The stored pairs over the freshly loaded tables.
    static void ApplySaved();
    // "RRGGBB" as a colour; FALSE for another text.
    static BOOL ParseHexText(const CString& strText, COLORREF* pColor);
};
