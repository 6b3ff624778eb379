// The headline list of the news pane's title window. A click opens the
// headline by the pane's display type: in the main window's news message bar
// (type 1) or in the pane's article view (type 2). It also gives the pane's
// HTML print its rows and prints them on paper.
#pragma once

#include "panes/news/NewsListWndBase.h"

class CNewsModeData;
class CNewsPaneWnd;
class CNewsTitleWnd;

class CNewsTitleListWnd : public CNewsListWndBase {
public:
    CNewsTitleListWnd() { m_nActive = 1; }

    CNewsList* GetNewsList() override;
    CModeData* GetSettings() override;
    virtual CNewsModeData* GetModeData();
    void OnHeadlineClicked(int nIndex) override;

    void AppendRowHtml(int nRow, CString& strHtml);
    // The visible row count.
    int AppendRowsHtml(CString& strHtml);
    void PrintRows(CDC* pDC, int nScale, const CRect& rcPrint, const CRect& rcClient);

protected:
    int StripeColorOf(int nIndex) override;
    BOOL StripesEmptyRows() const override { return FALSE; }
    BOOL DrawsMarker() override;
    void AfterClick() override;
    void AfterNavigate(int nCommand, int nOldSel) override;

    CNewsPaneWnd* GetPane();
    CNewsTitleWnd* GetTitleWnd();

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
