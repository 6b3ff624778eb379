#include "connector/XmlUtil.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Big5 bytes travel as they are: the parser must not read them as UTF-8 or
// Latin-1 by the declaration's say.
const unsigned int kParseOptions = pugi::parse_default;

void CollectText(pugi::xml_node node, std::string& text)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            CollectText(child, text);
    }
}

// As MSXML's text property: the text of the node and its descendants.
CString NodeText(const pugi::xpath_node& selected)
{
    std::string text;
    if (selected.attribute())
        text = selected.attribute().value();
    else if (selected.node().type() == pugi::node_element)
        CollectText(selected.node(), text);
    else
        text = selected.node().value();
    return CString(text);
}

BOOL SelectFirst(pugi::xml_node element, LPCTSTR lpszPath, pugi::xpath_node& selected)
{
    if (!element || lpszPath == NULL || *lpszPath == '\0')
        return FALSE;
    try {
        selected = element.select_node(lpszPath);
    } catch (const pugi::xpath_exception&) {
        return FALSE;
    }
    return selected ? TRUE : FALSE;
}

BOOL ParseDigits(const CString& text, int& nValue)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX)
            return FALSE;
    }
    nValue = static_cast<int>(value);
    return TRUE;
}

} // namespace

BOOL LoadXmlDocument(LPCTSTR lpszXml, pugi::xml_document& document)
{
    if (lpszXml == NULL)
        return FALSE;
    pugi::xml_parse_result parsed
        = document.load_buffer(lpszXml, std::strlen(lpszXml), kParseOptions, pugi::encoding_utf8);
    return parsed ? TRUE : FALSE;
}

BOOL SelectNodeText(pugi::xml_node element, LPCTSTR lpszPath, CString& strText)
{
    pugi::xpath_node selected;
    if (!SelectFirst(element, lpszPath, selected))
        return FALSE;
    strText = NodeText(selected);
    return TRUE;
}

BOOL SelectNodeInt(pugi::xml_node element, LPCTSTR lpszPath, int& nValue)
{
    CString text;
    if (!SelectNodeText(element, lpszPath, text))
        return FALSE;
    return ParseDigits(text, nValue);
}

CString SelectNodeTextOr(pugi::xml_node element, LPCTSTR lpszPath, LPCTSTR lpszDefault)
{
    CString text;
    if (!SelectNodeText(element, lpszPath, text) || text.IsEmpty())
        return CString(lpszDefault);
    return text;
}

BOOL GetAttrText(pugi::xml_node node, LPCTSTR lpszName, CString& strValue)
{
    if (!node || lpszName == NULL || node.type() != pugi::node_element)
        return FALSE;
    pugi::xml_attribute attr = node.attribute(lpszName);
    if (!attr)
        return FALSE;
    strValue = attr.value();
    return TRUE;
}

BOOL GetAttrInt(pugi::xml_node node, LPCTSTR lpszName, int& nValue)
{
    if (!node || lpszName == NULL || node.type() != pugi::node_element)
        return FALSE;
    pugi::xml_attribute attr = node.attribute(lpszName);
    if (!attr)
        return FALSE;
    nValue = attr.as_int();
    return TRUE;
}

CString GetAttrOr(pugi::xml_node element, LPCTSTR lpszName, LPCTSTR lpszDefault)
{
    CString value;
    if (!GetAttrText(element, lpszName, value))
        return CString(lpszDefault);
    return value;
}

char GetAttrChar(pugi::xml_node element, LPCTSTR lpszName)
{
    CString value;
    if (!GetAttrText(element, lpszName, value) || value.IsEmpty())
        return '\0';
    return value[0];
}

void XmlEscape(CString& text)
{
    if (text.FindOneOf("&<>\"'") < 0)
        return;
    text.Replace("&", "&amp;");
    text.Replace(">", "&gt;");
    text.Replace("<", "&lt;");
    text.Replace("\"", "&quot;");
    text.Replace("'", "&apos;");
}

CString XmlEscapedCopy(LPCTSTR lpszText)
{
    CString text(lpszText);
    XmlEscape(text);
    return text;
}
