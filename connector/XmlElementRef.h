// Keeps the root element of a loaded XML document; copies share it.
#pragma once

#include "platform/core/String.h"

#include <pugixml.hpp>

#include <memory>

class CXmlElementRef {
public:
    // FALSE for an empty text, a text that does not parse, or no root.
    BOOL LoadText(LPCTSTR lpszXml);
    pugi::xml_node GetElement() const { return m_root; }
    BOOL IsLoaded() const { return m_root ? TRUE : FALSE; }

private:
    std::shared_ptr<pugi::xml_document> m_document;
    pugi::xml_node m_root;
};
