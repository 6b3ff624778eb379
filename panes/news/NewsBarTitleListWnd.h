// The headline list of the news bar's title window: striped by row, without
// a selection bar or marker; a click always opens the headline in the main
// window's news message bar.
#pragma once

#include "panes/news/NewsListWndBase.h"

class CNewsBarWnd;

class CNewsBarTitleListWnd : public CNewsListWndBase {
public:
    CNewsList* GetNewsList() override;
    CModeData* GetSettings() override;
    void OnHeadlineClicked(int nIndex) override { OpenInPopup(nIndex); }

protected:
    int StripeColorOf(int nIndex) override { return nIndex % 2 == 0 ? 58 : 59; }
    BOOL StripesEmptyRows() const override { return TRUE; }
    BOOL DrawsMarker() override { return FALSE; }
    CNewsBarWnd* GetBar();
};
