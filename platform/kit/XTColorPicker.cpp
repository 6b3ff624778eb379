/*
 * Adds a colour swatch and a drop-down arrow to the themed button and runs the choice of a colour
 * as a chain of messages. A click sends CPM_XT_SHOWPOPUP, its handler opens the dialog, and an
 * accepted colour comes back as CPN_XT_SELENDOK, which stores it and notifies the parent. Since
 * each link is a message, a subclass can replace one and keep the others.
 */
#include "platform/kit/XTColorPicker.h"

#include "platform/mfc/Brush.h"
#include "platform/mfc/ColorDialog.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CXTColorPicker, CXTButton)

BEGIN_MESSAGE_MAP(CXTColorPicker, CXTButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_MESSAGE(CPM_XT_SHOWPOPUP, OnShowPopup)
    ON_MESSAGE(CPN_XT_SELENDOK, OnSelEndOK)
END_MESSAGE_MAP()

namespace {
// The swatch leaves this much of the face around it and room for the arrow.
const int kSwatchGap = 4;
const int kArrowWidth = 12;
} // namespace

CXTColorPicker::CXTColorPicker() = default;

CXTColorPicker::~CXTColorPicker() = default;

void CXTColorPicker::SetColor(COLORREF clr)
{
    m_clrColor = clr;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTColorPicker::SetDefaultColor(COLORREF clr)
{
    m_clrDefault = clr;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

COLORREF CXTColorPicker::GetShownColor() const
{
    return m_clrColor != CLR_DEFAULT ? m_clrColor : m_clrDefault;
}

void CXTColorPicker::ModifyCPStyle(DWORD dwRemove, DWORD dwAdd)
{
    // Removal comes first, so a bit named in both arguments ends up set.
    m_dwPopup = (m_dwPopup & ~dwRemove) | dwAdd;
}

void CXTColorPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CXTButton::DrawItem(lpDrawItemStruct);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    const BOOL bEnabled = (lpDrawItemStruct->itemState & ODS_DISABLED) == 0;
    const COLORREF clrInk = ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // On a button 80 pixels wide the swatch runs from 4 to 80 - 4 - 12 = 64, and the arrow is
    // centred at 80 - 4 - 6 = 70.
    CRect rcSwatch(rc.left + kSwatchGap, rc.top + kSwatchGap, rc.right - kSwatchGap - kArrowWidth,
        rc.bottom - kSwatchGap);
    const COLORREF clrShown = GetShownColor();
    if (!rcSwatch.IsRectEmpty()) {
        // With neither an own nor a default colour only the frame is drawn, and the button's face
        // shows through.
        if (clrShown != CLR_DEFAULT)
            pDC->FillSolidRect(&rcSwatch, bEnabled ? clrShown : ::GetSysColor(COLOR_BTNFACE));
        CBrush frame(clrInk);
        pDC->FrameRect(&rcSwatch, static_cast<HBRUSH>(frame.GetSafeHandle()));
    }
    const int cx = rc.right - kSwatchGap - kArrowWidth / 2;
    const int cy = rc.top + rc.Height() / 2;
    // Three rows of 7, 5 and 3 pixels, each starting one further right, make an arrow pointing
    // down.
    for (int i = 0; i < 3; ++i)
        pDC->FillSolidRect(cx - 3 + i, cy - 1 + i, 7 - 2 * i, 1, clrInk);
}

BOOL CXTColorPicker::OnClicked()
{
    SendMessage(CPM_XT_SHOWPOPUP);
    // FALSE lets the reflected click go on to the parent, which can still handle BN_CLICKED
    // itself.
    return FALSE;
}

LRESULT CXTColorPicker::OnShowPopup(WPARAM, LPARAM)
{
    CColorDialog dlg(GetShownColor() != CLR_DEFAULT ? GetShownColor() : 0, CC_FULLOPEN, this);
    if (dlg.DoModal() == IDOK)
        SendMessage(CPN_XT_SELENDOK, dlg.GetColor());
    return 0;
}

LRESULT CXTColorPicker::OnSelEndOK(WPARAM wParam, LPARAM)
{
    // Stored before the parent hears of it, so a handler that calls GetColor gets the new colour.
    SetColor(static_cast<COLORREF>(wParam));
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CPN_XT_SELENDOK),
            reinterpret_cast<LPARAM>(m_hWnd));
    return 0;
}

void AFXAPI DDX_XTColorPicker(CDataExchange* pDX, int nIDC, COLORREF& value)
{
    // Only a control already attached to a CXTColorPicker is found; for others value stays
    // untouched.
    auto* pPicker = DYNAMIC_DOWNCAST(CXTColorPicker, CWnd::FromHandlePermanent(pDX->PrepareCtrl(nIDC)));
    if (pPicker == nullptr)
        return;
    // This is the picker's own colour, so CLR_DEFAULT comes back as such and not as the default
    // colour shown.
    if (pDX->m_bSaveAndValidate)
        value = pPicker->GetColor();
    else
        pPicker->SetColor(value);
}
