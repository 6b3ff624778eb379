/*
 * Runs the print and print set-up dialogs over one PRINTDLG, m_pd, which carries the caller's
 * settings in and the user's choices out. DoModal finds the module with the system templates,
 * RunDialog checks the flags and fills in a default printer, OnInitDialog moves m_pd into the
 * controls, and OnOK moves them back through SaveChoices. The printer is held as two global memory
 * blocks, hDevNames and hDevMode, from which CreatePrinterDC makes the DC. A caller's template may
 * leave controls out, so the code tests for them with HasControl and otherwise keeps what m_pd
 * had.
 */
#include "platform/mfc/PrintDialog.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PrinterDC.h"
#include "platform/kernel/Module.h"
#include "platform/mfc/CommDlgError.h"
#include "platform/mfc/ModuleState.h"
#include "platform/res/ResourceModule.h"
#include "platform/res/Resources.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"

#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

BEGIN_MESSAGE_MAP(CPrintDialog, CDialog)
END_MESSAGE_MAP()

namespace {

// Packs the header and three terminated strings into one block, with offsets counted from its
// start. The header is four WORDs, 8 bytes, so "winspool" with its terminator fills bytes 8 to 16
// and the device name starts at 17. The caller owns the handle; it is null when the allocation
// fails.
HGLOBAL NewDevNames(const CPrinterEntry& printer)
{
    static const char kDriver[] = "winspool";
    size_t header = sizeof(DEVNAMES);
    size_t bytes = header + sizeof(kDriver) + static_cast<size_t>(printer.name.GetLength()) + 1
        + static_cast<size_t>(printer.port.GetLength()) + 1;
    HGLOBAL handle = ::GlobalAlloc(GHND, bytes);
    if (handle == nullptr)
        return nullptr;
    auto* names = static_cast<DEVNAMES*>(::GlobalLock(handle));
    char* base = reinterpret_cast<char*>(names);
    size_t offset = header;
    // Each call records where its string starts and then moves offset past the terminator, so the
    // calls below must match the strings counted in bytes.
    auto put = [&](const char* text, WORD* slot) {
        *slot = static_cast<WORD>(offset);
        size_t length = std::strlen(text) + 1;
        std::memcpy(base + offset, text, length);
        offset += length;
    };
    put(kDriver, &names->wDriverOffset);
    put(printer.name, &names->wDeviceOffset);
    put(printer.port, &names->wOutputOffset);
    names->wDefault = printer.isDefault ? DN_DEFAULTPRN : 0;
    ::GlobalUnlock(handle);
    return handle;
}

// The caller owns the returned handle, which is unlocked; null means the allocation failed.
HGLOBAL NewDevMode(const CPrinterEntry& printer)
{
    HGLOBAL handle = ::GlobalAlloc(GHND, sizeof(DEVMODE));
    if (handle == nullptr)
        return nullptr;
    ZulDefaultDevMode(printer, static_cast<DEVMODE*>(::GlobalLock(handle)));
    ::GlobalUnlock(handle);
    return handle;
}

} // namespace

// The template chosen here is provisional: RunDialog sets m_lpszTemplateName again from the flags
// in m_pd, which a caller may have changed by then.
CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(bPrintSetupOnly ? PRNSETUPDLGORD : PRINTDLGORD), pParentWnd), m_pd{}
{
    m_pd.lStructSize = sizeof(m_pd);
    // The print dialog always hands back a DC for the chosen printer.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    // The largest value a WORD holds, so a caller who sets no maximum gets no practical upper
    // limit.
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults()
{
    std::vector<CPrinterEntry> printers = ZulPrinters();
    // Points into the local list, which therefore has to outlive both allocations below. The first
    // printer is used when none is marked as the default.
    const CPrinterEntry* chosen = &printers.front();
    for (const CPrinterEntry& printer : printers) {
        if (printer.isDefault)
            chosen = &printer;
    }
    if (m_pd.hDevMode != nullptr || m_pd.hDevNames != nullptr) {
        // As Windows does, PD_RETURNDEFAULT wants both empty.
        ZulSetCommDlgError(PDERR_RETDEFFAILURE);
        return FALSE;
    }
    m_pd.hDevNames = NewDevNames(*chosen);
    m_pd.hDevMode = NewDevMode(*chosen);
    if (m_pd.hDevNames == nullptr || m_pd.hDevMode == nullptr) {
        ZulSetCommDlgError(CDERR_MEMALLOCFAILURE);
        return FALSE;
    }
    // Without either flag the caller gets only the two memory blocks and hDC is left alone.
    if (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        if (CreatePrinterDC() == nullptr) {
            ZulSetCommDlgError(PDERR_CREATEICFAILURE);
            return FALSE;
        }
    }
    ZulSetCommDlgError(0);
    return TRUE;
}

// Both blocks stay locked until the DC exists, because the names and the device mode are passed as
// pointers into them. A missing hDevMode is passed as null, which leaves the settings to the
// driver.
HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == nullptr)
        return nullptr;
    auto* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    const char* base = reinterpret_cast<const char*>(names);
    auto* devMode = m_pd.hDevMode != nullptr ? static_cast<const DEVMODE*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
    // An information context is made only when PD_RETURNIC stands alone; with both flags set the
    // caller gets a full DC.
    HDC hdc = (m_pd.Flags & PD_RETURNIC) && !(m_pd.Flags & PD_RETURNDC)
        ? ::CreateIC(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, devMode)
        : ::CreateDC(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, devMode);
    if (devMode != nullptr)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    // A DC made before stays its holder's to delete, as the class library leaves it.
    if (hdc != nullptr)
        m_pd.hDC = hdc;
    return hdc;
}

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

// The block is still locked on return, so each caller that gets a pointer has to balance it with
// GlobalUnlock on m_pd.hDevMode, as GetCopies and OnInitDialog do.
LPDEVMODE CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode != nullptr ? static_cast<LPDEVMODE>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

// 0 selects the driver, 1 the device and anything else the port. The text is copied into a CString
// before the block is unlocked, and is empty without a block.
CString CPrintDialog::DevNamesText(int which) const
{
    if (m_pd.hDevNames == nullptr)
        return CString();
    auto* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    WORD offset = which == 0 ? names->wDriverOffset : which == 1 ? names->wDeviceOffset : names->wOutputOffset;
    CString text(reinterpret_cast<const char*>(names) + offset);
    ::GlobalUnlock(m_pd.hDevNames);
    return text;
}

CString CPrintDialog::GetDriverName() const { return DevNamesText(0); }
CString CPrintDialog::GetDeviceName() const { return DevNamesText(1); }
CString CPrintDialog::GetPortName() const { return DevNamesText(2); }
// PD_ALLPAGES is 0 and cannot be tested as a bit, so "all" is the absence of the other two
// choices.
BOOL CPrintDialog::PrintAll() const { return !PrintRange() && !PrintSelection(); }
BOOL CPrintDialog::PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
BOOL CPrintDialog::PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
BOOL CPrintDialog::PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
BOOL CPrintDialog::PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
// Page numbers count only when a range was chosen; otherwise both getters return -1, whatever m_pd
// still holds.
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

// The flag decides which of two places holds the count, and SaveChoices writes to the same one. If
// the device mode is missing, nCopies is the fallback.
int CPrintDialog::GetCopies() const
{
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE devMode = GetDevMode();
        if (devMode != nullptr) {
            int copies = devMode->dmCopies;
            ::GlobalUnlock(m_pd.hDevMode);
            return copies;
        }
    }
    return m_pd.nCopies;
}

namespace {

// The system's templates and texts live in the language pack of the user's
// language, unless the resource handle's module has them. LOADED is the pack
// loaded for the purpose, to be freed after the dialog.
HINSTANCE SystemModule(HMODULE* loaded)
{
    *loaded = nullptr;
    // The print template alone is looked for, also when the set-up dialog is wanted; finding it
    // means no language pack is loaded and LOADED stays null.
    if (ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(PRINTDLGORD)) != nullptr)
        return AfxGetResourceHandle();
    *loaded = ::LoadLibrary(ZulUserLanguage() == 0x0804 ? "muVersionTWCN" : "muVersion");
    return reinterpret_cast<HINSTANCE>(*loaded);
}

struct CPaper {
    short id;
    const char* name;
};

const CPaper kPapers[] = {{DMPAPER_A4, "A4"}, {DMPAPER_LETTER, "Letter"}, {DMPAPER_LEGAL, "Legal"}, {DMPAPER_A3, "A3"},
    {DMPAPER_A5, "A5"}, {DMPAPER_B4, "B4 (JIS)"}, {DMPAPER_B5, "B5 (JIS)"}};

// The PDF printer's port names the file it writes when it is a path.
bool IsPath(const CString& port)
{
    // A device port such as "LPT1:" ends in a colon and is no path, while "/tmp/out.pdf" is one.
    return !port.IsEmpty() && port.Right(1) != ":";
}

} // namespace

INT_PTR CPrintDialog::DoModal()
{
    if (m_pd.Flags & PD_RETURNDEFAULT)
        return GetDefaults() ? IDOK : IDCANCEL;
    HMODULE loaded = nullptr;
    // Valid only while RunDialog runs: it supplies the standard template and the texts Complain
    // loads, so the library may be freed only afterwards.
    m_hSystemModule = SystemModule(&loaded);
    INT_PTR result = RunDialog();
    m_hSystemModule = nullptr;
    if (loaded != nullptr)
        ::FreeLibrary(loaded);
    return result;
}

// Flags, hook and template are checked before any memory is allocated or a window made, so those
// failures leave m_pd as it was. Anything but IDOK comes back as IDCANCEL, with the error code
// telling failure from cancel.
INT_PTR CPrintDialog::RunDialog()
{
    bool setup = SetupOnly();
    DWORD templateFlag = setup ? PD_ENABLESETUPTEMPLATE : PD_ENABLEPRINTTEMPLATE;
    LPCTSTR custom = setup ? m_pd.lpSetupTemplateName : m_pd.lpPrintTemplateName;
    HINSTANCE module = nullptr;
    if (m_pd.Flags & templateFlag) {
        if (m_pd.hInstance == nullptr || custom == nullptr) {
            std::fprintf(stderr, "CPrintDialog::DoModal: a custom template needs hInstance and a name\n");
            ZulSetCommDlgError(CDERR_NOHINSTANCE);
            return IDCANCEL;
        }
        module = m_pd.hInstance;
        m_lpszTemplateName = custom;
    } else {
        module = m_hSystemModule;
        m_lpszTemplateName = MAKEINTRESOURCE(setup ? PRNSETUPDLGORD : PRINTDLGORD);
    }
    DWORD hookFlag = setup ? PD_ENABLESETUPHOOK : PD_ENABLEPRINTHOOK;
    if ((m_pd.Flags & hookFlag) && (setup ? m_pd.lpfnSetupHook == nullptr : m_pd.lpfnPrintHook == nullptr)) {
        ZulSetCommDlgError(CDERR_NOHOOK);
        return IDCANCEL;
    }
    if (ZulFindDialogTemplate(module, m_lpszTemplateName) == nullptr) {
        std::fprintf(stderr, "CPrintDialog::DoModal: no dialog template\n");
        ZulSetCommDlgError(CDERR_FINDRESFAILURE);
        return IDCANCEL;
    }
    // GetDefaults refuses to work unless both handles are empty, so a lone one is freed and the
    // pair is made afresh for the same printer.
    if (m_pd.hDevNames == nullptr || m_pd.hDevMode == nullptr) {
        if (m_pd.hDevNames != nullptr)
            ::GlobalFree(m_pd.hDevNames);
        if (m_pd.hDevMode != nullptr)
            ::GlobalFree(m_pd.hDevMode);
        m_pd.hDevNames = m_pd.hDevMode = nullptr;
        DWORD flags = m_pd.Flags;
        // The DC flags are taken away for this call because the user has not chosen yet;
        // SaveChoices makes the DC for the final printer. They are put back before the result is
        // tested, so a failure keeps them too.
        m_pd.Flags &= ~static_cast<DWORD>(PD_RETURNDC | PD_RETURNIC);
        BOOL found = GetDefaults();
        m_pd.Flags = flags;
        if (!found)
            return IDCANCEL;
    }
    CWnd* pOwner = AfxGetSafeOwner(m_pParentWnd);
    if (m_pd.hwndOwner == nullptr && pOwner != nullptr)
        m_pd.hwndOwner = pOwner->GetSafeHwnd();
    // The template comes from its own module; the resource handle is given back
    // as soon as the controls exist (WindowProc, WM_INITDIALOG).
    m_hPreviousResources = AfxGetResourceHandle();
    m_bResourcesLent = true;
    AfxSetResourceHandle(module);
    INT_PTR result = CDialog::DoModal();
    // Does nothing if OnInitDialog has already run; it matters when the dialog fails before
    // reaching that point.
    GiveBackResources();
    if (result == IDOK) {
        ZulSetCommDlgError(0);
        return IDOK;
    }
    // -1 is DoModal's sign that the dialog could not be created; a plain cancel clears the error
    // to 0.
    ZulSetCommDlgError(result == -1 ? CDERR_DIALOGFAILURE : 0);
    return IDCANCEL;
}

// Can be called repeatedly: the flag ensures that the handle is restored once per loan and that a
// handle set later is not overwritten.
void CPrintDialog::GiveBackResources()
{
    if (m_bResourcesLent)
        AfxSetResourceHandle(m_hPreviousResources);
    m_bResourcesLent = false;
}

bool CPrintDialog::HasControl(int nID) const
{
    return ::GetDlgItem(m_hWnd, nID) != nullptr;
}

// Selects the printer named in m_pd, ignoring case, or entry 0 when that printer is not in the
// list.
void CPrintDialog::FillPrinters()
{
    if (!HasControl(cmb4))
        return;
    CString current = GetDeviceName();
    SendDlgItemMessage(cmb4, CB_RESETCONTENT);
    int selected = 0;
    for (const CPrinterEntry& printer : ZulPrinters()) {
        auto index = static_cast<int>(SendDlgItemMessage(cmb4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.name.GetString())));
        if (printer.name.CompareNoCase(current) == 0)
            selected = index;
    }
    SendDlgItemMessage(cmb4, CB_SETCURSEL, static_cast<WPARAM>(selected));
}

// The name in the list, which may differ from m_pd until SaveChoices runs. Without a list or a
// selection (a negative index) it is the printer already in m_pd.
CString CPrintDialog::ChosenPrinter() const
{
    if (!HasControl(cmb4))
        return GetDeviceName();
    auto index = static_cast<int>(SendDlgItemMessage(cmb4, CB_GETCURSEL));
    if (index < 0)
        return GetDeviceName();
    auto length = static_cast<int>(SendDlgItemMessage(cmb4, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    CString name;
    // The reported length leaves out the terminator, hence the extra character; ReleaseBuffer then
    // sets the string's length from the text received.
    SendDlgItemMessage(cmb4, CB_GETLBTEXT, static_cast<WPARAM>(index),
        reinterpret_cast<LPARAM>(name.GetBuffer(length + 1)));
    name.ReleaseBuffer();
    return name;
}

// The file field is enabled only for a PDF printer. It shows the stored port only if that is a
// path and the listed printer is still the one in m_pd; after a change to another printer it is
// blank.
void CPrintDialog::ShowPrinterSettings()
{
    CPrinterEntry printer;
    bool pdf = ZulFindPrinter(ChosenPrinter(), &printer) && printer.pdf;
    if (HasControl(edt4)) {
        ::EnableWindow(::GetDlgItem(m_hWnd, edt4), pdf);
        CString port = GetPortName();
        SetDlgItemText(edt4, pdf && IsPath(port) && ChosenPrinter().CompareNoCase(GetDeviceName()) == 0 ? port.GetString() : "");
    }
}

BOOL CPrintDialog::OnInitDialog()
{
    // The controls exist by now, so the caller's resource handle returns first, and a subclass
    // that loads resources after calling this method finds its own.
    GiveBackResources();
    CDialog::OnInitDialog();
    FillPrinters();
    LPDEVMODE devMode = GetDevMode();
    if (SetupOnly()) {
        if (HasControl(cmb2)) {
            int selected = 0;
            for (const CPaper& paper : kPapers) {
                auto index = static_cast<int>(SendDlgItemMessage(cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper.name)));
                // The paper id travels with the entry, so SaveChoices can read it back without
                // relying on the order of kPapers.
                SendDlgItemMessage(cmb2, CB_SETITEMDATA, static_cast<WPARAM>(index), paper.id);
                if (devMode != nullptr && devMode->dmPaperSize == paper.id)
                    selected = index;
            }
            SendDlgItemMessage(cmb2, CB_SETCURSEL, static_cast<WPARAM>(selected));
        }
        bool landscape = devMode != nullptr && devMode->dmOrientation == DMORIENT_LANDSCAPE;
        if (HasControl(rad1))
            CheckRadioButton(rad1, rad2, landscape ? rad2 : rad1);
    } else {
        // If both flags are set, the page range wins over the selection.
        int range = (m_pd.Flags & PD_PAGENUMS) ? rad3 : (m_pd.Flags & PD_SELECTION) ? rad2 : rad1;
        if (HasControl(rad1))
            CheckRadioButton(rad1, rad3, range);
        if (HasControl(rad2))
            ::EnableWindow(::GetDlgItem(m_hWnd, rad2), !(m_pd.Flags & PD_NOSELECTION));
        bool pages = !(m_pd.Flags & PD_NOPAGENUMS);
        for (int nID : {rad3, edt1, edt2}) {
            if (HasControl(nID))
                ::EnableWindow(::GetDlgItem(m_hWnd, nID), pages);
        }
        if (HasControl(edt1))
            SetDlgItemInt(edt1, m_pd.nFromPage, FALSE);
        if (HasControl(edt2))
            SetDlgItemInt(edt2, m_pd.nToPage, FALSE);
        if (HasControl(edt3))
            SetDlgItemInt(edt3, static_cast<UINT>(GetCopies()), FALSE);
        if (HasControl(chx2))
            CheckDlgButton(chx2, (m_pd.Flags & PD_COLLATE) ? BST_CHECKED : BST_UNCHECKED);
        if (HasControl(chx1)) {
            CheckDlgButton(chx1, (m_pd.Flags & PD_PRINTTOFILE) ? BST_CHECKED : BST_UNCHECKED);
            ::EnableWindow(::GetDlgItem(m_hWnd, chx1), !(m_pd.Flags & PD_DISABLEPRINTTOFILE));
            if (m_pd.Flags & PD_HIDEPRINTTOFILE)
                ::ShowWindow(::GetDlgItem(m_hWnd, chx1), SW_HIDE);
        }
    }
    if (devMode != nullptr)
        ::GlobalUnlock(m_pd.hDevMode);
    // Needs the list filled by FillPrinters, since it asks ChosenPrinter which entry is selected.
    ShowPrinterSettings();
    LPPRINTHOOKPROC hook = Hook();
    // The hook gets the PRINTDLG itself as lParam and may change the finished controls. Its result
    // becomes the answer to WM_INITDIALOG, where nonzero lets the system set the initial focus.
    if (hook != nullptr)
        return static_cast<BOOL>(hook(m_hWnd, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&m_pd)));
    return TRUE;
}

// Returns null unless the flag for this kind of dialog is set, so a function pointer without its
// flag is ignored.
LPPRINTHOOKPROC CPrintDialog::Hook() const
{
    if (SetupOnly())
        return (m_pd.Flags & PD_ENABLESETUPHOOK) ? m_pd.lpfnSetupHook : nullptr;
    return (m_pd.Flags & PD_ENABLEPRINTHOOK) ? m_pd.lpfnPrintHook : nullptr;
}

LRESULT CPrintDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LPPRINTHOOKPROC hook = Hook();
    // The hook sees WM_INITDIALOG after the dialog has set itself up (OnInitDialog);
    // anything else first, and what it handles goes no further.
    if (hook != nullptr && message != WM_INITDIALOG && m_hWnd != nullptr) {
        UINT_PTR handled = hook(m_hWnd, message, wParam, lParam);
        if (handled != 0)
            return static_cast<LRESULT>(handled);
    }
    // Handling the message may destroy the window, which is why m_hWnd is tested again before
    // StandardCommand touches the controls.
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // The dialog's own handling comes after a subclass's message map has had
    // the command, as the system dialog's comes after its hook.
    if (message == WM_COMMAND && m_hWnd != nullptr)
        StandardCommand(LOWORD(wParam), HIWORD(wParam));
    return result;
}

// A new printer refreshes the file field, and a click on the page range button moves the focus to
// the first page number.
void CPrintDialog::StandardCommand(UINT nID, UINT nCode)
{
    if (nID == cmb4 && nCode == CBN_SELCHANGE)
        ShowPrinterSettings();
    else if (nID == rad3 && nCode == BN_CLICKED && !SetupOnly() && HasControl(edt1))
        ::SetFocus(::GetDlgItem(m_hWnd, edt1));
}

// The loaded text is a format string for nFirst and nLast; the copies check passes 1 and 9999.
// Afterwards the focus goes to the field to correct.
void CPrintDialog::Complain(UINT nIDText, int nIDControl, UINT nFirst, UINT nLast)
{
    char buffer[256] = {};
    ::LoadString(m_hSystemModule, nIDText, buffer, sizeof(buffer));
    CString format(buffer);
    CString text;
    text.Format(format, nFirst, nLast);
    CString caption;
    GetWindowText(caption);
    ::MessageBox(m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
    if (HasControl(nIDControl))
        ::SetFocus(::GetDlgItem(m_hWnd, nIDControl));
}

// Reads and checks the controls into locals first and writes m_pd only after that, so rejected
// input changes nothing there. False keeps the dialog open, because OnOK then returns without
// closing it.
bool CPrintDialog::SaveChoices()
{
    CString device = ChosenPrinter();
    CPrinterEntry printer;
    if (!ZulFindPrinter(device, &printer)) {
        ZulSetCommDlgError(PDERR_PRINTERNOTFOUND);
        return false;
    }
    CString file;
    if (printer.pdf && HasControl(edt4) && !SetupOnly()) {
        GetDlgItemText(edt4, file);
        file.Trim();
        if (file.IsEmpty()) {
            Complain(1540, edt4, 0, 0);
            return false;
        }
    }
    // Start from the present values, so that whatever the template has no control for is written
    // back unchanged.
    WORD from = m_pd.nFromPage;
    WORD to = m_pd.nToPage;
    DWORD range = m_pd.Flags & (PD_PAGENUMS | PD_SELECTION);
    int copies = GetCopies();
    if (!SetupOnly()) {
        if (HasControl(rad1))
            range = IsDlgButtonChecked(rad3) ? PD_PAGENUMS : IsDlgButtonChecked(rad2) ? PD_SELECTION : 0;
        if (range == PD_PAGENUMS && HasControl(edt1) && HasControl(edt2)) {
            BOOL fromOk = FALSE;
            BOOL toOk = FALSE;
            UINT first = GetDlgItemInt(edt1, &fromOk, FALSE);
            UINT last = GetDlgItemInt(edt2, &toOk, FALSE);
            // Both numbers must parse, lie within the allowed pages and not run backwards: with
            // pages 1 to 20, a range of 5 to 3 is refused.
            if (!fromOk || !toOk || first < m_pd.nMinPage || last > m_pd.nMaxPage || first > last) {
                Complain(1538, fromOk ? edt2 : edt1, m_pd.nMinPage, m_pd.nMaxPage);
                return false;
            }
            // Both casts keep the value: last is at most nMaxPage, itself a WORD, and first is no
            // greater than last.
            from = static_cast<WORD>(first);
            to = static_cast<WORD>(last);
        }
        if (HasControl(edt3)) {
            BOOL ok = FALSE;
            UINT value = GetDlgItemInt(edt3, &ok, FALSE);
            // The upper limit also keeps the count within the short dmCopies, which ends at 32767.
            if (!ok || value < 1 || value > 9999) {
                Complain(1539, edt3, 1, 9999);
                return false;
            }
            copies = static_cast<int>(value);
        }
    }
    // A dialog without the file field (the set-up, a template of the caller's)
    // keeps the file the printer had.
    bool printerChanged = device.CompareNoCase(GetDeviceName()) != 0;
    CString port = printerChanged ? printer.port : GetPortName();
    // A typed file name replaces the port and so becomes the output name in the new DEVNAMES.
    if (!file.IsEmpty())
        port = file;
    // The strings are packed one after another, so a changed name or port needs a whole new block.
    // The old one is freed only once the new one exists.
    if (printerChanged || port != GetPortName()) {
        CPrinterEntry named = printer;
        named.port = port;
        HGLOBAL names = NewDevNames(named);
        if (names == nullptr) {
            ZulSetCommDlgError(CDERR_MEMALLOCFAILURE);
            return false;
        }
        ::GlobalFree(m_pd.hDevNames);
        m_pd.hDevNames = names;
    }
    auto* devMode = static_cast<DEVMODE*>(::GlobalLock(m_pd.hDevMode));
    if (devMode == nullptr) {
        ZulSetCommDlgError(CDERR_MEMLOCKFAILURE);
        return false;
    }
    // dmDeviceName has room for 32 characters with the terminator, so only the first 31 are
    // compared; a longer printer name would otherwise look changed each time.
    if (std::strncmp(reinterpret_cast<const char*>(devMode->dmDeviceName), printer.name, CCHDEVICENAME - 1) != 0) {
        DEVMODE previous = *devMode;
        // Settings of another printer may not suit this one, so its defaults replace them, except
        // for the orientation and paper size carried over below.
        ZulDefaultDevMode(printer, devMode);
        devMode->dmOrientation = previous.dmOrientation;
        devMode->dmPaperSize = previous.dmPaperSize;
    }
    if (SetupOnly()) {
        if (HasControl(cmb2)) {
            auto index = SendDlgItemMessage(cmb2, CB_GETCURSEL);
            if (index >= 0)
                devMode->dmPaperSize = static_cast<short>(SendDlgItemMessage(cmb2, CB_GETITEMDATA, static_cast<WPARAM>(index)));
            // Explicit dimensions would override the paper size just chosen, so their field bits
            // are cleared.
            devMode->dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH);
        }
        if (HasControl(rad1))
            devMode->dmOrientation = IsDlgButtonChecked(rad2) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    } else {
        if (m_pd.Flags & PD_USEDEVMODECOPIES)
            devMode->dmCopies = static_cast<short>(copies);
        else
            m_pd.nCopies = static_cast<WORD>(copies);
        // Both range bits are cleared before the new one is set, so they cannot end up set
        // together; a range of 0 means all pages.
        m_pd.Flags = (m_pd.Flags & ~static_cast<DWORD>(PD_PAGENUMS | PD_SELECTION)) | range;
        m_pd.nFromPage = from;
        m_pd.nToPage = to;
        // Collation is recorded in the flags and in the device mode, so that both agree.
        if (HasControl(chx2)) {
            bool collate = IsDlgButtonChecked(chx2) == BST_CHECKED;
            m_pd.Flags = collate ? (m_pd.Flags | PD_COLLATE) : (m_pd.Flags & ~static_cast<DWORD>(PD_COLLATE));
            devMode->dmCollate = collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
        }
        // A box hidden by PD_HIDEPRINTTOFILE is not read, and the caller's PD_PRINTTOFILE setting
        // stays as it was.
        if (HasControl(chx1) && ::IsWindowVisible(::GetDlgItem(m_hWnd, chx1))) {
            bool toFile = IsDlgButtonChecked(chx1) == BST_CHECKED;
            m_pd.Flags = toFile ? (m_pd.Flags | PD_PRINTTOFILE) : (m_pd.Flags & ~static_cast<DWORD>(PD_PRINTTOFILE));
        }
    }
    ::GlobalUnlock(m_pd.hDevMode);
    // Comes last because the DC is made from the two blocks as just updated. If it fails, the
    // dialog stays open for another choice.
    if (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        if (CreatePrinterDC() == nullptr) {
            ZulSetCommDlgError(PDERR_CREATEICFAILURE);
            return false;
        }
    }
    return true;
}

void CPrintDialog::OnOK()
{
    if (!SaveChoices())
        return;
    CDialog::OnOK();
}

BOOL PrintDlg(LPPRINTDLG lppd)
{
    if (lppd == nullptr || lppd->lStructSize != sizeof(PRINTDLG)) {
        ZulSetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    CPrintDialog dialog((lppd->Flags & PD_PRINTSETUP) != 0, lppd->Flags, CWnd::FromHandle(lppd->hwndOwner));
    // Replaces all the constructor's defaults, including the PD_RETURNDC it adds, so the caller
    // gets a DC only by asking for one.
    dialog.m_pd = *lppd;
    INT_PTR result = dialog.DoModal();
    // Kept and set again below, so the caller's CommDlgExtendedError reports the dialog's outcome.
    // The structure is copied back after a cancel too.
    DWORD error = CommDlgExtendedError();
    *lppd = dialog.m_pd;
    // The DC now belongs to the caller's structure, so the temporary dialog lets go of it.
    dialog.m_pd.hDC = nullptr;
    ZulSetCommDlgError(error);
    return result == IDOK ? TRUE : FALSE;
}
