// The HTML view of the news article window, and the text helpers of the news
// pages. The view paints the news background while it has no page, hands
// Escape to the news pane and a click to the article window. The page's
// style block is hidden in an HTML comment, as old browsers need; the
// engine skips such a block, so the view lays the page out with the same
// rules given as its own style sheet, on the page's colour.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"

class CNewsHtml : public CMUHtmlCtrl {
    DECLARE_DYNCREATE(CNewsHtml)
public:
    CNewsHtml() = default;

    void ScrollLineDown();
    void ScrollLineUp();
    void ScrollPageDown();
    void ScrollPageUp();

    void SetPageStyle(const CString& strRules, COLORREF crPage);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CString GetDefaultStyleSheet() override;
    COLORREF GetPageBackColor() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strRules;
    COLORREF m_crPage = RGB(0, 0, 0);
};

// Text from the data server put into the news pages: "&", "<" and ">"
// escaped, so a title or name never becomes markup.
CString NewsHtmlEscape(const CString& strText);
// The link line of a headline's comma-separated symbols: one link for each
// symbol the hub knows, with its name and code, after string 62635; empty
// when none is known.
CString BuildNewsSymbolLinks(const CString& strSymbols);
// The symbol a link's text names: the code in its brackets, or the text; a
// bare code is taken at the default exchange. Empty when unknown.
CString NewsLinkSymbol(const CString& strText);
