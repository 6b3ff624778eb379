#include "platform/kit/XTPPopupControl.h"

#include "platform/kit/XTPPopupItem.h"
#include "platform/kit/XTPPopupPaintManager.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/LayeredWindow.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPPopupControl, CWnd)

BEGIN_MESSAGE_MAP(CXTPPopupControl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kTimerShowDelay = 1;

} // namespace

CXTPPopupControl::CXTPPopupControl()
    : m_pPaintManager(std::make_unique<CXTPPopupPaintManager>()), m_szPopup(170, 130), m_ptPopup(0, 0),
      m_bPopupPosSet(FALSE), m_bTransparency(255), m_nAnimation(xtpPopupAnimationNone), m_nAnimateDelay(256),
      m_nShowDelay(5000), m_bAllowMove(FALSE), m_nState(xtpPopupStateClosed), m_hWndNotify(nullptr),
      m_pSelected(nullptr), m_pPressed(nullptr), m_bMoving(FALSE), m_ptMoveStart(0, 0), m_rcMoveStart(0, 0, 0, 0)
{
}

CXTPPopupControl::~CXTPPopupControl()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CXTPPopupItem* CXTPPopupControl::AddItem(CXTPPopupItem* pItem)
{
    if (pItem == nullptr)
        return nullptr;
    pItem->m_pControl = this;
    m_items.emplace_back(pItem);
    RedrawControl();
    return pItem;
}

void CXTPPopupControl::RemoveItem(CXTPPopupItem* pItem)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [pItem](const auto& p) { return p.get() == pItem; });
    if (it == m_items.end())
        return;
    if (m_pSelected == pItem)
        m_pSelected = nullptr;
    if (m_pPressed == pItem)
        m_pPressed = nullptr;
    m_items.erase(it);
    RedrawControl();
}

void CXTPPopupControl::RemoveAllItems()
{
    m_pSelected = nullptr;
    m_pPressed = nullptr;
    m_items.clear();
    RedrawControl();
}

CXTPPopupItem* CXTPPopupControl::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPPopupItem* CXTPPopupControl::HitTest(CPoint point) const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if ((*it)->GetRect().PtInRect(point))
            return it->get();
    return nullptr;
}

void CXTPPopupControl::SetPopupPos(CPoint ptPopup)
{
    m_ptPopup = ptPopup;
    m_bPopupPosSet = TRUE;
}

CPoint CXTPPopupControl::GetPopupPos() const
{
    if (m_bPopupPosSet)
        return m_ptPopup;
    RECT rcWork = {0, 0, 0, 0};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    return CPoint(rcWork.right, rcWork.bottom);
}

void CXTPPopupControl::SetTransparency(BYTE bTransparency)
{
    m_bTransparency = bTransparency;
    if (m_hWnd != nullptr)
        ::SetLayeredWindowAttributes(m_hWnd, 0, bTransparency, LWA_ALPHA);
}

void CXTPPopupControl::SetTheme(int nTheme)
{
    m_pPaintManager = std::make_unique<CXTPPopupPaintManager>(nTheme);
    RedrawControl();
}

void CXTPPopupControl::SetTheme(CXTPPopupPaintManager* pPaintManager)
{
    if (pPaintManager == nullptr)
        return;
    m_pPaintManager.reset(pPaintManager);
    for (const auto& pItem : m_items)
        pItem->m_font.DeleteObject();
    RedrawControl();
}

BOOL CXTPPopupControl::Show(CWnd* pParent)
{
    if (m_hWnd != nullptr || m_nState != xtpPopupStateClosed)
        return FALSE;
    const CPoint ptPopup = GetPopupPos();
    const CRect rect(ptPopup.x - m_szPopup.cx, ptPopup.y - m_szPopup.cy, ptPopup.x, ptPopup.y);
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    HWND hWndParent = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED, lpszClass, nullptr, WS_POPUP, rect.left, rect.top,
            rect.Width(), rect.Height(), hWndParent, nullptr)) {
        std::fprintf(stderr, "CXTPPopupControl::Show: the window could not be made\n");
        return FALSE;
    }
    ::SetLayeredWindowAttributes(m_hWnd, 0, m_bTransparency, LWA_ALPHA);
    m_hWndNotify = hWndParent;
    m_nState = xtpPopupStateShow;
    if (m_nShowDelay > 0)
        SetTimer(kTimerShowDelay, static_cast<UINT>(m_nShowDelay), nullptr);
    ShowWindow(SW_SHOWNOACTIVATE);
    ::SendMessage(hWndParent, XTPWM_POPUPCONTROL_NOTIFY, XTP_PCN_STATECHANGED, reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CXTPPopupControl::Close()
{
    if (m_nState == xtpPopupStateClosed && m_hWnd == nullptr)
        return;
    m_nState = xtpPopupStateClosed;
    m_pSelected = nullptr;
    m_pPressed = nullptr;
    m_bMoving = FALSE;
    const HWND hWndNotify = m_hWndNotify;
    m_hWndNotify = nullptr;
    if (m_hWnd != nullptr)
        DestroyWindow();
    ::SendMessage(hWndNotify, XTPWM_POPUPCONTROL_NOTIFY, XTP_PCN_STATECHANGED, reinterpret_cast<LPARAM>(this));
}

void CXTPPopupControl::RedrawControl()
{
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPPopupControl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_pPaintManager->DrawBackground(&dc, this, rcClient);
    for (const auto& pItem : m_items)
        pItem->Draw(&dc);
}

BOOL CXTPPopupControl::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPPopupControl::OnMouseMove(UINT, CPoint point)
{
    if (m_bMoving) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CRect rect = m_rcMoveStart;
        rect.OffsetRect(ptScreen.x - m_ptMoveStart.x, ptScreen.y - m_ptMoveStart.y);
        SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetPopupPos(rect.BottomRight());
        return;
    }
    CXTPPopupItem* pItem = HitTest(point);
    if (pItem != nullptr && !pItem->IsHyperLink() && !pItem->IsButton())
        pItem = nullptr;
    if (pItem != m_pSelected) {
        m_pSelected = pItem;
        RedrawControl();
    }
}

void CXTPPopupControl::OnLButtonDown(UINT, CPoint point)
{
    CXTPPopupItem* pItem = HitTest(point);
    if (m_bAllowMove && (pItem == nullptr || (!pItem->IsHyperLink() && !pItem->IsButton()))) {
        m_bMoving = TRUE;
        m_ptMoveStart = point;
        ClientToScreen(&m_ptMoveStart);
        GetWindowRect(&m_rcMoveStart);
    }
    m_pPressed = pItem;
    SetCapture();
    RedrawControl();
}

void CXTPPopupControl::OnLButtonUp(UINT, CPoint point)
{
    CXTPPopupItem* pPressed = m_pPressed;
    m_pPressed = nullptr;
    CPoint ptMoved = point;
    ClientToScreen(&ptMoved);
    const BOOL bMoved = m_bMoving && ptMoved != m_ptMoveStart;
    m_bMoving = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    RedrawControl();
    if (pPressed == nullptr || bMoved || HitTest(point) != pPressed)
        return;
    // Last: the parent may close and delete the control, items and all.
    ::SendMessage(m_hWndNotify, XTPWM_POPUPCONTROL_NOTIFY, XTP_PCN_ITEMCLICK, reinterpret_cast<LPARAM>(pPressed));
}

void CXTPPopupControl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerShowDelay) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The pointer over it holds it; the timer looks again a delay later.
    if (rcWindow.PtInRect(ptCursor) || m_bMoving)
        return;
    KillTimer(kTimerShowDelay);
    Close();
}

void CXTPPopupControl::OnCaptureChanged(CWnd*)
{
    m_bMoving = FALSE;
    m_pPressed = nullptr;
}
