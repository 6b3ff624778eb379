// The kit's task panel: captioned groups, one under the other, each with its
// link items shown while the group is expanded. A press and release on one
// caption folds or unfolds its group; on one link item, OnClick selects it in
// its group and sends the owner XTPWM_TASKPANEL_NOTIFY (XTP_TPN_CLICK, item).
#pragma once

#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

#define XTPWM_TASKPANEL_NOTIFY 0x27EC
#define XTP_TPN_CLICK 1
#define XTP_TPN_RCLICK 2

class CXTPTaskPanelGroup;

class CXTPTaskPanelItem {
public:
    explicit CXTPTaskPanelItem(UINT nID) : m_nID(nID) {}
    virtual ~CXTPTaskPanelItem() = default;

    UINT GetID() const { return m_nID; }
    void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption; }
    const CString& GetCaption() const { return m_strCaption; }
    virtual BOOL IsGroup() const = 0;
    // Where the last layout put it; empty while hidden.
    const CRect& GetItemRect() const { return m_rcItem; }
    void SetItemRect(const CRect& rc) { m_rcItem = rc; }

private:
    UINT m_nID;
    CString m_strCaption;
    CRect m_rcItem;
};

class CXTPTaskPanelGroupItem : public CXTPTaskPanelItem {
public:
    CXTPTaskPanelGroupItem(UINT nID, CXTPTaskPanelGroup* pGroup) : CXTPTaskPanelItem(nID), m_pGroup(pGroup) {}

    BOOL IsGroup() const override { return FALSE; }
    CXTPTaskPanelGroup* GetParentGroup() const { return m_pGroup; }
    // Selecting an item unselects the others of its group.
    void SetItemSelected(BOOL bSelected);
    BOOL IsItemSelected() const { return m_bSelected; }

private:
    friend class CXTPTaskPanelGroup;
    CXTPTaskPanelGroup* m_pGroup;
    BOOL m_bSelected = FALSE;
};

class CXTPTaskPanelGroup : public CXTPTaskPanelItem {
public:
    explicit CXTPTaskPanelGroup(UINT nID) : CXTPTaskPanelItem(nID) {}

    BOOL IsGroup() const override { return TRUE; }
    CXTPTaskPanelGroupItem* AddLinkItem(UINT nID);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPTaskPanelGroupItem* GetAt(int nIndex) const;
    // NULL when none is.
    CXTPTaskPanelGroupItem* GetSelectedItem() const;
    void SetExpanded(BOOL bExpanded) { m_bExpanded = bExpanded; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void ShowCaption(BOOL bShow) { m_bCaption = bShow; }
    BOOL IsCaptionVisible() const { return m_bCaption; }

private:
    std::vector<std::unique_ptr<CXTPTaskPanelGroupItem>> m_items;
    BOOL m_bExpanded = FALSE;
    BOOL m_bCaption = TRUE;
};

class CXTPTaskPanel : public CWnd {
    DECLARE_DYNAMIC(CXTPTaskPanel)
public:
    CXTPTaskPanel();
    ~CXTPTaskPanel() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CXTPTaskPanelGroup* AddGroup(UINT nID);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    CXTPTaskPanelGroup* GetAt(int nIndex) const;
    void RemoveAllGroups();
    // A group or link item by its id; NULL for none.
    CXTPTaskPanelItem* FindItem(UINT nID) const;
    // The caption or visible link item under the point (client coordinates).
    CXTPTaskPanelItem* HitTestItem(CPoint point) const;

    // The kit's look and behaviour settings; this panel keeps one look.
    void SetBehaviour(int nBehaviour) { m_nBehaviour = nBehaviour; }
    int GetBehaviour() const { return m_nBehaviour; }
    void SetTheme(int nTheme) { m_nTheme = nTheme; }
    int GetCurrentTheme() const { return m_nTheme; }
    void SetHotTrackStyle(int nStyle) { m_nHotTrackStyle = nStyle; }
    void SetItemLayout(int nLayout) { m_nItemLayout = nLayout; }
    void SetSelectItemOnFocus(BOOL bSelect) { m_bSelectOnFocus = bSelect; }
    void AllowDrag(BOOL bAllow) { m_bAllowDrag = bAllow; }

    // Selects the item in its group and tells the owner.
    virtual void OnClick(CXTPTaskPanelGroupItem* pItem);
    // Lays out the items and repaints.
    void Reposition();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The item a left press started on; NULL for none.
    CXTPTaskPanelItem* m_pPressed = nullptr;

private:
    int LineHeight() const;

    std::vector<std::unique_ptr<CXTPTaskPanelGroup>> m_groups;
    int m_nBehaviour = 0;
    int m_nTheme = 0;
    int m_nHotTrackStyle = 0;
    int m_nItemLayout = 0;
    BOOL m_bSelectOnFocus = FALSE;
    BOOL m_bAllowDrag = TRUE;
};
