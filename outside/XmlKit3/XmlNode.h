// One node of a CXmlDocument, valid while the document holds it. A null node
// (not found, or appended to a null node) answers null children and
// attributes, so a chain of look-ups needs one check at its end.
#pragma once

#include "outside/XmlKit3/XmlAttribute.h"

namespace PugiXmlKit {

class CXmlNode {
public:
    CXmlNode() = default;
    explicit CXmlNode(pugi::xml_node node) : m_node(node) {}

    BOOL IsNull() const { return m_node ? FALSE : TRUE; }
    CString Name() const;
    CString Text() const;
    CXmlAttribute Attribute(LPCTSTR lpszName) const;
    CXmlNode AppendChild(LPCTSTR lpszName);
    CXmlAttribute AppendAttribute(LPCTSTR lpszName);
    // XPath from this node; null for no match or an expression that does
    // not compile.
    CXmlNode SelectSingleNode(LPCTSTR lpszXPath) const;

private:
    pugi::xml_node m_node;
};

} // namespace PugiXmlKit
