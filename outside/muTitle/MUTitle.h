// One field title: a named column set of a quote table with its refresh cycle.
#pragma once

#include "outside/muTitle/muTitleConstants.h"
#include "platform/core/String.h"

#include <vector>

class CMUTitle {
public:
    CMUTitle() = default;
    CMUTitle(LPCTSTR pszID, LPCTSTR pszName, int nCycleTime, BOOL bSystem);
    virtual ~CMUTitle() = default;

    CString GetID() const { return m_strID; }
    CString GetName() const { return m_strName; }
    CString GetDispName() const { return m_strName; }
    int GetCount() const { return static_cast<int>(m_columns.size()); }
    int GetCycleTime() const { return m_nCycleTime; }
    BOOL IsSystemTitle() const { return m_bSystem; }

    // Column nCol's fields; FALSE for a column that does not exist.
    BOOL GetTitleField(int nCol, MUTitleField* pField) const;
    BOOL ChangeTitleField(int nCol, const MUTitleField* pField);
    void AddTitleField(const MUTitleField& field);
    // The columns' field ids: lines joined by ",", columns by ";".
    CString GetFieldList() const;

    void SetName(LPCTSTR pszName) { m_strName = pszName; }
    void SetCycleTime(int nCycleTime) { m_nCycleTime = nCycleTime; }
    void Copy(const CMUTitle& other);
    BOOL operator==(const CMUTitle& other) const;
    BOOL operator!=(const CMUTitle& other) const { return !(*this == other); }

private:
    CString m_strID;
    CString m_strName;
    int m_nCycleTime = 0;
    BOOL m_bSystem = FALSE;
    std::vector<MUTitleField> m_columns;
};
