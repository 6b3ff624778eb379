// CXMLHelper: reading an XML file into a document. Files declared Big5 or
// GB2312 (GBK) are converted to UTF-8 first, so the document always holds
// UTF-8 text.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

class CXMLHelper {
public:
    // FALSE, leaving doc empty, when the file is missing or unreadable, its
    // bytes do not convert, or it is not well-formed.
    static BOOL ParseXMLFile(LPCTSTR lpszPath, pugi::xml_document& doc);
    // The same for a text already in memory (UTF-8).
    static BOOL ParseXML(LPCTSTR lpszText, pugi::xml_document& doc);
};
