// The browser view's pages through the view's own path: the answer decoded,
// rebuilt, set, laid out whole and drawn. No page may end the program, and
// what reaches the layout stays within the rebuild's bounds.
#include "platform/mfc/HtmlSanitize.h"
#include "platform/mfc/HtmlViewEngine.h"
#include "tests/platform/mfc/HtmlPageShape.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void Check(bool bHolds, const char* pszWhat)
{
    if (!bHolds) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

// Made at the first input and kept to the end, as the program keeps its own.
CHtmlViewEngine& Engine()
{
    static int s_nArgc = 1;
    static char s_szName[] = "fuzz_HtmlPage";
    static char* s_apszArgv[] = {s_szName, nullptr};
    static std::unique_ptr<QGuiApplication> s_pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QGuiApplication>(s_nArgc, s_apszArgv);
    }();
    static CHtmlViewEngine s_engine;
    return s_engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHtmlViewEngine& engine = Engine();
    const QString strPage = CHtmlViewEngine::Decode(std::string(reinterpret_cast<const char*>(data), size), "text/html");
    const CHtmlPageShape shape = CHtmlPageShape::Of(ZulSanitizeHtml(strPage));
    Check(shape.nTableDepth <= kHtmlTableDepthLimit, "tables nest past the bound");
    Check(shape.nBlockDepth <= kHtmlBlockDepthLimit, "blocks nest past the bound");
    Check(shape.nInlineDepth <= kHtmlInlineDepthLimit, "inline elements nest past the bound");
    Check(shape.nImages <= kHtmlImageLimit, "more images than the bound");
    Check(shape.nCells <= kHtmlCellLimit, "more table cells than the bound");
    Check(shape.nElements <= kHtmlElementLimit + 1, "more elements than the bound");

    engine.SetPage(strPage, false, QString(), 800);
    Check(engine.m_doc.size().height() < 2 * kHtmlHeightLimit, "the page near the height where the layout never returns");
    Check(CHtmlPageShape::LargestGrid(engine.m_doc) <= kHtmlGridLimit, "a table's grid past the bound");
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    engine.Draw(&painter, QRectF(0, 0, 800, 600));
    return 0;
}
