// A view: the window in a frame's pane that shows a document, draws it,
// hears of its changes and takes commands before the document does.
#pragma once

#include "platform/mfc/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class CPreviewView;
struct CPrintPreviewState;

#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const;
    // The nearest frame above the view.
    CFrameWnd* GetParentFrame() const;

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // The document changed; by default the view is drawn again.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    // Printing: the print dialog (or, printing directly or in preview, the
    // application's printer) and a DC for it in pInfo; FALSE on cancel.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // ID_FILE_PRINT and ID_FILE_PRINT_DIRECT: the pages from the dialog's range
    // through OnPrepareDC and OnPrint, each a page of one print job.
    afx_msg void OnFilePrint();

    // Print preview: the frame's pane shows the pages pPrintView prints, in a
    // pPreviewViewClass view with the bar of template nIDResource. TRUE when
    // OnEndPrintPreview will run (or has run) and has taken pState; FALSE
    // leaves pState the caller's.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
        CPrintPreviewState* pState);

    // The view, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    // Print preview with the default bar and preview view.
    afx_msg void OnFilePrintPreview();
    // The preview closes: the printing ends, the frame and its views come back.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    friend class CPreviewView;

    CDocument* m_pDocument;

    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
