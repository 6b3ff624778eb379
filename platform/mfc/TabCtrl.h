// CTabCtrl: the tab control.
#pragma once

#include "platform/controls/TabControl.h"
#include "platform/mfc/Wnd.h"

// The name is enough here, since the class appears below through pointers; the source file
// includes the full type.
class CImageList;

class CTabCtrl : public CWnd {
    // Needs the matching IMPLEMENT_DYNAMIC in the source file, which names CWnd as the base.
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    // The shorter text overloads end here; nMask decides which of the other arguments count.
    LONG InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    int GetCurSel() const;
    // The previous selection; no notifications.
    int SetCurSel(int nItem);
    int GetCurFocus() const;
    void SetCurFocus(int nItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // FALSE: the display area of a window rectangle; TRUE: the window for a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    int GetRowCount() const;
    CImageList* GetImageList() const;
    // Returns the list that was attached before, or null if there was none; neither list is
    // destroyed.
    CImageList* SetImageList(CImageList* pImageList);
    void SetPadding(CSize size);
    CSize SetItemSize(CSize size);
    int SetMinTabWidth(int cx);
    void DeselectAll(BOOL fExcludeFocus);
    BOOL HighlightItem(int idItem, BOOL fHighlight = TRUE);
    DWORD GetExtendedStyle() const;
    // With the default mask of 0 the whole extended style is replaced; otherwise the bits in
    // dwExMask change and the others stay.
    DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask = 0);
};
