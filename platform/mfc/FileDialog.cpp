/*
 * Runs a file open or save dialog by filling an OPENFILENAME and hosting this object as a child
 * window inside the dialog's frame. The constructor prepares m_ofn, DoModal hands it over together
 * with a callback to CreateInFrame, and that callback makes the child. While the child lives,
 * WindowProc turns the frame's notifications into virtual calls and the path getters query the
 * frame. Once DoModal has destroyed the child, the same getters read the result from m_ofn.
 */
#include "platform/mfc/FileDialog.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WndClass.h"
#include "platform/gdi/SysColors.h"

#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
    LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_szFileTitle(), m_szFileName()
{
    m_pParentWnd = pParentWnd;
    m_ofn.lStructSize = sizeof(m_ofn);
    // The result lands in the object's own buffer unless a caller points lpstrFile elsewhere
    // through GetOFN. The getters read through m_ofn.lpstrFile, so they follow such a change.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
    // Only the pointer is kept, so the caller's string must stay alive until the dialog has run.
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    if (lpszFileName != nullptr) {
        std::strncpy(m_szFileName, lpszFileName, MAX_PATH - 1);
        // strncpy writes no terminator when the name fills the whole count; a longer name is cut
        // to MAX_PATH - 1 characters.
        m_szFileName[MAX_PATH - 1] = '\0';
    }
    if (lpszFilter != nullptr) {
        m_strFilter = lpszFilter;
        // The NULs the structure wants in place of the bars.
        for (int i = 0; i < m_strFilter.GetLength(); ++i) {
            // SetAt leaves the length alone, so the loop runs on past the NULs it writes:
            // "Text|*.txt||" becomes "Text", NUL, "*.txt", NUL, NUL.
            if (m_strFilter[i] == '|')
                m_strFilter.SetAt(i, '\0');
        }
        m_ofn.lpstrFilter = m_strFilter.GetString();
    }
}

INT_PTR CFileDialog::DoModal()
{
    if (m_pParentWnd == nullptr)
        m_pParentWnd = AfxGetMainWnd();
    CWnd* pOwner = AfxGetSafeOwner(m_pParentWnd);
    // An owner already set in the structure wins over the parent window.
    if (m_ofn.hwndOwner == nullptr && pOwner != nullptr)
        m_ofn.hwndOwner = pOwner->GetSafeHwnd();
    if (m_strFilter.GetLength() > 0)
        m_ofn.lpstrFilter = m_strFilter.GetString();
    BOOL ok = ZulRunFileDialog(&m_ofn, !m_bOpenFileDialog, [this](HWND hFrame) { return CreateInFrame(hFrame); });
    // The path getters ask the frame as long as m_hWnd has a parent, so the child must go before
    // callers read the result.
    if (m_hWnd != nullptr)
        DestroyWindow();
    return ok ? IDOK : IDCANCEL;
}

HWND CFileDialog::CreateInFrame(HWND hFrame)
{
    CWnd* pFrame = CWnd::FromHandle(hFrame);
    // Both the flag and a template name are needed; otherwise a plain child of zero size is made,
    // just to receive the notifications.
    if ((m_ofn.Flags & OFN_ENABLETEMPLATE) != 0 && m_ofn.lpTemplateName != nullptr) {
        m_lpszTemplateName = m_ofn.lpTemplateName;
        if (!CreateChildFromTemplate(pFrame)) {
            std::fprintf(stderr, "CFileDialog::DoModal: the custom template was not found\n");
            return nullptr;
        }
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        ShowWindow(SW_SHOWNA);
        return m_hWnd;
    }
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(WS_EX_CONTROLPARENT, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hFrame, nullptr))
        return nullptr;
    // Windows sends WM_INITDIALOG only to dialogs, so the plain window gets it by hand, with the
    // structure as its parameter.
    SendMessage(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&m_ofn));
    return m_hWnd;
}

BOOL CFileDialog::OnInitDialog()
{
    return TRUE;
}

BOOL CFileDialog::OnFileNameOK()
{
    return FALSE;
}

void CFileDialog::OnInitDone()
{
}

void CFileDialog::OnFileNameChange()
{
}

void CFileDialog::OnFolderChange()
{
}

void CFileDialog::OnTypeChange()
{
}

LRESULT CFileDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only the frame's notifications are handled here; those from controls in a custom
        // template go on to CDialog.
        if (header != nullptr && header->hwndFrom == ::GetParent(m_hWnd)) {
            switch (header->code) {
            case CDN_INITDONE:
                OnInitDone();
                return 0;
            case CDN_SELCHANGE:
                OnFileNameChange();
                return 0;
            case CDN_FOLDERCHANGE:
                OnFolderChange();
                return 0;
            case CDN_TYPECHANGE:
                OnTypeChange();
                return 0;
            case CDN_FILEOK:
                return OnFileNameOK();
            default:
                return 0;
            }
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

CString CFileDialog::FrameText(UINT message) const
{
    HWND frame = ::GetParent(m_hWnd);
    // The first call passes no buffer and gets the size needed, the second fills a buffer of that
    // size. Zero or a negative answer gives an empty string.
    LRESULT needed = ::SendMessage(frame, message, 0, 0);
    if (needed <= 0)
        return CString();
    std::vector<char> buffer(static_cast<size_t>(needed), '\0');
    ::SendMessage(frame, message, static_cast<WPARAM>(needed), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.data());
}

CString CFileDialog::GetPathName() const
{
    if (m_hWnd != nullptr && ::GetParent(m_hWnd) != nullptr)
        return FrameText(CDM_GETFILEPATH);
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0) {
        POSITION pos = GetStartPosition();
        // With multiple selection the buffer may start with a bare folder, so the first full path
        // is built by the iterator.
        return pos != nullptr ? GetNextPathName(pos) : CString();
    }
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    int cut = path.ReverseFind('\\');
    return cut < 0 ? path : path.Mid(cut + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    if (m_hWnd != nullptr && ::GetParent(m_hWnd) != nullptr)
        return FrameText(CDM_GETFOLDERPATH);
    CString path = GetPathName();
    int cut = path.ReverseFind('\\');
    return cut <= 0 ? CString("\\") : path.Left(cut);
}

// The position is a raw pointer into lpstrFile, so it is valid only while that buffer stays
// unchanged.
POSITION CFileDialog::GetStartPosition() const
{
    return m_ofn.lpstrFile != nullptr && m_ofn.lpstrFile[0] != '\0' ? reinterpret_cast<POSITION>(m_ofn.lpstrFile)
                                                                     : nullptr;
}

// After a multiple choice the buffer holds the folder, then the names, each ended by a NUL, with
// an empty string last. For "C:\a", "x.txt", "y.txt" the first call skips the folder, returns
// "C:\a\x.txt" and moves pos to "y.txt"; the second returns "C:\a\y.txt" and sets pos to null.
CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPTSTR text = reinterpret_cast<LPTSTR>(pos);
    if (text == nullptr) {
        pos = nullptr;
        return CString();
    }
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0) {
        pos = nullptr;
        return text;
    }
    if (text == m_ofn.lpstrFile) {
        // A single choice is one whole path.
        LPTSTR next = text + std::strlen(text) + 1;
        if (*next == '\0') {
            pos = nullptr;
            return text;
        }
        text = next;
    }
    CString folder = m_ofn.lpstrFile;
    // A drive root such as "C:\" already ends in a backslash.
    if (folder.Right(1) != "\\")
        folder += "\\";
    CString path = folder + text;
    LPTSTR next = text + std::strlen(text) + 1;
    pos = *next != '\0' ? reinterpret_cast<POSITION>(next) : nullptr;
    return path;
}

void CFileDialog::SetControlText(int nID, LPCTSTR lpsz)
{
    ::SendMessage(::GetParent(m_hWnd), CDM_SETCONTROLTEXT, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(lpsz));
}

void CFileDialog::HideControl(int nID)
{
    ::SendMessage(::GetParent(m_hWnd), CDM_HIDECONTROL, static_cast<WPARAM>(nID), 0);
}

// Like the two methods above, this finds the frame through m_hWnd, so it needs the child to exist.
// It leaves m_ofn.lpstrDefExt as it was.
void CFileDialog::SetDefExt(LPCSTR lpsz)
{
    ::SendMessage(::GetParent(m_hWnd), CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(lpsz));
}
