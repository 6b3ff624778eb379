// Reading replies and settings: documents, node texts by XPath, attributes,
// and the XML escape of the result texts. Texts are Big5 bytes, passed
// through unchanged.
#pragma once

#include "platform/core/String.h"

#include <pugixml.hpp>

// TRUE only when the whole text parses.
BOOL LoadXmlDocument(LPCTSTR lpszXml, pugi::xml_document& document);

// The text of the first node the path selects; FALSE when the element, the
// path or the node is missing, or the path is malformed.
BOOL SelectNodeText(pugi::xml_node element, LPCTSTR lpszPath, CString& strText);
// TRUE only for decimal digits alone that fit an int; an empty text is 0.
BOOL SelectNodeInt(pugi::xml_node element, LPCTSTR lpszPath, int& nValue);
CString SelectNodeTextOr(pugi::xml_node element, LPCTSTR lpszPath, LPCTSTR lpszDefault);

// FALSE when the node is no element or the attribute is absent.
BOOL GetAttrText(pugi::xml_node node, LPCTSTR lpszName, CString& strValue);
BOOL GetAttrInt(pugi::xml_node node, LPCTSTR lpszName, int& nValue);
CString GetAttrOr(pugi::xml_node element, LPCTSTR lpszName, LPCTSTR lpszDefault);
// The first byte of the value; 0 for an empty or absent attribute.
char GetAttrChar(pugi::xml_node element, LPCTSTR lpszName);

// "&", ">", "<", '"' and "'" in this order, in place.
void XmlEscape(CString& text);
CString XmlEscapedCopy(LPCTSTR lpszText);
