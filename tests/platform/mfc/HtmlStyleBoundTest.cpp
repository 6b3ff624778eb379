#include "platform/mfc/HtmlStyleBound.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CInOut {
    const char* pszIn;
    const char* pszOut;
};

} // namespace

TEST(HtmlStyleBound, EachLengthIsCappedByItsUnitAndWhatNeedsNoCapStaysAsWritten)
{
    const CInOut cases[] = {
        {"margin-top:100000px", "margin-top:4096px"},
        {"margin: 1e7px -100000px", "margin: 4096px -4096px"},
        {"margin-top:100000", "margin-top:4096"},
        {"text-indent:1000em", "text-indent:256em"},
        {"width:1000000cm", "width:108.37cm"},
        {"height:99999999999999999999999px", "height:4096px"},
        {"font-size:1000pt", "font-size:72pt"},
        {"font: bold 700 9000px/2 Arial", "font: bold 700 96px/2 Arial"},
        {"font: / 9000px / Arial", "font: / 96px / Arial"},
        {"line-height:1000", "line-height:10"},
        {"line-height:100000%", "line-height:1000%"},
        {"-qt-block-indent:100000", "-qt-block-indent:64"},
        {"margin-top:12px; color: red ;font-weight:900", "margin-top:12px; color: red ;font-weight:900"},
        {"color:#100000;background:url(a100000.png);font-family:'F 100000'", "color:#100000;background:url(a100000.png);font-family:'F 100000'"},
        {"margin-top:/* a;b */100000px", "margin-top: 4096px"},
    };
    for (const auto& c : cases) {
        CHtmlStyleBound bound(0);
        CHtmlStyleRoom room;
        EXPECT_EQ(bound.Declarations(c.pszIn, &room), c.pszOut) << c.pszIn;
        EXPECT_EQ(bound.Cuts() > 0, std::string(c.pszIn) != c.pszOut) << c.pszIn;
    }
    const CInOut lengths[] = {{"100000", "4096"}, {"800", "800"}, {"12.5", "12.5"}, {"50%", "50%"}, {"5000%", "1000%"}, {"abc", ""},
        {"", ""}, {"1234567", ""}};
    CHtmlStyleBound bound(0);
    for (const auto& c : lengths)
        EXPECT_EQ(bound.Length(c.pszIn), c.pszOut) << c.pszIn;
}

TEST(HtmlStyleBound, TheRoomDeclarationsTakeIsToldAsBounded)
{
    CHtmlStyleBound bound(0);
    CHtmlStyleRoom room;
    bound.Declarations("margin:10px 0; padding-bottom:100000px; width:3000px; font-size:20px; line-height:150%", &room);
    EXPECT_EQ(room.nHeight, 10 + kHtmlLengthLimit) << "widths add no height";
    EXPECT_EQ(room.nLine, CHtmlStyleBound::LineOf(20));
    EXPECT_EQ(room.nLinePercent, 150);
    CHtmlStyleRoom relative;
    bound.Declarations("font-size:200%; line-height:3em", &relative);
    EXPECT_EQ(relative.nLine, 0) << "Qt sizes fonts and lines by absolute units only";
    CHtmlStyleRoom keyword;
    bound.Declarations("font-size:xx-large", &keyword);
    EXPECT_EQ(keyword.nLine, CHtmlStyleBound::LineOf(32));
}

TEST(HtmlStyleBound, PastTheFaceBoundNewFacesGoAndNamedOnesStay)
{
    CHtmlStyleBound bound(0);
    for (int i = 0; i < kHtmlFaceLimit; ++i)
        EXPECT_EQ(bound.Faces("F" + std::to_string(i)), "F" + std::to_string(i));
    EXPECT_EQ(bound.Cuts(), 0);
    EXPECT_EQ(bound.Faces("New, 'f0' , \"F1\""), " 'f0' , \"F1\"") << "a face named before, in any case or quotes, stays";
    EXPECT_EQ(bound.Faces("New"), "");
    CHtmlStyleRoom room;
    EXPECT_EQ(bound.Declarations("color:red;font-family:New;font-size:9px", &room), "color:red;font-size:9px");
    EXPECT_EQ(bound.Declarations("font:italic 12px/14px New, F2", &room), "font:italic 12px/14px F2");
    EXPECT_EQ(bound.Declarations("font:12px New", &room), "");
    EXPECT_GT(bound.Cuts(), 0);
}

TEST(HtmlStyleBound, ASheetIsBoundedRuleByRule)
{
    CHtmlStyleBound bound(1);
    const std::string strSheet = bound.Sheet("@import url(a.css); @import 'b.css';\n"
                                             "p { margin-top: 100000px } a</style><b{color:red}\n"
                                             "@media screen { h1 { margin: 8px 0 } @media print { i { padding: 3px } } }");
    EXPECT_EQ(strSheet, "@import url(a.css);\n"
                        "p { margin-top: 4096px } a /style> b{color:red}\n"
                        "@media screen { h1 { margin: 8px 0 } @media print { i { padding: 3px } } }");
    EXPECT_EQ(bound.SheetRoom().nHeight, kHtmlLengthLimit + 8 + 3) << "each property at its largest";
    bound.Sheet(".a { margin-bottom: 5000px } .b { margin-top: 1px; line-height: 30px } .c { line-height: 20px }");
    EXPECT_EQ(bound.SheetRoom().nHeight, 2 * kHtmlLengthLimit + 8 + 3) << "an element may match many rules";
    EXPECT_EQ(bound.SheetRoom().nLine, 30);
    EXPECT_FALSE(bound.TakeSheet());
    // Unbalanced and deeply nested text ends, as bounded as the rest.
    std::string strDeep;
    for (int i = 0; i < 10000; ++i)
        strDeep += "@media x{";
    strDeep += "p{margin-top:100000px";
    EXPECT_NE(CHtmlStyleBound(0).Sheet(strDeep).find("margin-top:4096px"), std::string::npos);
    EXPECT_EQ(CHtmlStyleBound(0).Sheet("}}p{margin-top:5px}{"), "}}p{margin-top:5px}{");
}
