// The page tab bar of a page view: one tab per page, stacked from the top
// when vertical. Choosing a tab tells the parent with 0x65D (vertical) or
// 0x65C (horizontal).
#pragma once

#include "platform/mfc.h"

#include <vector>

class CColorSet;

#define WM_TABBAR_PANE_SELECTED 0x65C
#define WM_TABBAR_PAGE_SELECTED 0x65D

class CTabBarWnd : public CWnd {
public:
    explicit CTabBarWnd(BOOL bVertical) : m_bVertical(bVertical) {}

    BOOL Create(CWnd* pParent, const CRect& rect, UINT nID);
    void InsertTab(int nAt, const CString& strText);
    // The active tab stays where it was; the owner selects one afterwards.
    BOOL RemoveTab(int nTab);
    int GetTabCount() const { return static_cast<int>(m_texts.size()); }
    CString GetTabText(int nTab) const;
    void SetTabText(int nTab, const CString& strText);
    int GetActiveTab() const { return m_nActive; }
    // With bNotify the parent hears of it as if the tab were clicked.
    void SelectTab(int nTab, BOOL bNotify);
    void RecalcLayout();
    void SetColorSet(CColorSet* pColors);
    // The tab under a client point; -1 for none.
    int HitTest(CPoint pt) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CRect GetTabRect(int nTab) const;

    BOOL m_bVertical;
    std::vector<CString> m_texts;
    int m_nActive = -1;
    COLORREF m_crBack = RGB(48, 48, 48);
    COLORREF m_crActiveBack = RGB(96, 96, 96);
    COLORREF m_crActiveText = RGB(224, 224, 224);
    COLORREF m_crText = RGB(224, 224, 224);
};
