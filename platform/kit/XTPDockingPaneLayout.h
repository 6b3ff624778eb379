// Everything a manager's panes are made of: the panes, the splitter tree
// around the client's place, the four auto-hide panels and the floating
// windows. The layout owns each piece; pieces left empty are taken out.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"

#include <array>
#include <memory>
#include <vector>

class CWnd;
class CXTPDockingPane;
class CXTPDockingPaneAutoHidePanel;
class CXTPDockingPaneManager;
class CXTPDockingPaneMiniWnd;
class CXTPDockingPaneSplitterContainer;
class CXTPDockingPaneTabbedContainer;

class CXTPDockingPaneLayout {
public:
    explicit CXTPDockingPaneLayout(CXTPDockingPaneManager* pManager);
    ~CXTPDockingPaneLayout();
    CXTPDockingPaneLayout(const CXTPDockingPaneLayout&) = delete;
    CXTPDockingPaneLayout& operator=(const CXTPDockingPaneLayout&) = delete;

    // A new piece of TYPE from the manager's OnCreatePane, owned from now on.
    CXTPDockingPaneBase* Create(XTPDockingPaneType type);
    // Deletes PIECE (not what it holds), after taking it out of its container.
    void Delete(CXTPDockingPaneBase* pPiece);

    CXTPDockingPaneSplitterContainer* GetTopContainer() const { return m_pTopContainer; }
    CXTPDockingPaneBase* GetClientPane() const { return m_pClient; }
    // The panel of a side, made on first need when bCreate.
    CXTPDockingPaneAutoHidePanel* GetAutoHidePanel(XTPDockingPaneDirection direction, BOOL bCreate);
    std::vector<CXTPDockingPaneMiniWnd*> GetMiniWnds() const;
    // Every pane, in the order they were made.
    const std::vector<CXTPDockingPane*>& GetPaneList() const { return m_panes; }

    // Lays everything out in lpLayout's rectangle (an AFX_SIZEPARENTPARAMS),
    // which keeps what the client gets.
    void OnSizeParent(CWnd* pSite, LPVOID lpLayout);
    // Takes out containers with no pane and splitters with one piece or none.
    void Normalize();

private:
    void NormalizeSplitter(CXTPDockingPaneSplitterContainer* pSplitter);

    CXTPDockingPaneManager* m_pManager;
    std::vector<std::unique_ptr<CXTPDockingPaneBase>> m_pieces;
    std::vector<CXTPDockingPane*> m_panes;
    CXTPDockingPaneSplitterContainer* m_pTopContainer;
    CXTPDockingPaneBase* m_pClient;
    std::array<CXTPDockingPaneAutoHidePanel*, 4> m_panels;
};
