#include "outside/muUtil/XmlUtil.h"

#include "outside/muUtil/XmlAttrSet.h"

BOOL CXmlUtil::GetAttr(pugi::xml_node node, LPCTSTR lpszName, CString& strValue)
{
    if (!node || lpszName == nullptr)
        return FALSE;
    pugi::xml_attribute attr = node.attribute(lpszName);
    if (!attr)
        return FALSE;
    strValue = attr.value();
    return TRUE;
}

BOOL CXmlUtil::GetAttr(pugi::xml_node node, LPCTSTR lpszName, int& nValue)
{
    CString text;
    return GetAttr(node, lpszName, text) && CXmlAttrSet::ParseInt(text, nValue) ? TRUE : FALSE;
}

CString CXmlUtil::GetAttr(pugi::xml_node node, LPCTSTR lpszName)
{
    CString value;
    GetAttr(node, lpszName, value);
    return value;
}

BOOL CXmlUtil::GetValue(pugi::xml_node node, LPCTSTR lpszChild, CString& strValue)
{
    if (!node)
        return FALSE;
    pugi::xml_node source = node;
    if (lpszChild != nullptr && *lpszChild != '\0') {
        source = node.child(lpszChild);
        if (!source)
            return FALSE;
    }
    strValue = source.child_value();
    return TRUE;
}

BOOL CXmlUtil::SetAttr(pugi::xml_node node, LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (!node || node.type() != pugi::node_element || lpszName == nullptr || *lpszName == '\0')
        return FALSE;
    pugi::xml_attribute attr = node.attribute(lpszName);
    if (!attr)
        attr = node.append_attribute(lpszName);
    return attr.set_value(lpszValue != nullptr ? lpszValue : "") ? TRUE : FALSE;
}

BOOL CXmlUtil::SetAttr(pugi::xml_node node, LPCTSTR lpszName, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return SetAttr(node, lpszName, text);
}
