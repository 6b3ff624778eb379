// The pane of mode 11: the headlines of the providers and categories its
// settings choose, newest first, with date, time, stripes and the ">>"
// marker. New headlines come in at the top; a scrolled list stays put. A
// click shows the article in the main window's news message bar.
#pragma once

#include "panes/PaneWnd.h"
#include "panes/news/NewsRowPainter.h"

class CNewsList;
class CNewsModeData;
class CNewsProviderList;

class CNewsPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CNewsPaneWnd)
public:
    CNewsPaneWnd();
    ~CNewsPaneWnd() override;

    // NULL without a pane item.
    virtual CNewsModeData* GetNewsModeData();
    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void ApplyModeData(CModeData* pData) override;

    CNewsList* GetNewsList() const { return m_pList; }
    int GetTop() const { return m_nTop; }
    int GetRowHeight();
    int GetVisibleRowCount();
    // The row under a client point, -1 when none.
    int HitTest(CPoint point);
    // Rebuilds the list from the cage through the settings' filter.
    BOOL ReloadList();
    // The headline a kind-18 notification announced; the number inserted.
    int InsertNotified(const void* pNotify);
    void ScrollTo(int nTop);
    void OpenHeadline(int nIndex);

protected:
    BOOL BuildFilter(CNewsProviderList& filter, CStringArray& categories);

    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Command 6115: the settings sheet edits a copy.
    afx_msg void OnSettings();
    DECLARE_MESSAGE_MAP()

private:
    void InvalidateRow(int nIndex);
    CNewsRowPainter MakePainter();

    CNewsList* m_pList = NULL;
    int m_nTop = 0;
    int m_nHover = -1;
    int m_nSelected = -1;
};
