// Print preview: a view in the frame's pane that shows one or two pages as the
// printed view draws them, at the printer's resolution scaled to the screen,
// with a bar of commands (a CDialogBar from the preview's bar template) and
// three zoom states. A subclass may replace the zoom states and the bar's controls.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Size.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ScrollView.h"

class CCmdUI;
class CDialogBar;
class CPreviewDC;
class CPrintInfo;
struct CPrintPreviewState;

#define ZOOM_OUT 0
#define ZOOM_MIDDLE 1
#define ZOOM_IN 2

class CPreviewView : public CScrollView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Prepares the printing of pPrintView for the preview: its OnPreparePrinting
    // and OnBeginPrinting, the printer (the default one unless the view chose
    // one) and the first page. FALSE when the view refused.
    BOOL SetPrintView(CView* pPrintView);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    // Where each page goes on the screen, and how large.
    struct PAGE_INFO {
        CRect rectScreen;
        // The physical page in screen pixels at 1:1.
        CSize sizeUnscaled;
        // Screen pixels per unscaled pixel, as cx / cy; cx 0 until placed.
        CSize sizeScaleRatio;
        CSize sizeZoomOutRatio;
    };

    void OnDraw(CDC* pDC) override;

    // Tells the frame's status line which pages show.
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
    // Places page nPage (0 or 1 of those shown): its size and zoomed-out ratio.
    virtual void PositionPage(UINT nPage);
    // The room for one page: the client less margins, half of it with two pages.
    virtual CSize CalcPageDisplaySize();
    // The ratio that fits actualSize into screenSize.
    virtual CSize CalcScaleRatio(CSize screenSize, CSize actualSize);
    // The page's ratio and rectangle for the zoom state.
    virtual void SetScaledSize(UINT nPage);
    // Shows nPage first (within the page range); bClearRatios places the pages again.
    virtual void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    // The page (0 or 1) under point, and point in that page's 1:1 pixels.
    virtual BOOL FindPageRect(CPoint& point, UINT& nPage);
    // The layout of the zoom state just set, around point of page nPage.
    virtual void DoZoom(UINT nPage, CPoint point);
    void SetZoomState(UINT nNewState, UINT nPage, CPoint point);
    // The client size with any scroll bars taken away, and the bars' size.
    void GetTrueClientSize(CSize& size, CSize& sizeSb);
    // Shows the vertical bar as a page bar for the zoomed-out state.
    void ShowPageScrollBar();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);

    // The view that started the preview, and the one whose pages are shown.
    CView* m_pOrigView;
    CView* m_pPrintView;
    CPreviewDC* m_pPreviewDC;
    // The printer DC of the preview's print information.
    CDC m_dcPrint;

    PAGE_INFO* m_pPageInfo;
    PAGE_INFO m_pageInfoArray[2];
    BOOL m_bPageNumDisplayed;
    UINT m_nZoomOutPages;
    UINT m_nZoomState;
    UINT m_nMaxPages;
    UINT m_nCurrentPage;
    UINT m_nPages;
    int m_nSecondPageOffset;
    HCURSOR m_hMagnifyCursor;
    CSize m_sizePrinterPPI;
    // Owned from DoPrintPreview on.
    CPrintPreviewState* m_pPreviewState;
    // The preview bar; it goes with its window.
    CDialogBar* m_pToolBar;
    CPrintInfo* m_pPreviewInfo;

    friend class CView;
    friend BOOL AfxPreviewCloseProc(CFrameWnd* pFrameWnd);

    DECLARE_MESSAGE_MAP()
};
