// A symbol-list identifier: its type (0 default list, 1 user list, 2 group,
// 3 special group, 4 all symbols, 5 explicit codes, 6 type-6 list), its id
// text and, once resolved, the list's name and codes.
#pragma once

#include "platform/core/String.h"

class CMUSymbolListMgr;

class CListID {
public:
    CListID() = default;
    CListID(int nType, LPCTSTR pszID) : m_nType(nType), m_strID(pszID) {}

    int GetType() const { return m_nType; }
    CString GetID() const { return m_strID; }
    CString GetName() const { return m_strName; }
    CString GetSymbolList() const { return m_strList; }
    int GetFlag() const { return m_nFlag; }

    void SetData(int nType, LPCTSTR pszID, int nFlag);
    // Fills the name and codes from the manager's list of this id and type;
    // FALSE when there is no such list.
    BOOL SetNameAndList(CMUSymbolListMgr* pMgr);
    // Binds to the manager's list of this type named pszName; FALSE when none.
    BOOL SetNameAndList(LPCTSTR pszName, CMUSymbolListMgr* pMgr);
    void SetNameAndList(LPCTSTR pszName, LPCTSTR pszList);
    // The text form "type:id"; FromString reads it back (FALSE, unchanged, for
    // a text without a type). Pages keep lists of types 1 and 6 with their
    // name and codes: "type:id|name|codes" (GetStringForList, FromStringForList).
    CString GetString() const;
    BOOL FromString(LPCTSTR pszText);
    // A symbol-group id as link requests give it, "type,group[,sub]": the
    // type and the group part; FALSE, unchanged, without both.
    BOOL ConvertFromGroupID(LPCTSTR pszGroupID);
    CString GetStringForList() const;
    BOOL FromStringForList(LPCTSTR pszText);
    void SetName(LPCTSTR pszName) { m_strName = pszName; }
    void SetSymbolList(LPCTSTR pszList) { m_strList = pszList; }

    // Of the same type and group: the id's text before its first ",", in any case.
    BOOL IsEqualGroup(const CListID& other) const;

    BOOL operator==(const CListID& other) const { return m_nType == other.m_nType && m_strID == other.m_strID; }

private:
    int m_nType = 0;
    CString m_strID;
    CString m_strName;
    CString m_strList;
    int m_nFlag = 0;
};
