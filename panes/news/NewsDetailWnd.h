// The lower child of the news split window: one headline's article as an
// HTML page under a header with the title and three buttons (close, pin,
// mail). The page is the colour set's and the font's style, a line of links
// to the headline's symbols and the server's article text. It copies,
// selects, opens and offers the linked symbols, mails the article and
// prints itself for the pane.
#pragma once

#include "html/MapiMail.h"
#include "panes/news/NewsChildWnd.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsImageButton.h"
#include "panes/news/NewsMailFile.h"
#include "panes/news/NewsRecords.h"
#include "platform/mfc/ToolTipCtrl.h"

class CNewsList;
class CNewsModeData;
class CNewsPaneWnd;

class CNewsDetailWnd : public CNewsChildWnd {
    DECLARE_DYNCREATE(CNewsDetailWnd)
public:
    static constexpr UINT HTML_ID = 9081;
    static constexpr UINT CLOSE_ID = 9077;
    static constexpr UINT PIN_ID = 9078;
    static constexpr UINT MAIL_ID = 9085;

    CNewsDetailWnd();
    ~CNewsDetailWnd() override;

    void ShowNews(int nIndex);
    int GetNewsIndex() const { return m_nIndex; }
    BOOL IsPinned() const { return m_bPinned; }
    void SetPinned(BOOL bPinned) { m_bPinned = bPinned; }
    BOOL IsHeaderActive() const { return m_bHeaderActive; }
    void SetHeaderActive(BOOL bActive);
    void InvalidateAll();
    void CopyShownHeadline(NewsHeadline* p) const;
    BOOL GetHtmlContent(CString& strContent);
    BOOL CopySelection();
    void ClearNews();
    CNewsHtml& GetHtml() { return m_html; }
    const CString& GetPage() const { return m_strPage; }

    void OnFontChange() override;
    int GetMinHeight() override { return GetHeaderHeight(); }
    void OnNewsChanged(BOOL bRedraw) override;
    void ResetContent() override;
    void OnColorSetChange() override;

    CString BuildStyle();
    CString BuildSymbolLinks(int nIndex);
    void BuildPage(const CString& strStyle, int nIndex);
    void Rebuild();
    void RecalcLayout(const CRect* pRect);
    int GetHeaderHeight();

    void AppendPrintHtml(CString& strHtml);
    void PrintTo(CDC* pDC, int nScale);
    // The most pixels of a side of the picture the pane prints.
    static constexpr long kPrintPictureLimit = 32767;
    // The whole document's size, within that bound; the view's picture at
    // that size is kept for PrintTo.
    void CalcPrintSize(CRect& rc);
    CSize GetViewImageSize() const { return m_sizeViewImage; }
    void ActivateOwnerFrame();
    // Command 9085: the article to the desktop's composer.
    void SendByMail();
    const CNewsMailFile& GetMailFile() const { return m_mailFile; }
    CMapiMail& GetMailer() { return m_mail; }

    // The page around an article body, as the server gave it.
    static CString ComposePage(const CString& strStyle, const CString& strLinks, CString strBody);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    CNewsPaneWnd* GetPane();
    CNewsModeData* GetModeData();
    CNewsList* GetList();
    void DrawHeader(CDC* pDC);
    void DrawCloseButton(CDC* pDC, const CRect& rect, BOOL bPressed);
    CString ShownTitle() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnClose();
    afx_msg void OnPin();
    afx_msg void OnCopy();
    afx_msg void OnSelectAll();
    afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOtherNotice(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void OnFocusChange(BOOL bActive);
    void SaveViewImage();
    // A new page makes the kept picture stale.
    void DropViewImage();
    // The symbol a link notice names, its frame made active; empty when the
    // notice ends here.
    CString TakeLinkNotice(WPARAM wParam, LPARAM lParam);

    CNewsHtml m_html;
    NewsHeadline m_shown;
    CButton m_btnClose;
    CNewsImageButton m_btnPin;
    CToolTipCtrl m_tooltip;
    CNewsImageButton m_btnMail;
    int m_nIndex = -1;
    BOOL m_bHeaderActive = FALSE;
    BOOL m_bPinned = FALSE;
    CMapiMail m_mail;
    CNewsMailFile m_mailFile;
    CString m_strPage;
    CBitmap m_viewImage;
    CSize m_sizeViewImage;
    // The rules of the last style block and its page colour.
    CString m_strStyleRules;
    COLORREF m_crPage = RGB(0, 0, 0);
};
