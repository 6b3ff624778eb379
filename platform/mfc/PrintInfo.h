// What a print or preview job knows while it runs: its dialog (and through it
// the printer DC), the page range, the page being printed and where to draw it.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"

// The standard print commands.
#ifndef ID_FILE_PAGE_SETUP
#define ID_FILE_PAGE_SETUP 0xE105
#endif
#ifndef ID_FILE_PRINT_SETUP
#define ID_FILE_PRINT_SETUP 0xE106
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT 0xE107
#endif
#ifndef ID_FILE_PRINT_DIRECT
#define ID_FILE_PRINT_DIRECT 0xE108
#endif
#ifndef ID_FILE_PRINT_PREVIEW
#define ID_FILE_PRINT_PREVIEW 0xE109
#endif

class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    UINT GetFromPage() const;
    UINT GetToPage() const;
    // The dialog's first page plus the pages printed before this job.
    UINT GetOffsetPage() const;

    // Owned; its m_pd.hDC (the printer DC) is deleted with it.
    CPrintDialog* m_pPD;
    BOOL m_bDocObject;
    DWORD m_dwFlags;
    int m_nOffsetPage;
    // Printing without the dialog (ID_FILE_PRINT_DIRECT).
    BOOL m_bDirect;
    BOOL m_bPreview;
    // Cleared by OnPrepareDC to end the job after the current page.
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    // The printable area of the page in logical units, set before each OnPrint.
    CRect m_rectDraw;
    int m_nJobNumber;
};
