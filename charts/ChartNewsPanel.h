// The news area of a K-line chart: the chart news list with a flat scroll
// bar shown only when the list needs one. The chart's queries, news
// notifications, keys, colours, fonts and printing reach the list through it.
#pragma once

#include "charts/ChartNewsList.h"
#include "outside/muUI/FlatScrollbar.h"
#include "platform/mfc.h"

#define CHART_NEWS_PANEL_ID 9090

class CKChartModeData;
class CStockKey;

class CChartNewsPanel : public CWnd {
public:
    static constexpr UINT SCROLL_ID = 9091;
    static constexpr int SCROLL_WIDTH = 16;

    CChartNewsPanel() = default;

    BOOL Create(CWnd* pParent);
    // The list's query with both sources, the lists made anew.
    BOOL SetQuery(LPCSTR pszSymbol, LPCSTR pszDate, int nDays, int nMode);
    void OnNewsNotify(UINT nKind, void* pData);
    // TRUE when the panel used the key.
    BOOL OnKey(UINT nChar, UINT nRepCnt, UINT nFlags);
    void ResetNews();
    void OnChangeFontSize();
    void OnColorSetChange();
    void Print(CDC* pDC, int nScale);
    CStockKey* GetChartStockKey();
    CKChartModeData* GetChartSettings();
    // The list and the scroll bar for the client size.
    void LayOut();

    CString GetSymbol() const { return m_strSymbol; }
    CString GetDate() const { return m_strDate; }
    int GetDays() const { return m_nDays; }
    int GetMode() const { return m_nMode; }
    CChartNewsList& GetList() { return m_list; }
    CFlatScrollbar& GetScrollBar() { return m_scrollBar; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar);
    DECLARE_MESSAGE_MAP()

private:
    void LayOut(int cx, int cy);
    BOOL NeedsScrollBar(int cx, int cy);
    void SyncScrollRange();
    // The stored query again, limited to one source.
    void RequeryFromNotice(BOOL bCategory, BOOL bStock);

    CFlatScrollbar m_scrollBar;
    CChartNewsList m_list;
    CString m_strDate;
    CString m_strSymbol;
    int m_nDays = 0;
    int m_nMode = -1;
};
