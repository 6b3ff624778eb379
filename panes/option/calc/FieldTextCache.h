// The longest text computed so far for each field of a window, so that the
// window widens a column only when a text outgrew it. The computed-field
// service compares the lengths; the window reads and clears the flags on its
// width timer.
#pragma once

#include "platform/core/String.h"

#include <map>

class CFieldTextCache {
public:
    CFieldTextCache() { Reset(); }

    // Forgets every text and asks for one full measure; whenever the window
    // rebuilds its rows.
    void Reset();
    // FALSE, and strText untouched, for a field without a recorded text.
    BOOL LookupText(int nFieldID, CString& strText) const;
    // Records the text even when it is shorter than the one before.
    void SetText(int nFieldID, const CString& strText);
    BOOL IsEmpty() const { return m_mapText.empty(); }
    CFieldTextCache* SetTextGrown(BOOL b)
    {
        m_bTextGrown = b;
        return this;
    }
    // A computed text became longer than its field's recorded one.
    BOOL IsTextGrown() const { return m_bTextGrown; }
    void SetFullRefresh(BOOL b) { m_bFullRefresh = b; }
    // The window is to measure every column on its next timer pass.
    BOOL GetFullRefresh() const { return m_bFullRefresh; }

private:
    BOOL m_bTextGrown = FALSE;
    BOOL m_bFullRefresh = TRUE;
    std::map<int, CString> m_mapText;
};
