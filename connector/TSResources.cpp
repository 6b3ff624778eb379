#include "connector/TSResources.h"

#include "connector/TSResourceTexts.h"

#include "platform/core/CodePage.h"
#include "platform/core/PixelBitmap.h"

#include <mutex>

// Generated at build time from resources/tsKOR/BrokerLogo.bmp.
extern const unsigned char kTSLogoBitmap[];
extern const size_t kTSLogoBitmapSize;

namespace {

// Converted once from the source's UTF-8 and LF to the Big5 and CR LF the
// proxy reads.
struct TextEntry {
    UINT id;
    const char* text;
};

const TextEntry kTexts[] = {
    { IDR_TS_COLORSET, kTSColorSetText },
    { IDR_TS_TRADE_LAYOUT, kTSTradeLayoutText },
    { IDR_TS_EMPTY_LAYOUT, kTSEmptyLayoutText },
    { IDR_TS_EMPTY_LAYOUT2, kTSEmptyLayoutText2 },
};

const int kTextCount = sizeof(kTexts) / sizeof(kTexts[0]);

struct Big5Resources {
    CString texts[kTextCount];
};

const Big5Resources& GetBig5Resources()
{
    static Big5Resources resources;
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < kTextCount; ++i) {
            CString text(kTexts[i].text);
            text.Replace("\n", "\r\n");
            resources.texts[i] = ZulUtf8ToBig5(text);
        }
    });
    return resources;
}

} // namespace

BOOL CTSResources::FindText(UINT nId, CString& strText)
{
    for (int i = 0; i < kTextCount; ++i) {
        if (kTexts[i].id == nId) {
            strText = GetBig5Resources().texts[i];
            return !strText.IsEmpty();
        }
    }
    return FALSE;
}

HBITMAP CTSResources::LoadLogo()
{
    HBITMAP hLogo = ZulCreateBitmapFromDib(kTSLogoBitmap, kTSLogoBitmapSize);
    if (hLogo != NULL)
        ZulMapBitmap3DColors(hLogo);
    return hLogo;
}
