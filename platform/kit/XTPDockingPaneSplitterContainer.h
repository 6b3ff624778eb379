// A row or a column of layout pieces. The piece that holds the client's place
// takes what the others leave; without one the pieces share the length in
// proportion to their docking sizes. A bar between two shown pieces can be
// dragged; each piece keeps its minimum and maximum. In a row without the
// client one piece can be maximised: the others keep their minimum only.
#pragma once

#include "platform/kit/XTPDockingPaneBase.h"

#include <memory>
#include <vector>

class CXTPDockingPaneSplitterWnd;

// The loop's kind, for the test responder.
#define ZUL_MODAL_SPLITTERDRAG 0x106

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

    // The pieces that showed at the last layout, and the bars between them.
    const std::vector<CXTPDockingPaneBase*>& GetShownPanes() const { return m_shown; }
    CXTPDockingPaneSplitterWnd* GetSplitter(int nIndex) const;
    // Follows the mouse from ptScreen on bar nIndex until the button goes up
    // (Escape gives the old sizes back); the two pieces beside it take the
    // new sizes, within their limits.
    void TrackSplitter(int nIndex, CPoint ptScreen);
    // Moves bar nIndex by nDelta pixels, as far as the limits let it; the
    // shown pieces keep the lengths they have now, but for the two beside it.
    void MoveSplitter(int nIndex, int nDelta);

    // pPiece can take the whole row: it shows beside another piece, and the
    // client is not in the row.
    BOOL CanMaximize(const CXTPDockingPaneBase* pPiece) const;
    void Maximize(CXTPDockingPaneBase* pPiece);
    void Restore();
    CXTPDockingPaneBase* GetMaximized() const { return m_pMaximized; }

    // How short and how long pPiece may be across (bHoriz) or down.
    static void GetMinMaxLength(const CXTPDockingPaneBase* pPiece, BOOL bHoriz, int& nMin, int& nMax);

    // The gap between two pieces.
    static constexpr int kSplitterSize = 4;
    // The least a piece is given along a row: a container's caption shows.
    static constexpr int kMinLength = 22;

private:
    int LengthOf(const CXTPDockingPaneBase* pPiece) const;
    // The range nDelta may take for bar nIndex.
    void DeltaLimits(int nIndex, int& nLess, int& nMore) const;
    void SetLength(CXTPDockingPaneBase* pPiece, int nLength) const;
    void PlaceSplitters(CWnd* pParent, LPVOID lpLayout);
    void RecalcSite() const;

    BOOL m_bHoriz;
    std::vector<CXTPDockingPaneBase*> m_children;
    std::vector<CXTPDockingPaneBase*> m_shown;
    std::vector<std::unique_ptr<CXTPDockingPaneSplitterWnd>> m_splitters;
    CXTPDockingPaneBase* m_pMaximized;
};
