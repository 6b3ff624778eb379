#include "platform/gdi/Printers.h"

#include "platform/gdi/PrinterDC.h"
#include "platform/kernel/Error.h"

#include <cstring>

namespace {

CPrinterDC* FindPrinterDC(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    CPrinterDC* printer = ZulPrinterDCOf(dc);
    if (printer == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return printer;
}

} // namespace

int StartDoc(HDC hdc, const DOCINFO* lpdi)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    return dc ? dc->StartDoc(lpdi) : SP_ERROR;
}

int EndDoc(HDC hdc)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    return dc ? dc->EndDoc() : SP_ERROR;
}

int AbortDoc(HDC hdc)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    return dc ? dc->AbortDoc() : SP_ERROR;
}

int StartPage(HDC hdc)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    return dc ? dc->StartPage() : SP_ERROR;
}

int EndPage(HDC hdc)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    return dc ? dc->EndPage() : SP_ERROR;
}

int SetAbortProc(HDC hdc, ABORTPROC proc)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    if (dc == nullptr)
        return SP_ERROR;
    dc->SetAbortProc(proc);
    return 1;
}

HDC ResetDC(HDC hdc, const DEVMODE* lpdm)
{
    CPrinterDC* dc = FindPrinterDC(hdc);
    if (dc == nullptr)
        return nullptr;
    if (lpdm == nullptr || !dc->Reset(*lpdm)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return hdc;
}

HDC CreateIC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const DEVMODE* initData)
{
    if (device == nullptr && driver != nullptr && std::strcmp(driver, "DISPLAY") != 0)
        device = driver;
    return ZulCreatePrinterDC(device, output, initData, true);
}

BOOL EnumPrinters(DWORD flags, LPTSTR, DWORD level, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
    LPDWORD pcReturned)
{
    if (pcbNeeded == nullptr || pcReturned == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (level != 1 && level != 4) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    std::vector<CPrinterEntry> printers = ZulPrinters();
    if (flags == PRINTER_ENUM_DEFAULT) {
        for (const CPrinterEntry& printer : printers) {
            if (printer.isDefault) {
                printers = {printer};
                break;
            }
        }
    }
    size_t record = level == 1 ? sizeof(PRINTER_INFO_1) : sizeof(PRINTER_INFO_4);
    size_t needed = record * printers.size();
    for (const CPrinterEntry& printer : printers)
        needed += static_cast<size_t>(printer.name.GetLength()) + 1;
    *pcbNeeded = static_cast<DWORD>(needed);
    *pcReturned = 0;
    if (pPrinterEnum == nullptr || cbBuf < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // Records first, their names after them, as the spooler lays the buffer out.
    char* text = reinterpret_cast<char*>(pPrinterEnum + record * printers.size());
    for (size_t i = 0; i < printers.size(); ++i) {
        const CPrinterEntry& printer = printers[i];
        std::memcpy(text, printer.name.GetString(), static_cast<size_t>(printer.name.GetLength()) + 1);
        DWORD attributes = PRINTER_ATTRIBUTE_LOCAL | (printer.isDefault ? PRINTER_ATTRIBUTE_DEFAULT : 0);
        if (level == 1) {
            PRINTER_INFO_1 info = {0, text, text, nullptr};
            std::memcpy(pPrinterEnum + record * i, &info, sizeof(info));
        } else {
            PRINTER_INFO_4 info = {text, nullptr, attributes};
            std::memcpy(pPrinterEnum + record * i, &info, sizeof(info));
        }
        text += printer.name.GetLength() + 1;
    }
    *pcReturned = static_cast<DWORD>(printers.size());
    return TRUE;
}

BOOL GetDefaultPrinter(LPTSTR pszBuffer, LPDWORD pcchBuffer)
{
    if (pcchBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (const CPrinterEntry& printer : ZulPrinters()) {
        if (!printer.isDefault)
            continue;
        auto needed = static_cast<DWORD>(printer.name.GetLength() + 1);
        if (pszBuffer == nullptr || *pcchBuffer < needed) {
            *pcchBuffer = needed;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        std::memcpy(pszBuffer, printer.name.GetString(), needed);
        *pcchBuffer = needed;
        return TRUE;
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
}
