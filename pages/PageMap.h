// The symbol page map of the configuration document: the page for each
// exchange, symbol type and sub-type, and the pages that take part in it.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

class CXmlDoc;

class CPageMap {
public:
    CPageMap() = default;
    ~CPageMap();

    // Adds what the document's DefaultPageMap and SpPage lists hold; entries
    // read before a malformed one stay.
    BOOL Load(CXmlDoc* pDoc);
    // The page address (macros unexpanded) for "exchange,type,sub-type"; empty
    // when the key is not mapped.
    CString GetMapPage(const CString& strKey) const;
    // The keys mapped to the page of an address (the part before '?', without
    // case): the kinds of symbol the page is for.
    void GetPageKeys(const CString& strAddress, CStringArray& keys) const;
    // Whether the address names, after "[ZUL.RCFILE]\", one of the pages
    // that take part in the map.
    BOOL IsSpecialPage(const CString& strAddress) const;
    void Clear();

private:
    void ReadExchange(pugi::xml_node exchange, const CString& strID);
    BOOL ReadSpecialPages(pugi::xml_node root);

    CMapStringToString m_map;
    CMapStringToString m_special;
};
