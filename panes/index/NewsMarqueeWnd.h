// The news pane's ticker (display type 3): the pane's newest headlines, one
// after another, each with its time; a click opens the article in the main
// window's news message bar with links to its symbols.
#pragma once

#include "panes/index/MarqueeWnd.h"
#include "panes/news/NewsMarqueeQueue.h"

class CModeData;
class CNewsList;
class CNewsModeData;

class CNewsMarqueeWnd : public CMarqueeWnd {
public:
    // The queue starts over from the list.
    void SetNews(CNewsList* pList);
    // The list's new headlines join the queue, each once.
    void AddNews(CNewsList* pList);
    void ResetData();
    void RemeasureAll();
    // Speeds 1, 2 and 3 step by 0, 3 and 6.
    void ApplySpeed(CNewsModeData* pData);
    CNewsMarqueeQueue& GetQueue() { return m_news; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override;
    BOOL InitItems(CMarqueeItemArray& arr) override;
    void AppendItems(CMarqueeItemArray& arr) override;
    void OnBarContextMenu(CWnd* pWnd, int x, int y) override;
    CFont* GetFont(int nType) override;
    CFontRef* GetFontRef(int nType) override;
    HCURSOR LoadCursor(UINT nID) override;
    void DrawBackground(CDC* pDC) override;
    CModeData* GetPaneSettings();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    BOOL FillItem(CMarqueeItem* pItem);

    CNewsMarqueeQueue m_news;
    CNewsList* m_pList = nullptr;
};
