#include "pages/PageMap.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

CPageMap::~CPageMap()
{
    Clear();
}

BOOL CPageMap::Load(CXmlDoc* pDoc)
{
    if (pDoc == NULL)
        return FALSE;
    pugi::xml_node root = pDoc->GetRoot();
    pugi::xml_node list = root.child("DefaultPageMap");
    if (!list)
        return FALSE;
    for (pugi::xml_node child : list.children()) {
        if (CString(child.name()) != "ExchID")
            continue;
        CString strID;
        if (!CXmlUtil::GetAttr(child, "ID", strID))
            return FALSE;
        ReadExchange(child, strID);
    }
    return ReadSpecialPages(root);
}

// The first child that is not a complete Symbol ends this exchange's list.
void CPageMap::ReadExchange(pugi::xml_node exchange, const CString& strID)
{
    for (pugi::xml_node child : exchange.children()) {
        CString strType;
        CString strSubType;
        CString strPage;
        if (CString(child.name()) != "Symbol" || !CXmlUtil::GetAttr(child, "ST", strType)
            || !CXmlUtil::GetAttr(child, "SST", strSubType) || !CXmlUtil::GetAttr(child, "MapPage", strPage))
            return;
        CString strKey;
        strKey.Format("%s,%s,%s", (LPCTSTR)strID, (LPCTSTR)strType, (LPCTSTR)strSubType);
        m_map.SetAt(strKey, strPage);
    }
}

BOOL CPageMap::ReadSpecialPages(pugi::xml_node root)
{
    pugi::xml_node list = root.child("SpPage");
    if (!list)
        return FALSE;
    int nPosition = 0;
    for (pugi::xml_node child : list.children()) {
        if (CString(child.name()) == "Page") {
            CString strName;
            if (!CXmlUtil::GetAttr(child, "Name", strName))
                return FALSE;
            CString strPosition;
            strPosition.Format("%d", nPosition);
            m_special.SetAt(strName, strPosition);
        }
        ++nPosition;
    }
    return TRUE;
}

CString CPageMap::GetMapPage(const CString& strKey) const
{
    CString strPage;
    return m_map.Lookup(strKey, strPage) ? strPage : CString();
}

namespace {

CString PageOf(const CString& strAddress)
{
    CString strPage = strAddress;
    const int nQuery = strPage.Find('?');
    if (nQuery >= 0)
        strPage = strPage.Left(nQuery);
    strPage.Trim(' ');
    return strPage;
}

} // namespace

void CPageMap::GetPageKeys(const CString& strAddress, CStringArray& keys) const
{
    keys.RemoveAll();
    const CString strPage = PageOf(strAddress);
    if (strPage.IsEmpty())
        return;
    POSITION pos = m_map.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        CString strMapped;
        m_map.GetNextAssoc(pos, strKey, strMapped);
        if (PageOf(strMapped).CompareNoCase(strPage) == 0)
            keys.Add(strKey);
    }
}

BOOL CPageMap::IsSpecialPage(const CString& strAddress) const
{
    static const char kMarker[] = "[ZUL.RCFILE]\\";
    CString strText = strAddress;
    strText.Trim(' ');
    int nMarker = strText.Find(kMarker);
    if (nMarker < 0)
        return FALSE;
    CString strName = strText.Mid(nMarker + static_cast<int>(sizeof(kMarker) - 1));
    strName.TrimRight('\\');
    CString strPosition;
    return m_special.Lookup(strName, strPosition) && !strPosition.IsEmpty();
}

void CPageMap::Clear()
{
    m_map.RemoveAll();
    m_special.RemoveAll();
}
