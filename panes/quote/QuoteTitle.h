// The field title a quote pane shows: per column up to three title rows of
// field ids, with the title manager's names for them.
#pragma once

#include "outside/muTitle/muTitleConstants.h"
#include "platform/core/String.h"

#include <vector>

class CMUTitle;

class CQuoteTitle {
public:
    CQuoteTitle() = default;
    explicit CQuoteTitle(const std::vector<MUTitleField>& columns) : m_columns(columns) {}

    // The title of the id from the hub's title manager, else its default one.
    static BOOL LoadFromHub(const CString& strTitleID, CQuoteTitle* pTitle);
    void Assign(const CMUTitle& title);

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The title rows that hold a field in some column.
    int GetLineCount() const;
    // The field of row nLine, else of the nearest lower row that has one; -1
    // for no column.
    int GetField(int nCol, int nLine) const;
    CString GetName(int nCol, int nLine) const;
    BOOL HasField(int nField) const;
    CString GetID() const { return m_strID; }
    // Seconds between title rows shown in turn; 0 for none.
    int GetCycleTime() const { return m_nCycleTime; }

private:
    std::vector<MUTitleField> m_columns;
    CString m_strID;
    int m_nCycleTime = 0;
};
