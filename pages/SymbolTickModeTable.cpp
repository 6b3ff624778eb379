/*
 * Turns TickMode elements into mode lists that are looked up by symbol type and sub-type. Load
 * rebuilds the whole table, and GetTickModes walks it in document order, so the order of the
 * elements decides between equal matches.
 */
#include "pages/SymbolTickModeTable.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

namespace {
const char kDefaultModes[] = "1,2,3";
}

BOOL CSymbolTickModeTable::Load(const CXmlDoc& doc, const CString& strXPath)
{
    // Cleared before the search, so a missing node leaves an empty table, not the former one.
    Clear();
    pugi::xml_node list = doc.SelectSingleNode(strXPath);
    if (!list)
        return FALSE;
    for (pugi::xml_node child : list.children("TickMode")) {
        int nType = 0;
        if (!CXmlUtil::GetAttr(child, "SymbolType", nType) || !child.first_child()
            || child.first_child() != child.last_child())
            continue;
        auto pEntry = std::make_unique<CSymbolTickMode>();
        pEntry->m_nSymbolType = nType;
        int nSubType = 0;
        // A missing, unreadable or negative SubType leaves the entry at sub-type 0.
        if (CXmlUtil::GetAttr(child, "SubType", nSubType) && nSubType >= 0)
            pEntry->m_nSubType = nSubType;
        // A child text of "5,6" is stored as "1,2,3,5,6".
        pEntry->m_strModes = CString(kDefaultModes) + "," + child.first_child().value();
        m_entries.push_back(std::move(pEntry));
    }
    return TRUE;
}

BOOL CSymbolTickModeTable::GetTickModes(int nSymbolType, int nSubType, CString& strModes) const
{
    strModes.Empty();
    const CSymbolTickMode* pTypeOnly = NULL;
    for (const auto& pEntry : m_entries) {
        if (pEntry->m_nSymbolType != nSymbolType)
            continue;
        if (pEntry->m_nSubType == nSubType) {
            strModes = pEntry->m_strModes;
            return !strModes.IsEmpty();
        }
        // Remembers the first entry of the type but keeps looking, since an exact sub-type may
        // follow.
        if (pTypeOnly == NULL)
            pTypeOnly = pEntry.get();
    }
    if (pTypeOnly != NULL)
        strModes = pTypeOnly->m_strModes;
    return !strModes.IsEmpty();
}

BOOL CSymbolTickModeTable::GetDefaultTickModes(CString& strModes)
{
    strModes = kDefaultModes;
    return TRUE;
}
