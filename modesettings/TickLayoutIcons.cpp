/*
 * Replaces five placeholder controls with picture icons that act as one exclusive choice of
 * layout. Create has to run first; Check, GetChecked and DrawFrames skip an icon that has no
 * window, as when its placeholder was absent.
 */
#include "modesettings/TickLayoutIcons.h"

#include "base/TextUtil.h"

namespace {

constexpr UINT kLayoutBitmap = 54;
constexpr UINT kFirstLayoutTip = 43600;

} // namespace

BOOL CTickLayoutIcons::Create(CWnd* pPage, CToolTipCtrl& tip)
{
    CBitmap bitmap;
    // The pictures are loaded once; a later call finds the image list in place.
    if (m_images.GetSafeHandle() == NULL
        && (!bitmap.LoadBitmap(kLayoutBitmap) || !m_images.Create(64, 64, ILC_COLOR24, 5, 0)
            || m_images.Add(&bitmap, static_cast<CBitmap*>(NULL)) < 0))
        return FALSE;
    if (tip.GetSafeHwnd() == NULL)
        tip.Create(pPage);
    for (int i = 0; i < 5; ++i) {
        CWnd* pItem = pPage->GetDlgItem(FIRST_ID + i);
        if (pItem == NULL)
            continue;
        CRect rect;
        pItem->GetWindowRect(&rect);
        pPage->ScreenToClient(&rect);
        pItem->ShowWindow(SW_HIDE);
        // The placeholder goes after its rectangle is read, and the icon takes over its ID, so the
        // icons keep the IDs 1103 to 1107 that IsIcon tests.
        pItem->DestroyWindow();
        CMUModeIcon& icon = m_icons[static_cast<size_t>(i)];
        if (!icon.Create("", WS_CHILD | WS_VISIBLE, rect, pPage, static_cast<UINT>(FIRST_ID + i)))
            continue;
        tip.AddTool(&icon, LoadResString(kFirstLayoutTip + static_cast<UINT>(i)));
        icon.SetImage(&m_images, i, 64, 64);
    }
    m_icons[0].SetCheck(TRUE);
    return TRUE;
}

void CTickLayoutIcons::Check(int nLayout)
{
    for (int i = 0; i < 5; ++i) {
        // Layout 3 checks icon 2, ID 1105; a number outside 1 to 5 clears them all.
        if (m_icons[static_cast<size_t>(i)].GetSafeHwnd() != NULL)
            m_icons[static_cast<size_t>(i)].SetCheck(i + 1 == nLayout);
    }
}

int CTickLayoutIcons::GetChecked() const
{
    for (int i = 0; i < 5; ++i) {
        if (m_icons[static_cast<size_t>(i)].GetSafeHwnd() != NULL && m_icons[static_cast<size_t>(i)].IsChecked())
            return i + 1;
    }
    return 0;
}

void CTickLayoutIcons::DrawFrames(CDC* pDC, CWnd* pPage) const
{
    for (const CMUModeIcon& icon : m_icons) {
        if (icon.GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        icon.GetWindowRect(&rect);
        pPage->ScreenToClient(&rect);
        // One pixel outside the icon, on the page itself, where the icon's own window doesn't
        // cover it.
        rect.InflateRect(1, 1);
        pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}
