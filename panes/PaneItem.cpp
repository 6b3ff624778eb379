#include "panes/PaneItem.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/XmlAttrSet.h"

namespace {

// Appends the attributes and children of the element text to the set's element.
BOOL AppendXml(IAttrSet* pSet, const CString& strXml, BOOL bWhole)
{
    auto* pXmlSet = dynamic_cast<CXmlAttrSet*>(pSet);
    if (pXmlSet == NULL || !pSet->IsWriting())
        return FALSE;
    if (strXml.IsEmpty())
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_string(strXml))
        return FALSE;
    pugi::xml_node target = pXmlSet->GetElement();
    if (!bWhole)
        return target.append_copy(doc.document_element()) ? TRUE : FALSE;
    for (pugi::xml_attribute attr : doc.document_element().attributes())
        target.append_copy(attr);
    for (pugi::xml_node child : doc.document_element().children())
        target.append_copy(child);
    return TRUE;
}

} // namespace

CPaneItem::CPaneItem() : m_modeData {} {}

CPaneItem::CPaneItem(const CPaneItem& item) : m_strToolDataCommand(item.m_strToolDataCommand), m_modeData {}
{
    CopyFrom(item);
}

CPaneItem::~CPaneItem()
{
    ResetDefaults();
}

BOOL CPaneItem::ReadParam(IAttrSet* pSet)
{
    IAttrSet* pParam = pSet->GetChild("Param");
    if (pParam == NULL)
        return FALSE;
    BOOL bRead = TRUE;
    try {
        CAttrSetHelper helper(pParam);
        helper.GetAttr("Rect", m_rect);
        helper.GetAttr("Mode", m_nMode);
        helper.GetAttr("SyncID", m_nSyncID);
        helper.GetOptionalAttr("ToolDataCommand", m_strToolDataCommand, "");
        helper.GetOptionalAttr("PaneName", m_strPaneName, "");
    } catch (CAttrSetException* e) {
        e->Delete();
        bRead = FALSE;
    }
    pParam->Release();
    if (m_nMode < 0 || m_nMode > PANE_MODE_LAST)
        m_nMode = 0;
    return bRead;
}

BOOL CPaneItem::WriteParam(IAttrSet* pSet) const
{
    IAttrSet* pParam = pSet->GetChild("Param");
    if (pParam == NULL)
        return FALSE;
    BOOL bWritten = TRUE;
    try {
        CAttrSetHelper helper(pParam);
        helper.SetAttr("Rect", m_rect);
        helper.SetAttr("Mode", m_nMode);
        helper.SetAttr("SyncID", m_nSyncID);
        if (!m_strToolDataCommand.IsEmpty())
            helper.SetAttr("ToolDataCommand", m_strToolDataCommand);
        if (!m_strPaneName.IsEmpty())
            helper.SetAttr("PaneName", m_strPaneName);
    } catch (CAttrSetException* e) {
        e->Delete();
        bWritten = FALSE;
    }
    pParam->Release();
    return bWritten;
}

BOOL CPaneItem::LoadActiveMode(IAttrSet* pSet, int /*nVersion*/)
{
    if (pSet == NULL || !ReadParam(pSet))
        return FALSE;
    m_strXml.Empty();
    if (m_nMode == 0)
        return TRUE;
    CString strIndex;
    strIndex.Format("%d", m_nMode);
    IAttrSet* pMode = pSet->GetChild("Mode", "Index", strIndex);
    if (pMode != NULL) {
        m_strXml = CXmlAttrSet::RawXmlOf(pMode);
        pMode->Release();
    }
    return TRUE;
}

BOOL CPaneItem::SaveActiveMode(IAttrSet* pSet, int /*nVersion*/)
{
    if (pSet == NULL || !pSet->IsWriting() || !WriteParam(pSet))
        return FALSE;
    return m_nMode == 0 || AppendXml(pSet, m_strXml, FALSE);
}

BOOL CPaneItem::LoadAllModes(IAttrSet* pSet, int /*nVersion*/)
{
    if (pSet == NULL)
        return FALSE;
    ReadParam(pSet);
    m_strXml = CXmlAttrSet::RawXmlOf(pSet);
    return TRUE;
}

BOOL CPaneItem::SaveAllModes(IAttrSet* pSet, int /*nVersion*/)
{
    return AppendXml(pSet, m_strXml, TRUE);
}

BOOL CPaneItem::SaveListID(IAttrSet* /*pSet*/, CMapStringToPtr* pSeen)
{
    return pSeen != NULL;
}

BOOL CPaneItem::SaveTitle(IAttrSet* /*pSet*/, CMapStringToPtr* pSeen)
{
    return pSeen != NULL;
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
    m_rect = item.m_rect;
    m_nMode = item.m_nMode;
    m_nSyncID = item.m_nSyncID;
    m_strPaneName = item.m_strPaneName;
    m_strXml = item.m_strXml;
}
