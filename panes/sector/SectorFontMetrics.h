// The font measures the sector windows lay their texts out with, and the
// width units of a text (a CJK character counts two, as on a Big5 screen).
#pragma once

#include "platform/mfc.h"

#include <vector>

namespace SectorFont {

// The font's stored height; 0 without a font.
int Height(CFont* pFont);
CSize TextSize(CDC* pDC, CFont* pFont, const CString& str);
int AverageCharWidth(CDC* pDC, CFont* pFont);
// The widest of the ten digits.
int DigitWidth(CDC* pDC, CFont* pFont);
// "MMMMWWWW" over 8, rounded up.
int WideCharWidth(CDC* pDC, CFont* pFont);
// A CJK glyph's width per width unit, rounded up.
int CjkUnitWidth(CDC* pDC, CFont* pFont);

int WidthUnits(const CString& str);
// The characters of a UTF-8 text.
std::vector<CString> Characters(const CString& str);
// The first nCount characters.
CString LeftCharacters(const CString& str, int nCount);

} // namespace SectorFont
