#include "frame/FullScreenToolBar.h"

#include "frame/CaptionButton.h"

IMPLEMENT_SERIAL(CFullScreenToolBar, CMUToolBar, VERSIONABLE_SCHEMA | 18)

BEGIN_MESSAGE_MAP(CFullScreenToolBar, CMUToolBar)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
const int kFirstWindowButton = 6440;
const int kLastWindowButton = 6442;
}

BOOL CFullScreenToolBar::OnControlsLoaded()
{
    BOOL bResult = CMUToolBar::OnControlsLoaded();
    const LPCTSTR kGlyphs[] = {"0", "2", "r"};
    for (int nID = kFirstWindowButton; nID <= kLastWindowButton; ++nID)
        GetControls()->Add(new CCaptionButton, nID, kGlyphs[nID - kFirstWindowButton]);
    return bResult;
}

BOOL CFullScreenToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int nID = LOWORD(wParam);
    CWnd* pSite = GetSite();
    if (nID >= kFirstWindowButton && nID <= kLastWindowButton && pSite != NULL) {
        pSite->SendMessage(WM_COMMAND, static_cast<WPARAM>(nID));
        return TRUE;
    }
    return CMUToolBar::OnCommand(wParam, lParam);
}

void CFullScreenToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
}
