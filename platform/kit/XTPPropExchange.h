// A tree of named sections holding named values, read or written by the PX_
// functions. A section from GetSection or an enumerator belongs to the
// caller (hold it in a CXTPPropExchangeSection); it shares its tree with the
// exchange it came from, so it may outlive that object.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Position.h"
#include "platform/core/String.h"

class CXTPPropExchangeEnumerator;

class CXTPPropExchange : public CObject {
    DECLARE_DYNAMIC(CXTPPropExchange)
public:
    ~CXTPPropExchange() override;

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    // Turns a loaded tree into one that is written to, or back.
    virtual void SetLoading(BOOL bLoading) { m_bLoading = bLoading; }

    // The named child section; loading a missing one gives an empty section
    // whose values all take their defaults.
    virtual CXTPPropExchange* GetSection(LPCTSTR lpszSection) = 0;
    // The child sections of one name, in order; writing appends new ones.
    virtual CXTPPropExchangeEnumerator* GetEnumerator(LPCTSTR lpszSection);
    // Drops this section's values and children.
    virtual void EmptySection() = 0;
    // Appends a copy of another section (with its name) as a child.
    virtual BOOL PutSection(CXTPPropExchange* pSection) = 0;
    // Reads settings a stored tree keeps about itself; FALSE without a tree.
    virtual BOOL OnBeforeExchange() { return TRUE; }

    // The value's text; FALSE when it is missing.
    virtual BOOL ReadValue(LPCTSTR lpszName, CString& strValue) = 0;
    virtual BOOL WriteValue(LPCTSTR lpszName, const CString& strValue) = 0;

    // NULL for a name no module registered.
    CRuntimeClass* FindRuntimeClass(LPCSTR lpszClassName) const;

protected:
    friend class CXTPPropExchangeEnumerator;

    explicit CXTPPropExchange(BOOL bLoading) : m_bLoading(bLoading) {}

    // What an enumerator walks: the children of one name while loading, and
    // a new child per step while writing.
    virtual POSITION GetFirstSectionPosition(LPCTSTR lpszSection) = 0;
    virtual CXTPPropExchange* GetNextSection(LPCTSTR lpszSection, POSITION& pos) = 0;
    virtual CXTPPropExchange* AppendSection(LPCTSTR lpszSection) = 0;

    BOOL m_bLoading;
};
