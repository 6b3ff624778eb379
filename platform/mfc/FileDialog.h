// The file open and save dialog of the class library: the object becomes the
// child dialog inside our file dialog's frame (its custom template when
// OFN_ENABLETEMPLATE is set), so GetParent() is the frame, and the frame's
// notifications reach the virtual handlers below.
#pragma once

#include "platform/core/Position.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/OpenFileName.h"

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter uses '|' between its texts and patterns, ending in "||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
        CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    // IDOK, or IDCANCEL on Cancel and on failure (CommDlgExtendedError tells which).
    INT_PTR DoModal() override;

    // While the dialog is up they ask the frame; afterwards they read m_ofn.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // The chosen paths one by one, also after a multiple selection.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    void SetControlText(int nID, LPCTSTR lpsz);
    void HideControl(int nID);
    void SetDefExt(LPCSTR lpsz);
    OPENFILENAME& GetOFN() { return m_ofn; }

    OPENFILENAME m_ofn;

protected:
    BOOL OnInitDialog() override;
    // TRUE refuses the name and keeps the dialog open.
    virtual BOOL OnFileNameOK();
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    TCHAR m_szFileTitle[MAX_PATH];
    TCHAR m_szFileName[MAX_PATH];

private:
    HWND CreateInFrame(HWND hFrame);
    CString FrameText(UINT message) const;
};
