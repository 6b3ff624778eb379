#include "platform/kit/XTPPaintManager.h"

#include "platform/gdi/Text.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPColorManager.h"
#include "platform/user/SystemMetrics.h"

#include <memory>

IMPLEMENT_DYNAMIC(CXTPPaintManager, CCmdTarget)

namespace {

std::unique_ptr<CXTPPaintManager>& Current()
{
    static std::unique_ptr<CXTPPaintManager> current;
    return current;
}

void Recreate(CFont* pFont, const LOGFONT& logFont)
{
    pFont->DeleteObject();
    pFont->CreateFontIndirect(&logFont);
}

} // namespace

CXTPPaintManager::CXTPPaintManager() : m_themeCurrent(xtpThemeOffice2000)
{
    RefreshMetrics();
}

CXTPPaintManager::~CXTPPaintManager() = default;

void CXTPPaintManager::SetCustomTheme(CXTPPaintManager* pTheme)
{
    if (pTheme == nullptr || pTheme == Current().get())
        return;
    Current().reset(pTheme);
    pTheme->RefreshMetrics();
}

void CXTPPaintManager::RefreshMetrics()
{
    XTPColorManager()->RefreshColors();
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    Recreate(&m_fontRegular, metrics.lfMenuFont);
    LOGFONT bold = metrics.lfMenuFont;
    bold.lfWeight = FW_BOLD;
    Recreate(&m_fontRegularBold, bold);
    LOGFONT icon = {};
    if (!::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0))
        icon = metrics.lfMessageFont;
    Recreate(&m_fontIcon, icon);
}

CXTPPaintManager* XTPPaintManager()
{
    if (Current() == nullptr)
        Current() = std::make_unique<CXTPPaintManager>();
    return Current().get();
}
