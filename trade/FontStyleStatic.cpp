/*
 * Gives a label a font derived from the one it has, as soon as it has a window: PreSubclassWindow
 * and OnCreate both call ApplyFont, which does nothing before that. Later runs start from the
 * label's own font, so repeating them gives the same result.
 */
#include "trade/FontStyleStatic.h"

BEGIN_MESSAGE_MAP(CFontStyleStatic, CStatic)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
const LONG kBoldWeight = 700;
const LONG kNormalWeight = 400;

// The font made bold, italic, underlined or struck out by the bits, or,
// without bOn, its normal weight, upright and plain.
void ApplyStyles(LOGFONT& lf, DWORD dwStyles, BOOL bOn)
{
    if ((dwStyles & FONTSTYLE_BOLD) != 0)
        lf.lfWeight = bOn ? kBoldWeight : kNormalWeight;
    if ((dwStyles & FONTSTYLE_ITALIC) != 0)
        lf.lfItalic = bOn ? TRUE : FALSE;
    if ((dwStyles & FONTSTYLE_UNDERLINE) != 0)
        lf.lfUnderline = bOn ? TRUE : FALSE;
    if ((dwStyles & FONTSTYLE_STRIKEOUT) != 0)
        lf.lfStrikeOut = bOn ? TRUE : FALSE;
}

}

CFontStyleStatic::CFontStyleStatic(DWORD dwSetStyles, DWORD dwClearStyles, int nHeight)
    : m_dwSetStyles(dwSetStyles), m_dwClearStyles(dwClearStyles), m_nHeight(nHeight)
{
}

void CFontStyleStatic::ApplyFont(BOOL bRedraw)
{
    if (m_hWnd == nullptr)
        return;
    if (m_dwSetStyles == 0 && m_dwClearStyles == 0 && m_nHeight == 0) {
        if (CFont* pOwn = GetOwnFont())
            SetFont(pOwn, bRedraw);
        return;
    }
    CFont* pFrom = GetOwnFont();
    if (pFrom == nullptr)
        pFrom = GetFont();
    if (pFrom == nullptr && GetParent() != nullptr)
        pFrom = GetParent()->GetFont();
    LOGFONT lf {};
    if (pFrom == nullptr || pFrom->GetLogFont(&lf) == 0)
        return;
    // Set bits are applied before clear bits, so a style named in both masks ends up off.
    ApplyStyles(lf, m_dwSetStyles, TRUE);
    ApplyStyles(lf, m_dwClearStyles, FALSE);
    if (m_nHeight != 0)
        lf.lfHeight = m_nHeight;
    // The old font stays selected until the new one replaces it.
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    SetFont(&font, bRedraw);
    m_font.DeleteObject();
    // Detach hands the handle over to the member; otherwise the local object's destructor would
    // delete the font the label is now using.
    m_font.Attach(font.Detach());
}

void CFontStyleStatic::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    ApplyFont(FALSE);
}

int CFontStyleStatic::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyFont(FALSE);
    return 0;
}
