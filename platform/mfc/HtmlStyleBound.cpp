/*
 * Bounds the CSS of a page and reckons what height it can add. Sheet blanks comments and hands the
 * text to Rules, which walks the blocks and passes their contents to DeclarationList; Declarations
 * enters there directly. Declaration then caps the numbers, drops font families past the count and
 * records line and box heights in a CHtmlStyleRoom. The faces seen, the sheets left and the cuts
 * are kept across calls, so one object must serve a whole page for its limits to hold. SheetRoom
 * reflects the sheets bounded so far.
 */
#include "platform/mfc/HtmlStyleBound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Nested at-rules read as rules; deeper ones are read as declarations.
constexpr int kRuleDepthLimit = 4;

bool IsDigit(char c)
{
    // The cast matters: isdigit is undefined for a negative value other than EOF, which a plain
    // char above 127 can be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsNameChar(char c)
{
    // Bytes with the high bit set count as parts of a name, so a digit after a non-ASCII letter
    // stays in that name and is not capped as a number.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || (c & 0x80) != 0;
}

std::string Lower(std::string_view text)
{
    std::string strOut(text);
    for (char& c : strOut)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return strOut;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Past the quoted string that starts at NAT.
size_t PastString(std::string_view text, size_t nAt)
{
    // NAT must stand on the opening quote, and the same character closes the string. A backslash
    // takes the next character with it, so an escaped quote does not end it. With no closing quote
    // the result is the text's size, also when a final backslash steps past the end.
    const char quote = text[nAt];
    for (++nAt; nAt < text.size() && text[nAt] != quote; ++nAt)
        nAt += text[nAt] == '\\' ? 1 : 0;
    return std::min(nAt + 1, text.size());
}

// The first of STOPS at or past NAT outside strings and brackets, else the end.
size_t FindOutside(std::string_view text, size_t nAt, std::string_view stops)
{
    int nDepth = 0;
    while (nAt < text.size()) {
        const char c = text[nAt];
        if (c == '"' || c == '\'') {
            nAt = PastString(text, nAt);
            continue;
        }
        // Stops are tested before the depth changes, so a ')' at depth 0 can itself be a stop,
        // which CappedNumbers needs to find the end of url(. A '(' left open hides the stops after
        // it, and the search runs to the end.
        if (nDepth == 0 && stops.find(c) != std::string_view::npos)
            return nAt;
        nDepth += c == '(' ? 1 : c == ')' && nDepth > 0 ? -1 : 0;
        ++nAt;
    }
    return nAt;
}

// TEXT parted at each SEPARATOR outside strings and brackets.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // The parts are views into TEXT, which must outlive them. Empty parts are kept: "a,,b" gives
    // three, "a," two, and an empty text one.
    std::vector<std::string_view> parts;
    size_t nAt = 0;
    while (true) {
        const size_t nEnd = FindOutside(text, nAt, std::string_view(&separator, 1));
        parts.push_back(text.substr(nAt, nEnd - nAt));
        if (nEnd >= text.size())
            return parts;
        nAt = nEnd + 1;
    }
}

// Comments become blanks: what is left is what Qt's reader sees, or more.
std::string WithoutComments(std::string_view text)
{
    std::string strOut;
    size_t nAt = 0;
    while (nAt < text.size()) {
        if (text[nAt] == '"' || text[nAt] == '\'') {
            const size_t nEnd = PastString(text, nAt);
            strOut.append(text.substr(nAt, nEnd - nAt));
            nAt = nEnd;
        } else if (text.substr(nAt, 2) == "/*") {
            const size_t nEnd = text.find("*/", nAt + 2);
            // A comment left open swallows the rest of the text.
            nAt = nEnd == std::string_view::npos ? text.size() : nEnd + 2;
            strOut += ' ';
        } else {
            strOut += text[nAt++];
        }
    }
    return strOut;
}

// Pixels in one of UNIT; per cent and viewport units as of a page 800 wide.
double PixelsPer(const std::string& strUnit)
{
    // STRUNIT must be in lower case. Font-relative units count 16 pixels whatever the element's
    // real font, and one per cent is 8, a hundredth of 800. A unit not in the table counts as one
    // pixel.
    static const struct {
        const char* pszUnit;
        double dPixels;
    } s_units[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4},
        {"q", 96 / 101.6}, {"em", 16}, {"rem", 16}, {"ex", 16}, {"ch", 16}, {"%", 8}, {"vw", 8}, {"vh", 8}, {"vmin", 8},
        {"vmax", 8}};
    for (const auto& unit : s_units)
        if (strUnit == unit.pszUnit)
            return unit.dPixels;
    return 1;
}

bool IsRelative(const std::string& strUnit)
{
    static const char* const s_apszUnits[] = {"em", "rem", "ex", "ch", "%", "vw", "vh", "vmin", "vmax"};
    return std::any_of(std::begin(s_apszUnits), std::end(s_apszUnits), [&](const char* p) { return strUnit == p; });
}

std::string Number(double d)
{
    char sz[32];
    // Cuts toward zero at two decimals, so that a cap as written does not exceed the limit: 4096
    // pixels in centimetres are 108.373..., written as 108.37.
    std::snprintf(sz, sizeof sz, "%.2f", std::floor(std::fabs(d) * 100) / 100 * (d < 0 ? -1 : 1));
    std::string strOut = sz;
    // The format writes a decimal point each time, so the zeros of the whole part are not reached:
    // "3072.00" becomes "3072." and then "3072".
    while (strOut.back() == '0')
        strOut.pop_back();
    if (strOut.back() == '.')
        strOut.pop_back();
    return strOut;
}

// How far a property's numbers may go: pixels, per cent, and plain numbers
// (which Qt reads as pixels, or as a factor of a line's height).
struct CLimits {
    double dPixels = kHtmlLengthLimit;
    double dPercent = kHtmlPercentLimit;
    double dPlain = kHtmlLengthLimit;
};

CLimits LimitsOf(const std::string& strProperty)
{
    if (strProperty == "font-size")
        return {kHtmlFontSizeLimit, kHtmlPercentLimit, kHtmlFontSizeLimit};
    // A plain number in the shorthand is the weight.
    if (strProperty == "font")
        return {kHtmlFontSizeLimit, kHtmlPercentLimit, 1000};
    // A plain line height is a factor, so its limit is the per cent limit over 100: at most 10
    // times the font's line.
    if (strProperty == "line-height")
        return {kHtmlLengthLimit, kHtmlPercentLimit, kHtmlPercentLimit / 100.0};
    // Qt's own indents count steps of a tab's width.
    if (strProperty.rfind("-qt-", 0) == 0)
        return {64, 64, 64};
    return {};
}

// One number of a value, as bounded.
struct CNumber {
    double dValue = 0;
    std::string strUnit;
};

// VALUE with each number capped by LIMITS; the numbers go to *PNUMBERS.
std::string CappedNumbers(std::string_view value, const CLimits& limits, std::vector<CNumber>* pNumbers, int* pnCapped)
{
    std::string strOut;
    size_t nAt = 0;
    // A turn of the loop takes a string, a run that is no number, or a number with its unit, and
    // moves past it. Strings and other runs are copied as they stand.
    while (nAt < value.size()) {
        const char c = value[nAt];
        const char cNext = nAt + 1 < value.size() ? value[nAt + 1] : '\0';
        const char cThird = nAt + 2 < value.size() ? value[nAt + 2] : '\0';
        // A sign belongs to a number if a digit, or a point and a digit, follows it; otherwise it
        // is read as part of a name, as in "-qt-block".
        const bool bSign = (c == '+' || c == '-') && (IsDigit(cNext) || (cNext == '.' && IsDigit(cThird)));
        if (c == '"' || c == '\'') {
            const size_t nEnd = PastString(value, nAt);
            strOut.append(value.substr(nAt, nEnd - nAt));
            nAt = nEnd;
            continue;
        }
        if (!bSign && !IsDigit(c) && !(c == '.' && IsDigit(cNext))) {
            // A name, a colour or an address holds digits that are no number.
            size_t nEnd = nAt + 1;
            if (IsNameChar(c) || c == '#' || c == '\\')
                while (nEnd < value.size() && (IsNameChar(value[nEnd]) || value[nEnd] == '\\'))
                    nEnd += value[nEnd] == '\\' ? 2 : 1;
            // An escape steps over two characters, so a backslash at the end can carry the index
            // one past it.
            nEnd = std::min(nEnd, value.size());
            // An address is copied up to its closing bracket, as digits in it such as "a/5000.png"
            // would otherwise be capped.
            if (nEnd < value.size() && value[nEnd] == '(' && Lower(value.substr(nAt, nEnd - nAt)) == "url")
                nEnd = std::min(FindOutside(value, nEnd + 1, ")") + 1, value.size());
            strOut.append(value.substr(nAt, nEnd - nAt));
            nAt = nEnd;
            continue;
        }
        size_t nEnd = nAt + (bSign ? 1 : 0);
        while (nEnd < value.size() && (IsDigit(value[nEnd]) || value[nEnd] == '.'))
            ++nEnd;
        // An 'e' is an exponent if a digit follows it, with or without a sign between. So "1e9px"
        // is one huge number, while "2em" keeps its 'e' for the unit.
        if (nEnd + 1 < value.size() && (value[nEnd] == 'e' || value[nEnd] == 'E')
            && (IsDigit(value[nEnd + 1])
                || ((value[nEnd + 1] == '+' || value[nEnd + 1] == '-') && nEnd + 2 < value.size() && IsDigit(value[nEnd + 2])))) {
            nEnd += 2;
            while (nEnd < value.size() && IsDigit(value[nEnd]))
                ++nEnd;
        }
        const std::string strNumber(value.substr(nAt, nEnd - nAt));
        size_t nUnitEnd = nEnd;
        if (nUnitEnd < value.size() && value[nUnitEnd] == '%')
            ++nUnitEnd;
        else
            while (nUnitEnd < value.size() && std::isalpha(static_cast<unsigned char>(value[nUnitEnd])))
                ++nUnitEnd;
        CNumber number{std::strtod(strNumber.c_str(), nullptr), Lower(value.substr(nEnd, nUnitEnd - nEnd))};
        // The pixel limit is turned into the number's own unit: a font-size of 200pt has a limit
        // of 96 / (96 / 72) = 72 and is written as "72pt".
        const double dLimit = number.strUnit == "%" ? limits.dPercent
            : number.strUnit.empty()                ? limits.dPlain
                                                    : limits.dPixels / PixelsPer(number.strUnit);
        // An exponent too large for a double reads as infinity and is capped here as well. The
        // recorded number keeps the limit before Number cuts its decimals, so the height reckoned
        // from it is no less than what is written.
        if (!(std::fabs(number.dValue) <= dLimit)) {
            number.dValue = number.dValue < 0 ? -dLimit : dLimit;
            strOut += Number(number.dValue);
            ++*pnCapped;
        } else {
            strOut += strNumber;
        }
        strOut.append(value.substr(nEnd, nUnitEnd - nEnd));
        pNumbers->push_back(number);
        nAt = nUnitEnd;
    }
    return strOut;
}

// The shorthands are listed whole, so their left and right values count to the height too; the sum
// errs on the high side.
bool AddsHeight(const std::string& strProperty)
{
    static const char* const s_apszNames[] = {"margin", "margin-top", "margin-bottom", "padding", "padding-top",
        "padding-bottom", "height", "min-height", "border", "border-top", "border-bottom", "border-width",
        "border-top-width", "border-bottom-width", "top", "bottom"};
    return std::any_of(std::begin(s_apszNames), std::end(s_apszNames), [&](const char* p) { return strProperty == p; });
}

// Where the families of a font shorthand start: past its size and line height.
size_t FamiliesOfFont(std::string_view value)
{
    // In "bold 700 12px/1.5 Arial" the name and the bare digits are passed over, "12px" is taken
    // as the size, "/1.5" is skipped, and the result is the index of the blank before Arial. With
    // no size found it is npos, and Declaration leaves the families alone.
    size_t nAt = 0;
    while (nAt < value.size()) {
        while (nAt < value.size() && std::isspace(static_cast<unsigned char>(value[nAt])))
            ++nAt;
        const size_t nEnd = std::min(FindOutside(value, nAt, " \t\n\r\f/"), value.size());
        const std::string_view token = value.substr(nAt, nEnd - nAt);
        // A '/' with no size before it is passed over.
        nAt = std::max(nEnd, nAt + 1);
        const bool bNumber = !token.empty() && (IsDigit(token[0]) || token[0] == '.');
        if (!bNumber || std::all_of(token.begin(), token.end(), IsDigit))
            continue;
        while (nAt < value.size() && std::isspace(static_cast<unsigned char>(value[nAt])))
            ++nAt;
        if (nAt < value.size() && value[nAt] == '/') {
            nAt = value.find_first_not_of(" \t\n\r\f", nAt + 1);
            nAt = nAt == std::string_view::npos ? value.size() : FindOutside(value, nAt, " \t\n\r\f");
        }
        return nAt;
    }
    return std::string_view::npos;
}

// The line of the largest font a size's keyword names.
int KeywordLine(const std::string& strValue)
{
    static const struct {
        const char* pszName;
        int nPixels;
    } s_sizes[] = {{"xx-small", 9}, {"x-small", 10}, {"small", 13}, {"medium", 16}, {"large", 18}, {"x-large", 24},
        {"xx-large", 32}, {"larger", 32}, {"xxx-large", 48}};
    // Names are matched anywhere in the value, so "xx-large" also matches "x-large" and "large";
    // the largest wins, 32 pixels, a line of 50. A family name holding such a word can raise the
    // result but not lower it.
    const std::string strLower = Lower(strValue);
    int nLine = 0;
    for (const auto& size : s_sizes)
        if (strLower.find(size.pszName) != std::string::npos)
            nLine = std::max(nLine, CHtmlStyleBound::LineOf(size.nPixels));
    return nLine;
}

} // namespace

// The 2 added last covers the rounding: 13 pixels give 19.5, rounded up to 20, and so a line of
// 22.
int CHtmlStyleBound::LineOf(double dFontPixels)
{
    // The tallest font text may fall back to (Noto Sans CJK's line is 1.45
    // of its size), its ascent and descent each rounded up.
    return static_cast<int>(std::ceil(dFontPixels * 1.5)) + 2;
}

// A success uses up one of the sheets given to the constructor. Rules calls this for each @import
// it meets, so imports and links asked for through the same object share one count.
bool CHtmlStyleBound::TakeSheet()
{
    if (m_nSheetsLeft <= 0)
        return false;
    --m_nSheetsLeft;
    return true;
}

std::string CHtmlStyleBound::Length(const char* pszValue)
{
    // PSZVALUE must not be null. Signs, blanks and units make the value no length.
    std::string strText(pszValue);
    const bool bPercent = !strText.empty() && strText.back() == '%';
    if (bPercent)
        strText.pop_back();
    const size_t nDot = strText.find('.');
    const std::string strWhole = strText.substr(0, nDot);
    // Without a point the fraction stands in as "0" and passes the digit check; "12." and ".5"
    // fail it, as one side of the point is empty.
    const std::string strFraction = nDot == std::string::npos ? std::string("0") : strText.substr(nDot + 1);
    auto digits = [](const std::string& str) { return !str.empty() && std::all_of(str.begin(), str.end(), IsDigit); };
    // The bound of six digits keeps atoi within an int; a longer number is refused, not capped.
    if (strWhole.size() > 6 || !digits(strWhole) || !digits(strFraction))
        return std::string();
    const int nLimit = bPercent ? kHtmlPercentLimit : kHtmlLengthLimit;
    // Comparing the whole part is enough: 4095.9 is returned as written, while 4096.5 becomes
    // "4096" and counts as a cut.
    if (std::atoi(strWhole.c_str()) < nLimit)
        return pszValue;
    ++m_nCuts;
    return std::to_string(nLimit) + (bPercent ? "%" : "");
}

std::string CHtmlStyleBound::Faces(std::string_view list)
{
    std::string strOut;
    bool bCut = false;
    for (const std::string_view family : Split(list, ',')) {
        // Names are compared in lower case, without blanks or quotes, so "Arial" in quotes and
        // arial use up one place between them.
        std::string strName = Lower(Trimmed(family));
        if (strName.size() >= 2 && (strName.front() == '"' || strName.front() == '\'') && strName.back() == strName.front())
            strName = std::string(Trimmed(std::string_view(strName).substr(1, strName.size() - 2)));
        if (strName.empty())
            continue;
        // A face already counted passes even when the set is full, so text later in the page keeps
        // the faces its earlier text used.
        if (m_faces.count(strName) == 0 && m_faces.size() >= static_cast<size_t>(kHtmlFaceLimit)) {
            bCut = true;
            continue;
        }
        m_faces.insert(strName);
        strOut += strOut.empty() ? "" : ",";
        strOut += family;
    }
    // With nothing left out the list goes back exactly as it came, empty entries included.
    if (!bCut)
        return std::string(list);
    ++m_nCuts;
    return strOut;
}

std::string CHtmlStyleBound::Declaration(std::string_view text, CHtmlStyleRoom* pRoom, bool bSheet)
{
    const size_t nColon = text.find(':');
    // Text without a colon passes unchanged and adds no room.
    if (nColon == std::string_view::npos)
        return std::string(text);
    const std::string strProperty = Lower(Trimmed(text.substr(0, nColon)));
    const std::string_view value = text.substr(nColon + 1);
    std::vector<CNumber> numbers;
    int nCapped = 0;
    std::string strValue = CappedNumbers(value, LimitsOf(strProperty), &numbers, &nCapped);
    m_nCuts += nCapped;
    // The index is into the capped value, not the original, since capping can change the length of
    // what stands before the families.
    const size_t nFamilies = strProperty == "font-family" ? 0
        : strProperty == "font"                           ? FamiliesOfFont(strValue)
                                                          : std::string_view::npos;
    if (nFamilies != std::string_view::npos && !Trimmed(std::string_view(strValue).substr(nFamilies)).empty()) {
        const std::string strFaces = Faces(std::string_view(strValue).substr(nFamilies));
        // With no family left the whole declaration goes, a font's size included. Returning before
        // the room is reckoned keeps a dropped declaration from adding height.
        if (Trimmed(strFaces).empty())
            return std::string();
        strValue = strValue.substr(0, nFamilies) + strFaces;
    }
    double dPixels = 0;
    for (const CNumber& number : numbers) {
        const double dNumber = std::fabs(number.dValue) * PixelsPer(number.strUnit);
        // Qt sizes a font and sets a line's height only by absolute units.
        const bool bAbsolute = !IsRelative(number.strUnit);
        // A plain factor becomes per cent: 1.5 counts as 150, as "150%" does.
        if (strProperty == "line-height" && (number.strUnit.empty() || number.strUnit == "%"))
            pRoom->nLinePercent = std::max(pRoom->nLinePercent,
                static_cast<int>(std::ceil(std::fabs(number.dValue) * (number.strUnit.empty() ? 100 : 1))));
        else if (bAbsolute && strProperty == "line-height")
            pRoom->nLine = std::max(pRoom->nLine, static_cast<int>(std::ceil(dNumber)));
        else if (bAbsolute && (strProperty == "font-size" || (strProperty == "font" && !number.strUnit.empty())))
            pRoom->nLine = std::max(pRoom->nLine, CHtmlStyleBound::LineOf(dNumber));
        dPixels += dNumber;
    }
    // Keywords hold no number, so the loop above misses them.
    if (strProperty == "font-size" || strProperty == "font")
        pRoom->nLine = std::max(pRoom->nLine, KeywordLine(strValue));
    if (AddsHeight(strProperty)) {
        const int nHeight = static_cast<int>(std::ceil(dPixels));
        pRoom->nHeight += nHeight;
        // An element may match many rules but takes one value per property, so the sheets' height
        // grows by the rise of a property's largest: margin-top of 10, 30 and 20 pixels adds 10,
        // 20 and 0, in all 30.
        if (bSheet) {
            int& nLargest = m_sheetHeights[strProperty];
            m_sheetRoom.nHeight += std::max(0, nHeight - nLargest);
            nLargest = std::max(nLargest, nHeight);
        }
    }
    if (strValue == value)
        return std::string(text);
    return std::string(text.substr(0, nColon + 1)) + strValue;
}

std::string CHtmlStyleBound::Declarations(std::string_view text, CHtmlStyleRoom* pRoom)
{
    return DeclarationList(text, pRoom, false);
}

std::string CHtmlStyleBound::DeclarationList(std::string_view text, CHtmlStyleRoom* pRoom, bool bSheet)
{
    // The pieces are views into this copy, so it must live until the loop ends.
    const std::string strText = text.find("/*") == std::string_view::npos ? std::string(text) : WithoutComments(text);
    std::string strOut;
    for (const std::string_view piece : Split(strText, ';')) {
        const std::string strPiece = Declaration(piece, pRoom, bSheet);
        // An empty piece from a doubled ';' is kept; a piece that became empty was dropped by
        // Declaration and counts as a cut.
        if (strPiece.empty() && !piece.empty()) {
            ++m_nCuts;
            continue;
        }
        strOut += strOut.empty() ? "" : ";";
        strOut += strPiece;
    }
    return strOut;
}

// Rules from *PNAT to the end, or to the '}' that ends the block they are in.
std::string CHtmlStyleBound::Rules(std::string_view text, size_t* pnAt, int nDepth)
{
    std::string strOut;
    // A reference to the caller's index, so that a nested call leaves it on the '}' that ended its
    // block, or at the end of the text.
    size_t& nAt = *pnAt;
    while (nAt < text.size()) {
        const size_t nStop = std::min(FindOutside(text, nAt, nDepth > 0 ? "{;}" : "{;"), text.size());
        const std::string_view prelude = text.substr(nAt, nStop - nAt);
        const bool bBlock = nStop < text.size() && text[nStop] == '{';
        // TakeSheet stands last in the condition, so that only an @import uses up a sheet. A
        // refused one is skipped together with its ';'.
        if (!bBlock && Lower(Trimmed(prelude).substr(0, 7)) == "@import" && !TakeSheet()) {
            ++m_nCuts;
            nAt = nStop < text.size() && text[nStop] == ';' ? nStop + 1 : nStop;
            continue;
        }
        strOut.append(prelude);
        nAt = nStop;
        if (nAt >= text.size() || text[nAt] == '}')
            return strOut;
        strOut += text[nAt++];
        if (!bBlock)
            continue;
        const std::string strAt = Lower(Trimmed(prelude).substr(0, 6));
        // These hold rules of their own and are read by a nested call. Other blocks, and these
        // once nested too deep, are taken to their matching '}' as one list of declarations.
        if (nDepth < kRuleDepthLimit && (strAt == "@media" || strAt == "@suppo" || strAt == "@docum")) {
            strOut += Rules(text, pnAt, nDepth + 1);
        } else {
            size_t nEnd = nAt;
            for (int nOpen = 1; nEnd < text.size(); ++nEnd) {
                if (text[nEnd] == '"' || text[nEnd] == '\'') {
                    // One less than the string's end, as the loop's own step adds it back.
                    nEnd = PastString(text, nEnd) - 1;
                    continue;
                }
                nOpen += text[nEnd] == '{' ? 1 : text[nEnd] == '}' ? -1 : 0;
                if (nOpen == 0)
                    break;
            }
            CHtmlStyleRoom room;
            strOut += DeclarationList(text.substr(nAt, nEnd - nAt), &room, true);
            // The room's height is not carried over here, because Declaration has already added it
            // to the sheets' room property by property.
            m_sheetRoom.nLine = std::max(m_sheetRoom.nLine, room.nLine);
            m_sheetRoom.nLinePercent = std::max(m_sheetRoom.nLinePercent, room.nLinePercent);
            nAt = nEnd;
        }
        // Both branches stop on the closing '}' or at the end; a block the text leaves open is
        // left open in the result.
        if (nAt < text.size()) {
            strOut += '}';
            ++nAt;
        }
    }
    return strOut;
}

std::string CHtmlStyleBound::Sheet(std::string_view text)
{
    // Comments go first, so that a brace or ';' within one cannot shift where Rules sees a block
    // begin or end.
    const std::string strText = WithoutComments(text);
    size_t nAt = 0;
    std::string strOut;
    while (nAt < strText.size()) {
        strOut += Rules(strText, &nAt, 0);
        // A '}' with no block open: Qt's reader skips it too.
        if (nAt < strText.size())
            strOut += strText[nAt++];
    }
    // Done last and within strings too, so the sheet cannot hold an end tag that would close a
    // style element around it.
    std::replace(strOut.begin(), strOut.end(), '<', ' ');
    return strOut;
}
