#include "platform/kit/XTPPopupPaintManager.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPPopupControl.h"
#include "platform/kit/XTPPopupItem.h"
#include "platform/mfc/DC.h"

CXTPPopupPaintManager::CXTPPopupPaintManager(int nTheme)
    : m_clrBackgroundLight(0), m_clrBackgroundDark(0), m_clrFrame(0), m_clrText(0), m_clrButtonSelected(0),
      m_clrButtonPressed(0), m_nTheme(nTheme)
{
    LOGFONT lf = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    m_fntText.CreateFontIndirect(&lf);
    CXTPPopupPaintManager::RefreshMetrics();
}

CXTPPopupPaintManager::~CXTPPopupPaintManager() = default;

void CXTPPopupPaintManager::RefreshMetrics()
{
    m_clrText = ::GetSysColor(COLOR_BTNTEXT);
    m_clrButtonSelected = RGB(255, 238, 194);
    m_clrButtonPressed = RGB(254, 128, 62);
    switch (m_nTheme) {
    case xtpPopupThemeOfficeXP:
        m_clrBackgroundLight = RGB(252, 252, 249);
        m_clrBackgroundDark = RGB(246, 244, 236);
        m_clrFrame = RGB(10, 36, 106);
        break;
    case xtpPopupThemeOffice2003:
        m_clrBackgroundLight = RGB(227, 239, 255);
        m_clrBackgroundDark = RGB(171, 199, 242);
        m_clrFrame = RGB(0, 45, 150);
        break;
    case xtpPopupThemeMSN:
        m_clrBackgroundLight = RGB(255, 255, 255);
        m_clrBackgroundDark = RGB(207, 222, 244);
        m_clrFrame = RGB(166, 180, 207);
        break;
    default:
        m_clrBackgroundLight = ::GetSysColor(COLOR_3DFACE);
        m_clrBackgroundDark = ::GetSysColor(COLOR_3DFACE);
        m_clrFrame = ::GetSysColor(COLOR_3DSHADOW);
        break;
    }
}

void CXTPPopupPaintManager::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rcClient)
{
    // A vertical blend from the light colour at the top to the dark one.
    const int nHeight = std::max(1, rcClient.Height());
    for (int y = 0; y < nHeight; ++y) {
        auto mix = [y, nHeight](int a, int b) { return a + (b - a) * y / nHeight; };
        const COLORREF clr = RGB(mix(GetRValue(m_clrBackgroundLight), GetRValue(m_clrBackgroundDark)),
            mix(GetGValue(m_clrBackgroundLight), GetGValue(m_clrBackgroundDark)),
            mix(GetBValue(m_clrBackgroundLight), GetBValue(m_clrBackgroundDark)));
        pDC->FillSolidRect(rcClient.left, rcClient.top + y, rcClient.Width(), 1, clr);
    }
    pDC->Draw3dRect(&rcClient, m_clrFrame, m_clrFrame);
}

void CXTPPopupPaintManager::DrawItem(CDC* pDC, CXTPPopupItem* pItem)
{
    CRect rc = pItem->GetRect();
    if (pItem->GetBackgroundColor() != static_cast<COLORREF>(-1))
        pDC->FillSolidRect(&rc, pItem->GetBackgroundColor());
    if (pItem->IsButton() && (pItem->IsSelected() || pItem->IsPressed()))
        pDC->FillSolidRect(&rc, pItem->IsPressed() ? m_clrButtonPressed : m_clrButtonSelected);
    if (pItem->GetBorderColor() != static_cast<COLORREF>(-1))
        pDC->Draw3dRect(&rc, pItem->GetBorderColor(), pItem->GetBorderColor());
    if (pItem->GetIcon() != nullptr)
        ::DrawIconEx(pDC->GetSafeHdc(), rc.left, rc.top, pItem->GetIcon(), 0, 0, 0, nullptr, DI_NORMAL);
    if (pItem->GetCaption().IsEmpty())
        return;
    CFont* pFont = pItem->GetTextFont();
    LOGFONT lf = {};
    CFont fntLink;
    // A hyperlink under the pointer is underlined.
    if (pItem->IsHyperLink() && pItem->IsSelected() && pFont->GetLogFont(&lf) != 0) {
        lf.lfUnderline = TRUE;
        fntLink.CreateFontIndirect(&lf);
        pFont = &fntLink;
    }
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pItem->GetTextColor());
    CRect rcText = rc;
    pDC->DrawText(pItem->GetCaption(), &rcText, static_cast<UINT>(pItem->GetTextAlignment()) | DT_NOPREFIX);
    pDC->SelectObject(pOld);
}
