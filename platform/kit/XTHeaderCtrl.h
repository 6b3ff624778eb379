// CXTHeaderCtrl: a list's header, subclassed (SubclassWindow of the list's
// GetHeaderCtrl) and drawn whole by its theme, with the sort arrow of one
// column, a minimum width for the user's drags, frozen columns, and header
// clicks of the right button told to the parent as HDN_ITEMCLICK with
// iButton 1.
#pragma once

#include "platform/core/Point.h"
#include "platform/kit/XTHeaderTheme.h"
#include "platform/mfc/Font.h"
#include "platform/mfc/HeaderCtrl.h"

#include <memory>
#include <set>

class CXTHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CXTHeaderCtrl)
public:
    CXTHeaderCtrl();
    ~CXTHeaderCtrl() override;

    // The header owns the theme and deletes it when another takes its place;
    // NULL gives back the kit's own.
    void SetTheme(CXTHeaderTheme* pTheme);
    CXTHeaderTheme* GetTheme() const { return m_pTheme.get(); }

    // The arrow shows on nCol; -1 shows none.
    void SetSortImage(int nCol, BOOL bAsc);
    int GetSortedCol(BOOL* pbAscending = nullptr) const;
    // The direction a left click sorts in, as its handler reads it: the other
    // one on the column clicked or sorted last, else ascending. A right click
    // leaves it, so it sorts as the arrow shows.
    BOOL GetAscending() const { return m_bAscending; }
    void SetAscending(BOOL bAscending) { m_bAscending = bAscending; }

    // The user's drags stop at this width; widths set by code are kept.
    void SetMinSize(int nMinSize) { m_nMinSize = nMinSize < 0 ? 0 : nMinSize; }
    int GetMinSize() const { return m_nMinSize; }

    // The user neither sizes nor moves a frozen column; clicks still reach it.
    void FreezeColumn(int nCol);
    void UnfreezeColumn(int nCol);
    void FreezeAllColumns();
    void UnfreezeAllColumns();
    BOOL IsColFrozen(int nCol) const;

    // Captions in a bold face of the header's font, or in that font.
    void InitializeHeader(BOOL bBoldFont);
    // The font the theme draws captions in.
    CFont* GetCaptionFont();

    // The item under the point (client coordinates) or -1; pFlags gets HHT_*.
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    using CHeaderCtrl::HitTest;
    // The item the left button went down on, while it is held; else -1.
    int GetPressedItem() const { return m_nPressed; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CXTHeaderTheme> m_pTheme;
    int m_nSortedCol = -1;
    BOOL m_bSortAsc = TRUE;
    int m_nClickedCol = -1;
    BOOL m_bAscending = TRUE;
    int m_nMinSize = 0;
    std::set<int> m_frozen;
    BOOL m_bAllFrozen = FALSE;
    BOOL m_bBoldFont = FALSE;
    CFont m_fontBold;
    int m_nPressed = -1;
    // The divider being dragged: its item, where the drag began, the width then.
    int m_nTracking = -1;
    int m_nTrackX = 0;
    int m_nTrackWidth = 0;
};
