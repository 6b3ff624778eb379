#include "pages/GroupDocTable.h"

#include "platform/kit.h"

namespace {
const char kLayoutRoot[] = "YQConfig";
const char kGroupSection[] = "GroupDoc";
const char kUnknownView[] = "Unkown";
// A served count past any real workspace reads no further sections.
const DWORD kMaxViews = 256;

BOOL ReadFlag(CXTPPropExchange* pPX, LPCTSTR lpszName)
{
    DWORD dwValue = 0;
    PX_DWord(pPX, lpszName, dwValue, 0);
    return dwValue == 1;
}

void SetCompact(CXTPPropExchange* pPX)
{
    if (auto* pNode = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, pPX))
        pNode->SetCompactMode(TRUE);
}
}

BOOL CGroupDoc::Exchange(CXTPPropExchange* pPX)
{
    const CPoint ptNone(-1, -1);
    PX_DWord(pPX, "ID", m_nID, 0);
    m_bHtmlMode = ReadFlag(pPX, "HtmlMode");
    PX_DWord(pPX, "ViewCount", m_nViewCount, 0);
    m_bPreCreate = ReadFlag(pPX, "PreCreate");
    PX_Int(pPX, "InitView", m_nInitView, -1);
    PX_Point(pPX, "OrderView", m_ptOrderView, ptNone);
    PX_Point(pPX, "QueryView", m_ptQueryView, ptNone);
    PX_Point(pPX, "PreOrderView", m_ptPreOrderView, ptNone);
    PX_Point(pPX, "MatchView", m_ptMatchView, ptNone);
    PX_Point(pPX, "OrderBucket", m_ptOrderBucket, ptNone);
    m_arrViewXml.RemoveAll();
    m_arrViewDesc.RemoveAll();
    for (DWORD i = 0; i < m_nViewCount && i < kMaxViews; ++i) {
        CString strName;
        strName.Format("%s%d", "View-", static_cast<int>(i));
        CXTPPropExchangeSection section(pPX, strName);
        auto* pNode = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, static_cast<CXTPPropExchange*>(section));
        m_arrViewXml.Add(pNode != NULL ? pNode->GetXML(TRUE) : CString());
        SetCompact(section);
        CString strDesc;
        PX_String(section, "Description", strDesc, kUnknownView);
        m_arrViewDesc.Add(strDesc);
    }
    return TRUE;
}

CString CGroupDoc::GetViewXml(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrViewXml.GetSize() ? m_arrViewXml[nIndex] : CString();
}

CString CGroupDoc::GetViewDescription(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrViewDesc.GetSize() ? m_arrViewDesc[nIndex] : CString();
}

CGroupDoc* CGroupDocTable::Find(UINT nID) const
{
    auto it = m_docs.find(nID);
    return it != m_docs.end() ? it->second.get() : NULL;
}

std::unique_ptr<CXTPPropExchangeXMLNode> CGroupDocTable::ParseLayout(const CString& strXml)
{
    if (strXml.IsEmpty())
        return nullptr;
    auto pNode = std::make_unique<CXTPPropExchangeXMLNode>(TRUE, pugi::xml_node(), kLayoutRoot);
    if (!pNode->LoadFromString(strXml) || !pNode->OnBeforeExchange())
        return nullptr;
    return pNode;
}

BOOL CGroupDocTable::Replace(CXTPPropExchangeXMLNode* pNode, UINT nID)
{
    if (pNode == NULL)
        return FALSE;
    m_docs.erase(nID);
    return LoadID(pNode, nID);
}

BOOL CGroupDocTable::LoadFromText(const CString& strXml, UINT nID)
{
    std::unique_ptr<CXTPPropExchangeXMLNode> pNode = ParseLayout(strXml);
    if (pNode == nullptr)
        return FALSE;
    m_docs.erase(nID);
    return LoadID(pNode.get(), nID);
}

BOOL CGroupDocTable::LoadID(CXTPPropExchange* pNode, UINT nID)
{
    CXTPPropExchangeEnumeratorPtr pEnum(pNode->GetEnumerator(kGroupSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection section(pEnum->GetNext(pos));
        SetCompact(section);
        DWORD dwID = 0;
        PX_DWord(section, "ID", dwID, 0);
        if (dwID != nID)
            continue;
        auto pDoc = std::make_unique<CGroupDoc>();
        pDoc->Exchange(section);
        m_docs[pDoc->m_nID] = std::move(pDoc);
    }
    return TRUE;
}
