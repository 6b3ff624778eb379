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
    int GetCount() const { return static_cast<int>(m_nodes.size()); }
};

class CMenuSet {
public:
    // The children of "//Module" read as maps; the set is emptied first.
    BOOL LoadModules(const CXmlDoc& doc);
    // A copy of the first map with that number.
    BOOL GetMap(int nID, CMenuMap& map) const;
    BOOL FindMapIndex(int nID, int* pIndex) const;
    int GetCount() const { return static_cast<int>(m_maps.size()); }
    void SetText(const CString& strText) { m_strText = strText; }
    CString GetText() const { return m_strText; }
    static CString MakeModuleAddress(int nID);

private:
    CString m_strText;
    std::vector<CMenuMap> m_maps;
};
