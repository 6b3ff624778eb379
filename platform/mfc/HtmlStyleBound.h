// A page's lengths, font faces and style sheets bounded as the rebuild writes
// them: Qt's layout never returns once a page passes about 8.4 million pixels
// in height, and each font face a page names is a font lookup with fallback,
// whose cost grows faster than the count. Each length is capped by its unit,
// a face past the page's count goes (its text takes the default font), and
// what the declarations can add to an element's height is told, so that the
// rebuild can bound the page's whole height. Internal to the platform.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

// Pixels of any one length, of a font's size, and per cent of a length given so.
constexpr int kHtmlLengthLimit = 4096;
constexpr int kHtmlFontSizeLimit = 96;
constexpr int kHtmlPercentLimit = 1000;
// Distinct font families a page may name, and style sheets it may link or import.
constexpr int kHtmlFaceLimit = 64;
constexpr int kHtmlSheetLimit = 16;

// What declarations may add to an element, in pixels as bounded: above, below
// and inside it, the height of a line of its text, and that height as a per
// cent of the font's own.
struct CHtmlStyleRoom {
    int nHeight = 0;
    int nLine = 0;
    int nLinePercent = 0;
};

class CHtmlStyleBound {
public:
    // NSHEETS: the sheets the text may still link or import.
    explicit CHtmlStyleBound(int nSheets) : m_nSheetsLeft(nSheets) {}

    // Whether one more sheet may be linked.
    bool TakeSheet();
    // A length attribute's value (digits, a fraction, a per cent sign) bounded;
    // empty when it is no length.
    std::string Length(const char* pszValue);
    // A list of font families with only those the page may still name; empty when none.
    std::string Faces(std::string_view list);
    // A style attribute's declarations bounded; what they add goes to *PROOM.
    std::string Declarations(std::string_view text, CHtmlStyleRoom* pRoom);
    // A style sheet bounded rule by rule, without a '<'. SheetRoom grows by
    // what an element may take of its rules: each property at its largest.
    std::string Sheet(std::string_view text);

    const CHtmlStyleRoom& SheetRoom() const { return m_sheetRoom; }
    // The height of a line in a font of DFONTPIXELS.
    static int LineOf(double dFontPixels);
    // Lengths capped and faces or declarations left out.
    int Cuts() const { return m_nCuts; }

private:
    std::string Declaration(std::string_view text, CHtmlStyleRoom* pRoom, bool bSheet);
    std::string DeclarationList(std::string_view text, CHtmlStyleRoom* pRoom, bool bSheet);
    std::string Rules(std::string_view text, size_t* pnAt, int nDepth);

    std::set<std::string> m_faces;
    CHtmlStyleRoom m_sheetRoom;
    // The largest height each property adds in the sheets.
    std::map<std::string, int> m_sheetHeights;
    int m_nSheetsLeft;
    int m_nCuts = 0;
};
