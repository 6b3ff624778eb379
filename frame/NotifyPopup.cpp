/*
 * Deletes a popup's message box when the popup's window is destroyed.
 */
#include "frame/NotifyPopup.h"

BEGIN_MESSAGE_MAP(CNotifyPopup, CXTPPopupControl)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* CNotifyPopup::GetMessageBox() const
{
    if (m_hWnd == NULL)
        return NULL;
    return reinterpret_cast<CWnd*>(::GetWindowLongPtr(m_hWnd, GWLP_USERDATA));
}

void CNotifyPopup::OnDestroy()
{
    // The slot is emptied before the delete, so GetMessageBox gives NULL while the box goes.
    CWnd* pBox = GetMessageBox();
    ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, 0);
    delete pBox;
    CXTPPopupControl::OnDestroy();
}
