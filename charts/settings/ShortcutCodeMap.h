// Typed shortcut codes ("*21", "/41", ...) and the command index each stands
// for. One map per window kind, filled with that kind's code set:
// 1 page view, 2 main window, 3 K-line pane, 4 tick pane, 5 bid/ask pane,
// 6 the main window's digit codes.
#pragma once

#include "platform/afx.h"

#include <map>

class CShortcutCodeMap {
public:
    CShortcutCodeMap() = default;
    virtual ~CShortcutCodeMap() = default;

    // nStyle is the keyboard type (0 star codes, 1 slash codes); kinds 1, 2,
    // 5 and 6 have one set for both. A kind outside 1 to 6 leaves the map
    // empty.
    void Load(int nKind, int nStyle);
    void Clear() { m_codes.clear(); }
    // "*34" is known only while the login may use function 14.
    BOOL Lookup(const CString& strCode, UINT* pIndex) const;
    // Digit codes: index 0 gives "981", index 1 "891"; strOut empty otherwise.
    BOOL LookupDigitCode(const CString& strCode, CString& strOut) const;
    int GetCount() const { return static_cast<int>(m_codes.size()); }

private:
    void Add(const CString& strCode, UINT nIndex) { m_codes[strCode] = nIndex; }
    void LoadTickCodes(char chPrefix);

    std::map<CString, UINT> m_codes;
};
