/*
 * Moves and stretches a window's child controls as the window grows. SetResize records a control's
 * rectangle together with the parent's client size at that moment, and Size works out the new
 * rectangles from those start values rather than from the last layout, so rounding does not pile
 * up over many size messages. Init has to run before Size and GetMinMaxInfo take effect: it fixes
 * the least window size, creates the grip and does the first layout. The grip is a child window
 * placed in the same deferred batch as the controls.
 */
#include "platform/kit/XTResize.h"

#include "platform/controls/ComboBoxControl.h"
#include "platform/kit/XTResizeGrip.h"
#include "platform/user/DeferWindowPos.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cmath>

CXTResize::CXTResize(CWnd* pWnd, UINT nFlags) : m_pWnd(pWnd), m_nFlags(nFlags)
{
}

CXTResize::~CXTResize() = default;

BOOL CXTResize::SetResize(UINT nID, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight)
{
    if (m_pWnd == nullptr || m_pWnd->m_hWnd == nullptr)
        return FALSE;
    return SetResize(::GetDlgItem(m_pWnd->m_hWnd, static_cast<int>(nID)), ptTopLeft, ptBottomRight);
}

BOOL CXTResize::SetResize(HWND hWnd, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight)
{
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return FALSE;
    CItem item{hWnd, ptTopLeft, ptBottomRight, RectInParent(hWnd), ClientRect().Size()};
    auto it = std::find_if(m_items.begin(), m_items.end(), [hWnd](const CItem& i) { return i.hWnd == hWnd; });
    if (it != m_items.end())
        *it = item;
    else
        m_items.push_back(item);
    return TRUE;
}

void CXTResize::RemoveAllControls()
{
    m_items.clear();
}

// With a growth of 50 by 20, a control at (10,10)-(110,30) anchored (0,0) and (1,0) becomes
// (10,10)-(160,30): it stretches. Anchored (1,1) at both corners it becomes (60,30)-(160,50): it
// moves and keeps its size. Halves round away from zero, so a 0.5 share of 5 is 3.
CRect CXTResize::GrowRect(const CRect& rcStart, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight, CSize szGrowth)
{
    auto share = [](LONG growth, double fraction) { return static_cast<LONG>(std::lround(growth * fraction)); };
    return CRect(rcStart.left + share(szGrowth.cx, ptTopLeft.x), rcStart.top + share(szGrowth.cy, ptTopLeft.y),
        rcStart.right + share(szGrowth.cx, ptBottomRight.x), rcStart.bottom + share(szGrowth.cy, ptBottomRight.y));
}

void CXTResize::Init()
{
    if (m_pWnd == nullptr || m_pWnd->m_hWnd == nullptr)
        return;
    CRect window;
    m_pWnd->GetWindowRect(&window);
    // The outer size, frame included, because that is what the tracking limits in MINMAXINFO
    // measure.
    m_szMinWindow = window.Size();
    m_bInit = true;
    // The null test lets Init run again without making a second grip; a grip that could not be
    // created is dropped, and Size goes on without it.
    if (!HasFlag(XT_RESIZE_NOSIZEICON) && m_pGrip == nullptr) {
        m_pGrip = std::make_unique<CXTResizeGrip>();
        if (!m_pGrip->Create(m_pWnd))
            m_pGrip.reset();
    }
    Size();
}

void CXTResize::Size()
{
    // A minimized window has no useful client size; a layout against it would send the controls
    // back to their start rectangles.
    if (!m_bInit || m_pWnd == nullptr || m_pWnd->m_hWnd == nullptr || m_pWnd->IsIconic())
        return;
    CRect client = ClientRect();
    HDWP hdwp = BeginDeferWindowPos(static_cast<int>(m_items.size()) + 1);
    for (const CItem& item : m_items) {
        // A null handle means the batch was given up, so it must be neither added to nor ended.
        if (hdwp == nullptr)
            return;
        // Entries stay in the list when their control is destroyed, so each handle is tested
        // before use.
        if (!::IsWindow(item.hWnd))
            continue;
        // Below the start the controls stay where they began.
        CSize growth(std::max<LONG>(0, client.Width() - item.szClientStart.cx),
            std::max<LONG>(0, client.Height() - item.szClientStart.cy));
        CRect rect = GrowRect(item.rcStart, item.ptTopLeft, item.ptBottomRight, growth);
        CRect now = RectInParent(item.hWnd);
        if (rect == now)
            continue;
        int cy = rect.Height();
        // A drop-down combo box takes the height of its list; its field keeps its own.
        CRect dropped;
        // With a dropped height of 150 and a field going from 24 to 30, the height passed on is
        // 150 + 30 - 24 = 156.
        if (IsDropDownCombo(item.hWnd) && ::SendMessage(item.hWnd, CB_GETDROPPEDCONTROLRECT, 0,
                                               reinterpret_cast<LPARAM>(&dropped)) == CB_OKAY)
            cy = dropped.Height() + rect.Height() - now.Height();
        hdwp = DeferWindowPos(hdwp, item.hWnd, nullptr, rect.left, rect.top, rect.Width(), cy,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (hdwp != nullptr && m_pGrip != nullptr && m_pGrip->m_hWnd != nullptr) {
        // A maximized window cannot be sized, so it shows no grip; over the controls otherwise.
        CSize size(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
        UINT show = m_pWnd->IsZoomed() ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
        hdwp = DeferWindowPos(hdwp, m_pGrip->m_hWnd, HWND_TOP, client.right - size.cx, client.bottom - size.cy,
            size.cx, size.cy, show | SWP_NOACTIVATE);
    }
    if (hdwp != nullptr)
        EndDeferWindowPos(hdwp);
}

void CXTResize::GetMinMaxInfo(MINMAXINFO* pMMI) const
{
    if (!m_bInit || pMMI == nullptr)
        return;
    // The limit is only ever raised: a larger minimum already in the structure stands.
    pMMI->ptMinTrackSize.x = std::max<LONG>(pMMI->ptMinTrackSize.x, m_szMinWindow.cx);
    pMMI->ptMinTrackSize.y = std::max<LONG>(pMMI->ptMinTrackSize.y, m_szMinWindow.cy);
}

BOOL CXTResize::IsOnSizeGrip(CPoint ptScreen) const
{
    // Its own visibility: a maximized window hides it, a hidden window still has it.
    if (m_pGrip == nullptr || m_pGrip->m_hWnd == nullptr || (m_pGrip->GetStyle() & WS_VISIBLE) == 0)
        return FALSE;
    CRect grip;
    m_pGrip->GetWindowRect(&grip);
    return grip.PtInRect(ptScreen);
}

CRect CXTResize::ClientRect() const
{
    CRect client;
    if (m_pWnd != nullptr && m_pWnd->m_hWnd != nullptr)
        m_pWnd->GetClientRect(&client);
    return client;
}

bool CXTResize::IsDropDownCombo(HWND hWnd)
{
    char name[16] = {};
    ::GetClassName(hWnd, name, sizeof(name));
    // The low two bits of the style hold the kind of combo box. CBS_SIMPLE shows its list all the
    // time, so its height is set like any other control's.
    return CString(name).CompareNoCase("ComboBox") == 0 && (::GetWindowLong(hWnd, GWL_STYLE) & 0x3) != CBS_SIMPLE;
}

CRect CXTResize::RectInParent(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    HWND parent = ::GetParent(hWnd);
    // The rectangle is mapped as two points, its top left and bottom right corners; without a
    // parent it stays in screen coordinates.
    if (parent != nullptr)
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}
