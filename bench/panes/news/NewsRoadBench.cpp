// The news road's hot paths over the simulated market with 5,000 headlines in
// the cage: one kind-18 notification through the hub, the cage's fetch and
// the pane's insert and repaint, beside the hub's fan-out of the same
// notification to a window that does nothing; a filtered headline list built
// beside copying the 5,000 items unfiltered; the article view's page build
// and render of a 20 KB article beside the HTML control rendering the same
// document.
#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsDetailWnd.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsPaneWnd.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/NewsTitleListWnd.h"
#include "panes/news/NewsTitleWnd.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A single fixture starts the simulated hub, tops its cage up to 5,000 headlines and opens a news
// pane and a quiet window. The two notification runs send the same record through the hub and
// choose the receiver by adding or removing notify windows. The list runs work on the shared cage,
// and the article runs share one render routine. Because the fixture outlives each run, the
// notification floor puts the pane back as a receiver when it ends.
const int kHeadlines = 5000;
// The provider whose headline the notification brings; the recorded day is
// another's.
const char kNotified[] = "CNA";
const char kRecorded[] = "SIM";

class CBenchPane : public CNewsPaneWnd {
public:
    CNewsModeData* GetNewsModeData() override { return &m_data; }
    CNewsModeData m_data;
};

// Answers the quote message with 0 without passing it on, so a delivery to this window costs
// little more than the call; other messages go to CWnd.
class CQuietWnd : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == WM_ZUL_QUOTEDATA ? 0 : CWnd::WindowProc(message, wParam, lParam);
    }
};

std::string Article()
{
    std::string text;
    int n = 0;
    // The size counts UTF-8 bytes, not characters, so the text ends at or just past 20480 bytes.
    // The running number makes each section different.
    while (text.size() < 20 * 1024) {
        ++n;
        text += "<P>台積電表示，先進製程需求強勁，<b>3奈米</b>與<i>5奈米</i>產能利用率維持高檔，預估下季營收季增 5% "
                "至 7%，毛利率 53% 至 55%。第" + std::to_string(n) + "節</P><table border=1><tr><th>項目</th><th>本季"
                "</th></tr><tr><td>營收</td><td>6,259</td></tr></table>";
    }
    return text;
}

class CNewsBench {
public:
    CNewsBench()
    {
        char szFolder[] = "/tmp/zul-bench-news-XXXXXX";
        m_bReady = StartSimMarketHubAtNewHome(szFolder, m_parent, m_hub);
        m_pCage = m_bReady ? m_hub.GetNewsCage() : NULL;
        // A failed start leaves the pane null and the notified provider empty, and the benchmarks
        // skip on those.
        if (m_pCage == NULL)
            return;
        // The notified provider's headlines are the server's; the recorded
        // day fills the rest.
        for (int i = 0; i < m_pCage->GetHeadlineCount(); ++i) {
            const CNewsItem* pItem = m_pCage->GetHeadline(i);
            // The empty provider name marks that no headline has been taken yet, so the first
            // match is kept and later ones are passed over. With no match it stays empty and both
            // notification runs skip.
            if (pItem->GetProvider() == kNotified && m_notified.m_szProvider[0] == '\0') {
                memcpy(m_notified.m_szProvider, pItem->m_headline.m_szProvider, sizeof(m_notified.m_szProvider));
                memcpy(m_notified.m_szDate, pItem->m_headline.m_szDate, sizeof(m_notified.m_szDate));
                m_notified.m_nStart = pItem->GetSerial();
                m_notified.m_nCount = 1;
            }
        }
        // Earlier recorded headlines go first, and then the count starts from what is left, so the
        // filled cage holds 5,000 whatever number the server delivered below that.
        m_pCage->RemoveProviderHeadlines(kRecorded);
        for (int i = m_pCage->GetHeadlineCount(); i < kHeadlines; ++i) {
            NewsHeadline h;
            memset(&h, 0, sizeof(h));
            strcpy(h.m_szProvider, kRecorded);
            CString strText;
            // For i = 700 the month is 1 + 1 = 2 and the day 1 + 35 % 28 = 8, giving 20240208.
            // Days stop at 28, so the date exists in every month.
            strText.Format("2024%02d%02d", 1 + i / 600 % 5, 1 + i / 20 % 28);
            memcpy(h.m_szDate, strText.GetString(), 8);
            // For i = 700 this gives hour 9 + 11 % 5 = 10 and minute 40, so 104000.
            strText.Format("%02d%02d00", 9 + i / 60 % 5, i % 60);
            memcpy(h.m_szTime, strText.GetString(), 6);
            // The index stays below 5000, so it fits in a short.
            h.m_nSerial = static_cast<short>(i);
            snprintf(h.m_szTitle, sizeof(h.m_szTitle), "錄製的新聞標題第 %d 則", i);
            CString strKey;
            // The index ends the key, as in SIM,20240208,700, so headlines of the same date still
            // have different keys.
            strKey.Format("%s,%s,%d", kRecorded, h.m_szDate, i);
            m_pCage->GetStore().AddHeadline(1, 1700000000L - i * 60L, strKey, &h);
        }
        m_parentPane.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, NULL, NULL);
        m_quiet.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
        m_pPane = new CBenchPane;
        m_pPane->m_data.SetType(2);
        // Set before the pane is created; the article runs need its detail window and skip without
        // one.
        m_pPane->m_data.m_nShowDetailWnd = 1;
        m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &m_parentPane, 1);
        m_pPane->InitialUpdate();
        PumpPending();
        m_article = Article();
    }

    BOOL m_bReady = FALSE;
    CWnd m_parent;
    CStockMgr m_hub;
    // Obtained from the hub and not owned here.
    CNewsCage* m_pCage = NULL;
    NewsNotifyRecord m_notified {};
    CWnd m_parentPane;
    CQuietWnd m_quiet;
    CBenchPane* m_pPane = NULL;
    std::string m_article;
};

// Never destroyed: its windows would outlive the window system at exit.
CNewsBench& Bench()
{
    static CNewsBench* pBench = new CNewsBench;
    return *pBench;
}

// The notified provider's headlines leave the cage and the pane's list, so
// that the notification brings a new one each time.
void Forget(CNewsBench& b, BOOL bPane)
{
    // Clearing the cage does not refresh the pane's list, so the pane is rebuilt when it takes
    // part in the run.
    b.m_pCage->RemoveProviderHeadlines(kNotified);
    if (bPane)
        b.m_pPane->RebuildNewsListAndTicker();
}

void BM_Notify18_CageAndPane(benchmark::State& state)
{
    CNewsBench& b = Bench();
    if (!b.m_bReady || b.m_notified.m_szProvider[0] == '\0') {
        state.SkipWithError("no simulated news");
        return;
    }
    // Keeps the quiet window out of this run, so the time is that of the pane's delivery.
    b.m_hub.RemoveNotifyWnd(b.m_quiet.GetSafeHwnd());
    for (auto _ : state) {
        // Forgetting the headline and rebuilding the list are setup and stay outside the clock.
        state.PauseTiming();
        Forget(b, TRUE);
        state.ResumeTiming();
        b.m_hub.SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&b.m_notified));
        // The pane, its title window and the list each paint their own invalid area, so each is
        // updated inside the timed part.
        b.m_pPane->UpdateWindow();
        b.m_pPane->GetTitleWnd()->UpdateWindow();
        b.m_pPane->GetTitleWnd()->GetList()->UpdateWindow();
    }
    state.counters["cage"] = b.m_pCage->GetHeadlineCount();
    state.counters["pane"] = b.m_pPane->GetNewsList()->GetCount();
}
BENCHMARK(BM_Notify18_CageAndPane)->Unit(benchmark::kMicrosecond);

void BM_Floor_Notify18_HubToQuietWindow(benchmark::State& state)
{
    CNewsBench& b = Bench();
    if (!b.m_bReady || b.m_notified.m_szProvider[0] == '\0') {
        state.SkipWithError("no simulated news");
        return;
    }
    // Swaps the pane for the quiet window, so the hub has the same sending to do without the
    // pane's work.
    b.m_hub.RemoveNotifyWnd(b.m_pPane->GetSafeHwnd());
    b.m_hub.AddNotifyWnd(b.m_quiet.GetSafeHwnd());
    for (auto _ : state) {
        state.PauseTiming();
        // The pane is no longer notified, so only the cage has to forget.
        Forget(b, FALSE);
        state.ResumeTiming();
        b.m_hub.SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&b.m_notified));
    }
    // Undoes the swap, as later runs use the same hub and expect the pane to be notified.
    b.m_hub.RemoveNotifyWnd(b.m_quiet.GetSafeHwnd());
    b.m_hub.AddNotifyWnd(b.m_pPane->GetSafeHwnd());
}
BENCHMARK(BM_Floor_Notify18_HubToQuietWindow)->Unit(benchmark::kMicrosecond);

void BM_NewsListLoadFiltered(benchmark::State& state)
{
    CNewsBench& b = Bench();
    if (b.m_pCage == NULL) {
        state.SkipWithError("no cage");
        return;
    }
    CNewsProviderList filter;
    b.m_pCage->FillProviderList(&filter);
    // All three filters are switched on and then every provider and category is selected, so the
    // filter tests run while the choice of provider or category leaves the headlines in.
    filter.SetFilterProvider(1);
    filter.SetFilterCat(1);
    filter.SetFilterDate(1);
    for (int i = 0; i < filter.GetProviderCount(); ++i)
        filter.SelectProvider(i, TRUE);
    for (int i = 0; i < filter.GetCategoryCount(); ++i)
        filter.SelectCategory(i, TRUE);
    CNewsList list;
    list.Attach(b.m_pCage);
    CStringArray categories;
    // The codes are worked out once, before the loop, so only Load is timed.
    list.GetSelectedCategoryCodes(&filter, categories);
    const CStringArray none;
    // The range covers all of 2024, and the recorded dates fall between January and May of that
    // year.
    for (auto _ : state)
        list.Load(&filter, none, categories, "20240101", "20241231", -1);
    state.counters["cage"] = b.m_pCage->GetHeadlineCount();
    state.counters["kept"] = list.GetCount();
}
BENCHMARK(BM_NewsListLoadFiltered)->Unit(benchmark::kMicrosecond);

void BM_Floor_CopyItemsUnfiltered(benchmark::State& state)
{
    CNewsBench& b = Bench();
    if (b.m_pCage == NULL) {
        state.SkipWithError("no cage");
        return;
    }
    std::vector<CNewsItem*> copies;
    for (auto _ : state) {
        // clear keeps the vector's storage, so this allocates in the first pass and later ones
        // reuse it. Creating and deleting the items is timed in each pass.
        copies.reserve(static_cast<size_t>(b.m_pCage->GetHeadlineCount()));
        for (int i = 0; i < b.m_pCage->GetHeadlineCount(); ++i)
            copies.push_back(new CNewsItem(*b.m_pCage->GetHeadline(i)));
        for (CNewsItem* p : copies)
            delete p;
        copies.clear();
    }
}
BENCHMARK(BM_Floor_CopyItemsUnfiltered)->Unit(benchmark::kMicrosecond);

// Renders into an 800 by 600 memory bitmap of the article view's control,
// once with the page built each time and once with it built beforehand.
void RunArticleRender(benchmark::State& state, BOOL bBuild)
{
    // The pane is null when the fixture stopped early, so it is tested before its article view is
    // asked for.
    CNewsBench& b = Bench();
    CNewsDetailWnd* pDetail = b.m_pPane != NULL ? b.m_pPane->GetDetailWnd() : NULL;
    if (pDetail == NULL) {
        state.SkipWithError("no article view");
        return;
    }
    CClientDC screen(&pDetail->GetHtml());
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 800, 600);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const CString strStyle = pDetail->BuildStyle();
    const CString strBody(b.m_article.c_str());
    const CString strBuilt = CNewsDetailWnd::ComposePage(strStyle, "", strBody);
    for (auto _ : state) {
        // Both runs hand the control a page made of the same style and body, so their difference
        // is the cost of BuildStyle and ComposePage. The prebuilt case still makes a CString copy.
        const CString strPage = bBuild ? CNewsDetailWnd::ComposePage(pDetail->BuildStyle(), "", strBody) : strBuilt;
        pDetail->GetHtml().SetHTML(strPage, FALSE);
        pDetail->GetHtml().DrawPage(&dc, 1);
    }
    // The bitmap is destroyed before the DC, so it must be deselected first.
    dc.SelectObject(pOld);
}

void BM_ArticleBuildPageAndRender20K(benchmark::State& state)
{
    RunArticleRender(state, TRUE);
}
BENCHMARK(BM_ArticleBuildPageAndRender20K)->Unit(benchmark::kMillisecond);

void BM_Floor_HtmlRenderSameDocument(benchmark::State& state)
{
    RunArticleRender(state, FALSE);
}
BENCHMARK(BM_Floor_HtmlRenderSameDocument)->Unit(benchmark::kMillisecond);

} // namespace
