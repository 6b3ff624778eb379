// The tick modes the configuration offers per symbol type and sub-type
// ("SymbolTickMode" of "TickMode" elements); every list begins with the
// default modes 1, 2 and 3.
#pragma once

#include "pages/MenuItemDef.h"

#include <memory>
#include <vector>

class CXmlDoc;

// One TickMode element; its menu attributes stay empty.
class CSymbolTickMode : public CMenuItemDef {
public:
    CString m_strModes;
    int m_nSymbolType = -1;
    int m_nSubType = 0;
};

class CSymbolTickModeTable {
public:
    // Reads the TickMode children of the node at strXPath; an element without
    // an integer SymbolType, or without exactly one child, is dropped.
    BOOL Load(const CXmlDoc& doc, const CString& strXPath);
    // The first entry of that type and sub-type, else the first of that type.
    BOOL GetTickModes(int nSymbolType, int nSubType, CString& strModes) const;
    static BOOL GetDefaultTickModes(CString& strModes);
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<CSymbolTickMode>> m_entries;
};
