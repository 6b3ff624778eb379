/*
 * Runs the shell's folder browser on a BROWSEINFO that is the object itself: DoModal passes it to
 * SHBrowseForFolder, and the static callback finds its way back to the object through lParam to
 * select the starting folder.
 */
#include "platform/kit/XTBrowseDialog.h"

#include "platform/user/MessageBox.h"

CXTBrowseDialog::CXTBrowseDialog(CWnd* pParent) : BROWSEINFO(), m_szDisplayName()
{
    hwndOwner = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    pszDisplayName = m_szDisplayName;
    ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    lpfn = BrowseCallback;
    lParam = reinterpret_cast<LPARAM>(this);
}

void CXTBrowseDialog::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    // The parameter hides the base's field, hence this->. The field points into m_strTitle and is
    // good only until that string changes.
    this->lpszTitle = m_strTitle;
}

int CALLBACK CXTBrowseDialog::BrowseCallback(HWND hWnd, UINT uMsg, LPARAM, LPARAM lpData)
{
    auto* pDialog = reinterpret_cast<CXTBrowseDialog*>(lpData);
    if (uMsg == BFFM_INITIALIZED && !pDialog->m_strSelPath.IsEmpty())
        ::SendMessage(hWnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(pDialog->m_strSelPath)));
    return 0;
}

// The object may have been copied since construction: the pointers into it
// are set again before every run.
INT_PTR CXTBrowseDialog::DoModal()
{
    pszDisplayName = m_szDisplayName;
    lpszTitle = m_strTitle.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strTitle);
    lParam = reinterpret_cast<LPARAM>(this);
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolder(this);
    if (pidl == nullptr)
        return IDCANCEL;
    char szPath[MAX_PATH] = {};
    const BOOL bPath = SHGetPathFromIDList(pidl, szPath);
    // The item list is the caller's to free, so it goes before either return below.
    ILFree(pidl);
    if (!bPath)
        return IDCANCEL;
    m_strSelPath = szPath;
    return IDOK;
}
