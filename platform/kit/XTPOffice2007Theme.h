// The Office 2007 look of the command bars (base theme 5): its colours come
// from a theme text resource of "index=0xBBGGRR" lines into the kit's
// colour table (indexes 31 and up); without one the colours stay.
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTPPaintManager.h"

class CXTPOffice2007Theme : public CXTPPaintManager {
    DECLARE_DYNAMIC(CXTPOffice2007Theme)
public:
    CXTPOffice2007Theme();

    // The TEXTFILE resource lpszIniFileName of hResource becomes the theme's
    // colours; FALSE, nothing changed, when it is missing or holds none.
    static BOOL SetImageHandle(HMODULE hResource, LPCTSTR lpszIniFileName);
    // The colours of a theme text: each "index=0xBBGGRR" line, others skipped.
    static int ApplyColorText(const CString& strText);

    void RefreshMetrics() override;
    void FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar) override;
};
