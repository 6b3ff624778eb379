#include "platform/kit/XTPPopupItem.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageList.h"
#include "platform/kit/XTPPopupControl.h"
#include "platform/kit/XTPPopupPaintManager.h"
#include "platform/mfc/DC.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CXTPPopupItem, CCmdTarget)

CXTPPopupItem::CXTPPopupItem(LPRECT rcItem, LPCTSTR lpszCaption, COLORREF clrBackground, COLORREF clrBorder)
    : m_pControl(nullptr), m_rcItem(rcItem != nullptr ? CRect(*rcItem) : CRect(0, 0, 0, 0)),
      m_strCaption(lpszCaption != nullptr ? lpszCaption : ""), m_nID(0), m_clrText(RGB(0, 0, 0)),
      m_clrBackground(clrBackground), m_clrBorder(clrBorder), m_nAlign(DT_CENTER | DT_WORDBREAK), m_bBold(FALSE),
      m_bHyperLink(FALSE), m_bButton(FALSE), m_lfFont{}, m_bHasFont(FALSE), m_hIcon(nullptr)
{
}

CXTPPopupItem::~CXTPPopupItem()
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

void CXTPPopupItem::Redraw()
{
    if (m_pControl != nullptr)
        m_pControl->RedrawControl();
}

void CXTPPopupItem::SetRect(const CRect& rect)
{
    m_rcItem = rect;
    Redraw();
}

void CXTPPopupItem::SetCaption(LPCTSTR lpszCaption)
{
    m_strCaption = lpszCaption != nullptr ? lpszCaption : "";
    Redraw();
}

void CXTPPopupItem::SetTextColor(COLORREF clrText)
{
    m_clrText = clrText;
    Redraw();
}

void CXTPPopupItem::SetTextAlignment(int nAlign)
{
    m_nAlign = nAlign;
    Redraw();
}

void CXTPPopupItem::SetBold(BOOL bBold)
{
    m_bBold = bBold;
    m_font.DeleteObject();
    Redraw();
}

void CXTPPopupItem::SetTextFont(PLOGFONT pLogFont)
{
    if (pLogFont == nullptr)
        return;
    m_lfFont = *pLogFont;
    m_bHasFont = TRUE;
    m_font.DeleteObject();
    Redraw();
}

void CXTPPopupItem::SetTextFont(CFont* pFont)
{
    LOGFONT lf = {};
    if (pFont != nullptr && pFont->GetLogFont(&lf) != 0)
        SetTextFont(&lf);
}

CFont* CXTPPopupItem::GetTextFont()
{
    if (m_font.GetSafeHandle() != nullptr)
        return &m_font;
    LOGFONT lf = m_lfFont;
    if (!m_bHasFont) {
        CFont* pDefault = m_pControl != nullptr && m_pControl->GetPaintManager() != nullptr
            ? m_pControl->GetPaintManager()->GetTextFont()
            : nullptr;
        if (pDefault == nullptr || pDefault->GetLogFont(&lf) == 0)
            ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    }
    if (m_bBold)
        lf.lfWeight = FW_BOLD;
    m_font.CreateFontIndirect(&lf);
    return &m_font;
}

void CXTPPopupItem::SetIcon(HICON hIcon, XTPPopupItemIcon)
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
    m_hIcon = hIcon != nullptr ? ::CopyIcon(hIcon) : nullptr;
    Redraw();
}

CSize CXTPPopupItem::MeasureCaption(int nWidth)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, GetTextFont()->GetSafeHandle());
    CRect rc(0, 0, nWidth, 0);
    UINT nFormat = DT_CALCRECT | static_cast<UINT>(m_nAlign & (DT_WORDBREAK | DT_SINGLELINE));
    ::DrawText(hDC, m_strCaption, m_strCaption.GetLength(), &rc, nFormat);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return rc.Size();
}

void CXTPPopupItem::CalculateHeight()
{
    m_rcItem.bottom = m_rcItem.top + MeasureCaption(m_rcItem.Width()).cy;
    Redraw();
}

void CXTPPopupItem::CalculateWidth()
{
    m_rcItem.right = m_rcItem.left + MeasureCaption(32000).cx;
    Redraw();
}

BOOL CXTPPopupItem::IsSelected() const { return m_pControl != nullptr && m_pControl->GetSelectedItem() == this; }

BOOL CXTPPopupItem::IsPressed() const { return m_pControl != nullptr && m_pControl->GetPressedItem() == this; }

void CXTPPopupItem::Draw(CDC* pDC)
{
    if (m_pControl != nullptr && m_pControl->GetPaintManager() != nullptr)
        m_pControl->GetPaintManager()->DrawItem(pDC, this);
}
