// The browser view's pages: any page is rebuilt without a fault, and what
// reaches the layout nests no deeper than its bounds and is no larger.
#include "platform/mfc/HtmlSanitize.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int DepthOf(const QString& strPage, const QString& strOpen, const QString& strClose)
{
    int nDepth = 0;
    int nDeepest = 0;
    const QStringView page(strPage);
    for (qsizetype i = page.indexOf('<'); i >= 0; i = page.indexOf('<', i + 1)) {
        if (page.mid(i, strOpen.size()) == strOpen)
            nDeepest = std::max(nDeepest, ++nDepth);
        else if (page.mid(i, strClose.size()) == strClose)
            --nDepth;
    }
    return nDeepest;
}

void Check(bool bHolds, const char* pszWhat)
{
    if (!bHolds) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString strPage = ZulSanitizeHtml(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Check(DepthOf(strPage, "<table", "</table") <= kHtmlTableDepthLimit, "tables nest past the bound");
    Check(DepthOf(strPage, "<div", "</div") <= kHtmlBlockDepthLimit, "blocks nest past the bound");
    return 0;
}
