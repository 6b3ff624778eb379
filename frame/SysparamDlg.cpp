/*
 * Builds the sheet from two member pages and keeps the index of each for the keyboard switch.
 */
#include "frame/SysparamDlg.h"

#include "platform/mfc/PropertySheetCodes.h"

IMPLEMENT_DYNAMIC(CSysparamDlg, CPropertySheet)

CSysparamDlg::CSysparamDlg(LPCTSTR lpszCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParent, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_page1);
    m_nPage1 = GetPageIndex(&m_page1);
    AddPage(&m_page2);
    m_nPage2 = GetPageIndex(&m_page2);
}

BOOL CSysparamDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN) {
        if (pMsg->wParam == 'G')
            SetActivePage(m_nPage1);
        else if (pMsg->wParam == 'A')
            SetActivePage(m_nPage2);
    }
    // The key still goes to the base after the switch, so its own handling is not lost.
    return CPropertySheet::PreTranslateMessage(pMsg);
}
