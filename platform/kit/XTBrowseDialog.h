// The toolkit's folder browse dialog over the platform's folder browser: a
// title, the folder it starts at, and the folder chosen.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/FolderBrowser.h"
#include "platform/mfc/Wnd.h"

class CXTBrowseDialog : public BROWSEINFO {
public:
    explicit CXTBrowseDialog(CWnd* pParent = nullptr);

    void SetTitle(LPCTSTR lpszTitle);
    void SetOwner(HWND hWndOwner) { hwndOwner = hWndOwner; }
    // The folder selected when the dialog opens; afterwards the one chosen.
    void SetSelPath(LPCTSTR lpszPath) { m_strSelPath = lpszPath != nullptr ? lpszPath : ""; }
    CString GetSelPath() const { return m_strSelPath; }
    // IDOK with the chosen folder, IDCANCEL leaving the path as it was.
    virtual INT_PTR DoModal();

private:
    static int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

    CString m_strTitle;
    CString m_strSelPath;
    char m_szDisplayName[MAX_PATH];
};
