#include "platform/mfc/PrintDialog.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PrinterDC.h"
#include "platform/mfc/CommDlgError.h"
#include "platform/mfc/DialogCodes.h"
#include "platform/user/GlobalMemory.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

BEGIN_MESSAGE_MAP(CPrintDialog, CDialog)
END_MESSAGE_MAP()

namespace {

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

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(bPrintSetupOnly ? PRNSETUPDLGORD : PRINTDLGORD), pParentWnd), m_pd{}
{
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults()
{
    std::vector<CPrinterEntry> printers = ZulPrinters();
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
    if (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        if (CreatePrinterDC() == nullptr) {
            ZulSetCommDlgError(PDERR_CREATEICFAILURE);
            return FALSE;
        }
    }
    ZulSetCommDlgError(0);
    return TRUE;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == nullptr)
        return nullptr;
    auto* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    const char* base = reinterpret_cast<const char*>(names);
    auto* devMode = m_pd.hDevMode != nullptr ? static_cast<const DEVMODE*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
    HDC hdc = (m_pd.Flags & PD_RETURNIC) && !(m_pd.Flags & PD_RETURNDC)
        ? ::CreateIC(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, devMode)
        : ::CreateDC(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, devMode);
    if (devMode != nullptr)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    if (hdc != nullptr) {
        if (m_pd.hDC != nullptr)
            ::DeleteDC(m_pd.hDC);
        m_pd.hDC = hdc;
    }
    return hdc;
}

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

LPDEVMODE CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode != nullptr ? static_cast<LPDEVMODE>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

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
BOOL CPrintDialog::PrintAll() const { return !PrintRange() && !PrintSelection(); }
BOOL CPrintDialog::PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
BOOL CPrintDialog::PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
BOOL CPrintDialog::PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
BOOL CPrintDialog::PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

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

INT_PTR CPrintDialog::DoModal()
{
    if (m_pd.Flags & PD_RETURNDEFAULT)
        return GetDefaults() ? IDOK : IDCANCEL;
    return CDialog::DoModal();
}

BOOL CPrintDialog::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CPrintDialog::OnOK()
{
    CDialog::OnOK();
}

LRESULT CPrintDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CDialog::WindowProc(message, wParam, lParam);
}

void CPrintDialog::OnPrinterChange() {}

void CPrintDialog::OnRangeClicked(UINT) {}
