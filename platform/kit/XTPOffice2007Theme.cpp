/*
 * Reads a theme text into one colour map kept for the whole process and copies that map into the
 * kit's shared colour table. SetImageHandle fetches the text from a module's resource and
 * ApplyColorText parses it. RefreshMetrics copies the map again, so a theme object made later
 * still gets colours loaded before it. Popups keep the base look; other bars get a gradient.
 */
#include "platform/kit/XTPOffice2007Theme.h"

#include "platform/kit/XTPColorManager.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/mfc/DC.h"
#include "platform/res/Resources.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CXTPOffice2007Theme, CXTPPaintManager)

namespace {

// The theme's colours, kept for the process: every theme object refreshes to them.
std::map<int, COLORREF>& ThemeColors()
{
    static std::map<int, COLORREF> colors;
    return colors;
}

void ApplyThemeColors()
{
    // SetColors takes two parallel arrays, so the map is split into indexes and values in the same
    // order.
    std::vector<int> indexes;
    std::vector<COLORREF> values;
    for (const auto& [nIndex, clr] : ThemeColors()) {
        indexes.push_back(nIndex);
        values.push_back(clr);
    }
    if (!indexes.empty())
        XTPColorManager()->SetColors(static_cast<int>(indexes.size()), indexes.data(), values.data());
}

} // namespace

CXTPOffice2007Theme::CXTPOffice2007Theme()
{
    m_themeCurrent = xtpThemeOffice2007;
}

// Entries add to or overwrite those of earlier texts; none is removed. The result counts accepted
// lines, so an index given twice counts twice and its last value stays.
int CXTPOffice2007Theme::ApplyColorText(const CString& strText)
{
    int nApplied = 0;
    std::string text(strText.GetString());
    size_t nStart = 0;
    while (nStart < text.size()) {
        size_t nEnd = text.find('\n', nStart);
        std::string line = text.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        nStart = nEnd == std::string::npos ? text.size() : nEnd + 1;
        size_t nEqual = line.find('=');
        if (nEqual == std::string::npos)
            continue;
        char* pEnd = nullptr;
        long nIndex = std::strtol(line.c_str(), &pEnd, 10);
        // Lines without a leading number are dropped, and the range check keeps the system colour
        // indexes out of the map.
        if (pEnd == line.c_str() || nIndex <= XPCOLOR_BASE || nIndex > XPCOLOR_LAST)
            continue;
        const char* pValue = line.c_str() + nEqual + 1;
        // Base 0 lets the prefix decide: 0xFF0000 and 16711680 are the same colour, while a
        // leading 0 alone means octal.
        unsigned long nValue = std::strtoul(pValue, &pEnd, 0);
        if (pEnd == pValue || nValue > 0xFFFFFF)
            continue;
        ThemeColors()[static_cast<int>(nIndex)] = static_cast<COLORREF>(nValue);
        ++nApplied;
    }
    if (nApplied > 0)
        ApplyThemeColors();
    return nApplied;
}

BOOL CXTPOffice2007Theme::SetImageHandle(HMODULE hResource, LPCTSTR lpszIniFileName)
{
    if (hResource == nullptr || lpszIniFileName == nullptr)
        return FALSE;
    HRSRC hRsrc = ::FindResource(hResource, lpszIniFileName, "TEXTFILE");
    if (hRsrc == nullptr)
        return FALSE;
    const auto* pText = static_cast<const char*>(::LockResource(::LoadResource(hResource, hRsrc)));
    DWORD cbText = ::SizeofResource(hResource, hRsrc);
    if (pText == nullptr || cbText == 0)
        return FALSE;
    // Resource data has no terminating zero, so the string's length comes from the resource size.
    return ApplyColorText(CString(pText, static_cast<int>(cbText))) > 0;
}

void CXTPOffice2007Theme::RefreshMetrics()
{
    CXTPPaintManager::RefreshMetrics();
    ApplyThemeColors();
}

void CXTPOffice2007Theme::FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar)
{
    if (pBar->GetType() == xtpBarTypePopup) {
        CXTPPaintManager::FillCommandBarEntry(pDC, pBar);
        return;
    }
    CRect rc;
    pBar->GetClientRect(&rc);
    COLORREF clrFace = GetXtremeColor(XPCOLOR_TOOLBAR_FACE);
    COLORREF clrLight = GetXtremeColor(XPCOLOR_MENUBAR_FACE);
    CXTPDrawHelpers::GradientFill(pDC, &rc, clrLight, clrFace, FALSE);
}
