#include "trade/reports/ReportFonts.h"

#include "base/FontMgr2.h"
#include "base/SysParam.h"

#include <utility>

namespace {

CFont* FontOf(int nType, const CString& strFace, int nSize)
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pRef = NULL;
    if (pFonts == NULL || !pFonts->GetFontRef(nType, strFace, nSize, &pRef) || pRef == NULL)
        return NULL;
    return pRef->GetFont();
}

template <class T>
T Exchange(T& field, T value)
{
    std::swap(field, value);
    return value;
}

}

CReportFonts::CReportFonts()
{
    CSysParam* pParam = GetSysParam();
    if (pParam == NULL)
        return;
    pParam->GetFonts(m_strTextFace, m_strDigitFace);
    m_strTextFace2 = m_strTextFace;
    m_strDigitFace2 = m_strDigitFace;
    m_nTextSize = m_nDigitSize = m_nTextSize2 = m_nDigitSize2 = pParam->GetDefaultFontSize();
}

CReportFonts::CReportFonts(LPCSTR pszTextFace, LPCSTR pszDigitFace, LPCSTR pszTextFace2, LPCSTR pszDigitFace2,
    int nTextSize, int nDigitSize, int nTextSize2, int nDigitSize2) :
    m_strTextFace(pszTextFace),
    m_strDigitFace(pszDigitFace),
    m_strTextFace2(pszTextFace2),
    m_strDigitFace2(pszDigitFace2),
    m_nTextSize(nTextSize),
    m_nDigitSize(nDigitSize),
    m_nTextSize2(nTextSize2),
    m_nDigitSize2(nDigitSize2)
{
}

CReportFonts& CReportFonts::operator=(const CReportFonts& other)
{
    CReportFonts copy(other);
    Swap(copy);
    return *this;
}

void CReportFonts::Swap(CReportFonts& other) noexcept
{
    std::swap(m_strTextFace, other.m_strTextFace);
    std::swap(m_strDigitFace, other.m_strDigitFace);
    std::swap(m_strTextFace2, other.m_strTextFace2);
    std::swap(m_strDigitFace2, other.m_strDigitFace2);
    std::swap(m_nTextSize, other.m_nTextSize);
    std::swap(m_nDigitSize, other.m_nDigitSize);
    std::swap(m_nTextSize2, other.m_nTextSize2);
    std::swap(m_nDigitSize2, other.m_nDigitSize2);
}

CString CReportFonts::SetTextFace(LPCSTR pszFace) { return Exchange(m_strTextFace, CString(pszFace)); }
CString CReportFonts::SetDigitFace(LPCSTR pszFace) { return Exchange(m_strDigitFace, CString(pszFace)); }
CString CReportFonts::SetTextFace2(LPCSTR pszFace) { return Exchange(m_strTextFace2, CString(pszFace)); }
CString CReportFonts::SetDigitFace2(LPCSTR pszFace) { return Exchange(m_strDigitFace2, CString(pszFace)); }
int CReportFonts::SetTextSize(int nSize) { return Exchange(m_nTextSize, nSize); }
int CReportFonts::SetDigitSize(int nSize) { return Exchange(m_nDigitSize, nSize); }
int CReportFonts::SetTextSize2(int nSize) { return Exchange(m_nTextSize2, nSize); }
int CReportFonts::SetDigitSize2(int nSize) { return Exchange(m_nDigitSize2, nSize); }

CFont* CReportFonts::GetTextFont() const { return FontOf(0, m_strTextFace, m_nTextSize); }
CFont* CReportFonts::GetDigitFont() const { return FontOf(1, m_strDigitFace, m_nDigitSize); }
CFont* CReportFonts::GetTextFont2() const { return FontOf(0, m_strTextFace2, m_nTextSize2); }
CFont* CReportFonts::GetDigitFont2() const { return FontOf(1, m_strDigitFace2, m_nDigitSize2); }
