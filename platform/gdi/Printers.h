// Printers and print jobs: the device modes and names that describe a printer,
// the documents and pages of a job on a printer DC, and the printers there are.
// A built-in "Print to PDF" printer writes each job to a PDF file.
#pragma once

#include "platform/core/Types.h"

#define CCHDEVICENAME 32
#define CCHFORMNAME 32

#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2

#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMPAPER_B4 12
#define DMPAPER_B5 13

#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2

#define DMDUP_SIMPLEX 1
#define DMDUP_VERTICAL 2
#define DMDUP_HORIZONTAL 3

#define DMCOLLATE_FALSE 0
#define DMCOLLATE_TRUE 1

#define DM_SPECVERSION 0x0401

typedef struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    // Tenths of a millimetre.
    short dmPaperLength;
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
} DEVMODE, DEVMODEA, *PDEVMODE, *LPDEVMODE;

#define DN_DEFAULTPRN 0x0001

// Offsets in characters from the start of the block to three texts after it.
typedef struct tagDEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
} DEVNAMES, *LPDEVNAMES;

#define DI_APPBANDING 0x00000001
#define DI_ROPS_READ_DESTINATION 0x00000002

typedef struct _DOCINFOA {
    int cbSize;
    LPCTSTR lpszDocName;
    // A file the job goes to instead of the printer.
    LPCTSTR lpszOutput;
    LPCTSTR lpszDatatype;
    DWORD fwType;
} DOCINFO, DOCINFOA, *LPDOCINFO;

#define SP_NOTREPORTED 0x4000
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// Asked between pages whether the job goes on; FALSE cancels it.
typedef BOOL(CALLBACK* ABORTPROC)(HDC hdc, int iError);

#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040

typedef struct _PRINTER_INFO_1A {
    DWORD Flags;
    LPTSTR pDescription;
    LPTSTR pName;
    LPTSTR pComment;
} PRINTER_INFO_1, *PPRINTER_INFO_1, *LPPRINTER_INFO_1;

typedef struct _PRINTER_INFO_4A {
    LPTSTR pPrinterName;
    LPTSTR pServerName;
    DWORD Attributes;
} PRINTER_INFO_4, *PPRINTER_INFO_4, *LPPRINTER_INFO_4;

#ifndef ERROR_INVALID_LEVEL
#define ERROR_INVALID_LEVEL 124
#endif
#ifndef ERROR_INVALID_PRINTER_NAME
#define ERROR_INVALID_PRINTER_NAME 1801
#endif

// The built-in printer's device name; its driver is "winspool" like the others.
#define ZUL_PDF_PRINTER "Print to PDF"

// The job id (> 0), or SP_ERROR.
int StartDoc(HDC hdc, const DOCINFO* lpdi);
int EndDoc(HDC hdc);
// Drops the job: a file being written is removed.
int AbortDoc(HDC hdc);
int StartPage(HDC hdc);
// > 0, or SP_ERROR; SP_APPABORT when the abort procedure cancelled the job.
int EndPage(HDC hdc);
int SetAbortProc(HDC hdc, ABORTPROC proc);
// The same DC with new paper settings; only between pages.
HDC ResetDC(HDC hdc, const DEVMODE* lpdm);
// An information context: the printer's capabilities, nothing printed.
HDC CreateIC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const DEVMODE* initData);

// Levels 1 and 4; the built-in PDF printer is always there.
BOOL EnumPrinters(DWORD flags, LPTSTR name, DWORD level, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
    LPDWORD pcReturned);
BOOL GetDefaultPrinter(LPTSTR pszBuffer, LPDWORD pcchBuffer);
