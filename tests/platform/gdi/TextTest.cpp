#include "platform/gdi/Drawing.h"
#include "platform/gdi/Text.h"
#include "tests/platform/gdi/Canvas.h"

#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

HFONT Font(int height, const char* face, int weight = FW_NORMAL)
{
    return CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// Selects a font into a canvas for one test, and deletes it afterwards.
class CFontScope {
public:
    CFontScope(HDC dc, HFONT font) : m_dc(dc), m_font(font), m_old(SelectObject(dc, font)) {}
    ~CFontScope()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
    }

private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_old;
};

bool ValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

int TextWidth(HDC dc, const std::string& text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

TEST(Text, FontHeightsFollowWindowsRules)
{
    struct Case {
        int height;
        const char* face;
        int cell;
        int em;
    };
    // Negative: the em is the height asked for; positive: the cell is, before
    // it grows to hold the ideographs of the face drawn in place of the CJK
    // faces and of Courier New, and the accented capitals of the face drawn.
    const Case cases[] = {
        {-16, "Arial", 18, 16}, {16, "Arial", 17, 14}, {-12, "新細明體", 13, 12}, {12, "新細明體", 13, 12},
        {-20, "PMingLiU", 23, 20}, {-12, "微軟正黑體", 16, 12}, {-13, "Courier New", 16, 13}, {0, "Arial", 17, 14}};
    CCanvas canvas(8, 8);
    for (const Case& c : cases) {
        CFontScope font(canvas.Dc(), Font(c.height, c.face));
        TEXTMETRIC tm{};
        ASSERT_TRUE(GetTextMetrics(canvas.Dc(), &tm));
        EXPECT_EQ(tm.tmHeight, c.cell) << c.face << " " << c.height;
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em) << c.face << " " << c.height;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        char face[LF_FACESIZE] = {};
        GetTextFace(canvas.Dc(), LF_FACESIZE, face);
        EXPECT_STREQ(face, c.face);
    }
}

// The CJK faces are not installed; the cell grows to hold the glyphs of the
// face drawn instead, so that rows of one cell's height do not overlap.
TEST(Text, TheCellHoldsTheIdeographsOfTheFaceDrawnInstead)
{
    const char* const faces[] = {"新細明體", "細明體", "PMingLiU", "標楷體", "微軟正黑體", "新宋体", "Arial", "Tahoma",
        "Segoe UI"};
    const std::string text = "國覽鴻盤";
    for (const char* face : faces) {
        for (int height : {-11, -12, -13, -16, 12, 24, -200}) {
            CCanvas canvas(height < -100 ? 900 : 120, height < -100 ? 300 : 60);
            CFontScope font(canvas.Dc(), Font(height, face));
            TEXTMETRIC tm{};
            ASSERT_TRUE(GetTextMetrics(canvas.Dc(), &tm));
            SetBkMode(canvas.Dc(), TRANSPARENT);
            TextOut(canvas.Dc(), 4, 10, text.c_str(), static_cast<int>(text.size()));
            const RECT ink = canvas.InkBox(kWhite);
            EXPECT_GE(ink.top, 10) << face << " " << height;
            EXPECT_LE(ink.bottom, 10 + tm.tmHeight) << face << " " << height;
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << face << " " << height;
        }
    }
}

// Each glyph drawn alone, of the ideographs, the CJK punctuation and
// fullwidth forms, bopomofo and Latin with its accented capitals: none
// reaches above the cell, where the row above would cover its top.
TEST(Text, NoGlyphRisesAboveTheCell)
{
    auto utf8 = [](unsigned cp) {
        std::string text;
        if (cp < 0x80) {
            text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            text += static_cast<char>(0xC0 | (cp >> 6));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (cp >> 12));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return text;
    };
    struct Range {
        unsigned from;
        unsigned to;
        unsigned step;
    };
    const Range ranges[] = {{0x4E00, 0x9FA5, 29}, {0x3001, 0x301F, 1}, {0xFF01, 0xFF5E, 1}, {0x3105, 0x3129, 1},
        {0x21, 0x7E, 1}, {0xC0, 0xFF, 1}};
    const char* const faces[] = {"新細明體", "細明體", "標楷體", "微軟正黑體", "新宋体", "Arial", "Tahoma", "MS Shell Dlg",
        "Segoe UI"};
    const int kTop = 40;
    for (const char* face : faces) {
        for (int height : {-9, -11, -12, -13, -14, -16, -18, -20, -24, 12, 16}) {
            CCanvas canvas(40, 120);
            CFontScope font(canvas.Dc(), Font(height, face));
            SetBkMode(canvas.Dc(), TRANSPARENT);
            for (const Range& range : ranges) {
                for (unsigned cp = range.from; cp <= range.to; cp += range.step) {
                    canvas.Fill(kWhite);
                    const std::string text = utf8(cp);
                    TextOut(canvas.Dc(), 4, kTop, text.c_str(), static_cast<int>(text.size()));
                    const RECT ink = canvas.InkBox(kWhite);
                    ASSERT_FALSE(ink.bottom > ink.top && ink.top < kTop) << face << " " << height << " " << text;
                }
            }
        }
    }
}

// A dialog's list draws its focus rectangle and its selection's edge on a
// row's top line: the cell's spare row lies above the ideographs, not below.
TEST(Text, TheIdeographsLeaveTheCellsSpareRowOnTop)
{
    for (const char* face : {"新細明體", "細明體", "標楷體"}) {
        for (int height : {-11, -12, -16, 12}) {
            CCanvas canvas(120, 60);
            CFontScope font(canvas.Dc(), Font(height, face));
            TEXTMETRIC tm{};
            ASSERT_TRUE(GetTextMetrics(canvas.Dc(), &tm));
            SetBkMode(canvas.Dc(), TRANSPARENT);
            TextOut(canvas.Dc(), 4, 10, "國覽鴻盤參考價", static_cast<int>(std::strlen("國覽鴻盤參考價")));
            const RECT ink = canvas.InkBox(kWhite);
            ASSERT_LT(ink.bottom - ink.top, tm.tmHeight) << face << " " << height;
            EXPECT_GT(ink.top, 10) << face << " " << height;
            EXPECT_LE(ink.bottom, 10 + tm.tmHeight) << face << " " << height;
        }
    }
}

TEST(Text, PositiveHeightsDrawSmallerGlyphsThanNegativeOnes)
{
    int inkHeight[2] = {};
    int heights[2] = {-40, 40};
    for (int i = 0; i < 2; ++i) {
        CCanvas canvas(80, 80);
        CFontScope font(canvas.Dc(), Font(heights[i], "Arial"));
        TextOut(canvas.Dc(), 4, 4, "H", 1);
        RECT ink = canvas.InkBox(kWhite);
        inkHeight[i] = ink.bottom - ink.top;
    }
    EXPECT_GT(inkHeight[0], inkHeight[1]);
    EXPECT_NEAR(inkHeight[0], 29, 2);
}

TEST(Text, CjkTextDrawsRealGlyphs)
{
    auto render = [](const char* text) {
        CCanvas canvas(40, 40);
        CFontScope font(canvas.Dc(), Font(-24, "新細明體"));
        SetBkMode(canvas.Dc(), TRANSPARENT);
        TextOut(canvas.Dc(), 4, 4, text, static_cast<int>(std::strlen(text)));
        return canvas.Snapshot();
    };
    // A code point no font has: what a missing glyph looks like.
    std::vector<DWORD> missing = render("\xF4\x8F\xBF\xBD");
    std::vector<DWORD> guo = render("國");
    std::vector<DWORD> ce = render("測");
    EXPECT_NE(guo, missing);
    EXPECT_NE(ce, missing);
    EXPECT_NE(guo, ce);
    int ink = 0;
    for (DWORD pixel : guo)
        ink += (pixel & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    EXPECT_GT(ink, 40);
}

// GDI forms no ligatures: a pair drawn whole looks as its letters drawn one
// by one at the pen positions its extents give.
TEST(Text, LettersDrawTheirOwnGlyphsWithoutLigatures)
{
    for (const char* face : {"DejaVu Sans", "Arial", "Times New Roman"}) {
        SCOPED_TRACE(face);
        CCanvas whole(120, 60);
        CCanvas apart(120, 60);
        CFontScope wholeFont(whole.Dc(), Font(-40, face));
        CFontScope apartFont(apart.Dc(), Font(-40, face));
        SetBkMode(whole.Dc(), TRANSPARENT);
        SetBkMode(apart.Dc(), TRANSPARENT);
        TextOut(whole.Dc(), 4, 4, "ffi", 3);
        int ends[3] = {};
        ASSERT_TRUE(GetTextExtentExPoint(apart.Dc(), "ffi", 3, -1, nullptr, ends, nullptr));
        TextOut(apart.Dc(), 4, 4, "f", 1);
        TextOut(apart.Dc(), 4 + ends[0], 4, "f", 1);
        TextOut(apart.Dc(), 4 + ends[1], 4, "i", 1);
        EXPECT_EQ(whole.Snapshot(), apart.Snapshot());
    }
}

TEST(Text, EndEllipsisKeepsWholeCharacters)
{
    const char* texts[] = {"台積電聯發科鴻海精密", "ab😀😀😀😀cd", "abcdefghijklmnop", "價格 12.35 漲 0.45"};
    CCanvas canvas(200, 40);
    CFontScope font(canvas.Dc(), Font(-14, "新細明體"));
    for (const char* text : texts) {
        for (int width : {24, 41, 57, 70}) {
            std::string original = text;
            std::vector<char> buffer(original.begin(), original.end());
            buffer.resize(original.size() + 5, '\0');
            RECT rect{0, 0, width, 20};
            DrawText(canvas.Dc(), buffer.data(), static_cast<int>(original.size()), &rect,
                DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
            std::string shown = buffer.data();
            ASSERT_TRUE(ValidUtf8(shown)) << text << " at " << width;
            if (TextWidth(canvas.Dc(), original) <= width) {
                EXPECT_EQ(shown, original);
                continue;
            }
            ASSERT_GE(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
            std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_EQ(original.compare(0, kept.size(), kept), 0) << shown;
            EXPECT_LE(TextWidth(canvas.Dc(), shown), width) << shown;
        }
    }
}

TEST(Text, PathEllipsisKeepsTheFileName)
{
    CCanvas canvas(200, 40);
    CFontScope font(canvas.Dc(), Font(-12, "Arial"));
    std::string path = "C:\\Program Files\\zulKOR\\data\\quotes.dat";
    std::vector<char> buffer(path.begin(), path.end());
    buffer.resize(path.size() + 5, '\0');
    RECT rect{0, 0, TextWidth(canvas.Dc(), "C:\\Pro...\\quotes.dat") + 1, 20};
    DrawText(canvas.Dc(), buffer.data(), -1, &rect, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
    std::string shown = buffer.data();
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 11), "\\quotes.dat") << shown;
}

TEST(Text, WordBreakCalcRectAndPrefixes)
{
    CCanvas canvas(200, 80);
    CFontScope font(canvas.Dc(), Font(-12, "新細明體"));
    TEXTMETRIC tm{};
    GetTextMetrics(canvas.Dc(), &tm);
    struct Case {
        const char* text;
        const char* firstLine;
        int lines;
    };
    // CJK breaks between any two characters; Latin text only at spaces.
    const Case cases[] = {{"台積電聯發科", "台積電", 2}, {"alpha beta gamma", "alpha beta", 2},
        {"alpha\nbeta", "alpha", 2}, {"台積電", "台積電", 1}};
    for (const Case& c : cases) {
        RECT rect{0, 0, TextWidth(canvas.Dc(), c.firstLine) + 1, 0};
        int height = DrawText(canvas.Dc(), c.text, -1, &rect, DT_WORDBREAK | DT_CALCRECT);
        EXPECT_EQ(height, c.lines * tm.tmHeight) << c.text;
        EXPECT_EQ(rect.bottom, c.lines * tm.tmHeight) << c.text;
        EXPECT_EQ(rect.right, TextWidth(canvas.Dc(), c.firstLine)) << c.text << ": narrowed to the widest line";
    }
    RECT wide{10, 0, 190, 0};
    DrawText(canvas.Dc(), "alpha\nbeta", -1, &wide, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(wide.right, 10 + TextWidth(canvas.Dc(), "alpha"));
    RECT narrow{0, 0, 5, 0};
    DrawText(canvas.Dc(), "alpha", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(narrow.right, TextWidth(canvas.Dc(), "alpha")) << "a word wider than the box widens it";
    RECT single{0, 0, 0, 0};
    DrawText(canvas.Dc(), "國泰金 21.5", -1, &single, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(single.right, TextWidth(canvas.Dc(), "國泰金 21.5"));
    EXPECT_EQ(single.bottom, tm.tmHeight);

    RECT prefix{0, 0, 0, 0};
    DrawText(canvas.Dc(), "&File", -1, &prefix, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(prefix.right, TextWidth(canvas.Dc(), "File"));
    DrawText(canvas.Dc(), "&File", -1, &prefix, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(prefix.right, TextWidth(canvas.Dc(), "&File"));
    DrawText(canvas.Dc(), "A&&B", -1, &prefix, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(prefix.right, TextWidth(canvas.Dc(), "A&B"));
}

TEST(Text, AlignmentPlacesTheInk)
{
    CCanvas canvas(120, 40);
    CFontScope font(canvas.Dc(), Font(-16, "Arial"));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    RECT rect{0, 0, 100, 30};
    DrawText(canvas.Dc(), "88", -1, &rect, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    RECT ink = canvas.InkBox(kWhite);
    EXPECT_GE(ink.right, 96);
    EXPECT_LE(ink.right, 100);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 15, 3);

    canvas.Fill(kWhite);
    TEXTMETRIC tm{};
    GetTextMetrics(canvas.Dc(), &tm);
    SetTextAlign(canvas.Dc(), TA_RIGHT | TA_BASELINE);
    TextOut(canvas.Dc(), 60, 30, "H", 1);
    ink = canvas.InkBox(kWhite);
    EXPECT_LE(ink.right, 60);
    EXPECT_GE(ink.right, 57);
    EXPECT_LE(ink.bottom, 31);
    EXPECT_GE(ink.bottom, 29);

    // An opaque background covers the text's whole cell.
    canvas.Fill(kWhite);
    SetTextAlign(canvas.Dc(), TA_LEFT | TA_TOP | TA_UPDATECP);
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    MoveToEx(canvas.Dc(), 5, 2, nullptr);
    TextOut(canvas.Dc(), 0, 0, "Hi", 2);
    POINT position{};
    GetCurrentPositionEx(canvas.Dc(), &position);
    EXPECT_EQ(position.x, 5 + TextWidth(canvas.Dc(), "Hi"));
    EXPECT_EQ(canvas.At(5, 2), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(5, 2 + tm.tmHeight - 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(5, 2 + tm.tmHeight), kWhite);
}

TEST(Text, EscapementTurnsTheText)
{
    CCanvas canvas(80, 80);
    HFONT font = CreateFont(-16, 0, 900, 900, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    CFontScope scope(canvas.Dc(), font);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOut(canvas.Dc(), 10, 70, "WWWW", 4);
    RECT ink = canvas.InkBox(kWhite);
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
    EXPECT_LE(ink.bottom, 71);
}

TEST(Text, ExtentsCountBytesAndFitWholeCharacters)
{
    CCanvas canvas(8, 8);
    CFontScope font(canvas.Dc(), Font(-12, "新細明體"));
    const char* text = "台積電";
    int two = TextWidth(canvas.Dc(), "台積");
    int fit = 0;
    int dx[9] = {};
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPoint(canvas.Dc(), text, 9, two, &fit, dx, &size));
    EXPECT_EQ(fit, 6);
    EXPECT_EQ(dx[0], dx[2]);
    EXPECT_EQ(dx[5], two);
    EXPECT_EQ(dx[8], size.cx);
    EXPECT_EQ(size.cx, TextWidth(canvas.Dc(), text));

    // ETO_OPAQUE fills the rectangle even for empty text; ETO_CLIPPED keeps ink inside it.
    CCanvas wide(80, 30);
    CFontScope wideFont(wide.Dc(), Font(-16, "Arial"));
    SetBkColor(wide.Dc(), RGB(0, 255, 0));
    RECT fill{0, 0, 10, 10};
    ExtTextOut(wide.Dc(), 0, 0, ETO_OPAQUE, &fill, "", 0, nullptr);
    EXPECT_EQ(wide.Count(RGB(0, 255, 0)), 100);
    wide.Fill(kWhite);
    SetBkMode(wide.Dc(), TRANSPARENT);
    RECT clip{0, 0, 12, 30};
    ExtTextOut(wide.Dc(), 2, 2, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
    EXPECT_LE(wide.InkBox(kWhite).right, 12);
    EXPECT_GT(wide.CountNot(kWhite), 0);
}

} // namespace

