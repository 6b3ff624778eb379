/*
 * Supplies the default behaviour of a sub-window that lives inside a tick pane and reaches the
 * pane's key, mode data and buffer by way of its owner window. Painting runs background, content
 * and foreground in turn, all empty here for derived kinds to fill. Changes of symbol, font or
 * colour simply invalidate, while new data passes through InvalidateOrDefer, which invalidates at
 * once, marks the pane dirty or gathers a held rectangle. That rectangle stays until
 * ReleaseHeldArea invalidates it, and DefersToFrame and TakeFrameWork let layout work wait for the
 * same frame.
 */
#include "panes/tick/TickChildWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickChildWnd, CWnd)

BEGIN_MESSAGE_MAP(CTickChildWnd, CToolPaneBase)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
// The pane's layout whose cursor is the window's own.
const int kPlainCursorLayout = 6;

} // namespace

CTickChildWnd::CTickChildWnd() = default;

CTickChildWnd::~CTickChildWnd()
{
    // The fonts belong to the font manager; the window only noted them.
    m_pTextFont = NULL;
    m_pDigitFont = NULL;
}

BOOL CTickChildWnd::CreateSubWnd(CWnd* pParent, UINT nIndex)
{
    if (::IsWindow(GetSafeHwnd()))
        return TRUE;
    // The window starts with an empty rectangle, so it shows nothing until it is given a size. Its
    // control ID is the index plus one: index 0 gets ID 1.
    return Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), pParent, nIndex + 1);
}

BOOL CTickChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CToolPaneBase::PreCreateWindow(cs);
}

int CTickChildWnd::GetWndType()
{
    return TICK_CHILD_WND_TYPE;
}

int CTickChildWnd::HitTestSubChart(CPoint)
{
    return -1;
}

int CTickChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolPaneBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Looks up only a lasting CWnd object, since a temporary one could not be kept in a member. If
    // it finds none, GetOwnerWnd falls back to GetParent. This is set before GetModeData below,
    // which looks for the pane through the owner.
    m_pCreatedParent = CWnd::FromHandlePermanent(lpCreateStruct->hwndParent);
    m_pColorSet = GetColorSetOf(this);
    if (CTickModeData* pData = GetModeData()) {
        m_pTextFont = pData->GetFont(0);
        m_pDigitFont = pData->GetFont(1);
    }
    return 0;
}

void CTickChildWnd::OnPaint()
{
    CPaintDC dc(this);
    // Cleared before the drawing steps so that a step may set it again through MarkNameOnly. While
    // it is set, OnZNDataNotify leaves the window alone.
    m_bNameOnly = FALSE;
    DrawBackground(&dc);
    DrawContent(&dc);
    DrawForeground(&dc);
}

BOOL CTickChildWnd::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is dealt with, so nothing is erased before OnPaint
    // and the drawing steps must cover the whole area themselves.
    return TRUE;
}

void CTickChildWnd::OnMouseMove(UINT, CPoint) {}

void CTickChildWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CToolPaneBase::OnLButtonDown(nFlags, point);
}

void CTickChildWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CToolPaneBase::OnLButtonDblClk(nFlags, point);
}

BOOL CTickChildWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CTickModeData* pData = GetModeData();
    // Without mode data, or in the plain layout, the base class chooses the cursor. Otherwise the
    // arrow is set here and TRUE ends the handling.
    if (pData == NULL || pData->GetCurrentLayout() == kPlainCursorLayout)
        return CToolPaneBase::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CTickChildWnd::OnSysColorChange()
{
    Invalidate();
}

BOOL CTickChildWnd::IsPaneReady()
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    return pPane != NULL && pPane->IsReady();
}

void CTickChildWnd::DrawBackground(CDC*) {}

void CTickChildWnd::DrawForeground(CDC*) {}

void CTickChildWnd::DrawContent(CDC*) {}

void CTickChildWnd::OnSymbolChange()
{
    Invalidate();
}

void CTickChildWnd::OnZNDataNotify(int, void*, BOOL bRedraw)
{
    if (bRedraw && !m_bNameOnly)
        InvalidateOrDefer();
}

void CTickChildWnd::MarkNameOnly()
{
    m_bNameOnly = TRUE;
}

void CTickChildWnd::OnChangeFontSize()
{
    Invalidate();
}

void CTickChildWnd::OnColorSetChange()
{
    Invalidate();
}

void CTickChildWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        Invalidate();
}

void CTickChildWnd::OnRefresh()
{
    Invalidate();
    // Paints before returning instead of waiting for the message loop to deliver WM_PAINT.
    UpdateWindow();
}

BOOL CTickChildWnd::IsCursorInWindow()
{
    return FALSE;
}

void CTickChildWnd::Print(CDC* pDC, int)
{
    if (m_pColorSet == NULL || pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The base prints only the background; a kind with content has to override Print to add it.
    pDC->FillSolidRect(&rc, m_pColorSet->GetColor(kBackColor));
}

BOOL CTickChildWnd::IsRotationCandidate()
{
    return TRUE;
}

BOOL CTickChildWnd::IsAvailable()
{
    return IsRotationCandidate();
}

void CTickChildWnd::OnShowView(BOOL) {}

void CTickChildWnd::OnLineWidthChange()
{
    Invalidate();
}

void CTickChildWnd::Redraw()
{
    Invalidate();
}

BOOL CTickChildWnd::IsRedrawDeferred()
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    return pPane != NULL && pPane->IsTrackingForRedraw();
}

// Answers in every stage of the window's life: the stored owner while there is no handle, then the
// parent noted at creation, then the current parent.
CWnd* CTickChildWnd::GetOwnerWnd()
{
    // A window object loses its handle when its window is destroyed.
    if (GetSafeHwnd() == NULL)
        return m_pOwnerPane;
    return m_pCreatedParent != NULL ? m_pCreatedParent : GetParent();
}

void CTickChildWnd::SetHtmlSink(CTickHtmlSink*) {}

void CTickChildWnd::SetWindowStatus(BOOL bShown)
{
    OnWindowStatus(bShown);
}

BOOL CTickChildWnd::IsClickable()
{
    return FALSE;
}

void CTickChildWnd::EnableDrawTool(BOOL) {}

CTickModeData* CTickChildWnd::GetModeData()
{
    if (CTickPaneWnd* pPane = GetOwnerTickPane())
        return pPane->GetModeData(1);
    CWnd* pOwner = GetOwnerWnd();
    // Starts at the owner's parent because the owner itself was tried just above. This serves a
    // view nested in another sub-window, where the tick pane is further up.
    for (CWnd* pWnd = pOwner != NULL ? pOwner->GetParent() : NULL; pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (auto* pPane = dynamic_cast<CTickPaneWnd*>(pWnd))
            return pPane->GetModeData(1);
    }
    return NULL;
}

CTickPaneWnd* CTickChildWnd::GetOwnerTickPane()
{
    CWnd* pOwner = GetOwnerWnd();
    // The cast is repeated only when the owner pointer changes. A failed cast is remembered too,
    // so an owner that is no tick pane costs one attempt.
    if (pOwner != m_pCastOwner) {
        m_pCastOwner = pOwner;
        m_pCastPane = dynamic_cast<CTickPaneWnd*>(pOwner);
    }
    return m_pCastPane;
}

CStockKey* CTickChildWnd::GetStockKey()
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    return pPane != NULL ? pPane->GetStockKey() : NULL;
}

CDC* CTickChildWnd::GetBufferDC(int cx, int cy, BOOL bFlag)
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    return pPane != NULL ? pPane->GetBufferDC(cx, cy, bFlag) : NULL;
}

CDC* CTickChildWnd::GetPaintTarget(CDC* pPaintDC, CDC** pBuffer)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pFound = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pBuffer != NULL)
        *pBuffer = pFound;
    // With a buffer, the caller must copy the result to the paint DC afterwards with
    // CopyFromBuffer. Without one the drawing is already in place and that copy does nothing.
    return pFound != NULL ? pFound : pPaintDC;
}

void CTickChildWnd::CopyFromBuffer(CDC* pDC, CDC* pBuffer, const CRect& rc)
{
    if (pDC != NULL && pBuffer != NULL)
        pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pBuffer, rc.left, rc.top, SRCCOPY);
}

CTickPaneWnd* CTickChildWnd::GetTickPaneOf(CWnd** ppChild)
{
    // Trails one step behind the walk, so it ends as the pane's direct child. For a view inside a
    // host inside the pane, *ppChild gets the host; it stays untouched when no pane is found.
    CWnd* pBelow = this;
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pBelow = pWnd, pWnd = pWnd->GetParent()) {
        if (auto* pPane = dynamic_cast<CTickPaneWnd*>(pWnd)) {
            if (ppChild != NULL)
                *ppChild = pBelow;
            return pPane;
        }
    }
    return NULL;
}

CWnd* CTickChildWnd::GetHostOwnerWnd()
{
    // The qualified name avoids the virtual call: an override of GetOwnerWnd that uses this method
    // would otherwise call itself without end.
    CWnd* pHost = CTickChildWnd::GetOwnerWnd();
    if (auto* pChild = dynamic_cast<CTickChildWnd*>(pHost))
        return pChild->GetOwnerWnd();
    return pHost;
}

CPaneItem* CTickChildWnd::GetOwnerPaneItem()
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerWnd());
    return pPane != NULL ? pPane->GetPaneItem() : NULL;
}

BOOL CTickChildWnd::CopyPaneFonts(CTickModeData* pData, BOOL bDefaults)
{
    if (pData == NULL)
        return FALSE;
    if (auto* pPane = dynamic_cast<CTickPaneWnd*>(GetOwnerWnd())) {
        if (CTickModeData* pPaneData = pPane->GetModeData(1)) {
            pData->SetFontSize(pPaneData->GetFontSize());
            pData->SetTextFontFace(pPaneData->GetTextFontFace());
            pData->SetDigitFontFace(pPaneData->GetDigitFontFace());
            return TRUE;
        }
    }
    // Reached also when the owner is a tick pane but has no mode data, so the defaults cover that
    // case as well.
    CSysParam* pParam = bDefaults ? GetSysParam() : NULL;
    if (pParam == NULL)
        return FALSE;
    CString strText;
    CString strDigit;
    pParam->GetFonts(strText, strDigit);
    pData->SetFontSize(pParam->GetDefaultFontSize());
    pData->SetTextFontFace(strText);
    pData->SetDigitFontFace(strDigit);
    return TRUE;
}

void CTickChildWnd::SetOwnerPaneDirty(BOOL bDirty)
{
    if (auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerWnd()))
        pPane->SetDirty(bDirty);
}

BOOL CTickChildWnd::ForwardKeyToPane(UINT nChar)
{
    for (CWnd* pWnd = GetOwnerWnd(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (auto* pPane = dynamic_cast<CTickPaneWnd*>(pWnd))
            return pPane->OnSubWndChar(nChar);
    }
    return FALSE;
}

void CTickChildWnd::InvalidateOrDefer(const CRect* pRect)
{
    if (IsRedrawDeferred()) {
        // The rectangle is not kept here; the pane's dirty mark is the only trace of the request.
        SetOwnerPaneDirty(TRUE);
        return;
    }
    CTickPaneWnd* pPane = GetOwnerTickPane();
    if (pPane == NULL || !pPane->HoldForFrame()) {
        InvalidateRect(pRect, TRUE);
        return;
    }
    CRect rc;
    if (pRect != NULL) {
        // Once the whole client area is held, a further whole-window request adds nothing and
        // returns early.
        rc = *pRect;
    } else if (m_bHeldWhole) {
        return;
    } else {
        GetClientRect(&rc);
        m_bHeldWhole = TRUE;
    }
    if (m_rcHeld.IsRectEmpty())
        m_rcHeld = rc;
    else
        m_rcHeld.UnionRect(&m_rcHeld, &rc);
}

BOOL CTickChildWnd::DefersToFrame()
{
    if (m_rcHeld.IsRectEmpty())
        return FALSE;
    CTickPaneWnd* pPane = GetOwnerTickPane();
    if (pPane == NULL || !pPane->HoldForFrame())
        return FALSE;
    // The caller skips its layout work on TRUE and does it later, when TakeFrameWork returns this
    // flag and clears it.
    m_bFrameWork = TRUE;
    return TRUE;
}

BOOL CTickChildWnd::TakeFrameWork()
{
    const BOOL bWork = m_bFrameWork;
    m_bFrameWork = FALSE;
    return bWork;
}

void CTickChildWnd::ReleaseHeldArea()
{
    // Cleared before the empty test, because a request on a zero-sized window sets the flag yet
    // holds an empty rectangle. Left set, it would swallow later whole-window requests.
    m_bHeldWhole = FALSE;
    if (m_rcHeld.IsRectEmpty())
        return;
    // A window without a handle cannot be invalidated, but its held area is still dropped below.
    if (GetSafeHwnd() != NULL)
        InvalidateRect(&m_rcHeld, TRUE);
    m_rcHeld.SetRectEmpty();
}

COLORREF CTickChildWnd::GetSetColor(int nIndex) const
{
    return m_pColorSet != NULL ? m_pColorSet->GetColor(nIndex) : RGB(0, 0, 0);
}
