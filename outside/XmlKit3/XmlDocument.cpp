/*
 * Loads, builds, queries and saves one pugixml tree, handing out CXmlNode handles that point into
 * it. A load discards the former tree whether it succeeds or not, so handles taken before it must
 * not be used afterwards. Saving turns the tree into text in memory before the target file is
 * touched.
 */
#include "outside/XmlKit3/XmlDocument.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"

#include <sstream>
#include <string>

namespace PugiXmlKit {

int CXmlDocument::LoadFile(LPCTSTR lpszPath, unsigned int nOptions, pugi::xml_encoding nEncoding)
{
    if (lpszPath == NULL || *lpszPath == '\0') {
        m_doc.reset();
        return pugi::status_file_not_found;
    }
    const pugi::xml_parse_result result = m_doc.load_file(ZulNativePath(lpszPath).c_str(), nOptions, nEncoding);
    // pugixml keeps the part it parsed before an error, so that part has to be dropped here.
    if (!result)
        m_doc.reset();
    return result.status;
}

int CXmlDocument::LoadString(LPCTSTR lpszXml, unsigned int nOptions)
{
    const pugi::xml_parse_result result = m_doc.load_string(lpszXml != NULL ? lpszXml : "", nOptions);
    if (!result)
        m_doc.reset();
    return result.status;
}

BOOL CXmlDocument::SaveFile(LPCTSTR lpszPath, LPCTSTR lpszIndent, unsigned int nFlags,
    pugi::xml_encoding nEncoding) const
{
    if (lpszPath == NULL || *lpszPath == '\0')
        return FALSE;
    std::ostringstream out;
    m_doc.save(out, lpszIndent != NULL ? lpszIndent : "", nFlags, nEncoding);
    const std::string text = out.str();
    CAtomicFile file;
    // The chain stops at the first failure, so Commit runs only once the whole text has been
    // written.
    return file.Create(ZulNativePath(lpszPath)) && file.Write(text.data(), text.size()) && file.Commit();
}

CXmlNode CXmlDocument::AppendDeclaration(LPCTSTR lpszVersion)
{
    pugi::xml_node declaration = m_doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = lpszVersion != NULL ? lpszVersion : "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return CXmlNode(declaration);
}

CXmlNode CXmlDocument::AppendChild(LPCTSTR lpszName)
{
    return CXmlNode(lpszName != NULL && *lpszName != '\0' ? m_doc.append_child(lpszName) : pugi::xml_node());
}

CXmlNode CXmlDocument::DocumentElement() const
{
    return CXmlNode(m_doc.document_element());
}

CXmlNode CXmlDocument::SelectSingleNode(LPCTSTR lpszXPath) const
{
    // Going through CXmlNode means a malformed expression is caught there and gives a null node.
    return CXmlNode(m_doc).SelectSingleNode(lpszXPath);
}

} // namespace PugiXmlKit
