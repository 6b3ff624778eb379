/*
 * Measures and paints command bars, their controls, popups and the status bar, building shapes
 * from filled rectangles in colours looked up by kit index. DrawControl picks the toolbar or popup
 * routine by the parent bar's type. With bDraw FALSE that routine only returns a size; with TRUE
 * it paints into the rectangle the control already holds. Spacing therefore appears twice, in the
 * measuring and in the drawing part, and both must change together. One manager serves the
 * process: SetCustomTheme replaces it, and XTPPaintManager creates a plain one on demand.
 */
#include "platform/kit/XTPPaintManager.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPImageManagerIcon.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/kit/XTPStatusBar.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPColorManager.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CXTPPaintManager, CCmdTarget)

namespace {

// The owner of the process's manager. As a function-local static it is built on first use, so code
// that runs before main can already reach it.
std::unique_ptr<CXTPPaintManager>& Current()
{
    static std::unique_ptr<CXTPPaintManager> current;
    return current;
}

// The CFont object stays and only its GDI font changes, so pointers from GetRegularFont and its
// like remain valid, while font handles read from them earlier do not. The old font is deleted
// first to free the object for the new handle.
void Recreate(CFont* pFont, const LOGFONT& logFont)
{
    pFont->DeleteObject();
    pFont->CreateFontIndirect(&logFont);
}

} // namespace

CXTPPaintManager::CXTPPaintManager() : m_themeCurrent(xtpThemeOffice2000), m_nPopupGripperWidth(24)
{
    // Inside the constructor this call reaches the version of this class, not an override. A
    // theme's own refresh first runs from SetCustomTheme, when the object is complete.
    RefreshMetrics();
}

CXTPPaintManager::~CXTPPaintManager() = default;

// The previous manager is deleted here, so pointers to it or to its fonts must not be kept across
// the call. NULL leaves the current manager in place.
void CXTPPaintManager::SetCustomTheme(CXTPPaintManager* pTheme)
{
    // Resetting the owner to the pointer it already holds would delete the object and keep its
    // address.
    if (pTheme == nullptr || pTheme == Current().get())
        return;
    Current().reset(pTheme);
    pTheme->RefreshMetrics();
}

void CXTPPaintManager::RefreshMetrics()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    Recreate(&m_fontRegular, metrics.lfMenuFont);
    LOGFONT bold = metrics.lfMenuFont;
    bold.lfWeight = FW_BOLD;
    Recreate(&m_fontRegularBold, bold);
    LOGFONT icon = {};
    // The icon title font is a separate system setting; if it can't be read, the message font
    // stands in.
    if (!::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0))
        icon = metrics.lfMessageFont;
    Recreate(&m_fontIcon, icon);
}

COLORREF CXTPPaintManager::GetXtremeColor(int nIndex) const
{
    return XTPColorManager()->GetColor(nIndex);
}

void CXTPPaintManager::FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar)
{
    CRect rc;
    pBar->GetClientRect(&rc);
    if (pBar->GetType() == xtpBarTypePopup) {
        Rectangle(pDC, rc, XPCOLOR_MENUBAR_BORDER, XPCOLOR_MENUBAR_FACE);
        // Starting at 1, 1 and two pixels shorter than the bar, the strip leaves the outline just
        // drawn intact.
        DrawPopupBarGripper(pDC, 1, 1, GetPopupBarGripperWidth(pBar), rc.Height() - 2);
        return;
    }
    pDC->FillSolidRect(&rc, GetXtremeColor(pBar->GetType() == xtpBarTypeMenuBar ? COLOR_3DFACE : XPCOLOR_TOOLBAR_FACE));
}

// Only a bar of the normal type that isn't floating has a gripper; for others the size is zero.
// The size holds just the extent along the bar, 8 pixels, and zero across it.
CSize CXTPPaintManager::DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw)
{
    if (pBar->GetType() != xtpBarTypeNormal || pBar->GetPosition() == xtpBarFloating)
        return CSize(0, 0);
    BOOL bHorz = pBar->IsHorizontal();
    if (bDraw) {
        CRect rc;
        pBar->GetClientRect(&rc);
        COLORREF clr = GetXtremeColor(XPCOLOR_TOOLBAR_GRIPPER);
        // Dots of 2 by 2 pixels, one every 3 pixels across the bar. With a height of 22 they start
        // at 4, 7, 10, 13 and 16, since the limit is 19.
        for (int i = 4; i < (bHorz ? rc.Height() : rc.Width()) - 3; i += 3) {
            if (bHorz)
                pDC->FillSolidRect(3, i, 2, 2, clr);
            else
                pDC->FillSolidRect(i, 3, 2, 2, clr);
        }
    }
    return bHorz ? CSize(8, 0) : CSize(0, 8);
}

CRect CXTPPaintManager::GetCommandBarBorders(CXTPCommandBar* pBar)
{
    return pBar->GetType() == xtpBarTypePopup ? CRect(2, 2, 2, 2) : CRect(2, 2, 2, 2);
}

CSize CXTPPaintManager::DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    CXTPCommandBar* pBar = pControl->GetParent();
    if (pBar != nullptr && pBar->GetType() == xtpBarTypePopup)
        return DrawControlPopupParent(pDC, pControl, bDraw);
    return DrawControlToolBarParent(pDC, pControl, bDraw);
}

// Without a parent bar the control gets default sizes and no icon, and so is measured by its
// caption.
CSize CXTPPaintManager::DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    CXTPCommandBar* pBar = pControl->GetParent();
    CSize szButton = pBar != nullptr ? pBar->GetButtonSize() : CSize(23, 22);
    CSize szIcon = pBar != nullptr ? pBar->GetIconSize() : CSize(16, 16);
    BOOL bMenuBar = pBar != nullptr && pBar->GetType() == xtpBarTypeMenuBar;
    XTPButtonStyle style = pControl->GetStyle();
    // Menu bar entries and caption-only buttons never ask for an icon, so a null pIcon below means
    // text alone.
    CXTPImageManagerIcon* pIcon = pBar != nullptr && !bMenuBar && style != xtpButtonCaption
        ? pBar->GetImageManager()->GetImage(static_cast<UINT>(pControl->GetIconId()), szIcon.cx)
        : nullptr;
    // A missing icon forces the caption on, so that a control whose image isn't found still shows
    // something.
    BOOL bCaption = bMenuBar || style == xtpButtonCaption || style == xtpButtonIconAndCaption
        || style == xtpButtonIconAndCaptionBelow || (pBar != nullptr && pBar->IsTextBelowIcons()) || pIcon == nullptr;
    BOOL bBelow = style == xtpButtonIconAndCaptionBelow || (pBar != nullptr && pBar->IsTextBelowIcons());
    CSize szText = bCaption ? DrawControlText(pDC, pControl, CRect(0, 0, 0, 0), FALSE, FALSE, FALSE, FALSE)
                            : CSize(0, 0);
    BOOL bSplit = pControl->GetType() == xtpControlSplitButtonPopup || pControl->GetType() == xtpControlButtonPopup;
    CSize size;
    // With a 23 by 22 button and a caption of 40 by 13, text below the icon gives 48 by 37, text
    // beside it 67 by 22, and a caption alone on a toolbar 50 by 22.
    if (bBelow && pIcon != nullptr)
        size = CSize(std::max(szButton.cx, static_cast<int>(szText.cx) + 8), szButton.cy + szText.cy + 2);
    else if (pIcon != nullptr)
        size = CSize(szButton.cx + (bCaption ? szText.cx + 4 : 0), szButton.cy);
    else
        size = CSize(szText.cx + (bMenuBar ? 14 : 10), std::max(szButton.cy, static_cast<int>(szText.cy) + 6));
    // Room for the drop-down arrow. The same 12 pixels are taken off the text rectangle and place
    // the dividing line below.
    if (bSplit)
        size.cx += 12;
    if (!bDraw)
        return size;
    CRect rc = pControl->GetRect();
    // The background comes first because it fills the control's whole rectangle and would cover
    // the icon and caption.
    DrawControlEntry(pDC, pControl);
    int xIcon = rc.left + 3;
    if (pIcon != nullptr) {
        CPoint pt = bBelow ? CPoint(rc.CenterPoint().x - szIcon.cx / 2, rc.top + 3)
                           : CPoint(xIcon, rc.CenterPoint().y - szIcon.cy / 2);
        DrawImage(pDC, pt, szIcon, pIcon, pControl->GetSelected(), pControl->GetPressed(), pControl->GetEnabled(),
            pControl->GetChecked(), pControl->GetPopuped());
    }
    if (bCaption) {
        CRect rcText = rc;
        if (bBelow && pIcon != nullptr)
            rcText.top += szIcon.cy + 3;
        else if (pIcon != nullptr)
            rcText.left = xIcon + szIcon.cx + 2;
        if (bSplit)
            rcText.right -= 12;
        DrawControlText(pDC, pControl, rcText, TRUE, FALSE, TRUE, FALSE);
    }
    if (bSplit) {
        int cx = rc.right - 7;
        int cy = rc.CenterPoint().y - 1;
        COLORREF clr = GetXtremeColor(pControl->GetEnabled() ? COLOR_BTNTEXT : XPCOLOR_DISABLED);
        // A triangle pointing down: rows 5, 3 and 1 pixels wide, each starting one pixel further
        // right.
        for (int i = 0; i < 3; ++i)
            pDC->FillSolidRect(cx - 2 + i, cy + i, 5 - 2 * i, 1, clr);
        // Only a split button shows the line between its button part and its arrow, and only while
        // it is selected or open.
        if (pControl->GetType() == xtpControlSplitButtonPopup && (pControl->GetSelected() || pControl->GetPopuped()))
            pDC->FillSolidRect(rc.right - 12, rc.top + 2, 1, rc.Height() - 4, GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER));
    }
    return size;
}

// A popup row is the gripper strip with the icon, the caption, the shortcut and a margin for the
// submenu arrow. With a 24 pixel strip, a 60 pixel caption and a 40 pixel shortcut it asks for 24
// + 8 + 60 + 64 + 24 = 180 pixels.
CSize CXTPPaintManager::DrawControlPopupParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    CXTPCommandBar* pBar = pControl->GetParent();
    CSize szText = DrawControlText(pDC, pControl, CRect(0, 0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    // The extra 24 pixels keep the caption and the right-aligned shortcut apart in the widest row.
    int cxShortcut = pControl->GetShortcutText().IsEmpty() ? 0 : pDC->GetTextExtent(pControl->GetShortcutText()).cx + 24;
    int nGripper = GetPopupBarGripperWidth(pBar);
    CSize size(nGripper + 8 + szText.cx + cxShortcut + 24, std::max<int>(22, szText.cy + 6));
    if (!bDraw)
        return size;
    CRect rc = pControl->GetRect();
    DrawControlEntry(pDC, pControl);
    CSize szIcon = pBar != nullptr ? pBar->GetIconSize() : CSize(16, 16);
    CXTPImageManagerIcon* pIcon = pBar != nullptr
        ? pBar->GetImageManager()->GetImage(static_cast<UINT>(pControl->GetIconId()), szIcon.cx)
        : nullptr;
    // The icon is centred in the strip: a 16 pixel icon in 24 pixels starts 4 from the left.
    CPoint ptIcon(rc.left + (nGripper - szIcon.cx) / 2, rc.CenterPoint().y - szIcon.cy / 2);
    if (pIcon != nullptr) {
        // A ticked entry's icon stands in a box, the tick's place.
        if (pControl->GetChecked()) {
            Rectangle(pDC, CRect(ptIcon.x - 2, ptIcon.y - 2, ptIcon.x + szIcon.cx + 2, ptIcon.y + szIcon.cy + 2),
                XPCOLOR_HIGHLIGHT_CHECKED_BORDER, XPCOLOR_HIGHLIGHT_CHECKED);
        }
        DrawImage(pDC, ptIcon, szIcon, pIcon, pControl->GetSelected(), FALSE, pControl->GetEnabled(),
            pControl->GetChecked(), FALSE, FALSE);
    } else if (pControl->GetChecked()) {
        // The tick is drawn by hand, in columns two pixels high: three step down to the right,
        // then five step up.
        COLORREF clr = GetXtremeColor(COLOR_MENUTEXT);
        for (int i = 0; i < 3; ++i)
            pDC->FillSolidRect(ptIcon.x + 4 + i, ptIcon.y + 7 + i, 1, 2, clr);
        for (int i = 0; i < 5; ++i)
            pDC->FillSolidRect(ptIcon.x + 7 + i, ptIcon.y + 8 - i, 1, 2, clr);
    }
    // The right margin of 20 pixels keeps caption and shortcut clear of the submenu arrow, which
    // starts 10 pixels from the edge.
    CRect rcText(rc.left + nGripper + 8, rc.top, rc.right - 20, rc.bottom);
    DrawControlText(pDC, pControl, rcText, TRUE, FALSE, FALSE, FALSE);
    if (cxShortcut > 0) {
        // This must follow DrawControlText, which leaves its text colour and transparent
        // background set in the DC; the shortcut thus matches the caption. DT_NOPREFIX prints an
        // ampersand as it is.
        pDC->DrawText(pControl->GetShortcutText(), &rcText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    }
    if (pControl->GetType() == xtpControlPopup) {
        int cx = rc.right - 10;
        int cy = rc.CenterPoint().y;
        COLORREF clr = GetXtremeColor(pControl->GetEnabled() ? COLOR_MENUTEXT : XPCOLOR_DISABLED);
        // A triangle pointing right: columns 7, 5, 3 and 1 pixels high around the row's centre.
        for (int i = 0; i < 4; ++i)
            pDC->FillSolidRect(cx + i, cy - 3 + i, 1, 7 - 2 * i, clr);
    }
    return size;
}

// A control in none of these states gets no background of its own, so the bar's face shows
// through.
void CXTPPaintManager::DrawControlEntry(CDC* pDC, CXTPControl* pControl)
{
    CXTPCommandBar* pBar = pControl->GetParent();
    BOOL bSelected = pControl->GetSelected();
    BOOL bEnabled = pControl->GetEnabled();
    if (!bSelected && !pControl->GetChecked() && !pControl->GetPressed() && !pControl->GetPopuped())
        return;
    DrawRectangle(pDC, pControl->GetRect(), bSelected, pControl->GetPressed(), bEnabled, pControl->GetChecked(),
        pControl->GetPopuped(), pBar != nullptr ? pBar->GetType() : xtpBarTypeNormal,
        pBar != nullptr ? pBar->GetPosition() : xtpBarTop);
}

// The first state that matches decides the colours: open, then pressed, then selected, then
// checked. The order matters because several flags can be set at once.
void CXTPPaintManager::DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
    BOOL bChecked, BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition)
{
    (void)barPosition;
    // A disabled control still shows its highlight while selected, but no checked or pressed state
    // otherwise.
    if (!bEnabled && !bSelected)
        return;
    // Popup rows are drawn one pixel narrower on each side than the control's rectangle.
    if (barType == xtpBarTypePopup)
        rc.DeflateRect(1, 0);
    if (bPopuped && barType != xtpBarTypePopup) {
        Rectangle(pDC, rc, XPCOLOR_MENUBAR_BORDER, XPCOLOR_MENUBAR_EXPANDED);
    } else if (bPressed || (bSelected && bChecked)) {
        // A checked control under the selection looks pressed, which tells it from an unchecked
        // one that is merely selected.
        Rectangle(pDC, rc, XPCOLOR_HIGHLIGHT_PUSHED_BORDER, XPCOLOR_HIGHLIGHT_PUSHED);
    } else if (bSelected) {
        Rectangle(pDC, rc, XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_HIGHLIGHT);
    } else if (bChecked && barType != xtpBarTypePopup) {
        // Checked popup rows get no fill here; DrawControlPopupParent marks them with a tick or a
        // box around the icon.
        Rectangle(pDC, rc, XPCOLOR_HIGHLIGHT_CHECKED_BORDER, XPCOLOR_HIGHLIGHT_CHECKED);
    }
}

// Disabled wins over pressed and pressed over selected, so a disabled entry keeps its grey text
// even when highlighted.
COLORREF CXTPPaintManager::GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
    BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition)
{
    (void)bChecked;
    (void)bPopuped;
    (void)barPosition;
    if (!bEnabled)
        return GetXtremeColor(XPCOLOR_DISABLED);
    if (bPressed)
        return GetXtremeColor(XPCOLOR_PUSHED_TEXT);
    // The flat look's highlight is light: its text stays dark.
    if (bSelected)
        return GetXtremeColor(XPCOLOR_MENUBAR_TEXT);
    return GetXtremeColor(barType == xtpBarTypeNormal ? XPCOLOR_TOOLBAR_TEXT : XPCOLOR_MENUBAR_TEXT);
}

// The result is the size of the caption, not of rcText, whether or not it draws. Callers that only
// measure pass an empty rectangle. The font is the one selected in pDC, so measuring and drawing
// need the same font there.
CSize CXTPPaintManager::DrawControlText(CDC* pDC, CXTPControl* pControl, CRect rcText, BOOL bDraw, BOOL bVert,
    BOOL bCentered, BOOL bTriangle)
{
    (void)bVert;
    (void)bTriangle;
    CString strCaption = pControl->GetCaption();
    CRect rcCalc(0, 0, 0, 0);
    // An empty caption is measured as one space, which gives the control the height of a text
    // line.
    pDC->DrawText(strCaption.IsEmpty() ? CString(" ") : strCaption, &rcCalc, DT_SINGLELINE | DT_CALCRECT);
    CSize size = rcCalc.Size();
    if (!bDraw)
        return size;
    CXTPCommandBar* pBar = pControl->GetParent();
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetRectangleTextColor(pControl->GetSelected(), pControl->GetPressed(), pControl->GetEnabled(),
        pControl->GetChecked(), pControl->GetPopuped(), pBar != nullptr ? pBar->GetType() : xtpBarTypeNormal,
        pBar != nullptr ? pBar->GetPosition() : xtpBarTop));
    // Without DT_NOPREFIX an ampersand underlines the next letter, here and in the measuring call,
    // so both agree on the width.
    pDC->DrawText(strCaption, &rcText, DT_SINGLELINE | DT_VCENTER | (bCentered ? DT_CENTER : DT_LEFT));
    return size;
}

void CXTPPaintManager::DrawImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pImage, BOOL bSelected,
    BOOL bPressed, BOOL bEnabled, BOOL bChecked, BOOL bPopuped, BOOL bToolBarImage)
{
    (void)bPressed;
    (void)bPopuped;
    (void)bToolBarImage;
    if (pImage == nullptr)
        return;
    // Disabled comes before checked and checked before selected: a checked icon under the
    // selection keeps its checked look.
    XTPImageState state = !bEnabled ? xtpImageDisabled : bChecked ? xtpImageChecked : bSelected ? xtpImageHot : xtpImageNormal;
    pImage->Draw(pDC, pt, sz, state);
}

void CXTPPaintManager::DrawPopupBarGripper(CDC* pDC, int x, int y, int cx, int cy, BOOL bExpanded)
{
    (void)bExpanded;
    pDC->FillSolidRect(x, y, cx, cy, GetXtremeColor(XPCOLOR_TOOLBAR_FACE));
}

int CXTPPaintManager::GetPopupBarGripperWidth(CXTPCommandBar* pBar)
{
    (void)pBar;
    return m_nPopupGripperWidth;
}

// The line lies 3 pixels before the control's rectangle, in the gap that the layout must leave
// there. Unlike DrawControl, this needs a parent bar that isn't null.
void CXTPPaintManager::DrawSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl)
{
    CRect rc = pControl->GetRect();
    COLORREF clr = GetXtremeColor(XPCOLOR_SEPARATOR);
    // The line starts past the gripper strip and ends 2 pixels short of the right edge. For a row
    // from 0 to 180 with a 24 pixel strip it runs from 28 to 178.
    if (pBar->GetType() == xtpBarTypePopup)
        pDC->FillSolidRect(rc.left + GetPopupBarGripperWidth(pBar) + 4, rc.top - 3, rc.Width() - GetPopupBarGripperWidth(pBar) - 6, 1, clr);
    else if (pBar->IsHorizontal())
        pDC->FillSolidRect(rc.left - 3, rc.top + 3, 1, rc.Height() - 6, clr);
    else
        pDC->FillSolidRect(rc.left + 3, rc.top - 3, rc.Width() - 6, 1, clr);
}

// On a horizontal bar the chevrons sit near the top and point right; on a vertical one they sit
// near the left and point down.
void CXTPPaintManager::DrawExpandButton(CDC* pDC, CXTPCommandBar* pBar, CRect rc)
{
    pDC->FillSolidRect(&rc, GetXtremeColor(XPCOLOR_MENUBAR_EXPANDED));
    // Two chevrons pointing along the row, at its start.
    COLORREF clr = GetXtremeColor(COLOR_BTNTEXT);
    BOOL bHorz = pBar->IsHorizontal();
    CPoint pt = bHorz ? CPoint(rc.CenterPoint().x - 3, rc.top + 4) : CPoint(rc.left + 4, rc.CenterPoint().y - 3);
    for (int nChevron = 0; nChevron < 2; ++nChevron) {
        for (int i = 0; i < 3; ++i) {
            if (bHorz) {
                // The two strokes start 4 pixels apart and meet at the third step, which forms the
                // tip.
                pDC->FillSolidRect(pt.x + i, pt.y + i, 2, 1, clr);
                pDC->FillSolidRect(pt.x + i, pt.y + 4 - i, 2, 1, clr);
            } else {
                pDC->FillSolidRect(pt.x + i, pt.y + i, 1, 2, clr);
                pDC->FillSolidRect(pt.x + 4 - i, pt.y + i, 1, 2, clr);
            }
        }
        (bHorz ? pt.x : pt.y) += 4;
    }
}

void CXTPPaintManager::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar)
{
    CRect rc;
    pBar->GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetXtremeColor(XPCOLOR_TOOLBAR_FACE));
}

// The inside is filled first and the outline painted over it. The outline lies within rc: as right
// and bottom are exclusive, a rectangle from 0 to 10 has its last line at 9.
void CXTPPaintManager::Rectangle(CDC* pDC, CRect rc, int nPen, int nBrush)
{
    pDC->FillSolidRect(&rc, GetXtremeColor(nBrush));
    COLORREF clrPen = GetXtremeColor(nPen);
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clrPen);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrPen);
    pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clrPen);
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clrPen);
}

// Does nothing unless the popup has a window and was opened by a control that sits on a bar.
void CXTPPaintManager::FillIntersectRect(CDC* pDC, CXTPPopupBar* pPopupBar, COLORREF clr)
{
    CXTPControl* pControl = pPopupBar != nullptr ? pPopupBar->GetControlPopup() : nullptr;
    if (pControl == nullptr || pControl->GetParent() == nullptr || pPopupBar->m_hWnd == nullptr)
        return;
    // The control's rectangle is in its own bar's coordinates, so it passes through the screen's
    // to reach the popup's.
    CRect rcControl = pControl->GetRect();
    pControl->GetParent()->ClientToScreen(&rcControl);
    pPopupBar->ScreenToClient(&rcControl);
    CRect rcClient;
    pPopupBar->GetClientRect(&rcClient);
    // One pixel narrower on each side and one taller at each end. For a popup right below a 50 by
    // 22 control, (0, -22, 50, 0) becomes (1, -23, 49, 1), and the overlap is the popup's top row
    // between the control's side borders. A popup right beside its control gives no overlap.
    rcControl.InflateRect(-1, 1);
    CRect rcCommon;
    if (rcCommon.IntersectRect(&rcControl, &rcClient))
        pDC->FillSolidRect(&rcCommon, clr);
}

CXTPPaintManager* XTPPaintManager()
{
    // If a theme was set first, no plain manager is made. The pointer returned is good until the
    // next SetCustomTheme replaces the object.
    if (Current() == nullptr)
        Current() = std::make_unique<CXTPPaintManager>();
    return Current().get();
}
