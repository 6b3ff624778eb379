// The news bar at a main window's bottom: the ten newest headlines of the
// providers and categories its settings choose. It keeps its own headline
// list, follows the hub's news notifications, and a click shows the article
// in the main window's news message bar. A scrolled bar stays where it is.
#pragma once

#include "panes/news/NewsBarModeData.h"
#include "panes/news/NewsRowPainter.h"
#include "platform/mfc.h"

class CNewsList;
class CNewsProviderList;

class CNewsBarWnd : public CWnd {
    DECLARE_DYNCREATE(CNewsBarWnd)
public:
    static constexpr int MAX_HEADLINES = 10;

    CNewsBarWnd();
    ~CNewsBarWnd() override;

    virtual void Reload();
    // nRows 0 or below: the settings' rows.
    int GetHeightForRows(int nRows);
    int GetRowHeight();
    void ReloadList();
    CNewsBarModeData* GetSettings() { return &m_settings; }
    void SetSettings(const CNewsBarModeData* pSettings);
    CNewsList* GetNewsList() const { return m_pList; }
    int GetTop() const { return m_nTop; }
    void ScrollTo(int nTop);
    int GetVisibleRowCount();

protected:
    // The new list, or NULL when it cannot be built.
    CNewsList* BuildList();
    BOOL BuildFilter(CNewsProviderList& filter, CStringArray& categories);
    CNewsRowPainter MakePainter();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CNewsList* m_pList = NULL;
    CNewsBarModeData m_settings;
    int m_nTop = 0;
    int m_nHover = -1;
};
