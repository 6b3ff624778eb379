// The attribute set of one element of a pugixml document. The document must
// outlive every set made on it.
#pragma once

#include "outside/muUtil/AttrSet.h"

#include <pugixml.hpp>

class CXmlAttrSet : public IAttrSet {
public:
    // A new set with one reference; NULL for an empty node.
    static IAttrSet* Create(pugi::xml_node element, BOOL bWrite);

    ULONG AddRef() override;
    ULONG Release() override;

    BOOL IsWriting() const override { return m_bWrite; }
    BOOL GetAttr(LPCTSTR lpszName, CString& strValue) const override;
    BOOL GetAttr(LPCTSTR lpszName, int& nValue) const override;
    BOOL SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue) override;
    BOOL SetAttr(LPCTSTR lpszName, int nValue) override;
    IAttrSet* GetChild(LPCTSTR lpszName) override;
    IAttrSet* GetChild(LPCTSTR lpszName, LPCTSTR lpszKey, LPCTSTR lpszValue) override;
    CString GetXML() const override;

    pugi::xml_node GetElement() const { return m_element; }
    // The element as pugixml prints it unformatted: the same text for the
    // same content, whatever the source's layout.
    CString GetRawXML() const;
    // GetRawXML of an XML set; another set's GetXML.
    static CString RawXmlOf(IAttrSet* pSet);

    // A whole decimal 32-bit number, blanks around it allowed.
    static BOOL ParseInt(LPCTSTR lpszText, int& nValue);

private:
    CXmlAttrSet(pugi::xml_node element, BOOL bWrite) : m_element(element), m_bWrite(bWrite) {}
    ~CXmlAttrSet() override = default;

    pugi::xml_node m_element;
    BOOL m_bWrite;
    ULONG m_nRefs = 1;
};
