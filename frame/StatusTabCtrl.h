// The strip of workspace tabs on a main window's status bar: beside each
// tab item a record of the child id it stands for and the tab's kind, kept
// in the items' order.
#pragma once

#include "platform/kit.h"

#include <vector>

// Tab kinds: what the child of a tab is.
#define STATUSTAB_KIND_NONE 0
#define STATUSTAB_KIND_PAGE 1
#define STATUSTAB_KIND_OWNCOLOR 2
#define STATUSTAB_KIND_TRADE 3

class CStatusTabCtrl : public CXTPTabControl {
    DECLARE_DYNAMIC(CStatusTabCtrl)
public:
    struct TABRECORD {
        int nID;
        int nKind;
    };

    CStatusTabCtrl();

    // Ribbon tab items while the command bars draw the ribbon theme.
    void SetRibbonItems(BOOL bRibbon) { m_bRibbonItems = bRibbon; }
    // At nIndex, or at the end for -1.
    BOOL AddTab(int nIndex, LPCTSTR lpszCaption, int nID, int nKind);
    // Every tab with the id, item and record together; how many went.
    int RemoveTabsByID(int nID);
    void RemoveAllTabs();

    int GetTabCount() const { return static_cast<int>(m_records.size()); }
    const TABRECORD& GetTabRecord(int nIndex) const { return m_records[static_cast<size_t>(nIndex)]; }
    // -1 when no tab has the id.
    int FindTabIndex(int nID) const;
    // 0 when no tab has the id.
    int GetTabKindByID(int nID) const;
    // The id of the first tab of kind 3, -1 when none.
    int FindKind3TabID() const;
    // -1 while no tab is selected.
    int GetCurTabID() const;
    int GetCurTabKind() const;
    // The width the strip needs on the bar.
    int CalcStripWidth() const;
    void Reposition() override;

protected:
    // The bar's strip is lower than tabs of the full padding: the padding
    // above and below the captions gives way, so that they are not cut.
    void FitPaddingToHeight();

    // A tab that is not provided answers a click with a message and keeps
    // the selection.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);

    std::vector<TABRECORD> m_records;
    BOOL m_bRibbonItems;

    DECLARE_MESSAGE_MAP()
};
