// The view of a page slot: one content window chosen by the document's
// address kind and module number fills it.
#pragma once

#include "pages/views/ChildViewWnd.h"
#include "platform/mfc.h"

class CMUPrintDialog;
class CmuDoc;
class CPageViewWnd;

class CmuView : public CView {
    DECLARE_DYNCREATE(CmuView)
public:
    CmuView();

    CChildViewWnd* GetContentWnd() const { return m_pContentWnd; }
    BOOL HasContent() const { return m_pContentWnd != NULL && m_pContentWnd->GetSafeHwnd() != NULL; }
    BOOL IsPrintPreview() const { return m_bPrintPreview; }
    // NUMCOLORS of the printer the last print job started on.
    int GetPrinterColors() const { return m_nPrinterColors; }
    void SetPrintPreview(BOOL bPreview) { m_bPrintPreview = bPreview; }
    int GetPrintMode() const { return m_nPrintMode; }
    void SetPrintMode(int nMode) { m_nPrintMode = nMode; }
    BOOL IsPrintable() const { return m_bPrintable; }

    // The class name of the content window of an address kind and module
    // number; NULL where no content window belongs.
    static LPCSTR ContentClassName(int nKind, int nModule);
    // The print scale of a w x h view on a device of that resolution: the
    // tighter of the two sides, at least 1; 0 for an empty view, which
    // prints nothing.
    static int PrintScale(int nHorzRes, int nVertRes, int cx, int cy);
    // The print dialog's flags for a print mode (1 all, 2 a range, 3 the
    // active pane): pages and modules choose no page numbers, modules no
    // selection either.
    static DWORD PrintDialogFlags(DWORD dwFlags, int nMode, BOOL bPage, BOOL bModule);
    // The view's print mode and document kind applied to dwFlags.
    DWORD ApplyPrintFlags(DWORD dwFlags) const;
    // A news pane prints no selection in another orientation.
    void SetPaneChoice(CMUPrintDialog* pDlg) const;
    // The page view has a zoomed pane, which prints alone.
    BOOL IsContentZoomed() const;
    // A news pane that prints or previews itself takes the job over: TRUE
    // when it did. News panes have no print of their own yet.
    BOOL PrintNewsPane(BOOL bPreview);

    // A symbol typed in the main window, offered to the content: TRUE when
    // the content takes it. A page asks its active pane when bAsk; of the
    // module windows built here only the navigation window takes symbols.
    virtual BOOL RouteSymbolInput(CString& strText, BOOL bAsk);
    // The content window and, for a page, its panes shown or hidden.
    virtual void ShowContent(BOOL bShow);
    // The page's background and its tab bar strip; on paper at (x, y), and
    // there nothing while a pane is zoomed.
    void DrawBackground(CDC* pDC, int nScale, int x, int y);
    // A web content window shown before is reused up to this many navigations.
    static const int kMaxHtmlReuse = 499;
    // Typed text offered to the page before it is read as a symbol: with
    // *pbHandled set the page took it, as typed when TRUE comes back, else as
    // str now holds it.
    virtual BOOL QueryPaneText(CString& str, int* pbHandled);
    // The page view of a page document, else NULL.
    CPageViewWnd* GetPageViewWnd() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The view first, then its content window, so that a page's active pane
    // takes the main window's commands.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;
    // The print set-up of the preview, owned by pOwner: TRUE when the user
    // chose, the orientation and print mode then taken.
    BOOL RunPreviewPrintSetup(CWnd* pOwner);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSymbolText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolList(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPrintCommand();
    afx_msg void OnPrintPreviewCommand();
    afx_msg void OnUpdatePrint(CCmdUI* pCmdUI);
    afx_msg void OnSavePicture();
    afx_msg void OnUpdateSavePicture(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // No other modal dialog, no borderless full screen, and a document.
    BOOL CanPrintNow();
    // Modules whose content prints or previews nothing.
    BOOL PrintsNothing(BOOL bPreview) const;
    // The device mode's paper orientation; 0 without one.
    static int PaperOrientation(CPrintInfo* pInfo);
    // A print dialog on the orientation template replaces the print information's.
    CMUPrintDialog* NewPrintDialog(CPrintInfo* pInfo, BOOL bShow, DWORD dwFlags);
    // The dialog on the orientation template, one page of 1 to 65535 chosen.
    static void UsePrintTemplate(CMUPrintDialog* pDlg);
    // The chosen orientation becomes the printers' default, the chosen range
    // the print mode.
    void TakePrintChoice(const CMUPrintDialog& dlg);
    // A web content window to navigate instead of making a new one.
    BOOL ReuseHtmlContent(CmuDoc* pDoc);
    // The view (nFormat 1) or the active pane (2) as a bitmap file.
    BOOL SavePicture(const CString& strPath, int nFormat);
    CmuDoc* GetPageDoc() const;
    // The page tab bar takes a 2-pixel frame around the content.
    int ContentMargin() const;
    void DestroyContent();

    CChildViewWnd* m_pContentWnd;
    BOOL m_bPrintPreview;
    BOOL m_bPrintable;
    int m_nPrintMode;
    int m_nPrinterColors;
};
