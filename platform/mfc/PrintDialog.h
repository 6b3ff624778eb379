// The print dialog object: PrintDlg's dialog with its PRINTDLG in m_pd. A
// subclass may give it a template of its own (PD_ENABLEPRINTTEMPLATE with
// m_pd.hInstance and m_pd.lpPrintTemplateName) and handle that template's
// extra controls in its message map and OnInitDialog.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/PrintDlg.h"

class CDC;

class CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
        DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
        CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    PRINTDLG m_pd;

    // IDOK or IDCANCEL; with PD_RETURNDEFAULT the default printer without a window.
    INT_PTR DoModal() override;
    // The default printer into m_pd without showing anything (and its DC with PD_RETURNDC).
    BOOL GetDefaults();
    // A DC for m_pd's printer, made from hDevNames and hDevMode; it becomes m_pd.hDC.
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const;
    // The locked device mode, as the class library hands it out; NULL without one.
    LPDEVMODE GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;
    BOOL PrintAll() const;
    BOOL PrintRange() const;
    BOOL PrintSelection() const;
    BOOL PrintCollate() const;
    BOOL PrintToFile() const;
    int GetFromPage() const;
    int GetToPage() const;
    int GetCopies() const;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    bool SetupOnly() const { return (m_pd.Flags & PD_PRINTSETUP) != 0; }
    LPPRINTHOOKPROC Hook() const;
    bool HasControl(int nID) const;
    CString DevNamesText(int which) const;
    CString ChosenPrinter() const;
    void FillPrinters();
    void ShowPrinterSettings();
    void StandardCommand(UINT nID, UINT nCode);
    void Complain(UINT nIDText, int nIDControl, UINT nFirst, UINT nLast);
    bool SaveChoices();
    void GiveBackResources();
    INT_PTR RunDialog();

    // Where the standard templates and texts come from while the dialog runs.
    HINSTANCE m_hSystemModule = nullptr;

    HINSTANCE m_hPreviousResources = nullptr;
    bool m_bResourcesLent = false;
};
