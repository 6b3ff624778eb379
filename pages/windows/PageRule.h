// One rule of a page's rule text: a name and a value; a "Com" rule also
// holds its pane groups by their first two numbers.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>

class CPageRule {
public:
    CPageRule(const CString& strName, const CString& strValue) : m_strName(strName), m_strValue(strValue) {}
    virtual ~CPageRule() = default;

    // "type-n,n,...": stores the groups and gives the type text; empty when
    // the value cannot be used.
    CString ParseGroups();
    BOOL FindGroup(int nFirst, int nSecond, CStringArray& group) const;

    // The group size of a "Com" type; -1 outside the table.
    static int GetGroupSize(int nType);

    CString GetName() const { return m_strName; }
    CString GetValue() const { return m_strValue; }
    int GetType() const { return m_nType; }

private:
    CString m_strName;
    CString m_strValue;
    std::map<std::string, CStringArray> m_groups;
    int m_nType = 0;
};
