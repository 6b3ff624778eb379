// The kit's shortcut bar: a stack of item buttons at the bottom, the selected
// item's client window over the rest. A click on an item asks the owner with
// XTPWM_SHORTCUTBAR_NOTIFY (XTP_SBN_SELECTION_CHANGING, item) and then selects
// it; a right click tells the owner (XTP_SBN_RCLICK, the point in client
// coordinates).
#pragma once

#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

#define XTPWM_SHORTCUTBAR_NOTIFY 0x27E7
#define XTP_SBN_RCLICK 2
#define XTP_SBN_SELECTION_CHANGING 3

class CDC;

class CXTPShortcutBarItem {
public:
    CXTPShortcutBarItem(UINT nID, CWnd* pClient) : m_nID(nID), m_pClient(pClient) {}

    UINT GetID() const { return m_nID; }
    CWnd* GetClientWindow() const { return m_pClient; }
    void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption; }
    const CString& GetCaption() const { return m_strCaption; }
    void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip; }
    const CString& GetTooltip() const { return m_strTooltip; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsHidden() const { return m_bHidden; }
    // Where the last layout put its button.
    const CRect& GetItemRect() const { return m_rcItem; }
    void SetItemRect(const CRect& rc) { m_rcItem = rc; }

private:
    UINT m_nID;
    CWnd* m_pClient;
    CString m_strCaption;
    CString m_strTooltip;
    BOOL m_bVisible = TRUE;
    BOOL m_bHidden = FALSE;
    CRect m_rcItem;
};

class CXTPShortcutBar : public CWnd {
    DECLARE_DYNAMIC(CXTPShortcutBar)
public:
    static constexpr int kItemHeight = 26;

    CXTPShortcutBar();
    ~CXTPShortcutBar() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CXTPShortcutBarItem* AddItem(UINT nID, CWnd* pWndClient = nullptr);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPShortcutBarItem* GetItem(int nIndex) const;
    CXTPShortcutBarItem* FindItem(UINT nID) const;
    CXTPShortcutBarItem* GetSelectedItem() const { return m_pSelected; }
    void SelectItem(CXTPShortcutBarItem* pItem);
    // The item button under the point (client coordinates); NULL for none.
    CXTPShortcutBarItem* HitTest(CPoint point) const;
    // The area the selected item's client fills.
    CRect GetClientPaneRect() const { return m_rcClient; }

    // The kit's look and behaviour settings; this bar keeps one look.
    void SetTheme(int nTheme) { m_nTheme = nTheme; }
    int GetCurrentTheme() const { return m_nTheme; }
    void ShowActiveItemsOnTop(BOOL bOnTop) { m_bActiveOnTop = bOnTop; }
    void AllowFreeResize(BOOL bAllow) { m_bFreeResize = bAllow; }
    void ShowExpandButton(BOOL bShow) { m_bExpandButton = bShow; }
    void AllowCollapse(BOOL bAllow) { m_bAllowCollapse = bAllow; }
    void SetSingleSelection(BOOL bSingle) { m_bSingleSelection = bSingle; }
    void ShowGripper(BOOL bShow) { m_bGripper = bShow; }
    BOOL IsGripperShown() const { return m_bGripper; }
    void SetToolTipStyle(int nStyle) { m_nToolTipStyle = nStyle; }
    void SetExpandedLinesCount(int nCount) { m_nExpandedLines = nCount; }
    int GetExpandedLinesCount() const { return m_nExpandedLines; }

    // Lays out the buttons and the selected client, and repaints.
    void Reposition();
    // The bar's face: background and, with one, the gripper.
    void DrawBackground(CDC* pDC, const CRect& rc) const;
    void DrawItem(CDC* pDC, const CXTPShortcutBarItem* pItem) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT Notify(WPARAM wParam, LPARAM lParam);

    std::vector<std::unique_ptr<CXTPShortcutBarItem>> m_items;
    CXTPShortcutBarItem* m_pSelected = nullptr;
    CRect m_rcClient;
    int m_nTheme = 0;
    BOOL m_bActiveOnTop = TRUE;
    BOOL m_bFreeResize = TRUE;
    BOOL m_bExpandButton = TRUE;
    BOOL m_bAllowCollapse = TRUE;
    BOOL m_bSingleSelection = FALSE;
    BOOL m_bGripper = FALSE;
    int m_nToolTipStyle = 0;
    int m_nExpandedLines = 0;
};
