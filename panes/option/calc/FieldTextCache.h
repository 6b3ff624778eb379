// The longest text computed so far for each field of a window, so that the
// window widens a column only when a text outgrew it.
#pragma once

#include "platform/core/String.h"

#include <map>

class CFieldTextCache {
public:
    // Forgets every text and asks for one full measure.
    void Reset();
    // Keeps the text when it is the longest of its field.
    void Record(int nField, const CString& strText);
    // Whether a text grew longer than its field's recorded one; clears it.
    BOOL IsTextGrown();
    // Whether the window should measure every column again; clears it.
    BOOL IsFullRefresh();
    // NULL for a field without a recorded text.
    const CString* GetLongestText(int nField) const;

private:
    std::map<int, CString> m_texts;
    BOOL m_bTextGrown = FALSE;
    BOOL m_bFullRefresh = TRUE;
};
