/*
 * Holds a pane's look and forwards its id, text, width and style to the bar that stores them. Each
 * such call first finds the pane's index through GetIndex, because inserting or removing other
 * panes shifts it. For a pane that is not in the bar the index is -1: those setters then do
 * nothing, and the getters return 0 or an empty value. Setters of the look store the value and
 * call Redraw.
 */
#include "platform/kit/XTPStatusBarPane.h"

#include "platform/gdi/Text.h"
#include "platform/kit/XTPStatusBar.h"

IMPLEMENT_DYNAMIC(CXTPStatusBarPane, CCmdTarget)

CXTPStatusBarPane::CXTPStatusBarPane(CXTPStatusBar* pStatusBar)
    : m_pStatusBar(pStatusBar), m_clrText(COLORREF_NULL), m_clrBackground(COLORREF_NULL), m_nAlignment(DT_LEFT),
      m_rcMargins(3, 0, 3, 0), m_nIconIndex(-1), m_pChild(nullptr), m_bAutoDeleteChild(FALSE)
{
}

// The control is not released here: the bar calls ReleaseChild before it drops the pane object.
CXTPStatusBarPane::~CXTPStatusBarPane() = default;

int CXTPStatusBarPane::GetIndex() const
{
    return m_pStatusBar != nullptr ? m_pStatusBar->IndexOf(this) : -1;
}

UINT CXTPStatusBarPane::GetID() const
{
    int nIndex = GetIndex();
    return nIndex >= 0 ? m_pStatusBar->GetItemID(nIndex) : 0;
}

void CXTPStatusBarPane::SetText(LPCTSTR lpszText)
{
    int nIndex = GetIndex();
    if (nIndex >= 0)
        m_pStatusBar->SetPaneText(nIndex, lpszText);
}

CString CXTPStatusBarPane::GetText() const
{
    int nIndex = GetIndex();
    return nIndex >= 0 ? m_pStatusBar->GetPaneText(nIndex) : CString();
}

void CXTPStatusBarPane::SetWidth(int nWidth)
{
    int nIndex = GetIndex();
    if (nIndex >= 0)
        m_pStatusBar->SetPaneWidth(nIndex, nWidth);
}

int CXTPStatusBarPane::GetWidth() const
{
    int nIndex = GetIndex();
    return nIndex >= 0 ? m_pStatusBar->GetPaneWidth(nIndex) : 0;
}

void CXTPStatusBarPane::SetStyle(UINT nStyle)
{
    int nIndex = GetIndex();
    if (nIndex >= 0)
        m_pStatusBar->SetPaneStyle(nIndex, nStyle);
}

UINT CXTPStatusBarPane::GetStyle() const
{
    int nIndex = GetIndex();
    return nIndex >= 0 ? m_pStatusBar->GetPaneStyle(nIndex) : 0;
}

void CXTPStatusBarPane::SetEnabled(BOOL bEnabled)
{
    // Only the SBPS_DISABLED bit changes; the other style bits are written back as read.
    UINT nStyle = GetStyle() & ~static_cast<UINT>(SBPS_DISABLED);
    SetStyle(bEnabled ? nStyle : nStyle | SBPS_DISABLED);
}

BOOL CXTPStatusBarPane::IsEnabled() const
{
    // A pane outside the bar has style 0 and so counts as enabled.
    return (GetStyle() & SBPS_DISABLED) == 0;
}

int CXTPStatusBarPane::GetBestFit() const
{
    if (m_pStatusBar == nullptr)
        return 0;
    // A text 60 wide with the default margins of 3 and 3 gives 66, less the pane border on both
    // sides.
    return m_pStatusBar->GetTextWidth(GetText()) + m_rcMargins.left + m_rcMargins.right
        - 2 * m_pStatusBar->m_cxPaneBorder;
}

// SetText and SetMargins do not call this, so call it again after either to fit the new content.
void CXTPStatusBarPane::BestFit()
{
    SetWidth(GetBestFit());
}

void CXTPStatusBarPane::SetTextColor(COLORREF clrText)
{
    m_clrText = clrText;
    Redraw();
}

void CXTPStatusBarPane::SetBackgroundColor(COLORREF clrBackground)
{
    m_clrBackground = clrBackground;
    Redraw();
}

void CXTPStatusBarPane::SetTextAlignment(int nAlign)
{
    m_nAlignment = nAlign;
    Redraw();
}

void CXTPStatusBarPane::SetMargins(int nLeft, int nTop, int nRight, int nBottom)
{
    m_rcMargins.SetRect(nLeft, nTop, nRight, nBottom);
    Redraw();
}

void CXTPStatusBarPane::SetIconIndex(int nIconIndex)
{
    m_nIconIndex = nIconIndex;
    Redraw();
}

CRect CXTPStatusBarPane::GetRect() const
{
    CRect rect(0, 0, 0, 0);
    int nIndex = GetIndex();
    if (nIndex >= 0)
        m_pStatusBar->GetItemRect(nIndex, &rect);
    return rect;
}

void CXTPStatusBarPane::Redraw() const
{
    int nIndex = GetIndex();
    // The setters may be called before the bar has a window, when there is nothing to invalidate.
    if (nIndex >= 0 && m_pStatusBar->m_hWnd != nullptr)
        m_pStatusBar->InvalidatePane(nIndex);
}
