/*
 * Wraps pugixml node calls so that null names, failed look-ups and bad XPath end in null handles.
 */
#include "outside/XmlKit3/XmlNode.h"

namespace PugiXmlKit {

CString CXmlNode::Name() const
{
    return m_node.name();
}

CString CXmlNode::Text() const
{
    // This is the node's first text piece, not all of them: <a>x<b/>y</a> gives x.
    return m_node.text().get();
}

CXmlAttribute CXmlNode::Attribute(LPCTSTR lpszName) const
{
    return CXmlAttribute(lpszName != NULL ? m_node.attribute(lpszName) : pugi::xml_attribute());
}

CXmlNode CXmlNode::AppendChild(LPCTSTR lpszName)
{
    return CXmlNode(lpszName != NULL && *lpszName != '\0' ? m_node.append_child(lpszName) : pugi::xml_node());
}

CXmlAttribute CXmlNode::AppendAttribute(LPCTSTR lpszName)
{
    return CXmlAttribute(
        lpszName != NULL && *lpszName != '\0' ? m_node.append_attribute(lpszName) : pugi::xml_attribute());
}

CXmlNode CXmlNode::SelectSingleNode(LPCTSTR lpszXPath) const
{
    if (!m_node || lpszXPath == NULL)
        return CXmlNode();
    try {
        // An expression that selects an attribute, such as @id, also gives a null node, since
        // node() is empty for it.
        return CXmlNode(m_node.select_node(lpszXPath).node());
    } catch (const pugi::xpath_exception&) {
        return CXmlNode();
    }
}

} // namespace PugiXmlKit
