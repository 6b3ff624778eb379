#include "connector/XmlElementRef.h"

#include "connector/TSResources.h"
#include "connector/XmlUtil.h"

BOOL CXmlElementRef::LoadText(LPCTSTR lpszXml)
{
    m_root = pugi::xml_node();
    m_document.reset();
    if (lpszXml == NULL || *lpszXml == '\0')
        return FALSE;
    auto document = std::make_shared<pugi::xml_document>();
    return LoadXmlDocument(lpszXml, *document) && Keep(std::move(document));
}

BOOL CXmlElementRef::LoadFile(LPCTSTR lpszPath)
{
    m_root = pugi::xml_node();
    m_document.reset();
    auto document = std::make_shared<pugi::xml_document>();
    return LoadXmlDocumentFile(lpszPath, *document) && Keep(std::move(document));
}

BOOL CXmlElementRef::LoadResource(UINT nId)
{
    CString text;
    if (!CTSResources::FindText(nId, text)) {
        m_root = pugi::xml_node();
        m_document.reset();
        return FALSE;
    }
    return LoadText(text);
}

BOOL CXmlElementRef::Keep(std::shared_ptr<pugi::xml_document> document)
{
    pugi::xml_node root = document->document_element();
    if (!root)
        return FALSE;
    m_document = std::move(document);
    m_root = root;
    return TRUE;
}
