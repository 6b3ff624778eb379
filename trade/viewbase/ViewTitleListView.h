// The titled account view whose results fill a list control: each item
// carries a COrder the view owns; a header click sorts by that column
// increasing, then decreasing, then back to the order the results came in.
#pragma once

#include "platform/kit.h"
#include "trade/viewbase/ViewTitleBase.h"

#define VIEWLIST_LIST_ID 1202

struct LISTCOLDESC {
    UINT nCaptionID;
    // 0 left, 1 right.
    int nFormat;
    int nWidth;
};

class CViewTitleListView : public CViewTitleBase {
    DECLARE_DYNCREATE(CViewTitleListView)
public:
    CViewTitleListView();
    explicit CViewTitleListView(UINT nIDTemplate);
    ~CViewTitleListView() override;

    // Sets the list up (one selection, grid lines, themed header) and adds
    // the columns of the table. FALSE without the form's list.
    virtual BOOL InitListColumns(const LISTCOLDESC* pDesc, int nCount);
    // The items again in the order of their orders' sequence numbers.
    virtual BOOL RestoreArrivalOrder();
    // Derived views insert the order's item; its index.
    virtual int AddListItem(COrder* pOrder);
    virtual void LayoutList(int cx, int cy);
    // nColumn -1: the arrival order.
    virtual void SortList(int nColumn, BOOL bAscending);

    void ClearContent() override;
    LRESULT PaintBuffered() override;

    CXTListCtrl* GetList() { return &m_wndList; }
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

    BOOL m_bPooledKeys = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The orders go with the window.
    afx_msg void OnDestroy();
    afx_msg void OnItemChanging(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CXTListCtrl m_wndList;
    CXTHeaderCtrl m_wndHeader;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;

private:
    void OnHeaderClick(int nColumn);
};
