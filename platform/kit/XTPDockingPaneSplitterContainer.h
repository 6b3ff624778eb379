// A row or a column of layout pieces. The piece that holds the client's place
// takes what the others leave; without one the pieces share the length in
// proportion to their docking sizes.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"

#include <vector>

class CXTPDockingPaneSplitterContainer : public CXTPDockingPaneBase {
public:
    CXTPDockingPaneSplitterContainer();
    ~CXTPDockingPaneSplitterContainer() override;

    // Side by side (left to right) when horizontal, else top to bottom.
    BOOL IsHorizontal() const { return m_bHoriz; }
    void SetHorizontal(BOOL bHoriz) { m_bHoriz = bHoriz; }

    const std::vector<CXTPDockingPaneBase*>& GetPanes() const { return m_children; }
    // pPane before or after pNeighbour (the start or end when NULL or not here).
    void InsertPane(CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour, BOOL bAfter);
    void ReplacePane(CXTPDockingPaneBase* pOld, CXTPDockingPaneBase* pNew);
    void RemovePane(CXTPDockingPaneBase* pPane) override;

    BOOL IsEmpty() const override;
    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;
    void FindPanes(std::vector<CXTPDockingPane*>& panes) const override;
    BOOL ContainsClient() const override;

    // The gap between two pieces.
    static constexpr int kSplitterSize = 4;

private:
    BOOL m_bHoriz;
    std::vector<CXTPDockingPaneBase*> m_children;
};
