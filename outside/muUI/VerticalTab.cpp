#include "outside/muUI/VerticalTab.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"

namespace {

const int kPad = 4;
const COLORREF kActiveFace = RGB(180, 213, 241);
const COLORREF kDescription = RGB(96, 96, 96);

} // namespace

BEGIN_MESSAGE_MAP(CVerticalTab, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CVerticalTab::~CVerticalTab()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

int CVerticalTab::RemoveAll()
{
    const int nCount = GetCount();
    m_steps.clear();
    m_nActive = -1;
    Redraw();
    return nCount;
}

int CVerticalTab::AddHeader(const char* pszCaption, const char* pszDescription)
{
    m_steps.push_back(Step{pszCaption != nullptr ? pszCaption : "", pszDescription != nullptr ? pszDescription : ""});
    Redraw();
    return GetCount() - 1;
}

int CVerticalTab::SetActiveTab(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    const int nOld = m_nActive;
    m_nActive = nIndex;
    Redraw();
    return nOld;
}

void CVerticalTab::SetFixedTab(int nIndex)
{
    m_nFixed = nIndex;
    Redraw();
}

CString CVerticalTab::GetCaption(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_steps[static_cast<size_t>(nIndex)].strCaption : CString();
}

int CVerticalTab::GetLineHeight() const
{
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hWnd, hdc);
    return tm.tmHeight > 0 ? tm.tmHeight : 12;
}

// A step with a description is two lines high; the fixed steps keep a gap
// for the line under them.
CRect CVerticalTab::GetTabRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount() || m_hWnd == nullptr)
        return CRect();
    CRect client;
    GetClientRect(&client);
    const int nLine = GetLineHeight();
    int y = kPad;
    for (int i = 0; i <= nIndex; ++i) {
        if (i == m_nFixed && i > 0)
            y += kPad * 2;
        const int nHeight = nLine * (m_steps[static_cast<size_t>(i)].strDescription.IsEmpty() ? 1 : 2) + kPad * 2;
        if (i == nIndex)
            return CRect(client.left + kPad, y, client.right - kPad, y + nHeight);
        y += nHeight;
    }
    return CRect();
}

int CVerticalTab::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetTabRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

void CVerticalTab::Redraw()
{
    if (m_hWnd != nullptr)
        Invalidate();
}

BOOL CVerticalTab::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVerticalTab::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    const int nLine = GetLineHeight();
    for (int i = 0; i < GetCount(); ++i) {
        const Step& step = m_steps[static_cast<size_t>(i)];
        CRect tab = GetTabRect(i);
        if (i == m_nActive)
            dc.FillSolidRect(&tab, kActiveFace);
        if (i == m_nFixed && i > 0) {
            dc.FillSolidRect(CRect(tab.left, tab.top - kPad - 1, tab.right, tab.top - kPad),
                ::GetSysColor(COLOR_BTNSHADOW));
        }
        CRect text = tab;
        text.DeflateRect(kPad, kPad);
        CRect caption(text.left, text.top, text.right, text.top + nLine);
        dc.SetTextColor(i == m_nActive ? RGB(0, 0, 0) : ::GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(step.strCaption, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (!step.strDescription.IsEmpty()) {
            CRect description(text.left + kPad * 2, caption.bottom, text.right, caption.bottom + nLine);
            dc.SetTextColor(kDescription);
            dc.DrawText(step.strDescription, &description,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    ::SelectObject(dc.m_hDC, hOld);
}

void CVerticalTab::OnLButtonDown(UINT, CPoint point)
{
    const int nStep = HitTest(point);
    CWnd* pParent = GetParent();
    if (nStep >= 0 && pParent != nullptr)
        pParent->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(nStep, 0));
}
