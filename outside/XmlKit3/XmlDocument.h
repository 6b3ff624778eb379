// An XML document over pugixml, read and written by path as the program
// names files (either separator). A load replaces the whole document and
// answers the parser's status, 0 for success; a failed load leaves it empty.
// A save replaces the file whole or not at all.
#pragma once

#include "outside/XmlKit3/XmlNode.h"

namespace PugiXmlKit {

class CXmlDocument {
public:
    CXmlDocument() = default;
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    int LoadFile(LPCTSTR lpszPath, unsigned int nOptions = pugi::parse_default,
        pugi::xml_encoding nEncoding = pugi::encoding_auto);
    int LoadString(LPCTSTR lpszXml, unsigned int nOptions = pugi::parse_default);
    // FALSE, with errno as the file layer left it, when the file cannot be
    // written.
    BOOL SaveFile(LPCTSTR lpszPath, LPCTSTR lpszIndent = "\t", unsigned int nFlags = pugi::format_default,
        pugi::xml_encoding nEncoding = pugi::encoding_auto) const;

    // A declaration of that version, naming UTF-8 (what saves write unless
    // told otherwise), as the document's next child.
    CXmlNode AppendDeclaration(LPCTSTR lpszVersion);
    CXmlNode AppendChild(LPCTSTR lpszName);
    CXmlNode DocumentElement() const;
    CXmlNode SelectSingleNode(LPCTSTR lpszXPath) const;

private:
    pugi::xml_document m_doc;
};

} // namespace PugiXmlKit
