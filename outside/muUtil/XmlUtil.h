// Attribute and text reading on pugixml nodes. Every read answers FALSE for
// an empty node or a missing value and leaves the output alone.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

class CXmlUtil {
public:
    static BOOL GetAttr(pugi::xml_node node, LPCTSTR lpszName, CString& strValue);
    // FALSE also for a text that is no whole 32-bit number.
    static BOOL GetAttr(pugi::xml_node node, LPCTSTR lpszName, int& nValue);
    // The text, empty when the attribute is missing.
    static CString GetAttr(pugi::xml_node node, LPCTSTR lpszName);

    // The text of the child element of that name; with a NULL or empty name,
    // the node's own text.
    static BOOL GetValue(pugi::xml_node node, LPCTSTR lpszChild, CString& strValue);

    static BOOL SetAttr(pugi::xml_node node, LPCTSTR lpszName, LPCTSTR lpszValue);
    static BOOL SetAttr(pugi::xml_node node, LPCTSTR lpszName, int nValue);
};
