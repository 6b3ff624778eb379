/*
 * Answers colour lookups by index from two sources: low indexes go straight to the system, higher
 * ones to a table held here. The constructor fills that table through RefreshColors, which mixes
 * system colours and stores them by way of SetColors, the same path a theme uses. Table colours
 * are therefore a snapshot until the next refresh, while system indexes are read afresh at each
 * call.
 */
#include "platform/kit/XTPColorManager.h"

#include "platform/gdi/SysColors.h"

namespace {

// The mix of two colours, nPercent of the first.
COLORREF Blend(COLORREF clrA, COLORREF clrB, int nPercent)
{
    // Each channel is mixed alone and the division truncates: 0 and 255 at 30 percent give 17850 /
    // 100 = 178.
    auto mix = [nPercent](int a, int b) { return (a * nPercent + b * (100 - nPercent)) / 100; };
    return RGB(mix(GetRValue(clrA), GetRValue(clrB)), mix(GetGValue(clrA), GetGValue(clrB)),
        mix(GetBValue(clrA), GetBValue(clrB)));
}

} // namespace

CXTPColorManager::CXTPColorManager() : m_table{}
{
    RefreshColors();
}

COLORREF CXTPColorManager::GetColor(int nIndex) const
{
    if (nIndex >= 0 && nIndex <= XPCOLOR_BASE)
        return ::GetSysColor(nIndex);
    // The first index past XPCOLOR_BASE is slot 0 and XPCOLOR_LAST the last slot, which is why 1
    // is taken off.
    if (nIndex > XPCOLOR_BASE && nIndex <= XPCOLOR_LAST)
        return m_table[static_cast<size_t>(nIndex - XPCOLOR_BASE - 1)];
    return 0;
}

// Both arrays must hold cElements entries. Slots that are not named keep their colours, and for a
// repeated index the last value stays.
void CXTPColorManager::SetColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues)
{
    for (int i = 0; i < cElements; ++i)
        if (lpaElements[i] > XPCOLOR_BASE && lpaElements[i] <= XPCOLOR_LAST)
            m_table[static_cast<size_t>(lpaElements[i] - XPCOLOR_BASE - 1)] = lpaRgbValues[i];
}

void CXTPColorManager::RefreshColors()
{
    const COLORREF face = ::GetSysColor(COLOR_3DFACE);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF gray = ::GetSysColor(COLOR_GRAYTEXT);
    // The two arrays pair up by position, so an entry added to one needs its partner at the same
    // place in the other. The asserts below check only the lengths, not the order. A refresh also
    // replaces what a theme has set.
    const int elements[] = {XPCOLOR_TOOLBAR_FACE, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER,
        XPCOLOR_HIGHLIGHT_PUSHED, XPCOLOR_HIGHLIGHT_CHECKED, XPCOLOR_HIGHLIGHT_CHECKED_BORDER, XPCOLOR_GRAYTEXT,
        XPCOLOR_TOOLBAR_GRIPPER, XPCOLOR_SEPARATOR, XPCOLOR_DISABLED, XPCOLOR_MENUBAR_FACE, XPCOLOR_MENUBAR_EXPANDED,
        XPCOLOR_MENUBAR_BORDER, XPCOLOR_MENUBAR_TEXT, XPCOLOR_HIGHLIGHT_TEXT, XPCOLOR_TOOLBAR_TEXT,
        XPCOLOR_PUSHED_TEXT, XPCOLOR_TAB_INACTIVE_BACK, XPCOLOR_TAB_INACTIVE_TEXT, XPCOLOR_HIGHLIGHT_PUSHED_BORDER,
        XPCOLOR_CHECKED_TEXT, XPCOLOR_3DFACE, XPCOLOR_3DSHADOW, XPCOLOR_EDITCTRLBORDER, XPCOLOR_FRAME,
        XPCOLOR_SPLITTER_FACE, XPCOLOR_LABEL, XPCOLOR_STATICFRAME};
    const COLORREF values[] = {Blend(face, window, 80), Blend(highlight, window, 30), highlight,
        Blend(highlight, window, 50), Blend(highlight, window, 20), highlight, gray, Blend(shadow, face, 75),
        Blend(shadow, face, 70), Blend(shadow, face, 90), face, Blend(face, window, 40), shadow, text,
        ::GetSysColor(COLOR_HIGHLIGHTTEXT), text, ::GetSysColor(COLOR_HIGHLIGHTTEXT), Blend(face, window, 60), gray,
        highlight, text, face, shadow, shadow, shadow, face, Blend(face, window, 50), shadow};
    static_assert(sizeof(elements) / sizeof(elements[0]) == kTableSize);
    static_assert(sizeof(values) / sizeof(values[0]) == kTableSize);
    SetColors(kTableSize, elements, values);
}

CXTPColorManager* XTPColorManager()
{
    // Built at the first call and alive until the process ends; callers do not delete it.
    static CXTPColorManager manager;
    return &manager;
}
