#include "platform/mfc/PreviewView.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DialogBar.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/PreviewDC.h"
#include "platform/mfc/PreviewFrame.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/mfc/PrintInfo.h"
#include "platform/mfc/PrintPreviewState.h"
#include "platform/mfc/WinApp.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

// The grey around and between the pages.
constexpr int PREVIEW_MARGIN = 8;
// The page's frame and shadow, right and below.
constexpr int PREVIEW_PAGEGAP = 3;

int MulDivInt(int value, int num, int den)
{
    return den != 0 ? static_cast<int>(static_cast<long long>(value) * num / den) : 0;
}

} // namespace

BOOL AfxPreviewCloseProc(CFrameWnd* pFrameWnd)
{
    auto* pView = DYNAMIC_DOWNCAST(CPreviewView, pFrameWnd->GetPaneWindow());
    if (pView != nullptr)
        pView->OnPreviewClose();
    return FALSE;
}

CPrintPreviewState::CPrintPreviewState()
    : nIDMainPane(AFX_IDW_PANE_FIRST), hMenu(nullptr), dwStates(1UL << (AFX_IDW_STATUS_BAR - AFX_IDW_CONTROLBAR_FIRST)), hWndFocus(nullptr),
      hAccelTable(nullptr), pViewActiveOld(nullptr), lpfnCloseProc(AfxPreviewCloseProc)
{
}

CPreviewView::CPreviewView()
    : m_pOrigView(nullptr), m_pPrintView(nullptr), m_pPreviewDC(nullptr), m_pPageInfo(m_pageInfoArray),
      m_bPageNumDisplayed(FALSE), m_nZoomOutPages(1), m_nZoomState(ZOOM_OUT), m_nMaxPages(2), m_nCurrentPage(1),
      m_nPages(1), m_nSecondPageOffset(0), m_hMagnifyCursor(nullptr), m_sizePrinterPPI(0, 0),
      m_pPreviewState(nullptr), m_pToolBar(nullptr), m_pPreviewInfo(nullptr)
{
    for (PAGE_INFO& info : m_pageInfoArray) {
        info.rectScreen.SetRectEmpty();
        info.sizeUnscaled = CSize(0, 0);
        info.sizeScaleRatio = CSize(0, 0);
        info.sizeZoomOutRatio = CSize(0, 0);
    }
}

CPreviewView::~CPreviewView()
{
    // The printer DC belongs to the print information.
    m_dcPrint.Detach();
    delete m_pPreviewDC;
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    m_pOrigView = pContext != nullptr ? DYNAMIC_DOWNCAST(CView, pContext->m_pLastView) : nullptr;
    m_bPageNumDisplayed = FALSE;
    m_nZoomState = ZOOM_OUT;
    if (m_pOrigView == nullptr) {
        std::fprintf(stderr, "CPreviewView::OnCreate: no view to preview\n");
        return -1;
    }
    return 0;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    // Called again (new printer settings), the preview starts over.
    m_dcPrint.Detach();
    delete m_pPreviewDC;
    m_pPreviewDC = nullptr;
    delete m_pPreviewInfo;
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewInfo->m_pPD->m_pd.Flags &= ~static_cast<DWORD>(PD_RETURNDC);
    if (m_pPreviewInfo->m_strPageDesc.IsEmpty())
        m_pPreviewInfo->m_strPageDesc.LoadString(AFX_IDS_PREVIEWPAGEDESC);
    m_pPreviewDC = new CPreviewDC;

    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr)
        m_pPreviewInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
    if (!m_pPrintView->OnPreparePrinting(m_pPreviewInfo))
        return FALSE;
    // A view that chose no printer previews on the application's, else the default one.
    CPrintDialog* pDlg = m_pPreviewInfo->m_pPD;
    if (pDlg->m_pd.hDC == nullptr && !m_pPrintView->DoPreparePrinting(m_pPreviewInfo)) {
        pDlg->m_pd.Flags |= PD_RETURNDC;
        if (!pDlg->GetDefaults() || pDlg->m_pd.hDC == nullptr)
            pDlg->CreatePrinterDC();
        pDlg->m_pd.Flags &= ~static_cast<DWORD>(PD_RETURNDC);
    }
    if (pDlg->m_pd.hDC == nullptr || !m_pPreviewDC->SetAttribDC(pDlg->m_pd.hDC)) {
        std::fprintf(stderr, "CPreviewView::SetPrintView: no printer to preview on\n");
        return FALSE;
    }
    m_dcPrint.Attach(pDlg->m_pd.hDC);
    m_dcPrint.m_bPrinting = TRUE;

    HDC hDC = ::GetDC(m_hWnd);
    m_pPreviewDC->SetOutputDC(hDC);
    m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
    m_pPreviewDC->ReleaseOutputDC();
    ::ReleaseDC(m_hWnd, hDC);

    m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
    m_nPages = std::clamp(m_pPreviewInfo->m_nNumPreviewPages, 1u, m_nMaxPages);
    m_nZoomOutPages = m_nPages;

    SetScrollSizes(MM_TEXT, CSize(1, 1));
    ShowPageScrollBar();
    SetCurrentPage(m_pPreviewInfo->m_nCurPage, TRUE);
    return TRUE;
}

void CPreviewView::ShowPageScrollBar()
{
    ShowScrollBar(SB_HORZ, FALSE);
    // Known page ranges scroll by page; an open-ended one has no bar.
    UINT nMin = m_pPreviewInfo->GetMinPage();
    UINT nMax = m_pPreviewInfo->GetMaxPage();
    BOOL bShowBar = nMax < 0x8000 && nMax - nMin <= 32767U && nMax > nMin;
    ShowScrollBar(SB_VERT, bShowBar);
    if (bShowBar) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_PAGE | SIF_RANGE;
        info.nMin = static_cast<int>(nMin);
        info.nMax = static_cast<int>(nMax);
        info.nPage = 1;
        SetScrollInfo(SB_VERT, &info, FALSE);
    }
}

void CPreviewView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nZoomState == ZOOM_OUT)
        CView::OnPrepareDC(pDC, pInfo);
    else if (m_pPageInfo[0].sizeScaleRatio.cx != 0)
        CScrollView::OnPrepareDC(pDC, pInfo);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillRect(&rect, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    return TRUE;
}

void CPreviewView::OnDraw(CDC* pDC)
{
    if (m_pPrintView == nullptr || m_dcPrint.m_hDC == nullptr || m_pPreviewDC == nullptr)
        return;
    POINT org = {0, 0};
    ::GetViewportOrgEx(pDC->m_hDC, &org);
    CPoint viewportOrg(org);

    CPen rectPen(PS_SOLID, 2, ::GetSysColor(COLOR_WINDOWFRAME));
    CPen shadowPen(PS_SOLID, 3, ::GetSysColor(COLOR_BTNSHADOW));
    m_pPreviewInfo->m_bContinuePrinting = TRUE;

    for (UINT nPage = 0; nPage < m_nPages; ++nPage) {
        m_pPreviewDC->BeginPage();
        m_pPreviewDC->SetOutputDC(pDC->m_hDC);
        m_pPreviewInfo->m_nCurPage = m_nCurrentPage + nPage;
        // Pages past the end get their frame but no preparation.
        if (m_nCurrentPage + nPage <= m_pPreviewInfo->GetMaxPage())
            m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);

        POINT corners[2] = {{0, 0},
            {m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES)}};
        ::DPtoLP(m_pPreviewDC->m_hDC, corners, 2);
        m_pPreviewInfo->m_rectDraw.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);

        CSize* pRatio = &m_pPageInfo[nPage].sizeScaleRatio;
        CRect* pRect = &m_pPageInfo[nPage].rectScreen;
        if (pRatio->cx == 0) {
            PositionPage(nPage);
            if (m_nZoomState != ZOOM_OUT)
                viewportOrg = -GetScrollPosition();
        }

        // The blank page, in the screen's pixels.
        int nSaved = pDC->SaveDC();
        ::SetMapMode(pDC->m_hDC, MM_TEXT);
        ::SetViewportOrgEx(pDC->m_hDC, viewportOrg.x, viewportOrg.y, nullptr);
        ::SetWindowOrgEx(pDC->m_hDC, 0, 0, nullptr);
        pDC->SelectStockObject(HOLLOW_BRUSH);
        pDC->SelectObject(&rectPen);
        pDC->Rectangle(pRect);
        pDC->SelectObject(&shadowPen);
        pDC->MoveTo(pRect->right + 1, pRect->top + 3);
        pDC->LineTo(pRect->right + 1, pRect->bottom + 1);
        pDC->MoveTo(pRect->left + 3, pRect->bottom + 1);
        pDC->LineTo(pRect->right + 1, pRect->bottom + 1);
        CRect rectFill(pRect->left + 1, pRect->top + 1, pRect->right - 2, pRect->bottom - 2);
        pDC->FillRect(&rectFill, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        pDC->RestoreDC(nSaved);

        if (!m_pPreviewInfo->m_bContinuePrinting || m_nCurrentPage + nPage > m_pPreviewInfo->GetMaxPage()) {
            m_pPreviewDC->ReleaseOutputDC();
            // A first page the view cannot print: back to the one before.
            if (nPage == 0 && m_nCurrentPage > m_pPreviewInfo->GetMinPage())
                SetCurrentPage(m_nCurrentPage - 1, TRUE);
            break;
        }

        OnDisplayPageNumber(m_nCurrentPage, nPage + 1);
        m_pPreviewDC->SetScaleRatio(pRatio->cx, pRatio->cy);
        POINT offset = {m_dcPrint.GetDeviceCaps(PHYSICALOFFSETX), m_dcPrint.GetDeviceCaps(PHYSICALOFFSETY)};
        m_pPreviewDC->PrinterDPtoScreenDP(&offset);
        CSize printOffset(offset.x + pRect->left + 1 + viewportOrg.x, offset.y + pRect->top + 1 + viewportOrg.y);
        m_pPreviewDC->SetTopLeftOffset(printOffset);

        m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
        m_pPreviewDC->ShowPage();
        m_pPreviewDC->ReleaseOutputDC();
    }
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    CWnd* pMain = PreviewFrameOf(this);
    if (pMain == nullptr || pMain->m_hWnd == nullptr)
        return;
    // "Page %u\nPages %u-%u\n": the first line for one page, the second for two.
    const CString& desc = m_pPreviewInfo->m_strPageDesc;
    int nNewline = desc.Find('\n');
    CString one = nNewline < 0 ? desc : desc.Left(nNewline);
    CString two = nNewline < 0 ? CString() : desc.Mid(nNewline + 1);
    int nEnd = two.Find('\n');
    if (nEnd >= 0)
        two = two.Left(nEnd);
    CString text;
    if (nPagesDisplayed == 1 && !one.IsEmpty())
        text.Format(one, nPage);
    else if (nPagesDisplayed != 1 && !two.IsEmpty())
        text.Format(two, nPage, nPage + nPagesDisplayed - 1);
    else
        return;
    pMain->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    m_bPageNumDisplayed = TRUE;
}

void CPreviewView::GetTrueClientSize(CSize& size, CSize& sizeSb)
{
    CRect rect;
    GetClientRect(&rect);
    size = rect.Size();
    DWORD dwStyle = GetStyle();
    sizeSb = CSize(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    if ((dwStyle & WS_VSCROLL) != 0)
        size.cx += sizeSb.cx;
    if ((dwStyle & WS_HSCROLL) != 0)
        size.cy += sizeSb.cy;
}

CSize CPreviewView::CalcPageDisplaySize()
{
    CSize windowSize;
    CSize scrollSize;
    GetTrueClientSize(windowSize, scrollSize);
    // A zoomed-out preview of a known range keeps room for its page bar.
    if (m_nZoomState == ZOOM_OUT && m_pPreviewInfo->GetMaxPage() != 0xFFFF
        && m_pPreviewInfo->GetMaxPage() != m_pPreviewInfo->GetMinPage())
        windowSize.cx -= scrollSize.cx;
    m_nSecondPageOffset = (windowSize.cx - PREVIEW_MARGIN) / 2;
    windowSize.cx = m_nPages == 2 ? (windowSize.cx - 3 * PREVIEW_MARGIN) / 2 : windowSize.cx - 2 * PREVIEW_MARGIN;
    windowSize.cy -= 2 * PREVIEW_MARGIN;
    return windowSize;
}

CSize CPreviewView::CalcScaleRatio(CSize screenSize, CSize actualSize)
{
    int nNum = screenSize.cy;
    int nDen = actualSize.cy;
    // Too wide at the height's ratio: the width decides.
    if (MulDivInt(actualSize.cx, nNum, nDen) > screenSize.cx) {
        nNum = screenSize.cx;
        nDen = actualSize.cx;
    }
    return CSize(nNum, nDen);
}

void CPreviewView::PositionPage(UINT nPage)
{
    CSize windowSize = CalcPageDisplaySize();
    CSize* pSize = &m_pPageInfo[nPage].sizeUnscaled;
    pSize->cx = m_dcPrint.GetDeviceCaps(PHYSICALWIDTH);
    pSize->cy = m_dcPrint.GetDeviceCaps(PHYSICALHEIGHT);
    // The paper in screen pixels at 1:1.
    HDC hScreen = ::GetDC(nullptr);
    pSize->cx = MulDivInt(pSize->cx, ::GetDeviceCaps(hScreen, LOGPIXELSX), m_sizePrinterPPI.cx);
    pSize->cy = MulDivInt(pSize->cy, ::GetDeviceCaps(hScreen, LOGPIXELSY), m_sizePrinterPPI.cy);
    ::ReleaseDC(nullptr, hScreen);
    m_pPageInfo[nPage].sizeZoomOutRatio = CalcScaleRatio(windowSize, *pSize);
    SetScaledSize(nPage);
}

void CPreviewView::SetScaledSize(UINT nPage)
{
    CSize* pSize = &m_pPageInfo[nPage].sizeUnscaled;
    CSize* pRatio = &m_pPageInfo[nPage].sizeScaleRatio;
    CSize* pZoomOutRatio = &m_pPageInfo[nPage].sizeZoomOutRatio;
    CSize windowSize = CalcPageDisplaySize();
    // Paper larger than the room it is shown in shrinks when zoomed out.
    BOOL bPaperLarger = pZoomOutRatio->cx < pZoomOutRatio->cy;
    switch (m_nZoomState) {
    case ZOOM_OUT:
        *pRatio = *pZoomOutRatio;
        break;
    case ZOOM_MIDDLE:
        pRatio->cy = pZoomOutRatio->cy;
        pRatio->cx = bPaperLarger ? (pZoomOutRatio->cx + pRatio->cy) / 2 : (3 * pZoomOutRatio->cx - pRatio->cy) / 2;
        break;
    default:
        if (bPaperLarger) {
            *pRatio = CSize(1, 1);
        } else {
            pRatio->cy = pZoomOutRatio->cy;
            pRatio->cx = 2 * pZoomOutRatio->cx - pZoomOutRatio->cy;
        }
        break;
    }
    CSize scaled(MulDivInt(pSize->cx, pRatio->cx, pRatio->cy), MulDivInt(pSize->cy, pRatio->cx, pRatio->cy));
    CRect* pRect = &m_pPageInfo[nPage].rectScreen;
    pRect->SetRect(PREVIEW_MARGIN, PREVIEW_MARGIN, scaled.cx + PREVIEW_MARGIN + PREVIEW_PAGEGAP,
        scaled.cy + PREVIEW_MARGIN + PREVIEW_PAGEGAP);
    if (m_nZoomState == ZOOM_OUT) {
        pRect->OffsetRect((windowSize.cx - pRect->Width()) / 2 - 1, (windowSize.cy - pRect->Height()) / 2 - 1);
        if (nPage == 1)
            pRect->OffsetRect(m_nSecondPageOffset, 0);
    } else {
        SetScrollSizes(MM_TEXT, pRect->Size() + CSize(PREVIEW_MARGIN * 2, PREVIEW_MARGIN * 2), windowSize);
    }
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL bClearRatios)
{
    m_nCurrentPage = std::clamp(nPage, m_pPreviewInfo->GetMinPage(), m_pPreviewInfo->GetMaxPage());
    if (m_nZoomState == ZOOM_OUT)
        SetScrollPos(SB_VERT, static_cast<int>(m_nCurrentPage));
    if (bClearRatios)
        for (UINT i = 0; i < m_nMaxPages; ++i)
            m_pPageInfo[i].sizeScaleRatio.cx = 0;
    Invalidate(TRUE);
}

BOOL CPreviewView::FindPageRect(CPoint& point, UINT& nPage)
{
    if (m_nZoomState != ZOOM_OUT)
        point += GetScrollPosition();
    for (nPage = 0; nPage < m_nPages; ++nPage) {
        const PAGE_INFO& info = m_pPageInfo[nPage];
        if (!info.rectScreen.PtInRect(point) || info.sizeScaleRatio.cx == 0)
            continue;
        point -= info.rectScreen.TopLeft();
        point.x = MulDivInt(point.x, info.sizeScaleRatio.cy, info.sizeScaleRatio.cx);
        point.y = MulDivInt(point.y, info.sizeScaleRatio.cy, info.sizeScaleRatio.cx);
        return TRUE;
    }
    return FALSE;
}

void CPreviewView::SetZoomState(UINT nNewState, UINT nPage, CPoint point)
{
    if (m_nZoomState == nNewState)
        return;
    m_nZoomState = nNewState;
    DoZoom(nPage, point);
}

void CPreviewView::DoZoom(UINT nPage, CPoint point)
{
    if (m_nZoomState == ZOOM_OUT) {
        m_nPages = m_nZoomOutPages;
        SetScrollSizes(MM_TEXT, CSize(1, 1));
        ShowPageScrollBar();
        SetCurrentPage(m_nCurrentPage, TRUE);
        return;
    }
    // Zoomed, only the clicked page shows.
    m_nPages = 1;
    m_pPageInfo[0].sizeZoomOutRatio = m_pPageInfo[nPage].sizeZoomOutRatio;
    m_pPageInfo[0].sizeUnscaled = m_pPageInfo[nPage].sizeUnscaled;
    SetCurrentPage(m_nCurrentPage + nPage, FALSE);
    SetScaledSize(0);
    const CSize& ratio = m_pPageInfo[0].sizeScaleRatio;
    point.x = MulDivInt(point.x, ratio.cx, ratio.cy);
    point.y = MulDivInt(point.y, ratio.cx, ratio.cy);
    point += m_pPageInfo[0].rectScreen.TopLeft();
    CRect client;
    GetClientRect(&client);
    ScrollToPosition(CPoint(point.x - client.Width() / 2, point.y - client.Height() / 2));
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    if (m_nZoomState == ZOOM_OUT) {
        for (UINT i = 0; i < m_nMaxPages; ++i)
            m_pPageInfo[i].sizeScaleRatio.cx = 0;
        CView::OnSize(nType, cx, cy);
        return;
    }
    m_pageDev = CSize(cx, cy);
    m_lineDev = CSize(cx / 10, cy / 10);
    CScrollView::OnSize(nType, cx, cy);
}

void CPreviewView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_nZoomState != ZOOM_OUT) {
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    UINT nMin = m_pPreviewInfo->GetMinPage();
    UINT nMax = m_pPreviewInfo->GetMaxPage();
    UINT nStep = (nMax - nMin + 9) / 10;
    switch (nSBCode) {
    case SB_BOTTOM: SetCurrentPage(nMax, TRUE); break;
    case SB_TOP: SetCurrentPage(nMin, TRUE); break;
    case SB_PAGEDOWN: SetCurrentPage(m_nCurrentPage + nStep, TRUE); break;
    case SB_PAGEUP: SetCurrentPage(m_nCurrentPage > nStep ? m_nCurrentPage - nStep : nMin, TRUE); break;
    case SB_LINEDOWN: SetCurrentPage(m_nCurrentPage + 1, TRUE); break;
    case SB_LINEUP: SetCurrentPage(m_nCurrentPage - 1, TRUE); break;
    case SB_THUMBPOSITION: SetCurrentPage(nPos, TRUE); break;
    default: break;
    }
}

void CPreviewView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_nZoomState != ZOOM_OUT)
        CScrollView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    UINT nPage = 0;
    if (!FindPageRect(point, nPage))
        return;
    SetZoomState(m_nZoomState == ZOOM_IN ? ZOOM_OUT : m_nZoomState + 1, nPage, point);
}

BOOL CPreviewView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CScrollView::OnSetCursor(pWnd, nHitTest, message);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UINT nPage = 0;
    if (m_nZoomState != ZOOM_IN && FindPageRect(point, nPage)) {
        if (m_hMagnifyCursor == nullptr)
            m_hMagnifyCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_MAGNIFY));
        ::SetCursor(m_hMagnifyCursor != nullptr ? m_hMagnifyCursor : ::LoadCursor(nullptr, IDC_CROSS));
    } else {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    }
    return TRUE;
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_ESCAPE: OnPreviewClose(); break;
    case VK_NEXT: OnNextPage(); break;
    case VK_PRIOR: OnPrevPage(); break;
    default: CScrollView::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

void CPreviewView::OnPreviewClose()
{
    if (m_pToolBar != nullptr) {
        m_pToolBar->DestroyWindow();
        m_pToolBar = nullptr;
    }
    if (m_pPreviewInfo != nullptr)
        m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
    m_pOrigView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, CPoint(0, 0), this);
}

void CPreviewView::OnPreviewPrint()
{
    CWnd* pMain = PreviewFrameOf(this);
    const HWND hMain = pMain != nullptr ? pMain->GetSafeHwnd() : nullptr;
    OnPreviewClose();
    // The print command, so that the application may take it over.
    if (hMain != nullptr && ::IsWindow(hMain))
        ::SendMessage(hMain, WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnNextPage()
{
    SetCurrentPage(m_nCurrentPage + 1, TRUE);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > m_pPreviewInfo->GetMinPage())
        SetCurrentPage(m_nCurrentPage - 1, TRUE);
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = 3 - m_nPages;
    m_nZoomOutPages = m_nPages;
    // The next preview starts with the same layout.
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_nNumPreviewPages = m_nPages;
    SetCurrentPage(m_nCurrentPage, TRUE);
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoomState != ZOOM_IN)
        SetZoomState(m_nZoomState + 1, 0, CPoint(0, 0));
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState != ZOOM_OUT)
        SetZoomState(m_nZoomState - 1, 0, CPoint(0, 0));
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // The button offers the other layout.
    UINT nPages = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    CString text;
    if (text.LoadString(nPages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE))
        pCmdUI->SetText(text);
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_nMaxPages != 1
        && (m_pPreviewInfo->GetMaxPage() > 1 || m_nPages > 1));
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage + m_nPages - 1 < m_pPreviewInfo->GetMaxPage());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_IN);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_OUT);
}
