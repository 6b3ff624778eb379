// The news pane's split window: the headline title window on top and, when
// the article shows, the article view below it. It splits and merges the
// two, keeps each at its least height on a resize or a splitter drag, writes
// the user's split back into the settings and tracks the active child.
#pragma once

#include "panes/PaneSplitWnd.h"

class CNewsChildWnd;
class CNewsDetailWnd;
class CNewsModeData;
class CNewsTitleWnd;

class CNewsSplitWnd : public CPaneSplitWnd {
    DECLARE_DYNCREATE(CNewsSplitWnd)
public:
    CNewsSplitWnd() = default;

    void SetActiveChild(CWnd* pChild);
    CWnd* GetActiveChild() const { return m_pActive; }
    void SetDetailVisible(BOOL bShow);
    // A pane of the next class below pPane, split by the settings' ratio;
    // the title window always ends on top.
    BOOL SplitForDetail(CWnd* pPane, CNewsModeData* pData);
    CWnd* GetOwnerPane() const { return GetParent(); }
    CNewsModeData* GetNewsModeData() const;
    CNewsChildWnd* GetChild(int nIndex) const;
    CNewsTitleWnd* GetTitleWnd() const;
    CNewsDetailWnd* GetDetailWnd() const;

    void InitialUpdateChildren();
    void ApplyFontToChildren();
    void ResetChildren();
    void OnColorSetChange();
    void InvalidateDetail();
    void OnNewsRefresh();
    void NotifyNewsChanged(BOOL bRedraw);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Keeps the smaller pane at its least height when the other can give it.
    void KeepMinHeights();
    int GetMinHeightOf(int nIndex) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pActive = NULL;
};
