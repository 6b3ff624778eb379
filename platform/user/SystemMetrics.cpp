#include "platform/user/SystemMetrics.h"

#include "platform/core/RectFunctions.h"
#include "platform/kernel/Error.h"
#include "platform/user/Screens.h"

#include <cstring>

namespace {

// Windows 10 at 96 DPI: a 4-pixel sizing frame plus 4 of padding, a 23-pixel caption.
constexpr int kSizeFrame = 4;
constexpr int kPaddedBorder = 4;
constexpr int kCaption = 23;
constexpr int kMenu = 20;
constexpr int kScroll = 17;

struct CFixedMetric {
    int index;
    int value;
};

const CFixedMetric kFixed[] = {
    {SM_CXVSCROLL, kScroll}, {SM_CYHSCROLL, kScroll}, {SM_CYCAPTION, kCaption}, {SM_CXBORDER, 1},
    {SM_CYBORDER, 1}, {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CYVTHUMB, kScroll}, {SM_CXHTHUMB, kScroll},
    {SM_CXICON, 32}, {SM_CYICON, 32}, {SM_CXCURSOR, 32}, {SM_CYCURSOR, 32}, {SM_CYMENU, kMenu},
    {SM_MOUSEPRESENT, 1}, {SM_CYVSCROLL, kScroll}, {SM_CXHSCROLL, kScroll}, {SM_CXMIN, 136}, {SM_CYMIN, 39},
    {SM_CXSIZE, 36}, {SM_CYSIZE, 22}, {SM_CXFRAME, kSizeFrame}, {SM_CYFRAME, kSizeFrame},
    {SM_CXMINTRACK, 136}, {SM_CYMINTRACK, 39}, {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4},
    {SM_CXICONSPACING, 75}, {SM_CYICONSPACING, 75}, {SM_DBCSENABLED, 1}, {SM_CMOUSEBUTTONS, 5}, {SM_CXEDGE, 2},
    {SM_CYEDGE, 2}, {SM_CXMINSPACING, 160}, {SM_CYMINSPACING, 28}, {SM_CXSMICON, 16}, {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, kCaption}, {SM_CXSMSIZE, 23}, {SM_CYSMSIZE, 22}, {SM_CXMENUSIZE, 19}, {SM_CYMENUSIZE, 19},
    {SM_ARRANGE, 8}, {SM_CXMINIMIZED, 160}, {SM_CYMINIMIZED, 28}, {SM_NETWORK, 3}, {SM_CXDRAG, 4},
    {SM_CYDRAG, 4}, {SM_CXMENUCHECK, 15}, {SM_CYMENUCHECK, 15}, {SM_MOUSEWHEELPRESENT, 1},
    {SM_SAMEDISPLAYFORMAT, 1}, {SM_IMMENABLED, 1}, {SM_CXFOCUSBORDER, 1}, {SM_CYFOCUSBORDER, 1},
    {SM_MOUSEHORIZONTALWHEELPRESENT, 1}, {SM_CXPADDEDBORDER, kPaddedBorder},
    // Present but zero on a default desktop.
    {SM_CYKANJIWINDOW, 0}, {SM_DEBUG, 0}, {SM_SWAPBUTTON, 0}, {SM_MENUDROPALIGNMENT, 0}, {SM_PENWINDOWS, 0},
    {SM_SECURE, 0}, {SM_CLEANBOOT, 0}, {SM_SHOWSOUNDS, 0}, {SM_SLOWMACHINE, 0}, {SM_MIDEASTENABLED, 0},
    {SM_TABLETPC, 0}, {SM_MEDIACENTER, 0}, {SM_STARTER, 0}, {SM_SERVERR2, 0}, {SM_REMOTESESSION, 0},
};

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

void MessageFont(LOGFONT* font, int height, LONG weight)
{
    std::memset(font, 0, sizeof(*font));
    font->lfHeight = height;
    font->lfWeight = weight;
    font->lfCharSet = DEFAULT_CHARSET;
    font->lfQuality = CLEARTYPE_QUALITY;
    std::strcpy(font->lfFaceName, "Segoe UI");
}

template <typename T>
BOOL Answer(PVOID param, T value)
{
    if (param == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *static_cast<T*>(param) = value;
    return TRUE;
}

} // namespace

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXSCREEN:
        return Width(ZulScreens().front().rcMonitor);
    case SM_CYSCREEN:
        return Height(ZulScreens().front().rcMonitor);
    case SM_CXFULLSCREEN:
        return Width(ZulScreens().front().rcWork);
    case SM_CYFULLSCREEN:
        return Height(ZulScreens().front().rcWork) - kCaption;
    case SM_CXMAXIMIZED:
        return Width(ZulScreens().front().rcWork) + 2 * (kSizeFrame + kPaddedBorder);
    case SM_CYMAXIMIZED:
        return Height(ZulScreens().front().rcWork) + 2 * (kSizeFrame + kPaddedBorder);
    case SM_CXMAXTRACK:
        return Width(ZulVirtualScreen()) + 2 * (kSizeFrame + kPaddedBorder) + 4;
    case SM_CYMAXTRACK:
        return Height(ZulVirtualScreen()) + 2 * (kSizeFrame + kPaddedBorder) + 4;
    case SM_XVIRTUALSCREEN:
        return ZulVirtualScreen().left;
    case SM_YVIRTUALSCREEN:
        return ZulVirtualScreen().top;
    case SM_CXVIRTUALSCREEN:
        return Width(ZulVirtualScreen());
    case SM_CYVIRTUALSCREEN:
        return Height(ZulVirtualScreen());
    case SM_CMONITORS:
        return static_cast<int>(ZulScreens().size());
    default:
        break;
    }
    for (const CFixedMetric& metric : kFixed) {
        if (metric.index == nIndex)
            return metric.value;
    }
    return 0;
}

BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    (void)fWinIni;
    switch (uiAction) {
    case SPI_GETWORKAREA:
        return Answer<RECT>(pvParam, ZulScreens().front().rcWork);
    case SPI_GETNONCLIENTMETRICS: {
        auto metrics = static_cast<LPNONCLIENTMETRICS>(pvParam);
        // Callers often leave uiParam 0.
        if (metrics == nullptr || metrics->cbSize != sizeof(NONCLIENTMETRICS)
            || (uiParam != 0 && uiParam != sizeof(NONCLIENTMETRICS))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        metrics->iBorderWidth = 1;
        metrics->iScrollWidth = kScroll;
        metrics->iScrollHeight = kScroll;
        metrics->iCaptionWidth = 36;
        metrics->iCaptionHeight = 22;
        MessageFont(&metrics->lfCaptionFont, -12, FW_NORMAL);
        metrics->iSmCaptionWidth = 22;
        metrics->iSmCaptionHeight = 22;
        MessageFont(&metrics->lfSmCaptionFont, -12, FW_NORMAL);
        metrics->iMenuWidth = 19;
        metrics->iMenuHeight = 19;
        MessageFont(&metrics->lfMenuFont, -12, FW_NORMAL);
        MessageFont(&metrics->lfStatusFont, -12, FW_NORMAL);
        MessageFont(&metrics->lfMessageFont, -12, FW_NORMAL);
        metrics->iPaddedBorderWidth = kPaddedBorder;
        return TRUE;
    }
    case SPI_GETICONTITLELOGFONT: {
        if (pvParam == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        MessageFont(static_cast<LOGFONT*>(pvParam), -12, FW_NORMAL);
        return TRUE;
    }
    case SPI_GETWHEELSCROLLLINES:
    case SPI_GETWHEELSCROLLCHARS:
        return Answer<UINT>(pvParam, 3);
    case SPI_GETKEYBOARDDELAY:
        return Answer<int>(pvParam, 1);
    case SPI_GETKEYBOARDSPEED:
        return Answer<DWORD>(pvParam, 31);
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        return Answer<UINT>(pvParam, 4);
    case SPI_GETMOUSEHOVERTIME:
        return Answer<UINT>(pvParam, 400);
    case SPI_GETMENUSHOWDELAY:
        return Answer<DWORD>(pvParam, 400);
    case SPI_GETBORDER:
        return Answer<int>(pvParam, 1);
    case SPI_GETCARETWIDTH:
    case SPI_GETFOCUSBORDERWIDTH:
    case SPI_GETFOCUSBORDERHEIGHT:
        return Answer<UINT>(pvParam, 1);
    case SPI_GETSCREENSAVETIMEOUT:
        return Answer<int>(pvParam, 0);
    case SPI_GETMENUDROPALIGNMENT:
    case SPI_GETSCREENSAVEACTIVE:
    case SPI_GETKEYBOARDCUES:
    case SPI_GETBEEP:
        return Answer<BOOL>(pvParam, FALSE);
    case SPI_GETFLATMENU:
    case SPI_GETDROPSHADOW:
    case SPI_GETDRAGFULLWINDOWS:
    case SPI_GETICONTITLEWRAP:
    case SPI_GETGRADIENTCAPTIONS:
    case SPI_GETHOTTRACKING:
    case SPI_GETFONTSMOOTHING:
    case SPI_GETSHOWIMEUI:
    case SPI_GETUIEFFECTS:
    case SPI_GETCLIENTAREAANIMATION:
    case SPI_GETMENUANIMATION:
    case SPI_GETCOMBOBOXANIMATION:
    case SPI_GETLISTBOXSMOOTHSCROLLING:
    case SPI_GETMENUFADE:
    case SPI_GETSELECTIONFADE:
    case SPI_GETTOOLTIPANIMATION:
    case SPI_GETTOOLTIPFADE:
    case SPI_GETCURSORSHADOW:
        return Answer<BOOL>(pvParam, TRUE);
    case SPI_ICONHORIZONTALSPACING:
    case SPI_ICONVERTICALSPACING:
        // Without a buffer these actions set the spacing, which is not ours to change.
        if (pvParam == nullptr) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        return Answer<int>(pvParam, 75);
    default:
        SetLastError(pvParam == nullptr ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
        return FALSE;
    }
}
