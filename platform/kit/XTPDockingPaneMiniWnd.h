// A floating pane window: a top-level mini frame owned by the site's frame,
// holding one tabbed container that draws the caption and its buttons. The
// caption buttons of a floating container are the window's to answer.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"
#include "platform/mfc/MiniFrameWnd.h"

class CXTPDockingPaneCaptionButton;
class CXTPDockingPaneTabbedContainer;

class CXTPDockingPaneMiniWnd : public CMiniFrameWnd, public CXTPDockingPaneBase {
    DECLARE_DYNAMIC(CXTPDockingPaneMiniWnd)
public:
    CXTPDockingPaneMiniWnd();
    ~CXTPDockingPaneMiniWnd() override;

    // The window at rect (screen coordinates), hidden.
    virtual BOOL Create(CWnd* pOwner, const CRect& rect);
    CXTPDockingPaneTabbedContainer* GetTopContainer() const { return m_pTopContainer; }
    void SetTopContainer(CXTPDockingPaneTabbedContainer* pContainer);

    // The side its container was docked on, where docking it back puts it.
    XTPDockingPaneDirection GetDockDirection() const { return m_dockDirection; }
    void SetDockDirection(XTPDockingPaneDirection direction) { m_dockDirection = direction; }

    virtual BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton);
    virtual void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton);

    // Shows the window when it holds an open pane, hides it otherwise.
    void UpdateVisibility();
    // Rolled up to its container's caption, its height kept; expanded back
    // to that height. Either does nothing when the window is already so.
    void Collapse();
    void Expand();
    BOOL IsCollapsed() const { return m_bCollapsed; }
    // Hidden when shown; otherwise expanded and shown without activation,
    // moved up onto the work area when its top lies at the area's bottom.
    void ToggleShown();

    BOOL IsEmpty() const override;
    void RemovePane(CXTPDockingPaneBase* pPane) override;
    void FindPanes(std::vector<CXTPDockingPane*>& panes) const override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    void PostNcDestroy() override;
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    CXTPDockingPaneTabbedContainer* m_pTopContainer;
    XTPDockingPaneDirection m_dockDirection;
    BOOL m_bCollapsed;
    int m_nExpandedHeight;
};
