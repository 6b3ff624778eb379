// A user list as the symbol-list manager hands it out: its kind and id. The
// manager keeps the object for its own life, so a reload of the lists never
// leaves a caller with a dangling list.
#pragma once

#include "platform/core/String.h"

class CSymbolList {
public:
    CSymbolList(int nType, const CString& strID) : m_nType(nType), m_strID(strID) {}

    int GetType() const { return m_nType; }
    const CString& GetID() const { return m_strID; }

private:
    const int m_nType;
    const CString m_strID;
};
