#include "platform/mfc/View.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printers.h"
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/DialogBar.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/PreviewDC.h"
#include "platform/mfc/PreviewFrame.h"
#include "platform/mfc/PreviewView.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/mfc/PrintInfo.h"
#include "platform/mfc/PrintPreviewState.h"
#include "platform/mfc/WinApp.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

CDocument* CView::GetDocument() const
{
    return m_pDocument;
}

CFrameWnd* CView::GetParentFrame() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // Views live on the heap and go with their window.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A document that never said how long it is prints its first page only.
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (!bActivate)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() == this && ::GetFocus() != m_hWnd
        && !::IsChild(m_hWnd, ::GetFocus()))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    auto nResult = static_cast<int>(Default());
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this);
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pDlg = pInfo->m_pPD;
    pDlg->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pDlg->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (pDlg->m_pd.hDC == nullptr) {
            if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pDlg->m_pd)) {
                if (!pInfo->m_bDirect || pApp == nullptr || pApp->DoPrintDialog(pDlg) != IDOK)
                    return FALSE;
            }
            if (pDlg->m_pd.hDC == nullptr && pDlg->CreatePrinterDC() == nullptr) {
                std::fprintf(stderr, "CView::DoPreparePrinting: no printer DC\n");
                return FALSE;
            }
        }
        pDlg->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pDlg->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    } else {
        INT_PTR result = pApp != nullptr ? pApp->DoPrintDialog(pDlg) : pDlg->DoModal();
        if (result != IDOK)
            return FALSE;
    }
    if (pDlg->m_pd.hDC == nullptr) {
        std::fprintf(stderr, "CView::DoPreparePrinting: the dialog gave no printer DC\n");
        return FALSE;
    }
    if (pApp != nullptr)
        pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg != nullptr && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    CDC dcPrint;
    dcPrint.Attach(printInfo.m_pPD->m_pd.hDC);
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &printInfo);

    CString title = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = title;
    CWnd* pMainWnd = AfxGetMainWnd();
    bool disabled = pMainWnd != nullptr && pMainWnd->IsWindowEnabled();
    if (disabled)
        pMainWnd->EnableWindow(FALSE);
    bool failed = false;
    printInfo.m_nJobNumber = dcPrint.StartDoc(&docInfo);
    if (printInfo.m_nJobNumber == SP_ERROR) {
        std::fprintf(stderr, "CView::OnFilePrint: the print job did not start\n");
        failed = true;
    } else {
        UINT nStartPage = printInfo.GetFromPage();
        UINT nEndPage = printInfo.GetToPage();
        nStartPage = std::clamp(nStartPage, printInfo.GetMinPage(), std::max(printInfo.GetMinPage(), printInfo.GetMaxPage()));
        nEndPage = std::clamp(nEndPage, printInfo.GetMinPage(), std::max(printInfo.GetMinPage(), printInfo.GetMaxPage()));
        int nStep = nEndPage >= nStartPage ? 1 : -1;
        nEndPage += static_cast<UINT>(nStep);
        for (printInfo.m_nCurPage = nStartPage; printInfo.m_nCurPage != nEndPage;
             printInfo.m_nCurPage += static_cast<UINT>(nStep)) {
            OnPrepareDC(&dcPrint, &printInfo);
            if (!printInfo.m_bContinuePrinting)
                break;
            if (dcPrint.StartPage() < 0) {
                failed = true;
                break;
            }
            // A new page starts from a fresh DC state: prepare it again for drawing.
            OnPrepareDC(&dcPrint, &printInfo);
            printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
            dcPrint.DPtoLP(&printInfo.m_rectDraw);
            OnPrint(&dcPrint, &printInfo);
            if (dcPrint.EndPage() < 0) {
                failed = true;
                break;
            }
        }
    }
    if (printInfo.m_nJobNumber != SP_ERROR) {
        if (failed)
            dcPrint.AbortDoc();
        else if (dcPrint.EndDoc() < 0)
            failed = true;
    }
    if (disabled && ::IsWindow(pMainWnd->GetSafeHwnd()))
        pMainWnd->EnableWindow(TRUE);
    OnEndPrinting(&dcPrint, &printInfo);
    dcPrint.Detach();
    if (failed)
        std::fprintf(stderr, "CView::OnFilePrint: printing failed and the job was dropped\n");
}

void CView::OnFilePrintPreview()
{
    // The state outlives this call: the preview deletes it when it closes.
    auto* pState = new CPrintPreviewState;
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), pState)) {
        std::fprintf(stderr, "CView::OnFilePrintPreview: the preview could not start\n");
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete pState;
    }
}

CFrameWnd* PreviewFrameOf(CWnd* pWnd)
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pWnd != nullptr ? pWnd->GetTopLevelParent() : nullptr))
        return pFrame;
    return DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
    CPrintPreviewState* pState)
{
    auto* pParent = PreviewFrameOf(pPrintView);
    if (pParent == nullptr || pPreviewViewClass == nullptr
        || !pPreviewViewClass->IsDerivedFrom(RUNTIME_CLASS(CPreviewView))) {
        std::fprintf(stderr, "CView::DoPrintPreview: no main frame or no preview view class\n");
        return FALSE;
    }
    CCreateContext context;
    context.m_pCurrentFrame = pParent;
    context.m_pCurrentDoc = GetDocument();
    context.m_pLastView = this;

    auto* pView = static_cast<CPreviewView*>(pPreviewViewClass->CreateObject());
    if (pView == nullptr) {
        std::fprintf(stderr, "CView::DoPrintPreview: %s cannot be created\n", pPreviewViewClass->m_lpszClassName);
        return FALSE;
    }
    pView->m_pPreviewState = pState;
    pParent->OnSetPreviewMode(TRUE, pState);

    pView->m_pToolBar = new CDialogBar;
    if (!pView->m_pToolBar->Create(pParent, MAKEINTRESOURCE(nIDResource), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        std::fprintf(stderr, "CView::DoPrintPreview: no preview bar %u\n", nIDResource);
        pParent->OnSetPreviewMode(FALSE, pState);
        delete pView->m_pToolBar;
        pView->m_pToolBar = nullptr;
        pView->m_pPreviewState = nullptr;
        delete pView;
        return FALSE;
    }
    pView->m_pToolBar->m_bAutoDelete = TRUE;

    // A window that failed its creation has deleted itself.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST,
            &context)) {
        std::fprintf(stderr, "CView::DoPrintPreview: the preview window was not created\n");
        pParent->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }

    pState->pViewActiveOld = pParent->GetActiveView();
    if (CView* pActiveView = pParent->GetActiveFrame()->GetActiveView())
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);

    if (!pView->SetPrintView(pPrintView)) {
        pView->OnPreviewClose();
        return TRUE;
    }
    pParent->SetActiveView(pView);
    if (pView->m_pToolBar != nullptr)
        pView->m_pToolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    pParent->RecalcLayout();
    pParent->UpdateWindow();
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView)
{
    if (pView->m_pPrintView != nullptr && pView->m_pPreviewDC != nullptr && pView->m_pPreviewDC->m_hDC != nullptr)
        pView->m_pPrintView->OnEndPrinting(pDC, pInfo);

    auto* pParent = PreviewFrameOf(pView);
    if (pParent != nullptr) {
        pParent->OnSetPreviewMode(FALSE, pView->m_pPreviewState);
        pParent->SetActiveView(static_cast<CView*>(pView->m_pPreviewState->pViewActiveOld));
        if (pParent != GetParentFrame())
            OnActivateView(TRUE, this, this);
    }
    // The object goes with its window.
    pView->DestroyWindow();
    if (pParent != nullptr) {
        pParent->RecalcLayout();
        pParent->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
        pParent->UpdateWindow();
    }
}
