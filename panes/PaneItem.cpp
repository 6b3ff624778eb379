#include "panes/PaneItem.h"

#include "outside/muUtil/XmlAttrSet.h"

CPaneItem::CPaneItem() : m_modeData {} {}

CPaneItem::~CPaneItem()
{
    ResetDefaults();
}

BOOL CPaneItem::LoadFromAttrSet(IAttrSet* pSet, int nValue)
{
    if (pSet == NULL)
        return FALSE;
    m_strXml = pSet->GetXML();
    return TRUE;
}

BOOL CPaneItem::SaveToAttrSet(IAttrSet* pSet, int nValue)
{
    auto* pXmlSet = dynamic_cast<CXmlAttrSet*>(pSet);
    if (pXmlSet == NULL || !pSet->IsWriting())
        return FALSE;
    if (m_strXml.IsEmpty())
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_string(m_strXml))
        return FALSE;
    pugi::xml_node target = pXmlSet->GetElement();
    for (pugi::xml_attribute attr : doc.document_element().attributes())
        target.append_copy(attr);
    for (pugi::xml_node child : doc.document_element().children())
        target.append_copy(child);
    return TRUE;
}

CObject* CPaneItem::GetModeData(int nMode) const
{
    if (nMode < PANE_MODE_FIRST || nMode > PANE_MODE_LAST)
        return NULL;
    return m_modeData[nMode];
}

void CPaneItem::SetModeData(CObject* pData, int nMode)
{
    if (nMode < PANE_MODE_FIRST || nMode > PANE_MODE_LAST) {
        delete pData;
        return;
    }
    if (m_modeData[nMode] != pData)
        delete m_modeData[nMode];
    m_modeData[nMode] = pData;
}

void CPaneItem::ResetDefaults()
{
    m_strXml.Empty();
    for (CObject*& pData : m_modeData) {
        delete pData;
        pData = NULL;
    }
}

void CPaneItem::CopyFrom(const CPaneItem& item)
{
    if (&item == this)
        return;
    ResetDefaults();
    m_strXml = item.m_strXml;
}
