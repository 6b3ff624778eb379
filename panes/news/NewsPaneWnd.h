// The pane of mode 11: one filtered headline list, shown through the split
// window (the title window with, for display type 2, the article view below
// it) or through the scrolling ticker (type 3). It follows the hub's news
// notifications and the watch list, ties the selection to the article view,
// and runs the font, caption, speed and settings commands, its menu and its
// printing.
#pragma once

#include "panes/PaneWnd.h"
#include "panes/index/NewsMarqueeWnd.h"
#include "panes/news/NewsRecords.h"
#include "panes/news/NewsSplitWnd.h"

class CMUHtmlCtrl;
class CNewsDetailWnd;
class CNewsList;
class CNewsModeData;
class CNewsProviderList;
class CNewsTitleWnd;
class CStockList;

class CNewsPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CNewsPaneWnd)
public:
    static constexpr UINT SPLIT_ID = 9071;
    static constexpr UINT TICKER_ID = 9082;

    CNewsPaneWnd();
    ~CNewsPaneWnd() override;

    // NULL without a pane item.
    virtual CNewsModeData* GetNewsModeData();
    CNewsList* GetNewsList() const { return m_pList; }
    CStockList* GetStockList() const { return m_pStockList; }
    CRuntimeClass* GetPaneClass(int nIndex) const { return m_classes[nIndex]; }
    CNewsSplitWnd& GetSplitWnd() { return m_wndSplit; }
    CNewsMarqueeWnd& GetTicker() { return m_wndTicker; }
    CNewsTitleWnd* GetTitleWnd() const;
    CNewsDetailWnd* GetDetailWnd() const;

    void ShowNewsInDetail(int nIndex, BOOL bForce);
    BOOL SetShowDetailWnd(BOOL bShow);
    BOOL FocusChild(int nWhich);
    void CloseDetailWnd();
    void SetDetailHeaderActive(BOOL bActive);
    void InvalidateDetailWnd();

    void InitialUpdate() override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    void PrintHtml() override;
    // The pages; a page height of 0 gives one page.
    int CalcPrintPages(int nScale, int x, int y, int cx, int cy, int nPage, LPCSTR pszFace) override;
    BOOL PreHandlePageCommand() override;
    void OnShowView(BOOL bShow) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    void RedrawIfDirty(BOOL bHold) override;
    CString GetPaneTitle(BOOL bFull) override;
    void DrawPane(CDC*) override {}
    void ApplyModeData(CModeData* pData) override;

    virtual void ShowContextMenu(CWnd* pWnd, int x, int y);
    virtual BOOL BuildNewsFilter(CNewsProviderList* pFilter);
    virtual void OnColorSetChange();

    void ApplyType(CNewsModeData* pData);
    void UpdateTickerPause();
    void ApplyTickerSettings(CNewsModeData* pData);
    void ApplyFont();
    BOOL ApplySettings(CNewsModeData* pData, const CNewsModeData* pNew);
    // The pane's HTML table: caption, visible rows and article.
    CString BuildPrintHtml();
    void PrintHtmlPreview();
    // The print control made and given the table, with the header and
    // footer for every page; FALSE when it cannot be made.
    BOOL PreparePrintCtrl(CMUHtmlCtrl& html);
    BOOL RebuildNewsList(CNewsList** ppList, CNewsModeData* pData);
    BOOL RebuildNewsListAndTicker();
    void RebuildStockList();
    // The headline kind 18 announced; the number inserted.
    int InsertNewHeadlines(CNewsList* pList, CNewsModeData* pData, const NewsNotifyRecord* pNotify);
    BOOL HasVisibleChange(CNewsList* pOld, CNewsList* pNew);
    // The sorted codes of the watch list's symbols and their related codes.
    void BuildSymbols(CStringArray& symbols);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateSplitLayout();
    void LayoutChildren(int cx, int cy);
    void NotifyNewsChanged(BOOL bRedraw);
    BOOL IsTitleAtTop(int n);
    BOOL HasStripeChange(CNewsList* pOld, CNewsList* pNew, int nTop, int nLast);
    void SaveShownHeadline();
    void RebuildAll();
    // The watch list read again in place, the headlines rebuilt when its
    // symbols changed; FALSE when the list has to be made anew.
    BOOL ReloadStockList();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPageProvider(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnSettings();
    afx_msg void OnRestorePage();
    afx_msg void OnShowTitle();
    afx_msg void OnUpdateShowTitle(CCmdUI* pCmdUI);
    afx_msg void OnSpeed(UINT nID);
    afx_msg void OnUpdateSpeed(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void PrintHtmlAs(int nCmdID);

    CRuntimeClass* m_classes[2];
    CNewsSplitWnd m_wndSplit;
    CNewsMarqueeWnd m_wndTicker;
    CNewsList* m_pList = NULL;
    CStockList* m_pStockList = NULL;
    NewsHeadline m_saved;
};
