// Holds one section of a property exchange for a scope and deletes it then.
//
//     CXTPPropExchangeSection secView(pPX, "View-0");
//     PX_String(secView, "Class", strClass);
#pragma once

#include "platform/core/String.h"

class CXTPPropExchange;

class CXTPPropExchangeSection {
public:
    // Takes the section over.
    explicit CXTPPropExchangeSection(CXTPPropExchange* pSection);
    // The child section of pPX with that name.
    CXTPPropExchangeSection(CXTPPropExchange* pPX, LPCTSTR lpszSection);
    ~CXTPPropExchangeSection();
    CXTPPropExchangeSection(const CXTPPropExchangeSection&) = delete;
    CXTPPropExchangeSection& operator=(const CXTPPropExchangeSection&) = delete;

    CXTPPropExchange* operator->() const { return m_pSection; }
    operator CXTPPropExchange*() const { return m_pSection; }

private:
    CXTPPropExchange* m_pSection;
};
