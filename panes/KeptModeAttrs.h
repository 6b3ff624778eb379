// The attributes and children of a "Mode" element that its settings class
// does not read, kept so that saving writes them back after "Init": a page
// saved by a program that knows less of a mode loses nothing of it.
#pragma once

#include "platform/afx.h"

#include <vector>

class IAttrSet;

class CKeptModeAttrs {
public:
    // Everything of the element but "Index", "Init" and the names given.
    void Keep(IAttrSet* pSet, const std::vector<CString>& read);
    BOOL WriteBack(IAttrSet* pSet) const;
    void Clear() { m_strXml.Empty(); }
    BOOL IsEmpty() const { return m_strXml.IsEmpty(); }

private:
    // An element holding what was kept, as pugixml prints it.
    CString m_strXml;
};
