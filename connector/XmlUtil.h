// Reading replies and settings: documents, node texts by XPath, attributes,
// and the XML escape of the result texts. Texts are Big5 bytes, passed
// through unchanged.
#pragma once

#include "platform/core/Com.h"
#include "platform/core/String.h"

#include <pugixml.hpp>

// TRUE only when the whole text parses.
BOOL LoadXmlDocument(LPCTSTR lpszXml, pugi::xml_document& document);
// The same for a file, and for a TEXTFILE resource of the connector.
BOOL LoadXmlDocumentFile(LPCTSTR lpszPath, pugi::xml_document& document);
BOOL LoadXmlDocumentResource(UINT nId, pugi::xml_document& document);

// The text of the first node the path selects; FALSE when the element, the
// path or the node is missing, or the path is malformed.
BOOL SelectNodeText(pugi::xml_node element, LPCTSTR lpszPath, CString& strText);
// TRUE only for decimal digits alone that fit an int; an empty text is 0.
BOOL SelectNodeInt(pugi::xml_node element, LPCTSTR lpszPath, int& nValue);
CString SelectNodeTextOr(pugi::xml_node element, LPCTSTR lpszPath, LPCTSTR lpszDefault);
// The number of the node's text; the default when it is empty or missing.
int SelectNodeIntOr(pugi::xml_node element, LPCTSTR lpszPath, int nDefault);
CString GetNodeTextOr(pugi::xml_node node, LPCTSTR lpszDefault);

// FALSE when the node is no element or the attribute is absent.
BOOL GetAttrText(pugi::xml_node node, LPCTSTR lpszName, CString& strValue);
BOOL GetAttrInt(pugi::xml_node node, LPCTSTR lpszName, int& nValue);
CString GetAttrOr(pugi::xml_node element, LPCTSTR lpszName, LPCTSTR lpszDefault);
// The first byte of the value; 0 for an empty or absent attribute.
char GetAttrChar(pugi::xml_node element, LPCTSTR lpszName);
// The value, or the default when the attribute is absent.
void GetAttrTextDef(pugi::xml_node node, LPCTSTR lpszName, CString& strValue, LPCTSTR lpszDefault);
void GetAttrIntDef(pugi::xml_node node, LPCTSTR lpszName, int& nValue, int nDefault);
// The default when absent, 0 when present but empty, else the value.
int GetAttrIntOr(pugi::xml_node element, LPCTSTR lpszName, int nDefault);
double GetAttrDoubleOr(pugi::xml_node element, LPCTSTR lpszName, double dDefault);
float GetAttrFloatOr(pugi::xml_node element, LPCTSTR lpszName, float fDefault);
// At most nSize bytes of the value and a zero byte after them; an absent
// attribute gives an empty text. pszBuffer holds nSize + 1 bytes.
void GetAttrToBuffer(pugi::xml_node element, LPCTSTR lpszName, char* pszBuffer, int nSize);

// A SAX attribute list as a streaming parser hands it: names and values in
// turn, ending in NULL. FALSE when the name is not in it.
BOOL GetSaxAttrText(const char* const* ppAttributes, LPCTSTR lpszName, CString& strValue);
// Base 10; 0 when absent or no number.
int GetSaxAttrInt(const char* const* ppAttributes, LPCTSTR lpszName);
BOOL GetSaxAttrToBuffer(const char* const* ppAttributes, LPCTSTR lpszName, char* pszBuffer, int nSize);

// A byte array VARIANT (VT_ARRAY | VT_UI1) to a new buffer with a zero
// byte after the bytes, which the caller frees with delete[]; an empty
// VARIANT gives TRUE and no buffer. FALSE for another kind or no memory.
BOOL BytesFromVariant(const VARIANT& variant, BYTE*& pBytes, int& nLength);
// nLength 0 leaves the VARIANT as it is.
BOOL VariantFromBytes(VARIANT& variant, const BYTE* pBytes, int nLength);

// "<Result Status='%d' Reason='%s'>%s</Result>", without Reason when none.
void FormatResultStatus(CString& strOut, LPCTSTR lpszBody, int nStatus, LPCTSTR lpszReason);

// "&", ">", "<", '"' and "'" in this order, in place.
void XmlEscape(CString& text);
CString XmlEscapedCopy(LPCTSTR lpszText);
