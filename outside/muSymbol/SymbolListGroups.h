// A user list's items as groups: a header item, the group's name and ':',
// opens a group that holds the codes up to the next header; codes before the
// first header stand ungrouped at the head of the list.
#pragma once

#include "platform/core/String.h"

#include <vector>

class CSymbolListGroups {
public:
    // The ungrouped head, where a group index names it.
    static const int kHead = -1;

    explicit CSymbolListGroups(const std::vector<CString>& items);
    std::vector<CString> ToItems() const;

    int GetCount() const { return static_cast<int>(m_groups.size()); }
    // kHead gives an empty name.
    CString GetName(int nGroup) const;
    const std::vector<CString>* GetCodes(int nGroup) const;

    // A name is refused when empty, taken (without case), holding ':' or ',',
    // or too long to be stored as a header.
    BOOL Add(const CString& strName);
    BOOL Rename(int nGroup, const CString& strName);
    // The group's codes join the group before it (the head for the first).
    BOOL Delete(int nGroup);
    // To the neighbour's place: -1 up, +1 down.
    BOOL Move(int nGroup, int nStep);
    // The code at the end of the group; FALSE for no such group.
    BOOL AddCode(int nGroup, const CString& strCode);
    // The code at nCode of one group to the end of another.
    BOOL MoveCode(int nFrom, int nCode, int nTo);

private:
    struct CGroup {
        CString m_strName;
        std::vector<CString> m_codes;
    };

    BOOL IsValidName(const CString& strName, int nExcept) const;
    std::vector<CString>* Codes(int nGroup);

    std::vector<CString> m_head;
    std::vector<CGroup> m_groups;
};
