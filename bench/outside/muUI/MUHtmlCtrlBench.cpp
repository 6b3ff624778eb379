// A 20 KB article page laid out and painted at 800 x 600 by the HTML
// control into a memory DC; its floor is the rich-text engine laying out the
// same document and drawing it onto an image of that size. Beside them the
// pages that ended the program or froze the view, each to be within a second.
#include "outside/muUI/MUHtmlCtrl.h"

#include "platform/mfc.h"
#include "platform/user/WindowSystem.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Headings, paragraphs, a table, links: about 20 KB.
std::string ArticlePage()
{
    std::string page = "<html><head><title>台積電法說會</title></head><body><h1>台積電第四季法說會重點</h1>";
    int n = 0;
    while (page.size() < 20 * 1024) {
        ++n;
        page += "<h3>第" + std::to_string(n) + "節 營運展望</h3><p>台積電表示，先進製程需求強勁，"
                "<b>3奈米</b>與<i>5奈米</i>產能利用率維持高檔，預估下季營收季增 5% 至 7%，毛利率 53% 至 55%。"
                "<a href=\"http://127.0.0.1/news/" + std::to_string(n) + ".htm\">全文</a></p>"
                "<table border=\"1\" cellspacing=\"0\"><tr><th>項目</th><th>本季</th><th>上季</th></tr>"
                "<tr><td>營收</td><td>6,259</td><td>5,467</td></tr><tr><td>毛利率</td><td>53.1%</td><td>51.8%</td></tr>"
                "</table>";
    }
    return page + "</body></html>";
}

class CBenchSetup {
public:
    CBenchSetup()
    {
        char pattern[] = "/tmp/zul-bench-html-XXXXXX";
        std::string folder = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        setenv("ZUL_HOME", folder.c_str(), 1);
        ZulEnsureWindowSystem();
        m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        m_html.Create(CRect(0, 0, 800, 600), &m_parent, 1, 0, 0, WS_CHILD | WS_VISIBLE);
        m_page = ArticlePage();
    }

    CWnd m_parent;
    CMUHtmlCtrl m_html;
    std::string m_page;
};

CBenchSetup& Setup()
{
    static CBenchSetup setup;
    return setup;
}

// The page set, laid out (WHOLE: all of it, as the scroll bars ask for it
// once the page is shown) and painted.
void LayOutAndPaint(benchmark::State& state, const std::string& page, bool bWhole)
{
    CBenchSetup& setup = Setup();
    CClientDC screen(&setup.m_html);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 800, 600);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (auto _ : state) {
        setup.m_html.SetHTML(page.c_str(), FALSE);
        if (bWhole)
            benchmark::DoNotOptimize(setup.m_html.GetDocHeight());
        setup.m_html.DrawPage(&dc, 1);
    }
    dc.SelectObject(pOld);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_HtmlPageLayoutAndPaint(benchmark::State& state)
{
    LayOutAndPaint(state, Setup().m_page, false);
}
BENCHMARK(BM_HtmlPageLayoutAndPaint)->Unit(benchmark::kMillisecond);

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// 20,000 elements, each naming a face of its own.
std::string Faces(const std::string& before, const std::string& after)
{
    std::string out;
    for (int i = 0; i < 20000; ++i)
        out += before + std::to_string(i) + after;
    return out;
}

BENCHMARK_CAPTURE(LayOutAndPaint, OpenBold280000, Repeat("<b>", 280000), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, InlineBold100000, Repeat("<b>x", 100000), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Blocks1MB, Repeat("<div>", 210000), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Images20000, Repeat("<img src=\"a.png\">", 20000), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Attributes100000, "<table><tr><td" + Repeat(" a=1", 100000) + ">x</td></tr></table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Spans100, "<table>" + Repeat("<tr><td colspan=100 rowspan=100>x", 100) + "</table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Spans200, "<table>" + Repeat("<tr><td colspan=200 rowspan=200>x", 200) + "</table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Cells10000, "<table>" + Repeat("<tr>" + Repeat("<td>12,345", 10), 1000) + "</table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Paragraphs1MB, Repeat("<p>x", 250000), true)->Unit(benchmark::kMillisecond);
// The pages above grown to a megabyte.
BENCHMARK_CAPTURE(LayOutAndPaint, InlineBold1MB, Repeat("<b>x", 262144), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Images1MB, Repeat("<img src=\"a.png\">", 61680), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Cells1MB, "<table>" + Repeat("<tr>" + Repeat("<td>12,345", 10), 10480) + "</table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Spans1MB, "<table>" + Repeat("<tr><td colspan=9 rowspan=9>x", 37449) + "</table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Words1MB, Repeat("x ", 524288), true)->Unit(benchmark::kMillisecond);
// Pages past the height where the layout never returns, and of many font faces.
BENCHMARK_CAPTURE(LayOutAndPaint, TallMargins85, Repeat("<p style=\"margin-top:100000px\">x</p>", 85), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, TallImages200, Repeat("<img src=\"a.png\" width=\"800\" height=\"100000\">", 200), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, SheetMargins2000, "<style>p { margin-top: 100000px }</style>" + Repeat("<p>x</p>", 2000), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, LineEnds1MB, "<pre>" + std::string(1 << 20, '\n') + "x</pre>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, WordsInANarrowCell, "<table><tr><td>" + Repeat("x ", 450000) + "</td><td width=\"4000\">y</td></tr></table>",
    true)->Unit(benchmark::kMillisecond);
// Letters where a cell may be narrow: a one-pixel cell wraps at every one.
BENCHMARK_CAPTURE(LayOutAndPaint, Letters96pxInANarrowCell60000,
    "<table><tr><td width=1 style=\"font-size:96px\">" + std::string(60000, 'x') + "</td></tr></table>", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, LettersInANarrowCell1MB, "<table><tr><td width=1>" + std::string(1 << 20, 'x') + "</td></tr></table>",
    true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, ChineseInANarrowCell1MB, "<table><tr><td width=1>" + Repeat("\xE8\x82\xA1", 349525) + "</td></tr></table>",
    true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, Letters96px1MB, "<p style=\"font-size:96px\">" + std::string(1 << 20, 'x'), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, FontFaces20000, Faces("<font face=\"F", "\">x</font>"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndPaint, FontFamilies20000, Faces("<span style=\"font-family:F", ", serif\">x</span>"), true)
    ->Unit(benchmark::kMillisecond);

void BM_Floor_TextDocumentDrawContents(benchmark::State& state)
{
    CBenchSetup& setup = Setup();
    QImage image(800, 600, QImage::Format_RGB32);
    QString html = QString::fromStdString(setup.m_page);
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        doc.setTextWidth(800);
        QPainter painter(&image);
        image.fill(Qt::white);
        doc.drawContents(&painter, QRectF(0, 0, 800, 600));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.m_page.size()));
}
BENCHMARK(BM_Floor_TextDocumentDrawContents)->Unit(benchmark::kMillisecond);

} // namespace
