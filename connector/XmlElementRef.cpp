#include "connector/XmlElementRef.h"

#include "connector/XmlUtil.h"

BOOL CXmlElementRef::LoadText(LPCTSTR lpszXml)
{
    m_root = pugi::xml_node();
    m_document.reset();
    if (lpszXml == NULL || *lpszXml == '\0')
        return FALSE;
    auto document = std::make_shared<pugi::xml_document>();
    if (!LoadXmlDocument(lpszXml, *document))
        return FALSE;
    pugi::xml_node root = document->document_element();
    if (!root)
        return FALSE;
    m_document = std::move(document);
    m_root = root;
    return TRUE;
}
