#include "connector/XmlUtil.h"

#include "connector/TSResources.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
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

BOOL LoadXmlDocumentFile(LPCTSTR lpszPath, pugi::xml_document& document)
{
    if (lpszPath == NULL)
        return FALSE;
    return document.load_file(lpszPath, kParseOptions, pugi::encoding_utf8) ? TRUE : FALSE;
}

BOOL LoadXmlDocumentResource(UINT nId, pugi::xml_document& document)
{
    CString text;
    return CTSResources::FindText(nId, text) && LoadXmlDocument(text, document);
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

int SelectNodeIntOr(pugi::xml_node element, LPCTSTR lpszPath, int nDefault)
{
    CString text = SelectNodeTextOr(element, lpszPath, "");
    return text.IsEmpty() ? nDefault : std::atoi(text);
}

CString GetNodeTextOr(pugi::xml_node node, LPCTSTR lpszDefault)
{
    if (!node)
        return CString(lpszDefault);
    return NodeText(pugi::xpath_node(node));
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

void GetAttrTextDef(pugi::xml_node node, LPCTSTR lpszName, CString& strValue, LPCTSTR lpszDefault)
{
    if (!GetAttrText(node, lpszName, strValue))
        strValue = lpszDefault;
}

void GetAttrIntDef(pugi::xml_node node, LPCTSTR lpszName, int& nValue, int nDefault)
{
    if (!GetAttrInt(node, lpszName, nValue))
        nValue = nDefault;
}

namespace {

// NULL when the attribute is absent.
const char* AttrValue(pugi::xml_node element, LPCTSTR lpszName)
{
    if (!element || lpszName == NULL || element.type() != pugi::node_element)
        return NULL;
    pugi::xml_attribute attr = element.attribute(lpszName);
    return attr ? attr.value() : NULL;
}

void CopyToBuffer(const char* pszValue, char* pszBuffer, int nSize)
{
    if (pszBuffer == NULL || nSize < 0)
        return;
    const size_t nLength = pszValue != NULL ? std::strlen(pszValue) : 0;
    const size_t nCopied = nLength < static_cast<size_t>(nSize) ? nLength : static_cast<size_t>(nSize);
    if (nCopied > 0)
        std::memcpy(pszBuffer, pszValue, nCopied);
    pszBuffer[nCopied] = '\0';
}

const char* SaxValue(const char* const* ppAttributes, LPCTSTR lpszName)
{
    if (ppAttributes == NULL || lpszName == NULL)
        return NULL;
    for (const char* const* pp = ppAttributes; pp[0] != NULL && pp[1] != NULL; pp += 2)
        if (std::strcmp(pp[0], lpszName) == 0)
            return pp[1];
    return NULL;
}

} // namespace

int GetAttrIntOr(pugi::xml_node element, LPCTSTR lpszName, int nDefault)
{
    const char* pszValue = AttrValue(element, lpszName);
    return pszValue == NULL ? nDefault : std::atoi(pszValue);
}

double GetAttrDoubleOr(pugi::xml_node element, LPCTSTR lpszName, double dDefault)
{
    const char* pszValue = AttrValue(element, lpszName);
    return pszValue == NULL ? dDefault : std::strtod(pszValue, NULL);
}

float GetAttrFloatOr(pugi::xml_node element, LPCTSTR lpszName, float fDefault)
{
    const char* pszValue = AttrValue(element, lpszName);
    return pszValue == NULL ? fDefault : std::strtof(pszValue, NULL);
}

void GetAttrToBuffer(pugi::xml_node element, LPCTSTR lpszName, char* pszBuffer, int nSize)
{
    CopyToBuffer(AttrValue(element, lpszName), pszBuffer, nSize);
}

BOOL GetSaxAttrText(const char* const* ppAttributes, LPCTSTR lpszName, CString& strValue)
{
    const char* pszValue = SaxValue(ppAttributes, lpszName);
    if (pszValue == NULL)
        return FALSE;
    strValue = pszValue;
    return TRUE;
}

int GetSaxAttrInt(const char* const* ppAttributes, LPCTSTR lpszName)
{
    const char* pszValue = SaxValue(ppAttributes, lpszName);
    return pszValue != NULL ? static_cast<int>(std::strtol(pszValue, NULL, 10)) : 0;
}

BOOL GetSaxAttrToBuffer(const char* const* ppAttributes, LPCTSTR lpszName, char* pszBuffer, int nSize)
{
    const char* pszValue = SaxValue(ppAttributes, lpszName);
    if (pszValue == NULL)
        return FALSE;
    CopyToBuffer(pszValue, pszBuffer, nSize);
    return TRUE;
}

BOOL BytesFromVariant(const VARIANT& variant, BYTE*& pBytes, int& nLength)
{
    pBytes = NULL;
    nLength = 0;
    if (variant.vt == VT_EMPTY)
        return TRUE;
    if (variant.vt != (VT_ARRAY | VT_UI1) || variant.parray == NULL || variant.parray->cDims != 1)
        return FALSE;
    const ULONG nCount = variant.parray->rgsabound[0].cElements;
    if (nCount > static_cast<ULONG>(INT_MAX - 1) || (nCount > 0 && variant.parray->pvData == NULL))
        return FALSE;
    pBytes = new (std::nothrow) BYTE[nCount + 1];
    if (pBytes == NULL)
        return FALSE;
    if (nCount > 0)
        std::memcpy(pBytes, variant.parray->pvData, nCount);
    pBytes[nCount] = 0;
    nLength = static_cast<int>(nCount);
    return TRUE;
}

BOOL VariantFromBytes(VARIANT& variant, const BYTE* pBytes, int nLength)
{
    if (nLength == 0)
        return TRUE;
    if (pBytes == NULL || nLength < 0)
        return FALSE;
    SAFEARRAY* pArray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(nLength));
    if (pArray == NULL)
        return FALSE;
    std::memcpy(pArray->pvData, pBytes, static_cast<size_t>(nLength));
    VariantClear(&variant);
    variant.vt = VT_ARRAY | VT_UI1;
    variant.parray = pArray;
    return TRUE;
}

void FormatResultStatus(CString& strOut, LPCTSTR lpszBody, int nStatus, LPCTSTR lpszReason)
{
    LPCTSTR lpszText = lpszBody != NULL ? lpszBody : "";
    if (lpszReason != NULL && *lpszReason != '\0')
        strOut.Format("<Result Status='%d' Reason='%s'>%s</Result>", nStatus, lpszReason, lpszText);
    else
        strOut.Format("<Result Status='%d'>%s</Result>", nStatus, lpszText);
}
