#include "pages/windows/FrameDialogBar.h"

CFrameDialogBar::CFrameDialogBar() : m_nBarID(0), m_bLoggedIn(FALSE), m_bShowWanted(FALSE) {}

BOOL CFrameDialogBar::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID)
{
    CString strCaption;
    strCaption.LoadString(nCaptionID);
    m_nBarID = nBarID;
    return CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), strCaption, WS_POPUP | WS_CAPTION, 0, 0, 0, 0,
        pFrame->GetSafeHwnd(), NULL);
}

void CFrameDialogBar::Show()
{
    m_bShowWanted = TRUE;
    if (m_bLoggedIn && HasContent())
        ShowWindow(SW_SHOWNOACTIVATE);
}

BOOL CFrameDialogBar::HasContent() const
{
    return GetSafeHwnd() != NULL && ::GetWindow(m_hWnd, GW_CHILD) != NULL;
}

void CFrameDialogBar::SetLoginState(BOOL bLoggedIn, LPCTSTR lpszTSID)
{
    m_bLoggedIn = bLoggedIn;
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    if (GetSafeHwnd() == NULL)
        return;
    if (!bLoggedIn)
        ShowWindow(SW_HIDE);
    else if (m_bShowWanted && HasContent())
        ShowWindow(SW_SHOWNOACTIVATE);
}
