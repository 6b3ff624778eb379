// The window of mode 2, the index bar pane: one cell per shown bar item, in
// the settings' order. A bar item is one statistic of one of six index
// symbols; until their statistics are drawn each cell holds its title and
// the frame its ratio bar will fill.
#pragma once

#include "panes/PaneWnd.h"

#include <vector>

class CBarModeData;

class CBarPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CBarPaneWnd)
public:
    // The six index symbols by symbol index.
    static LPCTSTR GetIndexSymbol(int nIndex);
    static int GetItemSymbolIndex(UINT nCode);
    static UINT GetItemTitleID(UINT nCode);
    // The item kind (1 to 13) of a catalogue code, 0 outside the catalogue.
    static int GetItemKind(UINT nCode);
    // The tick list the item reads; -1 outside the catalogue.
    static int GetItemTickList(UINT nCode);

    virtual CBarModeData* GetBarModeData();
    // The drawn cells' bar frames, in drawing order, as the last paint left them.
    const std::vector<CRect>& GetCellBars() const { return m_cellBars; }
    // The codes the pane draws: of BarID, those Select holds and the catalogue knows.
    std::vector<UINT> GetDrawnCodes();

    void DrawPane(CDC* pDC) override;

private:
    // The item's title: its string, else its symbol and code.
    static CString ItemTitle(UINT nCode);

    std::vector<CRect> m_cellBars;
};
