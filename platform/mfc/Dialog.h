// The dialog: a window built from a dialog template of the resource handle's
// module, its dialog units scaled by the template's font, run modal on the
// thread's modal loop (DoModal) or modeless (Create).
#pragma once

#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/Wnd.h"

#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

struct ZUL_DIALOGTEMPLATE;
class CDataExchange;
class CModalLoop;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless; the window shows when the template says WS_VISIBLE.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // IDOK, IDCANCEL or EndDialog's value; -1 when the template is missing or the loop was quit.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Dialog units to pixels by the dialog's font, as MapDialogRect.
    void MapDialogRect(LPRECT lpRect) const;
    CSize GetBaseUnits() const { return m_baseUnits; }

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    DWORD GetDefID() const;
    void SetDefID(UINT nID);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnClose();

    // Finds the template and makes its font and base units the dialog's; NULL when missing.
    const ZUL_DIALOGTEMPLATE* PrepareTemplate();
    // The template as a hidden child of pParentWnd that the parent's keyboard
    // walks into: a property page.
    BOOL CreateChildFromTemplate(CWnd* pParentWnd);

    LPCTSTR m_lpszTemplateName;
    UINT m_nIDHelp;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(CWnd* pParentWnd);
    BOOL CreateFromTemplate(CWnd* pParentWnd, bool child);
    LRESULT OnActivateDialog(UINT message, WPARAM wParam, LPARAM lParam);
    void RestoreFocus();

    CString m_strTemplateName;
    HFONT m_hFont = nullptr;
    CSize m_baseUnits;
    UINT m_nIDDefault = 0;
    HWND m_hWndFocus = nullptr;
    CModalLoop* m_pModalLoop = nullptr;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};
