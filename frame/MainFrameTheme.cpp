// The trade workspace's Office 2007 colours and the group bar's icons.
#include "frame/MainFrame.h"

namespace {
const UINT kGroupBarIcons = 1014;
const UINT kGroupBarIconsHot = 1015;
const UINT kGroupBarIconsSelected = 1016;
// By colour base modulo 3; the program's own resources carry only Aqua.
const char* const kThemeInis[] = {"OFFICE2007BLACK.INI", "OFFICE2007BLUE.INI", "OFFICE2007AQUA.INI"};
const UINT kLastColorBase = 5;
}

BOOL CMainFrame::ApplyColorBase(UINT nColorBase)
{
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPPaintManager* pPaint = pBars != NULL ? pBars->GetPaintManager() : NULL;
    if (pPaint != NULL && pPaint->GetCurrentTheme() != xtpThemeOffice2007 && pPaint->GetCurrentTheme() != xtpThemeRibbon)
        return FALSE;
    if (nColorBase > kLastColorBase)
        return FALSE;
    // The kit finds a theme INI by its resource name, the dot an underscore.
    CString strName = kThemeInis[nColorBase % 3];
    strName.Replace('.', '_');
    CXTPOffice2007Theme::SetImageHandle(AfxGetInstanceHandle(), strName);
    if (pBars != NULL)
        pBars->RedrawCommandBars();
    // A window not shown yet is painted whole, in the new colours, as it shows.
    if (!IsWindowVisible())
        return TRUE;
    SendMessage(WM_NCPAINT);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    return TRUE;
}

BOOL CMainFrame::LoadGroupBarIcons()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return FALSE;
    CXTPImageManager* pImages = pBars->GetImageManager();
    BOOL bLoaded = TRUE;
    const std::pair<UINT, XTPImageState> states[] = {
        {kGroupBarIcons, xtpImageNormal}, {kGroupBarIconsHot, xtpImageHot}, {kGroupBarIconsSelected, xtpImageChecked}};
    for (const auto& [nBitmap, state] : states) {
        CBitmap bitmap;
        bLoaded = bitmap.LoadBitmap(nBitmap) && pImages->SetIcons(kGroupBarIcons, bitmap, state) && bLoaded;
    }
    return bLoaded;
}
