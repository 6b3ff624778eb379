// An XML document over pugixml. Loading replaces the whole document; a
// failed load leaves it empty. Saving writes UTF-8 with a matching
// declaration, atomically.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

#include <string>

class CXmlDoc {
public:
    CXmlDoc() = default;
    CXmlDoc(const CXmlDoc&) = delete;
    CXmlDoc& operator=(const CXmlDoc&) = delete;

    // Paths in either separator form.
    BOOL LoadFile(LPCTSTR lpszPath);
    BOOL LoadString(LPCTSTR lpszXml);
    BOOL LoadStringA(LPCTSTR lpszXml) { return LoadString(lpszXml); }
    BOOL LoadBuffer(const void* pData, size_t nSize);

    // The declaration, then the document; FALSE with errno as the file layer
    // left it when the file cannot be written.
    BOOL SaveFile(LPCTSTR lpszPath) const;
    // The document without a declaration.
    CString GetXML() const;

    BOOL IsLoaded() const { return GetRoot() ? TRUE : FALSE; }
    pugi::xml_node GetRoot() const { return m_doc.document_element(); }
    pugi::xml_document& GetDocument() { return m_doc; }
    const pugi::xml_document& GetDocument() const { return m_doc; }

    // XPath; empty results for a missing node or an invalid expression.
    pugi::xml_node SelectSingleNode(LPCTSTR lpszXPath) const;
    pugi::xpath_node_set SelectNodes(LPCTSTR lpszXPath) const;

    // The last load's error text of the parser, empty after success.
    const CString& GetParseError() const { return m_strError; }

private:
    BOOL TakeResult(const pugi::xml_parse_result& result);

    pugi::xml_document m_doc;
    CString m_strError;
};

// Node-relative XPath, with the same empty answers.
// A pugixml document saved as save_file would write it, but atomically: a
// process killed while saving leaves the old file or the new one, never a
// torn one (platform/core/AtomicFile.h). nativePath is a native path.
BOOL XmlSaveAtomically(const pugi::xml_document& doc, const std::string& nativePath, const pugi::char_t* indent = "\t",
    unsigned int flags = pugi::format_default, pugi::xml_encoding encoding = pugi::encoding_auto);

pugi::xml_node XmlSelectSingleNode(pugi::xml_node node, LPCTSTR lpszXPath);
pugi::xpath_node_set XmlSelectNodes(pugi::xml_node node, LPCTSTR lpszXPath);
