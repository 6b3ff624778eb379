#include "outside/muUI/MUTabCtrl.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>

namespace {

const int kTextPad = 12;

bool IsDark(COLORREF colour)
{
    return GetRValue(colour) * 3 + GetGValue(colour) * 6 + GetBValue(colour) < 128 * 10;
}

COLORREF Shift(COLORREF colour, int delta)
{
    auto part = [delta](int value) { return static_cast<BYTE>(std::clamp(value + delta, 0, 255)); };
    return RGB(part(GetRValue(colour)), part(GetGValue(colour)), part(GetBValue(colour)));
}

// The strip's colours over a background: light text on dark styles.
struct CPalette {
    explicit CPalette(COLORREF crBack)
        : bDark(IsDark(crBack)), crText(bDark ? RGB(230, 230, 230) : RGB(0, 0, 0)),
          crLine(bDark ? Shift(crBack, 80) : Shift(crBack, -80)), crChosen(bDark ? Shift(crBack, 48) : RGB(255, 255, 255))
    {
    }
    bool bDark;
    COLORREF crText;
    COLORREF crLine;
    COLORREF crChosen;
};

} // namespace

BEGIN_MESSAGE_MAP(CMUTabCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMUTabCtrl::CMUTabCtrl() : m_crBack(::GetSysColor(COLOR_BTNFACE))
{
}

CMUTabCtrl::~CMUTabCtrl()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CMUTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::CreateEx(0, AfxRegisterWndClass(0), nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

int CMUTabCtrl::InsertTab(int nIndex, LPCTSTR lpszText, BOOL bRedraw)
{
    if (nIndex < 0)
        return -1;
    nIndex = std::min(nIndex, GetTabCount());
    m_tabs.insert(m_tabs.begin() + nIndex, Tab{lpszText != nullptr ? lpszText : "", CString(), 0});
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    RecalcLayout();
    if (bRedraw)
        Redraw();
    return nIndex;
}

void CMUTabCtrl::RemoveAllTabs()
{
    m_tabs.clear();
    m_nCurSel = -1;
    RecalcLayout();
    Redraw();
}

CString CMUTabCtrl::GetTabText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTabCount() ? m_tabs[nIndex].text : CString();
}

int CMUTabCtrl::SetCurSel(int nIndex, BOOL bNotify)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return -1;
    int nOld = m_nCurSel;
    m_nCurSel = nIndex;
    Redraw();
    if (bNotify)
        Notify(MUUI_TCN_SELCHANGE);
    return nOld;
}

void CMUTabCtrl::SetTabBitmap(int nPicture)
{
    m_nPicture = nPicture;
    Redraw();
}

void CMUTabCtrl::SetShowRotationBtn(BOOL bShow)
{
    m_bShowRotation = bShow;
    Redraw();
}

void CMUTabCtrl::SetTabRotate(BOOL bRotate)
{
    m_bRotate = bRotate;
    Redraw();
}

void CMUTabCtrl::SetBKColor(int nColorStyle, COLORREF crBack)
{
    m_nColorStyle = nColorStyle;
    m_crBack = crBack;
    Redraw();
}

void CMUTabCtrl::SetToolTipText(int nIndex, LPCTSTR lpszTip)
{
    if (nIndex >= 0 && nIndex < GetTabCount())
        m_tabs[nIndex].tip = lpszTip;
}

CString CMUTabCtrl::GetToolTipText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return CString();
    return m_tabs[nIndex].tip.IsEmpty() ? m_tabs[nIndex].text : m_tabs[nIndex].tip;
}

void CMUTabCtrl::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    for (int i = 0; i < GetTabCount(); ++i)
        m_tabs[static_cast<size_t>(i)].width = MeasureTab(i, i == m_nCurSel, m_tabs[static_cast<size_t>(i)].text);
    m_bOverflow = FALSE;
    m_nFirstVisible = 0;
    m_nVisibleCount = GetTabCount();
}

int CMUTabCtrl::MeasureTab(int, BOOL, const CString& strText)
{
    CClientDC dc(this);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    const int nWidth = dc.GetTextExtent(strText).cx + kTextPad;
    ::SelectObject(dc.m_hDC, hOld);
    return nWidth;
}

int CMUTabCtrl::GetButtonAreaWidth()
{
    return GetRotationBtnRect().Width();
}

void CMUTabCtrl::GetTabListRect(LPRECT lpRect) const
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd != nullptr)
        GetClientRect(&client);
    const CRect button = GetRotationBtnRect();
    if (!button.IsRectEmpty())
        client.right = button.left;
    *lpRect = client;
}

int CMUTabCtrl::HitTestTab(CPoint pt, LPRECT pRect)
{
    for (int i = 0; i < GetTabCount(); ++i) {
        const CRect rect = GetTabRect(i);
        if (rect.PtInRect(pt)) {
            if (pRect != nullptr)
                *pRect = rect;
            return i;
        }
    }
    return -1;
}

CRect CMUTabCtrl::GetTabRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetTabCount() || m_hWnd == nullptr)
        return CRect();
    CRect client;
    GetClientRect(&client);
    int x = 0;
    for (int i = 0; i < nIndex; ++i)
        x += m_tabs[i].width;
    return CRect(x, 0, x + m_tabs[nIndex].width, client.bottom);
}

CRect CMUTabCtrl::GetRotationBtnRect() const
{
    if (!m_bShowRotation || m_hWnd == nullptr)
        return CRect();
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - client.Height(), 0, client.right, client.bottom);
}

int CMUTabCtrl::HitTest(CPoint pt) const
{
    if (GetRotationBtnRect().PtInRect(pt))
        return -1;
    CRect rect;
    return const_cast<CMUTabCtrl*>(this)->HitTestTab(pt, &rect);
}

void CMUTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CMUTabCtrl::Notify(UINT nCode)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

void CMUTabCtrl::Redraw()
{
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CMUTabCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMUTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_crBack);
    CRect list;
    GetTabListRect(&list);
    DrawTabs(&dc, list);
    const CPalette palette(m_crBack);
    const COLORREF crText = palette.crText;
    const COLORREF crLine = palette.crLine;
    const COLORREF crChosen = palette.crChosen;
    CRect button = GetRotationBtnRect();
    if (!button.IsRectEmpty()) {
        button.DeflateRect(2, 2);
        if (m_bRotate)
            dc.FillSolidRect(&button, crChosen);
        dc.Draw3dRect(&button, m_bRotate ? crLine : crChosen, m_bRotate ? crChosen : crLine);
        // A turning arrow: a ring cut open on the right with its head.
        CPoint c = button.CenterPoint();
        int r = std::max(2, button.Height() / 4);
        HPEN pen = ::CreatePen(PS_SOLID, 1, crText);
        HGDIOBJ hOldPen = ::SelectObject(dc.m_hDC, pen);
        dc.MoveTo(c.x + r, c.y - 1);
        dc.LineTo(c.x + r, c.y - r);
        dc.LineTo(c.x - r, c.y - r);
        dc.LineTo(c.x - r, c.y + r);
        dc.LineTo(c.x + r, c.y + r);
        dc.MoveTo(c.x + r - 2, c.y - 3);
        dc.LineTo(c.x + r, c.y - 1);
        dc.LineTo(c.x + r + 3, c.y - 4);
        ::SelectObject(dc.m_hDC, hOldPen);
        ::DeleteObject(pen);
    }
}

void CMUTabCtrl::DrawTabs(CDC* pDC, const CRect&)
{
    CDC& dc = *pDC;
    const CPalette palette(m_crBack);
    const bool dark = palette.bDark;
    const COLORREF crText = palette.crText;
    const COLORREF crLine = palette.crLine;
    const COLORREF crChosen = palette.crChosen;
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetTabCount(); ++i) {
        CRect tab = GetTabRect(i);
        CRect face = tab;
        // Hanging tabs open to the bottom edge, standing ones to the top.
        if (m_nPicture == MUUI_TABS_TOP)
            face.bottom += 1;
        else if (m_nPicture == MUUI_TABS_BOTTOM)
            face.top -= 1;
        if (i == m_nCurSel)
            dc.FillSolidRect(&tab, crChosen);
        HBRUSH line = ::CreateSolidBrush(crLine);
        dc.FrameRect(&face, line);
        ::DeleteObject(line);
        dc.SetTextColor(i == m_nCurSel && !dark ? RGB(0, 0, 0) : crText);
        dc.DrawText(m_tabs[i].text, &tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SelectObject(dc.m_hDC, hOld);
}

void CMUTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (GetRotationBtnRect().PtInRect(point)) {
        m_bRotate = !m_bRotate;
        Redraw();
        Notify(MUUI_TCN_ROTATE);
        return;
    }
    int nTab = HitTest(point);
    if (nTab >= 0 && nTab != m_nCurSel)
        SetCurSel(nTab, TRUE);
}
