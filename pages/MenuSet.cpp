#include "pages/MenuSet.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "panes/news/NewsProviderList.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {
const char kModulePrefix[] = "module://5?";
const int kMenuMap = 1000;
const UINT kNewsMapName = 36012;
const UINT kAllSources = 43692;
const UINT kLinkExt = 43695;

BOOL ReadNode(const pugi::xml_node& node, CMenuNode& menuNode)
{
    if (!CXmlUtil::GetAttr(node, "Name", menuNode.m_strName) || !CXmlUtil::GetAttr(node, "Url", menuNode.m_strUrl))
        return FALSE;
    CString strDesc = CXmlUtil::GetAttr(node, "Desc");
    if (!strDesc.IsEmpty())
        GetZULXML()->AddDescription(menuNode.m_strUrl, strDesc);
    int nCode = -1;
    if (CXmlUtil::GetAttr(node, "Code", nCode))
        CPageNumberTable::RegisterModuleCode(nCode, menuNode.m_strUrl, strDesc);
    int nAccFlag = 0;
    menuNode.m_nAccFlag = CXmlUtil::GetAttr(node, "AccFlag", nAccFlag) ? nAccFlag : 0;
    return TRUE;
}

CMenuNode MakeNode(const CString& strName, const CString& strUrl)
{
    CMenuNode node;
    node.m_strName = strName;
    node.m_strUrl = strUrl;
    return node;
}
}

BOOL CMenuMap::Read(const pugi::xml_node& node)
{
    if (!CXmlUtil::GetAttr(node, "ID", m_nID) || !CXmlUtil::GetAttr(node, "Name", m_strName)
        || !CXmlUtil::GetAttr(node, "Col", m_nCol))
        return FALSE;
    CString strDesc = CXmlUtil::GetAttr(node, "Desc");
    if (!strDesc.IsEmpty())
        GetZULXML()->AddDescription(m_strName, strDesc);
    m_nodes.clear();
    for (pugi::xml_node child : node.children("Node")) {
        CMenuNode menuNode;
        if (ReadNode(child, menuNode))
            m_nodes.push_back(menuNode);
    }
    return TRUE;
}

BOOL CMenuMap::ReadFolder(const CString& strFolder, int nID)
{
    m_nodes.clear();
    const DWORD dwAttrs = ::GetFileAttributes(strFolder);
    if (dwAttrs == INVALID_FILE_ATTRIBUTES || (dwAttrs & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        m_nID = 0;
        m_strName.Empty();
        return FALSE;
    }
    m_nID = nID;
    m_strName = strFolder.Mid(strFolder.ReverseFind('\\') + 1);
    m_nCol = 2;
    GetZULXML()->AddDescription(CMenuSet::MakeModuleAddress(nID), m_strName);
    return TRUE;
}

void CMenuSet::ReadMaps(const pugi::xml_node& parent)
{
    for (pugi::xml_node child : parent.children("Map")) {
        CMenuMap map;
        if (map.Read(child))
            m_maps.push_back(map);
    }
}

BOOL CMenuSet::LoadModules(const CXmlDoc& doc)
{
    m_maps.clear();
    pugi::xml_node modules = doc.SelectSingleNode("//Module");
    if (!modules)
        return FALSE;
    ReadMaps(modules);
    return TRUE;
}

BOOL CSalesMenuSet::Load(const CXmlDoc& doc)
{
    RemoveAll();
    const char kDefault[] = "/Configuration/SalesMenu/DefaultVersion";
    char szVersion[1024] = {};
    MUSGetUserExtraValue("", "SalesMenu", szVersion, sizeof(szVersion));
    pugi::xml_node version;
    // The version names an element of the document: only a plain name is looked for.
    if (szVersion[0] != '\0' && IsPlainSingleByteWord(szVersion))
        version = doc.SelectSingleNode(CString("/Configuration/SalesMenu/") + szVersion);
    if (!version)
        version = doc.SelectSingleNode(kDefault);
    if (!version)
        return FALSE;
    ReadMaps(version);
    return TRUE;
}

BOOL CMenuSet::LoadFolderTree(const CString& strFolder, int nFirstID)
{
    m_maps.clear();
    int nNext = nFirstID;
    BOOL bAll = AddFolderMap(strFolder, nFirstID, nNext);
    if (!m_maps.empty()) {
        m_maps.front().m_strName = m_strText;
        GetZULXML()->AddDescription(MakeModuleAddress(m_maps.front().m_nID), m_strText);
    }
    return bAll;
}

BOOL CMenuSet::AddFolderMap(const CString& strFolder, int nID, int& nNext)
{
    CMenuMap map;
    BOOL bRead = map.ReadFolder(strFolder, nID);
    m_maps.push_back(map);
    nNext = nID + 1;
    if (!bRead)
        return FALSE;
    const size_t nMap = m_maps.size() - 1;
    BOOL bAll = AddSubFolders(strFolder, nMap, nNext);
    AddLinkFiles(strFolder, nMap);
    return bAll;
}

// m_maps grows while the sub-folders are read: the folder's map is held by index.
BOOL CMenuSet::AddSubFolders(const CString& strFolder, size_t nMap, int& nNext)
{
    BOOL bAll = TRUE;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        const int nID = nNext;
        m_maps[nMap].m_nodes.push_back(MakeNode(finder.GetFileTitle(), MakeModuleAddress(nID)));
        if (!AddFolderMap(finder.GetFilePath(), nID, nNext))
            bAll = FALSE;
    }
    finder.Close();
    return bAll;
}

void CMenuSet::AddLinkFiles(const CString& strFolder, size_t nMap)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*." + LoadResString(kLinkExt));
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory())
            m_maps[nMap].m_nodes.push_back(MakeNode(finder.GetFileTitle(), finder.GetFilePath()));
    }
    finder.Close();
}

BOOL CMenuSet::LoadNews(const CString& strTemplate)
{
    m_maps.clear();
    CMenuMap map;
    map.m_nID = kNewsMap;
    map.m_strName = LoadResString(kNewsMapName);
    map.m_nCol = 2;
    const CString strAll = LoadResString(kAllSources);
    map.m_nodes.push_back(MakeNode(strAll, FillPattern(strTemplate, {CString()})));
    std::unique_ptr<CNewsProviderList> pProviders(g_pStockMgr != NULL ? g_pStockMgr->CreateNewsProviderList() : NULL);
    if (pProviders != NULL && pProviders->GetProviderCount() != 1) {
        for (int i = 0; i < pProviders->GetProviderCount(); ++i)
            map.m_nodes.push_back(
                MakeNode(pProviders->GetProviderName(i), FillPattern(strTemplate, {pProviders->GetProviderCode(i)})));
    }
    m_maps.push_back(map);
    return TRUE;
}

void CMenuSet::ReloadIfDynamic(int nID)
{
    if (nID == kCombinedMap || nID == kNewsMap)
        GetZULXML()->LoadMenuSet(nID, m_strText);
}

CMenuMap CMenuSet::BuildCombinedMap()
{
    CMenuMap combined;
    CMenuMap part;
    CMenuSet* pNews = GetZULXML()->GetMenuSet(kNewsMap);
    if (pNews != NULL && pNews->GetMap(kNewsMap, part))
        combined.m_nodes = part.m_nodes;
    if (GetStoredMap(kMenuMap, part)) {
        combined.m_nodes.insert(combined.m_nodes.end(), part.m_nodes.begin(), part.m_nodes.end());
        combined.m_strName = part.m_strName;
    }
    return combined;
}

BOOL CMenuSet::FindMapIndex(int nID, int* pIndex) const
{
    for (size_t i = 0; i < m_maps.size(); ++i) {
        if (m_maps[i].m_nID == nID) {
            if (pIndex != NULL)
                *pIndex = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMenuSet::GetStoredMap(int nID, CMenuMap& map) const
{
    int nIndex = -1;
    if (!FindMapIndex(nID, &nIndex))
        return FALSE;
    map = m_maps[static_cast<size_t>(nIndex)];
    return TRUE;
}

BOOL CMenuSet::GetMap(int nID, CMenuMap& map)
{
    ReloadIfDynamic(nID);
    if (nID == kCombinedMap) {
        map = BuildCombinedMap();
        return TRUE;
    }
    return GetStoredMap(nID, map);
}

CString CMenuSet::MakeModuleAddress(int nID)
{
    CString str;
    str.Format("%s%d", kModulePrefix, nID);
    return str;
}
