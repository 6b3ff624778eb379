// One attribute of a node of a CXmlDocument; a null attribute (not found)
// reads as an empty text and takes no value.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <pugixml.hpp>

namespace PugiXmlKit {

class CXmlAttribute {
public:
    CXmlAttribute() = default;
    explicit CXmlAttribute(pugi::xml_attribute attribute) : m_attribute(attribute) {}

    BOOL IsNull() const { return m_attribute ? FALSE : TRUE; }
    CString Name() const;
    CString Value() const;
    BOOL SetValue(LPCTSTR lpszValue);
    BOOL SetValue(int nValue);

private:
    pugi::xml_attribute m_attribute;
};

} // namespace PugiXmlKit
