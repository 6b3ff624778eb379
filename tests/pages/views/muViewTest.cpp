#include "pages/views/muView.h"

#include "pages/PageUrl.h"

#include <gtest/gtest.h>

#include <string>

TEST(MuView, ContentClassesFollowTheKindAndModule)
{
    struct Case {
        int nKind;
        int nModule;
        const char* pszClass;
    } const cases[] = {
        {PAGEURL_PAGE, 0, "CPageViewWnd"},
        {PAGEURL_HTTP, 0, "CHtmlViewWnd"},
        {PAGEURL_HTTP2, 0, "CHtmlViewWnd"},
        {PAGEURL_HTTPF10, 0, "CF10ProfileView"},
        {PAGEURL_MODULE, 0, "CNullViewWnd"},
        {PAGEURL_MODULE, 1, nullptr},
        {PAGEURL_MODULE, 16, "CHKModuleViewWnd"},
        {PAGEURL_MODULE, 17, nullptr},
        {PAGEURL_MODULE, 18, "CTickChartChequeRateBaseModuleWnd"},
        {PAGEURL_MODULE, 23, "CTradeViewWnd"},
        {PAGEURL_MODULE, 24, nullptr},
        {PAGEURL_MODULE, -1, nullptr},
        {PAGEURL_OHTTP, 0, nullptr},
        {PAGEURL_OTHER, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + "/" + std::to_string(c.nModule));
        LPCSTR pszClass = CmuView::ContentClassName(c.nKind, c.nModule);
        EXPECT_EQ(std::string(pszClass != nullptr ? pszClass : "-"), std::string(c.pszClass != nullptr ? c.pszClass : "-"));
    }
}

TEST(MuView, PrintScaleTakesTheTighterSideAndNothingForAnEmptyView)
{
    struct Case {
        int nHorzRes, nVertRes, cx, cy, nScale;
    } const cases[] = {
        // Height binds: (VERTRES - 400) / h.
        {4800, 6800, 800, 1600, 4},
        // Width binds: (HORZRES - 300) / w.
        {4800, 6800, 1000, 500, 4},
        // Never below 1.
        {400, 400, 1000, 1000, 1},
        {4800, 6800, 0, 600, 0},
        {4800, 6800, 800, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + "x" + std::to_string(c.cy));
        EXPECT_EQ(CmuView::PrintScale(c.nHorzRes, c.nVertRes, c.cx, c.cy), c.nScale);
    }
}
