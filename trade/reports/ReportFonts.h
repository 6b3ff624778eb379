// CReportFonts: an account report window's two font pairs (text face and
// digit face, each with its size); the second pair draws the title.
#pragma once

#include "platform/mfc.h"

class CReportFonts {
public:
    // Both pairs from the system parameters' faces and default size.
    CReportFonts();
    CReportFonts(LPCSTR pszTextFace, LPCSTR pszDigitFace, LPCSTR pszTextFace2, LPCSTR pszDigitFace2, int nTextSize,
        int nDigitSize, int nTextSize2, int nDigitSize2);
    CReportFonts(const CReportFonts& other) = default;
    CReportFonts& operator=(const CReportFonts& other);

    // Each setter answers the previous value.
    CString SetTextFace(LPCSTR pszFace);
    CString SetDigitFace(LPCSTR pszFace);
    CString SetTextFace2(LPCSTR pszFace);
    CString SetDigitFace2(LPCSTR pszFace);
    int SetTextSize(int nSize);
    int SetDigitSize(int nSize);
    int SetTextSize2(int nSize);
    int SetDigitSize2(int nSize);
    const CString& GetTextFace() const { return m_strTextFace; }
    const CString& GetDigitFace() const { return m_strDigitFace; }
    int GetTextSize() const { return m_nTextSize; }
    int GetDigitSize() const { return m_nDigitSize; }

    // The font manager's fonts; NULL without the manager or the font.
    CFont* GetTextFont() const;
    CFont* GetDigitFont() const;
    CFont* GetTextFont2() const;
    CFont* GetDigitFont2() const;

    void Swap(CReportFonts& other) noexcept;

private:
    CString m_strTextFace;
    CString m_strDigitFace;
    CString m_strTextFace2;
    CString m_strDigitFace2;
    int m_nTextSize = 0;
    int m_nDigitSize = 0;
    int m_nTextSize2 = 0;
    int m_nDigitSize2 = 0;
};
