// A set of named attributes with named children: the persisted form of every
// settings object. A set opened for writing creates a missing child; one
// opened for reading answers NULL for it. Children are reference-counted:
// every set handed out is released by its taker.
#pragma once

#include "platform/afx.h"

class IAttrSet {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    virtual BOOL IsWriting() const = 0;
    // TRUE when the attribute is present; the value is left alone otherwise.
    virtual BOOL GetAttr(LPCTSTR lpszName, CString& strValue) const = 0;
    virtual BOOL GetAttr(LPCTSTR lpszName, int& nValue) const = 0;
    virtual BOOL SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue) = 0;
    virtual BOOL SetAttr(LPCTSTR lpszName, int nValue) = 0;

    // The first child element of that name; NULL when there is none (and,
    // for a writing set, when it cannot be created).
    virtual IAttrSet* GetChild(LPCTSTR lpszName) = 0;
    // The child of that name whose attribute lpszKey has the text lpszValue;
    // a writing set creates it with that attribute.
    virtual IAttrSet* GetChild(LPCTSTR lpszName, LPCTSTR lpszKey, LPCTSTR lpszValue) = 0;

    // The element's XML text, without a declaration.
    virtual CString GetXML() const = 0;

protected:
    virtual ~IAttrSet() = default;
};
