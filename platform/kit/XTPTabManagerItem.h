// One tab of a tab manager: its caption, the window it shows when selected,
// an image index, data of the caller's, and the rectangle the last layout
// gave it. The manager owns it from AddItem on.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"

class CXTPTabManager;

class CXTPTabManagerItem : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPTabManagerItem)
public:
    CXTPTabManagerItem();
    ~CXTPTabManagerItem() override;

    CXTPTabManager* GetTabManager() const { return m_pTabManager; }
    // The item's place in its manager, -1 before it is added.
    int GetIndex() const { return m_nIndex; }

    void SetCaption(LPCTSTR lpszCaption);
    CString GetCaption() const { return m_strCaption; }
    // The window shown over the page while the item is selected.
    void SetHandle(HWND hWnd);
    HWND GetHandle() const { return m_hWnd; }
    void SetImageIndex(int nImage) { m_nImage = nImage; }
    int GetImageIndex() const { return m_nImage; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD_PTR GetData() const { return m_dwData; }

    // In the manager's coordinates; an item scrolled out of the header keeps
    // its place beyond the header's ends.
    CRect GetRect() const { return m_rcItem; }
    BOOL IsSelected() const;
    BOOL IsHighlighted() const;

    // Selecting through the manager, with its notifications.
    void Select();
    void Remove();

protected:
    friend class CXTPTabManager;
    friend class CXTPTabPaintManager;

    CXTPTabManager* m_pTabManager;
    int m_nIndex;
    CString m_strCaption;
    HWND m_hWnd;
    int m_nImage;
    DWORD_PTR m_dwData;
    CRect m_rcItem;
};
