// CListBox: the "ListBox" control.
#pragma once

#include "platform/controls/ListBoxControl.h"
#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"

// Holds no data of its own beyond CWnd's, so a list box window already created elsewhere can be
// used through it once attached. An index counts from zero and shifts when items before it are
// inserted or deleted.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;

    // Virtual, and without the class and window names of CWnd's Create, since the control fixes
    // the one and has no use for the other.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    DWORD_PTR GetItemData(int nIndex) const;
    void* GetItemDataPtr(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int SetItemDataPtr(int nIndex, void* pData);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // The returned index is the nearest item even when bOutside is set, so test the flag before
    // treating it as a hit.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int GetSel(int nIndex) const;
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    // The length leaves out the terminating null.
    int GetTextLen(int nIndex) const;

    // Single selection.
    int GetCurSel() const;
    // Passing -1 clears the selection, and the control then answers LB_ERR although nothing
    // failed.
    int SetCurSel(int nSelect);

    // Multiple selection.
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
    void SetAnchorIndex(int nIndex);
    int GetAnchorIndex() const;

    // Returns the new item's index, which in a sorted list need not be the last.
    int AddString(LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    // Places the item at nIndex without sorting, even in a sorted list; -1 appends it.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    void ResetContent();
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    // Owner-draw lists: the parent hands these back to the list.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    // Where the parent's reflected messages arrive; an override should call this one, or the four
    // functions above are no longer reached.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
