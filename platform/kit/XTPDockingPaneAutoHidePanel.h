// The strip along one side of the site that holds auto-hidden containers as
// tabs. A click on a tab slides its pane out over the client, beside the
// strip, with the focus in it; a second click, showing another, or the focus
// leaving the slid-out pane slides it back.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"
#include "platform/mfc/Wnd.h"

#include <vector>

class CXTPDockingPane;
class CXTPDockingPaneTabbedContainer;

class CXTPDockingPaneAutoHidePanel : public CWnd, public CXTPDockingPaneBase {
    DECLARE_DYNAMIC(CXTPDockingPaneAutoHidePanel)
public:
    CXTPDockingPaneAutoHidePanel();
    ~CXTPDockingPaneAutoHidePanel() override;

    XTPDockingPaneDirection GetDirection() const { return m_direction; }
    void SetDirection(XTPDockingPaneDirection direction) { m_direction = direction; }

    void AddContainer(CXTPDockingPaneTabbedContainer* pContainer);
    void RemovePane(CXTPDockingPaneBase* pPane) override;
    const std::vector<CXTPDockingPaneTabbedContainer*>& GetContainers() const { return m_containers; }

    // Slides pPane's container out with pPane selected.
    void ShowPane(CXTPDockingPane* pPane);
    // Slides the shown container back; nothing when none shows.
    void CloseActiveWindow();
    CXTPDockingPaneTabbedContainer* GetActiveContainer() const { return m_pActiveContainer; }
    // The pane shows slid out.
    BOOL IsPaneShown(const CXTPDockingPane* pPane) const;
    // The pane whose tab lies at point (client coordinates).
    CXTPDockingPane* HitTest(CPoint point) const;

    // Takes its strip off the side of lpLayout's rectangle and lays out the
    // container that shows.
    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;
    BOOL IsEmpty() const override;
    void FindPanes(std::vector<CXTPDockingPane*>& panes) const override;

    static constexpr int kPanelThickness = 24;
    // How often a slid-out pane looks whether the focus has left it.
    static constexpr UINT kFocusCheckMs = 100;

protected:
    BOOL IsHorizontal() const { return m_direction == xtpPaneDockTop || m_direction == xtpPaneDockBottom; }
    // The tabs along the strip, one per open pane, in client coordinates.
    std::vector<std::pair<CXTPDockingPane*, CRect>> TabRects() const;
    // Where the shown container goes, in the site's client coordinates.
    CRect SlideOutRect(const CXTPDockingPaneTabbedContainer* pContainer) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    XTPDockingPaneDirection m_direction;
    std::vector<CXTPDockingPaneTabbedContainer*> m_containers;
    CXTPDockingPaneTabbedContainer* m_pActiveContainer;
    // The client's part of the site at the last layout.
    CRect m_rcClient;
    // The focus has been inside the slid-out container since it came out.
    BOOL m_bHadFocus;
};
