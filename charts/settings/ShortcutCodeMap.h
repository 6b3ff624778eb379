// A table of typed shortcut codes ("*1", "/23", ...) and the index each
// stands for. Kind 1 is the pane modes, kind 2 the main window's star codes.
#pragma once

#include "platform/afx.h"

#include <map>

class CShortcutCodeMap {
public:
    CShortcutCodeMap() = default;
    virtual ~CShortcutCodeMap() = default;

    // nVariant is the keyboard type; kind 2 has one set for both. An
    // unknown kind leaves the table empty.
    void Load(int nKind, int nVariant);
    BOOL Lookup(const CString& strCode, UINT* pIndex) const;
    int GetCount() const { return static_cast<int>(m_codes.size()); }

private:
    std::map<CString, UINT> m_codes;
};
