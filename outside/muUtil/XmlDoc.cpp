#include "outside/muUtil/XmlDoc.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

// A loaded declaration is dropped: saving writes its own.
const unsigned kParseOptions = pugi::parse_default;

BOOL SaveBytesAtomically(const std::string& nativePath, const std::string& bytes)
{
    CAtomicFile file;
    return file.Create(nativePath) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

} // namespace

BOOL CXmlDoc::TakeResult(const pugi::xml_parse_result& result)
{
    if (result && m_doc.document_element()) {
        m_strError.Empty();
        return TRUE;
    }
    m_strError = result ? "no root element" : result.description();
    m_doc.reset();
    return FALSE;
}

BOOL CXmlDoc::LoadFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0') {
        m_doc.reset();
        m_strError = "no file";
        return FALSE;
    }
    std::string native = ZulNativePath(lpszPath);
    return TakeResult(m_doc.load_file(native.c_str(), kParseOptions, pugi::encoding_auto));
}

BOOL CXmlDoc::LoadString(LPCTSTR lpszXml)
{
    if (lpszXml == nullptr) {
        m_doc.reset();
        m_strError = "no text";
        return FALSE;
    }
    return LoadBuffer(lpszXml, std::strlen(lpszXml));
}

BOOL CXmlDoc::LoadBuffer(const void* pData, size_t nSize)
{
    if (pData == nullptr) {
        m_doc.reset();
        m_strError = "no text";
        return FALSE;
    }
    return TakeResult(m_doc.load_buffer(pData, nSize, kParseOptions, pugi::encoding_auto));
}

CString CXmlDoc::GetXML() const
{
    std::ostringstream out;
    m_doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return CString(out.str());
}

BOOL CXmlDoc::SaveFile(LPCTSTR lpszPath) const
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return FALSE;
    // Whatever declaration was loaded, the file is written as UTF-8 and says so.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += GetXML().Str();
    return SaveBytesAtomically(ZulNativePath(lpszPath), text);
}

BOOL XmlSaveAtomically(const pugi::xml_document& doc, const std::string& nativePath, const pugi::char_t* indent,
    unsigned int flags, pugi::xml_encoding encoding)
{
    std::ostringstream out;
    doc.save(out, indent, flags, encoding);
    return SaveBytesAtomically(nativePath, out.str());
}

pugi::xml_node CXmlDoc::SelectSingleNode(LPCTSTR lpszXPath) const
{
    return XmlSelectSingleNode(m_doc, lpszXPath);
}

pugi::xpath_node_set CXmlDoc::SelectNodes(LPCTSTR lpszXPath) const
{
    return XmlSelectNodes(m_doc, lpszXPath);
}

pugi::xml_node XmlSelectSingleNode(pugi::xml_node node, LPCTSTR lpszXPath)
{
    if (!node || lpszXPath == nullptr)
        return pugi::xml_node();
    try {
        return node.select_node(lpszXPath).node();
    } catch (const pugi::xpath_exception&) {
        return pugi::xml_node();
    }
}

pugi::xpath_node_set XmlSelectNodes(pugi::xml_node node, LPCTSTR lpszXPath)
{
    if (!node || lpszXPath == nullptr)
        return pugi::xpath_node_set();
    try {
        return node.select_nodes(lpszXPath);
    } catch (const pugi::xpath_exception&) {
        return pugi::xpath_node_set();
    }
}
