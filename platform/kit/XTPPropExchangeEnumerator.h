// Walks the child sections of one name: while loading, those there are, in
// order; while writing, dwCount new ones appended after what is there.
//
//     CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator("Msg"));
//     POSITION pos = pEnum->GetPosition();
//     while (pos != NULL) { CXTPPropExchangeSection sec(pEnum->GetNext(pos)); ... }
#pragma once

#include "platform/core/Position.h"
#include "platform/core/String.h"

#include <memory>

class CXTPPropExchange;

class CXTPPropExchangeEnumerator {
public:
    CXTPPropExchangeEnumerator(CXTPPropExchange* pContainer, LPCTSTR lpszSection);
    virtual ~CXTPPropExchangeEnumerator();
    CXTPPropExchangeEnumerator(const CXTPPropExchangeEnumerator&) = delete;
    CXTPPropExchangeEnumerator& operator=(const CXTPPropExchangeEnumerator&) = delete;

    // NULL when there is nothing to walk; dwCount is read only when writing.
    virtual POSITION GetPosition(DWORD dwCount = 0);
    // The section at pos, which the caller deletes; pos moves on, NULL after the last.
    virtual CXTPPropExchange* GetNext(POSITION& pos);

private:
    CXTPPropExchange* m_pContainer;
    CString m_strSection;
};

using CXTPPropExchangeEnumeratorPtr = std::unique_ptr<CXTPPropExchangeEnumerator>;
