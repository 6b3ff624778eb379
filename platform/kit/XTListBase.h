// CXTListBase: what the kit adds to a report-view list control: columns
// appended in one call, the header's sort arrow, sorting by a column's
// texts, fitting columns to their contents and a switch for column sizing.
// It serves the list window it is made with and holds no window of its own.
#pragma once

#include "platform/controls/ListViewControl.h"
#include "platform/core/Types.h"

class CListCtrl;
class CXTHeaderCtrl;

class CXTListBase {
public:
    explicit CXTListBase(CListCtrl* pListCtrl);
    virtual ~CXTListBase() = default;
    CXTListBase(const CXTListBase&) = delete;
    CXTListBase& operator=(const CXTListBase&) = delete;

    // Appends a column, fitted as AutoSizeColumn fits it when nWidth is -1; its index, or -1.
    int AddColumn(LPCTSTR lpszColHeading, int nWidth = -1, int nFormat = LVCFMT_LEFT);
    int GetColumnCount() const;

    // The sort arrow on nCol (-1: none), drawn when a CXTHeaderCtrl holds the
    // list's header; the list remembers it either way.
    virtual void SetSortImage(int nCol, BOOL bAsc);
    int GetSortedCol(BOOL* pbAscending = nullptr) const;

    // Sorts the rows by the texts of nCol (CXTSortClass, as text) and shows the arrow.
    virtual BOOL SortList(int nCol, BOOL bAscending);

    // Widens or narrows a column, or every one with -1, to the wider of its
    // caption and its cells.
    void AutoSizeColumn(int nCol = -1);

    // While disabled the user sizes no column of the list.
    void DisableColumnSizing(BOOL bDisable) { m_bNoColumnSizing = bDisable; }
    BOOL IsColumnSizingDisabled() const { return m_bNoColumnSizing; }

    // The kit's header that subclassed the list's header window, else NULL.
    CXTHeaderCtrl* GetXTHeaderCtrl() const;

protected:
    // TRUE with *pResult set when the notification from the list's header is
    // the kit's to answer: a drag or divider double click while sizing is off.
    BOOL OnHeaderNotify(const NMHDR* pNMHDR, LRESULT* pResult) const;

    CListCtrl* m_pListCtrl;
    int m_nSortedCol = -1;
    BOOL m_bAscending = TRUE;
    BOOL m_bNoColumnSizing = FALSE;
};
