#include "platform/mfc/FontDialog.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd) : m_cf(), m_lf()
{
    m_pParentWnd = pParentWnd;
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != nullptr) {
        m_cf.hDC = pdcPrinter->GetSafeHdc();
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal()
{
    CWnd* pParent = AfxGetSafeOwner(m_pParentWnd);
    if (m_cf.hwndOwner == nullptr && pParent != nullptr)
        m_cf.hwndOwner = pParent->GetSafeHwnd();
    return ChooseFont(&m_cf) ? IDOK : IDCANCEL;
}
