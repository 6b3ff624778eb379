/*
 * Turns the flat rows of the group table into lookups by group, by subgroup key and by member.
 * Load walks the rows once, gathers keys and members in pending lists, and stores a list when its
 * group or subgroup ends. The getters then only search the maps.
 */
#include "panes/sector/SectorGroupTables.h"

void CSectorGroupTables::RemoveAll()
{
    m_groupIds.clear();
    m_groupNames.clear();
    m_groupMarkers.clear();
    m_subgroupKeys.clear();
    m_subgroupNames.clear();
    m_members.clear();
    m_displayTexts.clear();
}

// Adds to what is already held, so a reload needs RemoveAll first or m_groupIds would list its
// groups twice.
void CSectorGroupTables::Load(const CPtrArray& rows)
{
    CString strGroup;
    CString strFlag;
    CString strSubgroup;
    CString strKey;
    std::vector<CString> pendingKeys;
    std::vector<CString> pendingMembers;
    // Files the pending lists under the current strGroup and strKey, so it must run before those
    // take the new row's values. Empty lists are skipped, which makes the call at the first group
    // harmless.
    const auto flush = [&]() {
        if (!pendingKeys.empty())
            m_subgroupKeys[KeyOf(strGroup)] = pendingKeys;
        if (!pendingMembers.empty())
            m_members[KeyOf(strKey)] = pendingMembers;
        pendingKeys.clear();
        pendingMembers.clear();
    };
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(rows[i]);
        if (pRow == NULL || pRow->GetSize() <= 4)
            continue;
        // Member and display text are counted from the row's end, the group columns from its
        // start.
        const CString strMember = pRow->GetAt(pRow->GetSize() - 2);
        m_displayTexts[KeyOf(strMember)] = pRow->GetAt(pRow->GetSize() - 1);
        if (pRow->GetAt(1) != strGroup) {
            flush();
            strGroup = pRow->GetAt(1);
            strFlag = pRow->GetAt(2);
            const BOOL bSubgroups = strFlag != "0";
            const CString strSubgroupName = bSubgroups ? pRow->GetAt(3) : CString();
            strSubgroup = bSubgroups ? pRow->GetAt(4) : CString();
            // Group "A" of flag "0" gets the key "A,"; group "B" with subgroup "7" gets "B,7".
            strKey = strGroup + "," + strSubgroup;
            m_groupIds.push_back(strGroup);
            m_groupNames[KeyOf(strGroup)] = pRow->GetAt(0);
            m_groupMarkers[KeyOf(strGroup)] = strFlag;
            pendingKeys.push_back(strKey);
            m_subgroupNames[KeyOf(strKey)] = strSubgroupName;
        } else if (pRow->GetAt(4) != strSubgroup && strFlag != "0") {
            // Only the members are stored here; pendingKeys goes on collecting until the group
            // ends.
            if (!pendingMembers.empty())
                m_members[KeyOf(strKey)] = pendingMembers;
            pendingMembers.clear();
            strSubgroup = pRow->GetAt(4);
            strKey = strGroup + "," + strSubgroup;
            pendingKeys.push_back(strKey);
            m_subgroupNames[KeyOf(strKey)] = pRow->GetAt(3);
        }
        pendingMembers.push_back(strMember);
    }
    // The last group has no following row to trigger its storing.
    flush();
}

CString CSectorGroupTables::GetGroupName(const CString& strGroup) const
{
    const auto found = m_groupNames.find(KeyOf(strGroup));
    return found != m_groupNames.end() ? found->second : CString();
}

BOOL CSectorGroupTables::IsNationalIndexGroup(const CString& strGroup) const
{
    // An unknown group has an empty marker and so gives FALSE.
    return GetGroupMarker(strGroup) == "0";
}

const std::vector<CString>* CSectorGroupTables::GetSubgroupKeys(const CString& strGroup) const
{
    const auto found = m_subgroupKeys.find(KeyOf(strGroup));
    return found != m_subgroupKeys.end() ? &found->second : NULL;
}

CString CSectorGroupTables::GetGroupMarker(const CString& strGroup) const
{
    const auto found = m_groupMarkers.find(KeyOf(strGroup));
    return found != m_groupMarkers.end() ? found->second : CString();
}

CString CSectorGroupTables::GetSubgroupName(const CString& strKey) const
{
    const auto found = m_subgroupNames.find(KeyOf(strKey));
    return found != m_subgroupNames.end() ? found->second : CString();
}

// The pointer leads into the map and is not the caller's to free; RemoveAll makes it invalid.
const std::vector<CString>* CSectorGroupTables::GetMembers(const CString& strKey) const
{
    const auto found = m_members.find(KeyOf(strKey));
    return found != m_members.end() ? &found->second : NULL;
}

BOOL CSectorGroupTables::LookupDisplayText(const CString& strMember, CString& strText) const
{
    const auto found = m_displayTexts.find(KeyOf(strMember));
    // On a miss strText keeps the caller's value.
    if (found == m_displayTexts.end())
        return FALSE;
    strText = found->second;
    return TRUE;
}
