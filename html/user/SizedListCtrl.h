// A report list on the kit's list control with a flat header, which sorts its
// rows by a column's texts when the user clicks the column's header.
#pragma once

#include "platform/kit.h"

class CSizedListCtrl : public CXTListCtrl {
    DECLARE_DYNAMIC(CSizedListCtrl)
public:
    CSizedListCtrl();
    ~CSizedListCtrl() override;

    // Columns captioned by the resource strings, left-aligned and fitted to
    // their captions; grid lines, flat scroll bars and info tips, with check
    // boxes when bCheckBoxes.
    void InsertColumns(const int* pnStringIDs, int nCount, BOOL bCheckBoxes);
    // The flat header takes the list's header; bAutoSize fits every column to
    // its contents.
    void InitHeader(BOOL bAutoSize);

    int GetSortColumn() const { return m_nSortCol; }
    BOOL IsSortAscending() const { return m_bSortAsc; }
    CXTFlatHeaderCtrl& GetFlatHeader() { return m_header; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    CXTFlatHeaderCtrl m_header;
    int m_nSortCol;
    BOOL m_bSortAsc;
};
