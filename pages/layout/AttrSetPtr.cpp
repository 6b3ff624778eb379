#include "pages/layout/AttrSetPtr.h"

#include "outside/muUtil/XmlAttrSet.h"

#include <algorithm>
#include <climits>
#include <cstring>

CAttrSetPtr GetIndexedChild(IAttrSet* pSet, LPCTSTR lpszName, int nIndex)
{
    CString strIndex;
    strIndex.Format("%d", nIndex);
    return CAttrSetPtr(pSet->GetChild(lpszName, "Index", strIndex));
}

CIndexedChildren GetIndexedChildren(IAttrSet* pSet, LPCTSTR lpszName, int nCount)
{
    CIndexedChildren children;
    auto* pXml = dynamic_cast<CXmlAttrSet*>(pSet);
    if (pXml == NULL)
        return children;
    std::vector<std::pair<int, pugi::xml_node>> nodes;
    for (pugi::xml_node node : pXml->GetElement().children(lpszName)) {
        LPCTSTR pszIndex = node.attribute("Index").value();
        int nIndex = -1;
        CString strCanonical;
        if (!CXmlAttrSet::ParseInt(pszIndex, nIndex) || nIndex < 0 || nIndex >= nCount)
            continue;
        // The text must be the index as written, as the look-up by text has it.
        strCanonical.Format("%d", nIndex);
        if (std::strcmp(strCanonical, pszIndex) == 0)
            nodes.emplace_back(nIndex, node);
    }
    // Stable, so the first child of an index comes first among its equals.
    std::stable_sort(nodes.begin(), nodes.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nIndex, node] : nodes) {
        if (!children.empty() && children.back().first == nIndex)
            continue;
        children.emplace_back(nIndex, CAttrSetPtr(CXmlAttrSet::Create(node, pSet->IsWriting())));
    }
    return children;
}

CIndexedChildren GetIndexedRun(IAttrSet* pSet, LPCTSTR lpszName)
{
    CIndexedChildren children = GetIndexedChildren(pSet, lpszName, INT_MAX);
    size_t nRun = 0;
    while (nRun < children.size() && children[nRun].first == static_cast<int>(nRun))
        ++nRun;
    children.resize(nRun);
    return children;
}
