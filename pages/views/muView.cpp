/*
 * Keeps one content window alive inside a page slot and passes sizing, focus, commands, symbol
 * messages and printing on to it. OnInitialUpdate picks the window class from the document's
 * address, or navigates a web window that is already there, and m_pContentWnd then holds the
 * result until DestroyContent. A print job runs from OnPreparePrinting through OnBeginPrinting and
 * OnPrint to OnEndPrinting, and m_nPrintMode carries the dialog's choice along that path. The
 * preview takes the same path without the dialog, with m_bPrintPreview set from its start until
 * OnEndPrintPreview. Saving a picture reuses the content's Print on a memory bitmap instead of a
 * printer.
 */
#include "pages/views/muView.h"

#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "base/MainWindow.h"
#include "html/HtmlViewWnd.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSaveBmp/SaveDIB.h"
#include "pages/dialogs/MUImageFileDialog.h"
#include "pages/dialogs/MUPrintDialog.h"
#include "pages/views/MUPreviewView.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/views/NavigationWnd.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "platform/core/PathMap.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CmuView, CView)

namespace {
const CMULog s_log;
const UINT kContentID = 1;
const UINT kMsgSymbolText = 0x601;
const UINT kMsgSymbolList = 0x602;
const UINT kMsgViewSized = 0x5C3;
const int kTabBarMargin = 2;
const int kNewsMode = 11;
const UINT kCmdPreview = 6007;
const UINT kCmdPrint = 6008;
const UINT kCmdFilePrint = 57607;
const UINT kMsgCommandFailed = 61705;
const int kColorPage = 0;
const int kColorTabPage = 12;
const int kColorTabStrip = 20;
const int kNavigationModule = 15;
// In device units, not scaled ones: OnPrint hands it to DrawBackground as a shift of the viewport
// origin, so the gap at the top is 200 device dots at any print scale.
const int kPrintTop = 200;
const UINT kCmdSavePicture = 6009;
// The string is a format that OnSavePicture fills with two string arguments, so a changed text
// must keep both places.
const UINT kDefaultPictureFolder = 47020;
const UINT kPictureFilter = 47257;
const UINT kMsgNoPictureDC = 35075;
const UINT kMsgNoPictureBitmap = 35076;
const char kPictureSection[] = "Setting";
const char kPictureFolderKey[] = "LastDirectory";

// Modules 0 to 23; 1 and 17 are no modules.
const LPCSTR kModuleClasses[] = {
    "CNullViewWnd",
    NULL,
    "CFixViewWnd",
    "CTeleViewWnd",
    "CLinkViewWnd",
    "CNavigationViewWnd",
    "CFXTableViewWnd",
    "CBaseAttrViewWnd",
    "CReportView",
    "CReportStoreQueryView",
    "CReportFinanceQueryView",
    "CReportMatchViewFX",
    "CReportFXOPTOI",
    "CReportTransQuery",
    "CLoginChDataView",
    "CNavigationWnd",
    "CHKModuleViewWnd",
    NULL,
    "CTickChartChequeRateBaseModuleWnd",
    "CTickTSBaseModuleWnd",
    "CTickChartChequeSymbolRateBaseModuleWnd",
    "CTickChartChequeAccRateBaseModuleWnd",
    "CFixViewExWnd",
    "CTradeViewWnd",
};
} // namespace

// Two command ids lead to OnPrintCommand, so both get its preview handling and checks before the
// framework's OnFilePrint runs. OnUpdatePrint serves print and preview alike and tells them apart
// by the command id.
BEGIN_MESSAGE_MAP(CmuView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgSymbolText, OnSymbolText)
    ON_MESSAGE(kMsgSymbolList, OnSymbolList)
    ON_COMMAND(kCmdPrint, OnPrintCommand)
    ON_COMMAND(kCmdFilePrint, OnPrintCommand)
    ON_COMMAND(kCmdPreview, OnPrintPreviewCommand)
    ON_UPDATE_COMMAND_UI(kCmdPrint, OnUpdatePrint)
    ON_UPDATE_COMMAND_UI(kCmdPreview, OnUpdatePrint)
    ON_COMMAND(kCmdSavePicture, OnSavePicture)
    ON_UPDATE_COMMAND_UI(kCmdSavePicture, OnUpdateSavePicture)
END_MESSAGE_MAP()

CmuView::CmuView()
    : m_pContentWnd(NULL), m_bPrintPreview(FALSE), m_bPrintable(TRUE), m_nPrintMode(1), m_nPrinterColors(2)
{
}

LPCSTR CmuView::ContentClassName(int nKind, int nModule)
{
    switch (nKind) {
    case PAGEURL_PAGE:
        return "CPageViewWnd";
    case PAGEURL_HTTP:
    case PAGEURL_HTTP2:
        return "CHtmlViewWnd";
    case PAGEURL_HTTPF10:
        return "CF10ProfileView";
    case PAGEURL_MODULE:
        // The bound comes from the table's size, so a module added at its end needs no change
        // here. Today 23 is the last valid index: 24 and -1 give NULL, as do the two empty
        // entries.
        if (nModule >= 0 && nModule < static_cast<int>(sizeof(kModuleClasses) / sizeof(kModuleClasses[0])))
            return kModuleClasses[nModule];
        return NULL;
    default:
        return NULL;
    }
}

// The sides are compared by whole quotients, and the margin is taken off only the side that wins.
// A 1000 x 800 view on a 4800 x 6600 device compares 6600 / 800 = 8 with 4800 / 1000 = 4, so the
// width decides: (4800 - 300) / 1000 = 4. Equal quotients also go by the width. If the margin
// leaves less than one view size, the scale is raised to 1.
int CmuView::PrintScale(int nHorzRes, int nVertRes, int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return 0;
    int nScale = nVertRes / cy < nHorzRes / cx ? (nVertRes - 400) / cy : (nHorzRes - 300) / cx;
    return nScale < 1 ? 1 : nScale;
}

CmuDoc* CmuView::GetPageDoc() const
{
    return dynamic_cast<CmuDoc*>(m_pDocument);
}

// Depends on the document and its page set, so the answer can change while the view lives;
// OnInitialUpdate, OnSize and DrawBackground therefore ask anew instead of keeping it.
int CmuView::ContentMargin() const
{
    CmuDoc* pDoc = GetPageDoc();
    BOOL bTabBar = pDoc != NULL && pDoc->IsPageAddress() && pDoc->GetPageSet() != NULL
        && pDoc->GetPageSet()->IsShowTab();
    return bTabBar ? kTabBarMargin : 0;
}

// Content windows not built into this program are not registered, so the
// view stays empty for them.
// The page's panes paint themselves: the view's background must not cover them.
BOOL CmuView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    // Set before the base call, which would otherwise fill in a class of its own. This class has
    // no background brush, in keeping with OnEraseBkgnd, which erases nothing.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CView::PreCreateWindow(cs);
}

BOOL CmuView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Reached only by commands that neither the view nor, through the base class, its document has
    // handled. A command handled in both places therefore never gets to the content.
    return HasContent() && m_pContentWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Can run again on a view that already has content: the old window is either navigated or
// destroyed before a new one is made, so there are never two children with kContentID. If no
// window can be made, m_pContentWnd stays NULL and the other methods find HasContent false.
void CmuView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CmuDoc* pDoc = GetPageDoc();
    if (ReuseHtmlContent(pDoc))
        return;
    DestroyContent();
    LPCSTR pszClass = pDoc != NULL ? ContentClassName(pDoc->GetPageUrl().GetKind(), pDoc->GetModuleID()) : NULL;
    CRuntimeClass* pClass = CRuntimeClass::FromName(pszClass);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pWnd = dynamic_cast<CChildViewWnd*>(pObject);
    if (pWnd == NULL) {
        delete pObject;
        s_log(MULOG_LEVEL_ERROR).Write("CmuView::OnInitialUpdate():CreateObject() Fail!");
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    // Must agree with the arithmetic in OnSize. With a tab bar, an 800 x 600 client area gives a
    // content from (0, 2) to (798, 598), that is 798 x 596; the left edge stays at 0, so the frame
    // shows on three sides only.
    if (ContentMargin() > 0) {
        rc.DeflateRect(kTabBarMargin, kTabBarMargin);
        rc.left = 0;
    }
    // A content window that fails in its creation goes with its window.
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, this, kContentID))
        return;
    // Stored only once the window exists, so messages that reach the view during Create still find
    // no content. InitialUpdate comes before the focus, which then goes to a content that has been
    // set up.
    m_pContentWnd = pWnd;
    m_pContentWnd->InitialUpdate();
    m_pContentWnd->SetFocus();
}

// Only the PAGEURL_HTTP kind is reused; PAGEURL_HTTP2 gets a new window although its class is the
// same. A window whose count is 499 is navigated once more, while one at 500 is replaced. FALSE
// sends OnInitialUpdate on to destroy and create.
BOOL CmuView::ReuseHtmlContent(CmuDoc* pDoc)
{
    auto* pHtml = dynamic_cast<CHtmlViewWnd*>(m_pContentWnd);
    if (pDoc == NULL || pHtml == NULL || pDoc->GetAddress().IsEmpty() || pDoc->GetPageUrl().GetKind() != PAGEURL_HTTP
        || pHtml->GetNavigateCount() > kMaxHtmlReuse)
        return FALSE;
    pHtml->Navigate(pDoc->GetWebUrl());
    return TRUE;
}

void CmuView::OnDraw(CDC* pDC)
{
    DrawBackground(pDC, 1, 0, 0);
}

BOOL CmuView::PrintNewsPane(BOOL)
{
    return FALSE;
}

BOOL CmuView::IsContentZoomed() const
{
    auto* pPage = dynamic_cast<CPageViewWnd*>(m_pContentWnd);
    CPageSplitWnd* pSplit = pPage != NULL ? pPage->GetCurrentSplit() : NULL;
    return pSplit != NULL && pSplit->IsZoomed();
}

void CmuView::DrawBackground(CDC* pDC, int nScale, int x, int y)
{
    CmuDoc* pDoc = GetPageDoc();
    // The scale alone does not tell paper from screen: a small page prints at scale 1 too.
    const BOOL bPrinting = pDC->IsPrinting() || nScale != 1;
    // A zoomed pane suppresses the background on paper only; on the screen it is still painted.
    if (pDoc == NULL || !pDoc->IsPageAddress() || (bPrinting && IsContentZoomed()))
        return;
    CColorSet* pColors = GetColorSetOf(this);
    BOOL bTabBar = ContentMargin() > 0;
    COLORREF crPage = pColors != NULL ? pColors->GetColor(bTabBar ? kColorTabPage : kColorPage) : RGB(0, 0, 0);
    COLORREF crStrip = pColors != NULL ? pColors->GetColor(kColorTabStrip) : RGB(0, 0, 0);
    CRect rc;
    GetClientRect(&rc);
    CRect rcStrip(rc.left, rc.top, rc.left + PAGEVIEW_TABBAR_WIDTH, rc.bottom);
    CRect rcPage(rcStrip.right, rc.top, rc.right, rc.bottom);
    // The shift is relative and is taken back by the opposite one below, so the content printed
    // next starts from the origin the device had before. The two calls must stay paired.
    if (bPrinting)
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), x, y, NULL);
    pDC->FillSolidRect(&rcPage, crPage);
    pDC->FillSolidRect(&rcStrip, crStrip);
    if (bPrinting)
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), -x, -y, NULL);
}

// The two branches mirror each other: the content window is shown last and hidden first, so its
// panes change state while it is out of sight. OnShowView tells the content before it appears and
// after it has gone.
void CmuView::ShowContent(BOOL bShow)
{
    if (!HasContent())
        return;
    auto* pPage = dynamic_cast<CPageViewWnd*>(m_pContentWnd);
    if (bShow) {
        m_pContentWnd->OnShowView(TRUE);
        if (pPage != NULL)
            pPage->ShowPagePanes(TRUE);
        m_pContentWnd->ShowWindow(SW_SHOW);
    } else {
        m_pContentWnd->ShowWindow(SW_HIDE);
        if (pPage != NULL)
            pPage->ShowPagePanes(FALSE);
        m_pContentWnd->OnShowView(FALSE);
    }
}

BOOL CmuView::CanPrintNow()
{
    IMainWindow* pMain = dynamic_cast<IMainWindow*>(GetTopLevelParent());
    return CModalGuard::CanShowModal(this) && !(pMain != NULL && pMain->IsBorderlessFullScreen())
        && GetPageDoc() != NULL;
}

// Web pages and modules 2 and 22 print through their HTML control, which
// these windows do not have yet.
BOOL CmuView::PrintsNothing(BOOL bPreview) const
{
    CmuDoc* pDoc = GetPageDoc();
    if (pDoc->IsWebKind())
        return TRUE;
    if (!pDoc->IsModule())
        return FALSE;
    switch (pDoc->GetModuleID()) {
    case 0:
    case 2:
    case 3:
    case 22:
    case 23:
        return TRUE;
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
        return !bPreview;
    default:
        return FALSE;
    }
}

void CmuView::OnPrintCommand()
{
    // While this view's preview shows, the menu's print is the preview's own:
    // the preview closes first, else it would stay on with the view taken for
    // out of it, and the window's close would destroy it from under itself.
    if (m_bPrintPreview) {
        CDocument* pDoc = GetDocument();
        for (POSITION pos = pDoc != NULL ? pDoc->GetFirstViewPosition() : NULL; pos != NULL;)
            if (auto* pPreview = dynamic_cast<CMUPreviewView*>(pDoc->GetNextView(pos))) {
                pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
                return;
            }
    }
    if (!CanPrintNow())
        return;
    m_bPrintPreview = FALSE;
    if (!PrintsNothing(FALSE))
        OnFilePrint();
}

void CmuView::OnPrintPreviewCommand()
{
    if (!CanPrintNow() || PrintsNothing(TRUE))
        return;
    // Set ahead of the preview's start, so that code running during it already sees the preview
    // state, and taken back if the start fails.
    m_bPrintPreview = TRUE;
    // Lives on the heap because the preview goes on after this function returns. It is deleted
    // here only when the preview did not start.
    auto* pState = new CPrintPreviewState;
    if (!DoPrintPreview(MUPREVIEW_BAR, this, RUNTIME_CLASS(CMUPreviewView), pState)) {
        delete pState;
        m_bPrintPreview = FALSE;
        ShowMessageID(this, kMsgCommandFailed, MB_OK);
        return;
    }
    if (IMainWindow* pMain = dynamic_cast<IMainWindow*>(GetTopLevelParent()))
        pMain->ShowBarsForPreview(FALSE);
}

void CmuView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView)
{
    // Undoes the hiding at the end of OnPrintPreviewCommand. The bars and the flag are restored
    // before the base class closes the preview.
    if (IMainWindow* pMain = dynamic_cast<IMainWindow*>(GetTopLevelParent()))
        pMain->ShowBarsForPreview(TRUE);
    m_bPrintPreview = FALSE;
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
}

// A page that prints nothing, a trade page for one, offers no print command
// that would do nothing.
void CmuView::OnUpdatePrint(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bPrintable && GetPageDoc() != NULL && !PrintsNothing(pCmdUI->m_nID == kCmdPreview));
}

// Earlier choices are cleared first, so at most one of range and selection is set; modes 0 and 1
// set neither, which means all. Mode 3 on a page gives PD_SELECTION with PD_NOPAGENUMS, and on a
// module PD_NOSELECTION is added. The PD_NO flags only disable a choice: they do not clear a range
// or selection the mode has set.
DWORD CmuView::PrintDialogFlags(DWORD dwFlags, int nMode, BOOL bPage, BOOL bModule)
{
    dwFlags &= ~static_cast<DWORD>(PD_PAGENUMS | PD_SELECTION);
    if (nMode == 2)
        dwFlags |= PD_PAGENUMS;
    else if (nMode == 3)
        dwFlags |= PD_SELECTION;
    if (bPage || bModule)
        dwFlags |= PD_NOPAGENUMS;
    if (bModule)
        dwFlags |= PD_NOSELECTION;
    return dwFlags;
}

DWORD CmuView::ApplyPrintFlags(DWORD dwFlags) const
{
    CmuDoc* pDoc = GetPageDoc();
    return PrintDialogFlags(dwFlags, m_nPrintMode, pDoc != NULL && pDoc->IsPageAddress(), pDoc != NULL && pDoc->IsModule());
}

int CmuView::PaperOrientation(CPrintInfo* pInfo)
{
    LPDEVMODE pMode = pInfo != NULL && pInfo->m_pPD != NULL ? pInfo->m_pPD->GetDevMode() : NULL;
    return pMode != NULL ? pMode->dmOrientation : 0;
}

// A zoomed pane prints alone; the dialog's choice is the next print mode.
BOOL CmuView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The view previews as the one page it is.
    if (pInfo->m_bPreview) {
        pInfo->SetMaxPage(1);
        return DoPreparePrinting(pInfo);
    }
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(0xFFFF);
    DWORD dwFlags = pInfo->m_pPD->m_pd.Flags;
    // Cleared here so that the selection is open by default; ApplyPrintFlags sets it again for
    // modules.
    dwFlags &= ~static_cast<DWORD>(PD_NOSELECTION);
    dwFlags |= PD_HIDEPRINTTOFILE | PD_NONETWORKBUTTON;
    BOOL bZoomed = IsContentZoomed();
    if (bZoomed) {
        // Must come before ApplyPrintFlags, which reads the mode to preselect the selection.
        // Together with m_bEnableAll off and no page numbers, it leaves the zoomed pane as the
        // choice.
        m_nPrintMode = 3;
        dwFlags |= PD_NOPAGENUMS;
    }
    dwFlags = ApplyPrintFlags(dwFlags);
    CMUPrintDialog* pDlg = NewPrintDialog(pInfo, TRUE, dwFlags);
    pDlg->m_bEnableAll = !bZoomed;
    SetPaneChoice(pDlg);
    CWinApp* pApp = AfxGetApp();
    if ((pApp != NULL ? pApp->DoPrintDialog(pDlg) : pDlg->DoModal()) != IDOK) {
        // After a cancel the mode is 0, so the next dialog opens with neither a range nor the
        // selection chosen.
        m_nPrintMode = 0;
        return FALSE;
    }
    TakePrintChoice(*pDlg);
    if (PrintNewsPane(FALSE))
        return FALSE;
    // The choice is made: the preparation takes the printer without asking again.
    NewPrintDialog(pInfo, FALSE, pDlg->m_pd.Flags);
    return DoPreparePrinting(pInfo);
}

// The new dialog belongs to pInfo, and the returned pointer is good only until the next
// replacement. The page limits are read from the old dialog before it is deleted, and they
// override the ones UsePrintTemplate has just set. The old device context is released separately,
// because deleting the dialog object does not do it.
CMUPrintDialog* CmuView::NewPrintDialog(CPrintInfo* pInfo, BOOL bShow, DWORD dwFlags)
{
    auto* pDlg = new CMUPrintDialog(FALSE, bShow, dwFlags, this);
    UsePrintTemplate(pDlg);
    pDlg->m_pd.nMinPage = pInfo->m_pPD->m_pd.nMinPage;
    pDlg->m_pd.nMaxPage = pInfo->m_pPD->m_pd.nMaxPage;
    if (pInfo->m_pPD->m_pd.hDC != NULL)
        ::DeleteDC(pInfo->m_pPD->m_pd.hDC);
    delete pInfo->m_pPD;
    pInfo->m_pPD = pDlg;
    return pDlg;
}

void CmuView::UsePrintTemplate(CMUPrintDialog* pDlg)
{
    pDlg->m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    pDlg->m_pd.hInstance = AfxGetResourceHandle();
    pDlg->m_pd.lpPrintTemplateName = MAKEINTRESOURCE(MUPRINTDIALOG_IDD);
    pDlg->m_pd.nMinPage = 1;
    pDlg->m_pd.nMaxPage = 0xFFFF;
    pDlg->m_pd.nFromPage = 1;
    pDlg->m_pd.nToPage = 1;
}

void CmuView::SetPaneChoice(CMUPrintDialog* pDlg) const
{
    auto* pPage = dynamic_cast<CPageViewWnd*>(m_pContentWnd);
    // Only an active pane in mode 11 turns this off; a content that is no page leaves it on.
    pDlg->m_bOrientationForSelection = pPage == NULL || pPage->GetActivePaneMode() != kNewsMode;
}

void CmuView::TakePrintChoice(const CMUPrintDialog& dlg)
{
    if (IAppContext* pApp = GetAppContext())
        pApp->SetPrinterOrientation(static_cast<short>(dlg.m_nOrientation));
    // The selection is tested first, then the range; all is what remains. The numbers are the
    // modes PrintDialogFlags turns back into flags when the next dialog opens.
    m_nPrintMode = dlg.PrintSelection() ? 3 : dlg.PrintRange() ? 2 : 1;
}

// Works on a dialog of its own, without print information. Unlike OnPreparePrinting, a cancel does
// not set the mode to 0: it stays as it was, or 3 when a pane is zoomed.
BOOL CmuView::RunPreviewPrintSetup(CWnd* pOwner)
{
    CMUPrintDialog dlg(FALSE, TRUE, PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE, pOwner);
    UsePrintTemplate(&dlg);
    if (IsContentZoomed()) {
        m_nPrintMode = 3;
        dlg.m_bEnableAll = FALSE;
    }
    dlg.m_pd.Flags = ApplyPrintFlags(dlg.m_pd.Flags);
    SetPaneChoice(&dlg);
    CWinApp* pApp = AfxGetApp();
    if ((pApp != NULL ? pApp->DoPrintDialog(&dlg) : dlg.DoModal()) != IDOK)
        return FALSE;
    TakePrintChoice(dlg);
    return TRUE;
}

void CmuView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnBeginPrinting(pDC, pInfo);
    if (HasContent())
        m_pContentWnd->BeginPrinting(pDC, pInfo);
    // A content that counted no pages prints as the one picture it is.
    if (pInfo->GetMaxPage() == 0xFFFF)
        pInfo->SetMaxPage(1);
    CWnd* pMain = GetTopLevelParent();
    // Keeps the user out of the main window during a job. OnEndPrinting repeats the same condition
    // to enable it again, so the two must change together, or the window could stay disabled.
    if (!pInfo->m_bPreview && pMain != NULL && pMain != this)
        pMain->EnableWindow(FALSE);
}

void CmuView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (HasContent())
        m_pContentWnd->EndPrinting();
    CWnd* pMain = GetTopLevelParent();
    if (!pInfo->m_bPreview && pMain != NULL && pMain != this)
        pMain->EnableWindow(TRUE);
    CView::OnEndPrinting(pDC, pInfo);
}

void CmuView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rc;
    GetClientRect(&rc);
    int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    int nScale = PrintScale(nHorzRes, pDC->GetDeviceCaps(VERTRES), rc.Width(), rc.Height());
    if (nScale == 0)
        return;
    m_nPrinterColors = pDC->GetDeviceCaps(NUMCOLORS);
    int nOrientation = PaperOrientation(pInfo);
    BOOL bPaper = nOrientation == DMORIENT_PORTRAIT || nOrientation == DMORIENT_LANDSCAPE;
    // Centres the scaled view: 1000 wide at scale 4 on a 4800-dot device gives (4800 - 4000) / 2 =
    // 400. Without a known orientation both offsets are 0. They serve the background only; the
    // content gets the orientation and not the offsets.
    int x = bPaper ? (nHorzRes - rc.Width() * nScale) / 2 : 0;
    int y = bPaper ? kPrintTop : 0;
    pDC->SetMapMode(MM_ISOTROPIC);
    // In MM_ISOTROPIC the window extent has to be set before the viewport extent. With these two,
    // one view pixel covers nScale device dots each way, so drawing code can go on using view
    // coordinates.
    pDC->SetWindowExt(rc.Width(), rc.Height());
    pDC->SetViewportExt(rc.Width() * nScale, rc.Height() * nScale);
    if (m_nPrintMode == 1)
        DrawBackground(pDC, nScale, x, y);
    if (HasContent())
        m_pContentWnd->Print(pDC, m_nPrintMode, nOrientation, pInfo);
}

void CmuView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    int m = ContentMargin();
    if (HasContent())
        m_pContentWnd->SetWindowPos(NULL, 0, m, cx - m, cy - 2 * m, SWP_NOACTIVATE | SWP_NOZORDER);
    CWnd* pMain = GetTopLevelParent();
    // Posted rather than sent, so the top-level window deals with it after this sizing has
    // returned.
    if (pMain != NULL && pMain != this)
        pMain->PostMessage(kMsgViewSized);
}

void CmuView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    // Sending the message runs the content's focus handler but does not itself move the keyboard
    // focus; that is left to the content.
    if (HasContent())
        m_pContentWnd->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOldWnd != NULL ? pOldWnd->m_hWnd : NULL));
}

// Claims the erasing as done without painting, which avoids a flash before OnDraw fills the page's
// background.
BOOL CmuView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CmuView::OnDestroy()
{
    DestroyContent();
    CView::OnDestroy();
}

LRESULT CmuView::OnSymbolText(WPARAM wParam, LPARAM lParam)
{
    return HasContent() ? m_pContentWnd->SendMessage(kMsgSymbolText, wParam, lParam) : 0;
}

// Only a page takes symbol lists.
LRESULT CmuView::OnSymbolList(WPARAM wParam, LPARAM lParam)
{
    CmuDoc* pDoc = GetPageDoc();
    if (!HasContent() || pDoc == NULL || !pDoc->IsPageAddress())
        return 0;
    return m_pContentWnd->SendMessage(kMsgSymbolList, wParam, lParam);
}

// The pointer is cleared before the window is destroyed, so messages that come back to the view
// meanwhile find no content. The object is not deleted here. A second call does nothing.
void CmuView::DestroyContent()
{
    CChildViewWnd* pWnd = m_pContentWnd;
    m_pContentWnd = NULL;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->DestroyWindow();
}

// Windows' folder has no drive here: the default is the home folder alone.
void CmuView::OnSavePicture()
{
    if (!CanPrintNow() || !m_bPrintable || !HasContent())
        return;
    CmuDoc* pDoc = GetPageDoc();
    if (pDoc->IsWebKind() || pDoc->GetPageUrl().GetKind() == PAGEURL_HTTPF10)
        return;
    const char* pszHome = getenv("HOMEPATH");
    if (pszHome == NULL)
        pszHome = getenv("HOME");
    CString strDefault;
    strDefault.Format(LoadResString(kDefaultPictureFolder), "", pszHome != NULL ? (LPCTSTR)ZulWindowsPath(pszHome) : "");
    CAppRegConfig* pConfig = GetUserRegConfig();
    CString strFolder = pConfig != NULL ? pConfig->LoadString(kPictureSection, kPictureFolderKey, strDefault) : strDefault;
    ::SetCurrentDirectory(strFolder);
    CMUImageFileDialog dlg(FALSE, NULL, "*.bmp", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT,
        LoadResString(kPictureFilter), 1, this);
    if (dlg.DoModal() != IDOK)
        return;
    CString strPath = dlg.GetPathName();
    AppendExtension(strPath, ".bmp");
    if (!SavePicture(strPath, dlg.GetFormat()))
        return;
    // "C:\Pics\a.bmp" has its last backslash at 7, which leaves "C:\Pics". Without a backslash
    // ReverseFind gives -1, raised to 0 for an empty folder. The folder is remembered only after
    // the picture has been written.
    CString strSaved = strPath.Left(std::max(strPath.ReverseFind('\\'), 0));
    if (pConfig != NULL)
        pConfig->SaveString(kPictureSection, kPictureFolderKey, strSaved);
}

// Needs a content window, which OnSavePicture has checked. Format 1 takes the whole view in print
// mode 1; other formats use mode 3 and the active pane's size, or the view's size if there is no
// such pane. The content's Print gets NULL print information here and has to cope with it.
BOOL CmuView::SavePicture(const CString& strPath, int nFormat)
{
    CClientDC dcView(this);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcView)) {
        ShowMessageStr(this, LoadResString(kMsgNoPictureDC), MB_OK);
        return FALSE;
    }
    dcMem.SetMapMode(dcView.GetMapMode());
    CRect rc;
    GetClientRect(&rc);
    auto* pPage = dynamic_cast<CPageViewWnd*>(m_pContentWnd);
    if (nFormat != 1 && pPage != NULL && pPage->GetActivePaneFrame() != NULL)
        pPage->GetActivePaneFrame()->GetClientRect(&rc);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dcView, rc.Width(), rc.Height())) {
        ShowMessageStr(this, LoadResString(kMsgNoPictureBitmap), MB_OK);
        return FALSE;
    }
    HGDIOBJ hOld = dcMem.SelectObject(bitmap.GetSafeHandle());
    m_pContentWnd->Print(&dcMem, nFormat == 1 ? 1 : 3, 0, NULL);
    // The bitmap leaves the device context before SaveDIB, since GDI wants a bitmap selected
    // nowhere when its bits are read.
    dcMem.SelectObject(hOld);
    return SaveDIB(strPath, static_cast<HBITMAP>(bitmap.GetSafeHandle()), NULL);
}

void CmuView::OnUpdateSavePicture(CCmdUI* pCmdUI)
{
    CmuDoc* pDoc = GetPageDoc();
    // -1 stands for a document that is no module, so the module tests below let it through.
    int nModule = pDoc != NULL && pDoc->IsModule() ? pDoc->GetModuleID() : -1;
    pCmdUI->Enable(m_bPrintable && pDoc != NULL && !pDoc->IsWebKind() && nModule != 2 && nModule != 22 && nModule != 23);
}

CPageViewWnd* CmuView::GetPageViewWnd() const
{
    CmuDoc* pDoc = GetPageDoc();
    return pDoc != NULL && pDoc->IsPageAddress() ? dynamic_cast<CPageViewWnd*>(m_pContentWnd) : NULL;
}

// The content window says whether it takes the symbol; the navigation module
// window is asked by its own rule.
BOOL CmuView::RouteSymbolInput(CString& strText, BOOL bAsk)
{
    CmuDoc* pDoc = GetPageDoc();
    if (pDoc == NULL)
        return FALSE;
    // A page's answer is final: when its pane refuses, neither of the later tests is tried.
    if (CPageViewWnd* pPage = GetPageViewWnd())
        return pPage->PaneAcceptsSymbol(&strText, bAsk);
    if (HasContent() && m_pContentWnd->TakesTypedSymbol(strText))
        return TRUE;
    return pDoc->IsModule() && pDoc->GetModuleID() == kNavigationModule && CNavigationWnd::AcceptsSymbol(strText);
}

BOOL CmuView::QueryPaneText(CString& str, int* pbHandled)
{
    // Reset first, so the caller never reads an old value. Without a page view the result is TRUE
    // with the flag FALSE: nobody took the text, and str is unchanged.
    if (pbHandled != NULL)
        *pbHandled = FALSE;
    CPageViewWnd* pPage = GetPageViewWnd();
    return pPage != NULL && HasContent() ? pPage->QueryPaneText(&str, pbHandled) : TRUE;
}
