// The money-flow group tables of a sector pane, read from the quote
// library's information table 26: the groups in table order with their
// names, each group's subgroup keys ("group,subgroup"; "group," for a group
// without subgroups), each subgroup's name and members, and each member's
// display text.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>
#include <vector>

class CSectorGroupTables {
public:
    void RemoveAll();
    // Rows of fewer than five columns are skipped; rows of one group, and
    // of one subgroup inside it, follow each other.
    void Load(const CPtrArray& rows);

    BOOL IsEmpty() const { return m_groupIds.empty(); }
    const std::vector<CString>& GetGroupIds() const { return m_groupIds; }
    // Empty texts and NULL lists for what the table does not hold.
    CString GetGroupName(const CString& strGroup) const;
    // A group of flag "0": a national-index group, without subgroups.
    BOOL IsNationalIndexGroup(const CString& strGroup) const;
    const std::vector<CString>* GetSubgroupKeys(const CString& strGroup) const;
    CString GetSubgroupName(const CString& strKey) const;
    // The group's sub-group marker: "0" for a group without sub-groups.
    CString GetGroupMarker(const CString& strGroup) const;
    const std::vector<CString>* GetMembers(const CString& strKey) const;
    BOOL LookupDisplayText(const CString& strMember, CString& strText) const;

private:
    static std::string KeyOf(const CString& str) { return std::string(static_cast<LPCTSTR>(str)); }

    std::vector<CString> m_groupIds;
    std::map<std::string, CString> m_groupNames;
    std::map<std::string, CString> m_groupMarkers;
    std::map<std::string, std::vector<CString>> m_subgroupKeys;
    std::map<std::string, CString> m_subgroupNames;
    std::map<std::string, std::vector<CString>> m_members;
    std::map<std::string, CString> m_displayTexts;
};
