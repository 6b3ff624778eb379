#include "outside/muUtil/XmlAttrSet.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

IAttrSet* CXmlAttrSet::Create(pugi::xml_node element, BOOL bWrite)
{
    if (!element || element.type() != pugi::node_element)
        return nullptr;
    return new CXmlAttrSet(element, bWrite);
}

ULONG CXmlAttrSet::AddRef()
{
    return ++m_nRefs;
}

ULONG CXmlAttrSet::Release()
{
    ULONG refs = --m_nRefs;
    if (refs == 0)
        delete this;
    return refs;
}

BOOL CXmlAttrSet::GetAttr(LPCTSTR lpszName, CString& strValue) const
{
    pugi::xml_attribute attr = m_element.attribute(lpszName);
    if (!attr)
        return FALSE;
    strValue = attr.value();
    return TRUE;
}

BOOL CXmlAttrSet::GetAttr(LPCTSTR lpszName, int& nValue) const
{
    // A text that is no number counts as absent rather than as 0.
    pugi::xml_attribute attr = m_element.attribute(lpszName);
    return attr && ParseInt(attr.value(), nValue) ? TRUE : FALSE;
}

BOOL CXmlAttrSet::ParseInt(LPCTSTR lpszText, int& nValue)
{
    if (lpszText == nullptr)
        return FALSE;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(lpszText, &end, 10);
    if (end == lpszText || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return FALSE;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return FALSE;
    nValue = static_cast<int>(value);
    return TRUE;
}

BOOL CXmlAttrSet::SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (lpszName == nullptr || *lpszName == '\0')
        return FALSE;
    pugi::xml_attribute attr = m_element.attribute(lpszName);
    if (!attr)
        attr = m_element.append_attribute(lpszName);
    return attr && attr.set_value(lpszValue != nullptr ? lpszValue : "");
}

BOOL CXmlAttrSet::SetAttr(LPCTSTR lpszName, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return SetAttr(lpszName, text);
}

IAttrSet* CXmlAttrSet::GetChild(LPCTSTR lpszName)
{
    if (lpszName == nullptr || *lpszName == '\0')
        return nullptr;
    pugi::xml_node child = m_element.child(lpszName);
    if (!child && m_bWrite)
        child = m_element.append_child(lpszName);
    return Create(child, m_bWrite);
}

IAttrSet* CXmlAttrSet::GetChild(LPCTSTR lpszName, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    if (lpszName == nullptr || *lpszName == '\0' || lpszKey == nullptr || *lpszKey == '\0')
        return nullptr;
    if (lpszValue == nullptr)
        lpszValue = "";
    pugi::xml_node child = m_element.find_child_by_attribute(lpszName, lpszKey, lpszValue);
    if (!child && m_bWrite) {
        child = m_element.append_child(lpszName);
        child.append_attribute(lpszKey).set_value(lpszValue);
    }
    return Create(child, m_bWrite);
}

CString CXmlAttrSet::GetRawXML() const
{
    std::ostringstream out;
    m_element.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return CString(out.str());
}

CString CXmlAttrSet::RawXmlOf(IAttrSet* pSet)
{
    auto* pXmlSet = dynamic_cast<CXmlAttrSet*>(pSet);
    return pXmlSet != NULL ? pXmlSet->GetRawXML() : pSet->GetXML();
}

CString CXmlAttrSet::GetXML() const
{
    std::ostringstream out;
    m_element.print(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    std::string text = out.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return CString(text);
}
