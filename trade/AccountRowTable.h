// The rows behind the account manager's list: one associated account each,
// row i always standing for list line i.
#pragma once

#include "platform/afx.h"

#include <vector>

struct CAccountRow {
    CString strUID;
    CString strDisplay;
    // 0 logged out, non-zero logged in.
    int nState = 0;
};

class CAccountRowTable {
public:
    // Appends only a row with both texts; its index, else -1.
    int Add(const CAccountRow& row);
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Empty or 0 outside the range.
    CString GetUID(int nIndex) const;
    int GetState(int nIndex) const;
    void SetState(int nIndex, int nState);
    // The display text and its login mark.
    CString GetLineText(int nIndex) const;
    BOOL Swap(int nIndex1, int nIndex2);
    void RemoveAt(int nIndex);
    // The first row of the UID, -1 when none.
    int FindByUID(LPCTSTR pszUID) const;
    void RemoveAll() { m_rows.clear(); }

private:
    BOOL IsValid(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

    std::vector<CAccountRow> m_rows;
};
