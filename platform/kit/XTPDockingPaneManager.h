// The docking panes of one site window (a frame or a view). The manager's
// own window is a hidden child of the site that answers WM_SIZEPARENT, so
// the panes take their part of the site before the client window does. It
// tells the site what happens through XTPWM_DOCKINGPANE_NOTIFY.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

class CXTPDockingPane;
class CXTPDockingPaneBase;
class CXTPDockingPaneContext;
class CXTPDockingPaneLayout;
class CXTPDockingPaneMiniWnd;
class CXTPDockingPanePaintManager;
class CXTPDockingPaneTabbedContainer;
class CXTPImageManager;

// XTP_DPN_ACTION's record; the site sets bCancel to refuse an action asked first.
struct XTP_DOCKINGPANE_ACTION {
    XTPDockingPaneAction action;
    BOOL bCancel;
    CXTPDockingPane* pPane;
    // Where a docking or attaching pane goes: NULL for the site's edge.
    CXTPDockingPaneBase* pDockContainer;
    XTPDockingPaneDirection dockDirection;
};

class CXTPDockingPaneManager : public CWnd {
    DECLARE_DYNAMIC(CXTPDockingPaneManager)
public:
    CXTPDockingPaneManager();
    ~CXTPDockingPaneManager() override;

    BOOL InstallDockingPanes(CWnd* pSite, BOOL bClipChildren = TRUE);
    CWnd* GetSite() const { return m_pSite; }

    // A pane of its own container, docked at direction beside pNeighbour (a
    // pane or container), or at the site's edge when NULL; it shows. rc's
    // width or height, by direction, is the size it wants.
    CXTPDockingPane* CreatePane(
        UINT nID, CRect rc, XTPDockingPaneDirection direction, CXTPDockingPaneBase* pNeighbour = nullptr);
    CXTPDockingPane* FindPane(int nID) const;
    const std::vector<CXTPDockingPane*>& GetPaneList() const;
    CXTPDockingPaneLayout* GetLayout() const { return m_pLayout.get(); }
    // The client window's place in the layout, a neighbour to dock beside.
    CXTPDockingPaneBase* GetClientPane() const;

    // pPane is a pane (which leaves its container) or a container.
    void DockPane(CXTPDockingPaneBase* pPane, XTPDockingPaneDirection direction, CXTPDockingPaneBase* pNeighbour = nullptr);
    CXTPDockingPaneMiniWnd* FloatPane(CXTPDockingPaneBase* pPane, CRect rc);
    // Tabs pPane in with pNeighbour's container.
    void AttachPane(CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour);
    // Opens the pane where it was, selected; an auto-hidden one slides out.
    void ShowPane(int nID, BOOL bSetFocus = TRUE);
    void ShowPane(CXTPDockingPane* pPane, BOOL bSetFocus = TRUE);
    // Asks the site (action 2) and closes the pane (action 3).
    void ClosePane(int nID);
    void ClosePane(CXTPDockingPane* pPane);
    // Moves the pane's container into the auto-hide panel of its side.
    void HidePane(int nID);
    void HidePane(CXTPDockingPaneBase* pPane);
    // Hides a docked container, pins an auto-hidden one back beside the client.
    void ToggleAutoHide(CXTPDockingPaneBase* pPane);
    // Floats a docked container, docks a floating one back on its side.
    void ToggleDocking(CXTPDockingPaneBase* pPane);
    void DestroyPane(CXTPDockingPane* pPane);
    void DestroyAll();

    // The side the pane lies on: docked, auto-hidden or (for a floating one)
    // the side it came from.
    XTPDockingPaneDirection GetPaneDirection(const CXTPDockingPaneBase* pPane) const;
    CXTPDockingPane* GetActivePane() const { return m_pActivePane; }
    // Tells the old active pane 15 and the new one 13.
    void SetActivePane(CXTPDockingPane* pPane);

    // The site lays itself out again (at once, or at its next idle).
    void RecalcFrameLayout(CXTPDockingPaneBase* pPane = nullptr, BOOL bDelay = FALSE);

    // Makes the pieces of the layout; subclasses make their own kinds.
    virtual CXTPDockingPaneBase* OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout);

    LRESULT NotifyOwner(UINT nCode, LPARAM lParam);
    // TRUE when the site cancelled it.
    BOOL NotifyAction(XTPDockingPaneAction action, CXTPDockingPane* pPane, CXTPDockingPaneBase* pDockContainer = nullptr,
        XTPDockingPaneDirection direction = xtpPaneDockLeft);

    // xtpPaneTheme*; a custom theme is owned from now on.
    void SetTheme(int nTheme);
    int GetCurrentTheme() const { return m_nTheme; }
    void SetCustomTheme(CXTPDockingPanePaintManager* pTheme);
    CXTPDockingPanePaintManager* GetPaintManager() const { return m_pPaintManager.get(); }
    // Takes one reference of the image manager.
    void SetImageManager(CXTPImageManager* pImageManager);
    CXTPImageManager* GetImageManager() const { return m_pImageManager; }
    // The dragging of captions; a context set here is owned from now on.
    void SetDockingContext(CXTPDockingPaneContext* pContext);
    CXTPDockingPaneContext* GetDockingContext() const { return m_pDockingContext.get(); }

    void SetAlphaDockingContext(BOOL bAlpha) { m_bAlphaDockingContext = bAlpha; }
    BOOL IsAlphaDockingContext() const { return m_bAlphaDockingContext; }
    void SetShowDockingContextStickers(BOOL bShow) { m_bShowStickers = bShow; }
    BOOL IsShowDockingContextStickers() const { return m_bShowStickers; }
    void SetShowContentsWhileDragging(BOOL bShow) { m_bShowContentsWhileDragging = bShow; }
    // Dragging a splitter moves an inverted bar, and the panes at the drop;
    // without the tracker they follow the mouse.
    void UseSplitterTracker(BOOL bUse) { m_bSplitterTracker = bUse; }
    BOOL IsSplitterTracker() const { return m_bSplitterTracker; }
    void SetThemedFloatingFrames(BOOL bThemed) { m_bThemedFloatingFrames = bThemed; }

protected:
    // pPane alone in a container (a new one when it shared one), or the
    // container itself, out of where it lay.
    CXTPDockingPaneTabbedContainer* TakeOut(CXTPDockingPaneBase* pPane);
    void Insert(CXTPDockingPaneTabbedContainer* pContainer, XTPDockingPaneDirection direction,
        CXTPDockingPaneBase* pNeighbour);
    // The docked piece pNeighbour stands for, NULL for the site's edge.
    CXTPDockingPaneBase* DockedNeighbour(CXTPDockingPaneBase* pNeighbour) const;
    CXTPDockingPaneTabbedContainer* ContainerOf(const CXTPDockingPaneBase* pPane) const;
    // Empty pieces go, floating windows show what they hold, the site lays out.
    void AfterChange();

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pSite;
    std::unique_ptr<CXTPDockingPaneLayout> m_pLayout;
    std::unique_ptr<CXTPDockingPanePaintManager> m_pPaintManager;
    std::unique_ptr<CXTPDockingPaneContext> m_pDockingContext;
    CXTPImageManager* m_pImageManager;
    CXTPDockingPane* m_pActivePane;
    int m_nTheme;
    BOOL m_bAlphaDockingContext;
    BOOL m_bShowStickers;
    BOOL m_bShowContentsWhileDragging;
    BOOL m_bSplitterTracker;
    BOOL m_bThemedFloatingFrames;
};
