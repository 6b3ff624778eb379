// Keeps the root element of a loaded XML document; copies share it.
#pragma once

#include "platform/core/String.h"

#include <pugixml.hpp>

#include <memory>

class CXmlElementRef {
public:
    // FALSE for an empty text, a text that does not parse, or no root.
    BOOL LoadText(LPCTSTR lpszXml);
    // The same for a file and for a TEXTFILE resource of the connector.
    BOOL LoadFile(LPCTSTR lpszPath);
    BOOL LoadResource(UINT nId);
    // The element's name; empty without one.
    CString GetName() const { return m_root ? CString(m_root.name()) : CString(); }
    pugi::xml_node GetElement() const { return m_root; }
    BOOL IsLoaded() const { return m_root ? TRUE : FALSE; }

private:
    BOOL Keep(std::shared_ptr<pugi::xml_document> document);

    std::shared_ptr<pugi::xml_document> m_document;
    pugi::xml_node m_root;
};
