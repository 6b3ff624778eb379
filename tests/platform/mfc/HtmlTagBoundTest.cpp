#include "platform/mfc/HtmlTagBound.h"

#include <gtest/gtest.h>

#include <gumbo.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Repeat(const std::string& strText, int nTimes)
{
    std::string strOut;
    for (int i = 0; i < nTimes; ++i)
        strOut += strText;
    return strOut;
}

struct CTree {
    int nDepth = 0;
    int nElements = 0;
};

// The parser's tree of PAGE: how deep it nests and how many elements it has.
CTree TreeOf(const std::string& strPage)
{
    GumboOutput* pOutput = gumbo_parse_with_options(&kGumboDefaultOptions, strPage.data(), strPage.size());
    CTree tree;
    std::vector<std::pair<const GumboNode*, int>> nodes = {{pOutput->root, 1}};
    while (!nodes.empty()) {
        const auto [pNode, nDepth] = nodes.back();
        nodes.pop_back();
        ++tree.nElements;
        tree.nDepth = std::max(tree.nDepth, nDepth);
        const GumboVector& children = pNode->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* pChild = static_cast<const GumboNode*>(children.data[i]);
            if (pChild->type == GUMBO_NODE_ELEMENT || pChild->type == GUMBO_NODE_TEMPLATE)
                nodes.push_back({pChild, nDepth + 1});
        }
    }
    // The tree is freed by its own recursion: it nests shallow enough by now.
    gumbo_destroy_output(&kGumboDefaultOptions, pOutput);
    return tree;
}

} // namespace

// Each page nests without bound as the parser reads it, by a path where a
// tag's end is implied, ignored or moved.
TEST(HtmlTagBound, ThePageTheParserReadsNestsWithinTheBound)
{
    const int nBound = 2 * kHtmlOpenLimit + 2 * kHtmlFormattingLimit + 8;
    const struct {
        const char* pszName;
        std::string strPage;
    } cases[] = {
        {"open bold tags", Repeat("<b>", 280000)},
        {"blocks", Repeat("<div>", 210000)},
        {"self-closed blocks", Repeat("<div/>", 100000)},
        {"links around blocks", Repeat("<a><div>", 50000)},
        {"items in quotes", Repeat("<li><blockquote>", 50000)},
        {"items in lists ended early", Repeat("<li><ul></li>", 50000)},
        {"a cell's end past its table", Repeat("<table><tr><td><table><tr></td>", 20000)},
        {"options around bold", Repeat("<option><b>", 50000)},
        {"a table in an object", Repeat("<p><object><p><table><td>", 20000)},
        {"a script's text", "<script>" + Repeat("<div>", 1000) + "</script>" + Repeat("<span>", 100000)},
        {"svg", "<svg>" + Repeat("<g>", 100000)},
        {"a style in svg", "<svg><style>" + Repeat("<g>", 100000)},
    };
    for (const auto& c : cases) {
        const std::string strBounded = ZulBoundHtmlTags(c.strPage);
        EXPECT_LE(TreeOf(strBounded).nDepth, nBound) << c.pszName;
    }
}

TEST(HtmlTagBound, FormattingLeftOpenIsOpenedAgainAtABoundedCost)
{
    std::string strPage = "<div>";
    for (int i = 0; i < 40; ++i)
        strPage += "<b id=" + std::to_string(i) + ">";
    strPage += "</div>" + Repeat("<p>x", 5000);
    const CTree tree = TreeOf(ZulBoundHtmlTags(strPage));
    EXPECT_LE(tree.nElements, 5000 * (kHtmlFormattingLimit + 2));
    EXPECT_GT(TreeOf(strPage).nElements, 5000 * 40) << "the parser alone opens every one again";
}

TEST(HtmlTagBound, ATagKeepsItsFirstAttributesAndThePageItsText)
{
    int nCut = 0;
    const std::string strBounded
        = ZulBoundHtmlTags("<td" + Repeat(" a=1", 100000) + " title='x\"y'>cell</td>" + Repeat("<b>", 1000) + "end", &nCut);
    EXPECT_LT(strBounded.size(), 2000u);
    EXPECT_NE(strBounded.find("cell"), std::string::npos);
    EXPECT_NE(strBounded.find("end"), std::string::npos);
    EXPECT_EQ(nCut, 100001 - kHtmlAttributeLimit + 1000 - kHtmlOpenLimit);
}

TEST(HtmlTagBound, AnOrdinaryPageIsReadAsItStands)
{
    const std::string strPage = "<!DOCTYPE html><html><head><title>a &lt; b</title><script>if (a<b) x='<div>';</script>"
                                "<!-- <b> --></head><body><p>one<p>two<ul><li>a<li><a href=x>b</a><li>c</ul>"
                                "<table><tr><td>1<td>2<tr><td colspan=2>3</table><font color=red>red<br>still</font>"
                                "<textarea><b>t</b></textarea></body></html>";
    int nCut = 0;
    const std::string strBounded = ZulBoundHtmlTags(strPage, &nCut);
    EXPECT_EQ(nCut, 0);
    for (const char* pszKept : {"<title>a &lt; b</title>", "if (a&lt;b) x='&lt;div>';", "<li><a href=\"x\">b</a>",
             "<td colspan=\"2\">3", "<font color=\"red\">red<br>still</font>", "<textarea>&lt;b>t&lt;/b></textarea>"})
        EXPECT_NE(strBounded.find(pszKept), std::string::npos) << pszKept << "\n" << strBounded;
    EXPECT_EQ(strBounded.find("<!--"), std::string::npos);
}
