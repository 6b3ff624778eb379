// The window that shows panes: a caption with the selected pane's title and
// the caption buttons, the selected pane's window, and a tab for each open
// pane when there are two or more. Docked and auto-hidden containers are
// children of the site, floating ones of their floating window.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"
#include "platform/kit/XTPDockingPaneCaptionButton.h"
#include "platform/kit/XTPTabManager.h"
#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

class CXTPDockingPane;
class CXTPDockingPaneMiniWnd;
class CXTPDockingPaneSplitterContainer;

class CXTPDockingPaneTabbedContainer : public CWnd, public CXTPDockingPaneBase, public CXTPTabManager {
    DECLARE_DYNAMIC(CXTPDockingPaneTabbedContainer)
public:
    CXTPDockingPaneTabbedContainer();
    ~CXTPDockingPaneTabbedContainer() override;

    // The pane at nIndex (the end when out of range), selected.
    void AddPane(CXTPDockingPane* pPane, int nIndex = -1);
    void RemovePane(CXTPDockingPaneBase* pPane) override;
    const std::vector<CXTPDockingPane*>& GetPanes() const { return m_panes; }
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    CXTPDockingPane* GetSelected() const { return m_pSelected; }
    void SelectPane(CXTPDockingPane* pPane);

    // It lies in an auto-hide panel, or in a floating window.
    BOOL IsHidden() const;
    BOOL IsFloating() const;
    CXTPDockingPaneMiniWnd* GetMiniWnd() const;
    // It holds the manager's active pane.
    BOOL IsActive() const;

    // A caption button of the container's own, shown while IsCaptionButtonVisible says so.
    CXTPDockingPaneCaptionButton* AddCaptionButton(int nID);
    CXTPDockingPaneCaptionButton* FindCaptionButton(int nID) const;
    const std::vector<std::unique_ptr<CXTPDockingPaneCaptionButton>>& GetCaptionButtons() const { return m_buttons; }
    virtual BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton);
    // A click on a shown button; the kit's own ids close, hide or pin,
    // maximise or restore in a row of panes, or list the panes in a menu.
    virtual void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton);
    // The tip of a caption button: the resource text of its id, empty when
    // there is none.
    virtual CString GetCaptionButtonTooltip(CXTPDockingPaneCaptionButton* pButton);
    // A shown caption button is a tool of the thread's tip, by its id.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The row or column it is docked in; NULL when floating or auto-hidden.
    CXTPDockingPaneSplitterContainer* GetSplitter() const;
    CRect GetCaptionRect() const;
    BOOL IsTitleVisible() const { return m_bTitleVisible; }
    void ShowTitle(BOOL bShow);
    CString GetTitle() const;
    // Where the selected pane's window goes, in the container's client coordinates.
    CRect GetPaneRect() const { return m_rcPane; }
    BOOL IsTabsVisible() const;
    // What the caption, borders and tab strip add to the selected pane's
    // window, across (cx) and down (cy), with the window made or not.
    CSize GetFrameSize() const;

    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;
    BOOL IsEmpty() const override;
    void FindPanes(std::vector<CXTPDockingPane*>& panes) const override;

    // Shows or hides the window, telling each pane that comes into view first.
    void ShowContainer(CWnd* pParent, BOOL bShow);
    // Titles, windows or the set of open panes changed.
    void OnPanesChanged();

    void Reposition() override;
    void RedrawControl() override;
    void SetSelectedItem(CXTPTabManagerItem* pItem) override;
    CXTPTabPaintManager* GetPaintManager() const override;

protected:
    BOOL EnsureWindow(CWnd* pParent);
    void UpdateCaptionButtons();
    int GetCaptionHeight() const;
    // Where the selected pane's window goes within rcClient; pTabs takes the
    // tab strip's layout when the tabs show.
    CRect LayOutPane(CDC* pDC, CRect rcClient, CXTPTabManager* pTabs) const;
    void UpdatePanesShown();
    CXTPDockingPaneCaptionButton* CaptionButtonAt(CPoint point) const;
    // The menu of button 9909: the open panes, the chosen one shown.
    void TrackPaneMenu(CXTPDockingPaneCaptionButton* pButton);
    // The held tab left the strip: asked first (action 16), its pane is
    // dragged on alone.
    void DetachTab();

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    std::vector<CXTPDockingPane*> m_panes;
    CXTPDockingPane* m_pSelected;
    std::vector<std::unique_ptr<CXTPDockingPaneCaptionButton>> m_buttons;
    CXTPDockingPaneCaptionButton* m_pPressedButton;
    // The pane whose tab is held down, and where it was pressed.
    CXTPDockingPane* m_pTabDrag;
    CPoint m_ptTabPress;
    BOOL m_bTitleVisible;
    BOOL m_bShown;
    BOOL m_bSyncingTabs;
    CRect m_rcPane;
};
