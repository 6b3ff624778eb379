/*
 * Sets aside, as XML text, the parts of an element that its settings class does not read, and puts
 * them back on saving. Keep fills m_strXml and WriteBack parses it again, so no pugixml node has
 * to outlive its document.
 */
#include "panes/KeptModeAttrs.h"

#include "outside/muUtil/XmlAttrSet.h"

#include <algorithm>

namespace {

BOOL IsRead(const char* pszName, const std::vector<CString>& read)
{
    const CString strName(pszName);
    return strName == "Index" || strName == "Init" || std::find(read.begin(), read.end(), strName) != read.end();
}

} // namespace

void CKeptModeAttrs::Keep(IAttrSet* pSet, const std::vector<CString>& read)
{
    // Emptied first, so a set that is not XML leaves nothing from an earlier load.
    m_strXml.Empty();
    auto* pXmlSet = dynamic_cast<CXmlAttrSet*>(pSet);
    if (pXmlSet == NULL)
        return;
    pugi::xml_document doc;
    pugi::xml_node kept = doc.append_child("Kept");
    const pugi::xml_node source = pXmlSet->GetElement();
    for (pugi::xml_attribute attr : source.attributes()) {
        if (!IsRead(attr.name(), read))
            kept.append_copy(attr);
    }
    for (pugi::xml_node child : source.children())
        kept.append_copy(child);
    if (kept.first_attribute() || kept.first_child()) {
        auto* pCopy = CXmlAttrSet::Create(kept, FALSE);
        // The text is taken before Release gives up the copy.
        m_strXml = CXmlAttrSet::RawXmlOf(pCopy);
        pCopy->Release();
    }
}

BOOL CKeptModeAttrs::WriteBack(IAttrSet* pSet) const
{
    if (m_strXml.IsEmpty())
        return TRUE;
    auto* pXmlSet = dynamic_cast<CXmlAttrSet*>(pSet);
    pugi::xml_document doc;
    if (pXmlSet == NULL || !pSet->IsWriting() || !doc.load_string(m_strXml))
        return FALSE;
    pugi::xml_node target = pXmlSet->GetElement();
    for (pugi::xml_attribute attr : doc.document_element().attributes()) {
        // A kept value replaces one already written under the same name.
        if (target.attribute(attr.name()))
            target.attribute(attr.name()).set_value(attr.value());
        else
            target.append_copy(attr);
    }
    // Children are added without a look for equal ones, so a second call on the same element
    // doubles them.
    for (pugi::xml_node child : doc.document_element().children())
        target.append_copy(child);
    return TRUE;
}
