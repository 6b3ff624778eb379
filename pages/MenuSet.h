// The catalogue maps of the configuration: numbered lists of links, each
// addressed as "module://5?" and its number.
#pragma once

#include "platform/afx.h"

#include <vector>

class CXmlDoc;

namespace pugi {
class xml_node;
}

// One link of a map; AccFlag 0, or a bit shared with the trade type, keeps
// it in the navigation view.
struct CMenuNode {
    CString m_strName;
    CString m_strUrl;
    int m_nAccFlag = 0;
};

class CMenuMap {
public:
    int m_nID = 0;
    CString m_strName;
    int m_nCol = 2;
    std::vector<CMenuNode> m_nodes;

    // A "Map" element with ID, Name and Col; nodes without Name or Url are
    // left out. Descriptions and page codes are registered on the way.
    BOOL Read(const pugi::xml_node& node);
    // A folder's map: its title and number when the folder exists, else an
    // empty map of number 0; FALSE then.
    BOOL ReadFolder(const CString& strFolder, int nID);
    int GetCount() const { return static_cast<int>(m_nodes.size()); }
};

class CMenuSet {
public:
    static const int kNewsMap = 5000;
    static const int kCombinedMap = 7000;
    static const int kFirstFavoriteMap = 2000;

    virtual ~CMenuSet() = default;

    // The children of "//Module" read as maps; the set is emptied first.
    BOOL LoadModules(const CXmlDoc& doc);
    // The folder's map as number nFirstID, its sub-folders' maps numbered on
    // depth first, each listing its sub-folders and then its page links.
    BOOL LoadFolderTree(const CString& strFolder, int nFirstID);
    // Map 5000 of the news providers; strTemplate takes a provider's code,
    // or nothing for all of them, in its "%s".
    BOOL LoadNews(const CString& strTemplate);
    // A copy of the first map with that number; the news maps are rebuilt
    // first, and 7000 combines the news with map 1000.
    BOOL GetMap(int nID, CMenuMap& map);
    BOOL FindMapIndex(int nID, int* pIndex) const;
    void ReloadIfDynamic(int nID);
    int GetCount() const { return static_cast<int>(m_maps.size()); }
    const std::vector<CMenuMap>& GetMaps() const { return m_maps; }
    void SetText(const CString& strText) { m_strText = strText; }
    CString GetText() const { return m_strText; }
    void RemoveAll() { m_maps.clear(); }
    static CString MakeModuleAddress(int nID);

protected:
    // The "Map" children of parent, appended in order.
    void ReadMaps(const pugi::xml_node& parent);
    BOOL GetStoredMap(int nID, CMenuMap& map) const;

private:
    // Appends the folder's map; nNext is the number its first sub-folder takes.
    BOOL AddFolderMap(const CString& strFolder, int nID, int& nNext);
    BOOL AddSubFolders(const CString& strFolder, size_t nMap, int& nNext);
    void AddLinkFiles(const CString& strFolder, size_t nMap);
    CMenuMap BuildCombinedMap();

    CString m_strText;
    std::vector<CMenuMap> m_maps;
};

// The maps of one sales version of the configuration.
class CSalesMenuSet : public CMenuSet {
public:
    // The version the user's "SalesMenu" value names, else DefaultVersion;
    // FALSE when neither is in the document.
    BOOL Load(const CXmlDoc& doc);
};
