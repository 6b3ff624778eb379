// What a Hong Kong page host asks of the view it shows: a page view content
// holding one Hong Kong page (a tick pane of its own) that takes the outer
// pane's symbol, fonts, showing and printing. The Hong Kong module pages
// give the view, of the class named HK_MODULE_VIEW_CLASS.
#pragma once

#include "pages/views/ChildViewWnd.h"

class CStockAttr;

#define HK_MODULE_VIEW_CLASS "CHKModuleViewWnd"

class CHKModuleView : public CChildViewWnd {
public:
    virtual void SetStockAttr(CStockAttr* pAttr) = 0;
    // The Hong Kong page; NULL before it exists.
    virtual CWnd* GetPageWnd() = 0;
    // The outer tick pane's font size and faces go into the page.
    virtual void OnChangeFontSize() = 0;
    // The page reads its symbol's data again.
    virtual void RefreshPage() = 0;
    virtual void PrintView(CDC* pDC, int nScale) = 0;
};
