// Kind 9 of the tick pane's sub-windows: the news headlines of the pane's
// symbol for the 31 days up to its latest quote (or the providers' latest
// news day when that is later): the news providers' items of those days the
// cage holds, then the quote server's stock news of the days before them,
// in a headline list with a flat scroll bar. New headlines keep the list on
// the headlines it showed.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/news/HeadlineList.h"
#include "panes/news/IHeadlineSource.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickHeadlineListWnd.h"

#include <memory>
#include <vector>

class CNewsItemList;
class CStockNewsHeadlines;

#define TICK_KIND_TICKNEWSWND 9
#define TICK_NEWS_SCROLL_ID 9101

class CTickNewsWnd : public CTickChildWnd, public IHeadlineSource {
    DECLARE_DYNCREATE(CTickNewsWnd)
public:
    static constexpr int kNewsDays = 31;
    static constexpr int kScrollWidth = 15;

    CTickNewsWnd();
    ~CTickNewsWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    void OnShowView(BOOL bShow) override;

    // The scroll bar at the right when the headlines do not fit, the list
    // over the rest.
    virtual void LayoutChildren(int cx, int cy);
    // Marker, time and title widths for the width cx (-1: the client's);
    // FALSE without the pane's settings.
    virtual BOOL CalcColumnWidths(CUIntArray* pWidths, int cx);
    // The symbol's headlines read again and laid out.
    void Reload();

    const CHeadlineList* GetHeadlines() const override { return m_pHeadlines.get(); }
    CNewsItemList* GetProviderNews() const override { return m_pProviderNews.get(); }
    BOOL GetStockNewsItem(int nIndex, ZNStockNewsHeadline* pItem) const override;
    CModeData* GetHeadlineModeData() override;
    CColorSet* GetHeadlineColors() override;

    CTickHeadlineListWnd* GetList() { return &m_list; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    int GetNewsDate() const { return m_nNewsDate; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    // The date and symbol of the pane's key; FALSE without one.
    BOOL SetupDates();
    // The providers' part made again; FALSE when it failed.
    BOOL FetchProviderNews(const CString& strFrom, const CString& strTo);
    void FetchStockNews(const CString& strFrom, int nDays);
    // A new merged list from the two parts; with bKeepSameCount one as long
    // as the shown list is dropped. TRUE when the list was replaced.
    BOOL Merge(BOOL bKeepSameCount);
    void ApplyColumnWidths(int cx);
    void UpdateScrollBar();
    BOOL NeedsScrollBar() const;
    void Navigate(int nCmd, int nPos);

    CTickHeadlineListWnd m_list;
    CFlatScrollbar m_wndScrollBar;
    std::unique_ptr<CHeadlineList> m_pHeadlines;
    std::unique_ptr<CNewsItemList> m_pProviderNews;
    std::vector<std::unique_ptr<CStockNewsHeadlines>> m_stockNews;
    CString m_strSymbol;
    int m_nNewsDate = 0;
    CString m_strProviderFrom;
    CString m_strProviderTo;
    BOOL m_bShown = FALSE;
};
