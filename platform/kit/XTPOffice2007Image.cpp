/*
 * Computes the images for context tabs and their separator instead of reading them from a
 * resource. Load picks the image by name and puts its pixels into a 32-bit bitmap; a tab image
 * stacks its states from top to bottom. GetSource gives the rectangle of one state, and DrawImage
 * stretches such a rectangle over the target in nine pieces, so that the edges keep their
 * thickness. The count passed to GetSource must match the states in the image.
 */
#include "platform/kit/XTPOffice2007Image.h"

#include "platform/gdi/Drawing.h"
#include "platform/mfc/DC.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kTabWidth = 12;
constexpr int kTabStateHeight = 24;
// The states lie one below the other, so a tab image is 12 wide and 24 * 5 = 120 high.
constexpr int kTabStates = 5;
constexpr int kSeparatorHeight = 24;

struct TabColour {
    const char* pszName;
    COLORREF clrBase;
};

// The names are what follows CONTEXTTAB in the image name, compared with case.
const TabColour kTabColours[] = {
    {"BLUE", RGB(153, 187, 232)}, {"YELLOW", RGB(250, 224, 110)}, {"GREEN", RGB(160, 214, 137)},
    {"RED", RGB(240, 150, 150)}, {"PURPLE", RGB(196, 170, 228)}, {"CYAN", RGB(140, 214, 228)},
    {"ORANGE", RGB(250, 184, 112)},
};

// COLORREF has red in its low byte while the bitmap wants blue there, so the channels are swapped
// and alpha set to full: RGB(153, 187, 232) becomes 0xFF99BBE8.
unsigned Pixel(COLORREF clr)
{
    return 0xFF000000u | (static_cast<unsigned>(GetRValue(clr)) << 16) | (static_cast<unsigned>(GetGValue(clr)) << 8)
        | GetBValue(clr);
}

COLORREF Blend(COLORREF clrFrom, COLORREF clrTo, int nStep, int nSteps)
{
    // Step 0 gives the first colour and the last step exactly the second; the max keeps a zero
    // step count from dividing. From 153 to 255 at 85 of 100 is 153 + 86 = 239.
    auto mix = [&](int a, int b) { return a + (b - a) * nStep / std::max(1, nSteps); };
    return RGB(mix(GetRValue(clrFrom), GetRValue(clrTo)), mix(GetGValue(clrFrom), GetGValue(clrTo)),
        mix(GetBValue(clrFrom), GetBValue(clrTo)));
}

COLORREF Lighter(COLORREF clr, int nPercent) { return Blend(clr, RGB(255, 255, 255), nPercent, 100); }
COLORREF Darker(COLORREF clr, int nPercent) { return Blend(clr, RGB(0, 0, 0), nPercent, 100); }

// Each state a face fading from light at the top to its own tone, in a darker
// edge; the later states stronger, as hot and chosen tabs stand out.
std::vector<unsigned> ContextTabPixels(COLORREF clrBase)
{
    // Percent of the way to white, so a smaller number is a stronger tone: state 4 is the
    // strongest and state 0 the palest.
    const int nLightness[kTabStates] = {85, 60, 20, 45, 10};
    std::vector<unsigned> pixels(static_cast<size_t>(kTabWidth * kTabStateHeight * kTabStates));
    for (int nState = 0; nState < kTabStates; ++nState) {
        const COLORREF clrFace = Lighter(clrBase, nLightness[nState]);
        const COLORREF clrEdge = Darker(clrBase, 35);
        for (int y = 0; y < kTabStateHeight; ++y) {
            // Dividing by the height less one lets the last row, 23, reach the face colour itself.
            const COLORREF clrRow = Blend(Lighter(clrFace, 70), clrFace, y, kTabStateHeight - 1);
            for (int x = 0; x < kTabWidth; ++x) {
                const BOOL bEdge = x == 0 || x == kTabWidth - 1 || y == 0 || y == kTabStateHeight - 1;
                // Rows run on through the states: state 2, y 3, x 4 is (48 + 3) * 12 + 4 = 616.
                pixels[static_cast<size_t>((nState * kTabStateHeight + y) * kTabWidth + x)] =
                    Pixel(bEdge ? clrEdge : clrRow);
            }
        }
    }
    return pixels;
}

std::vector<unsigned> SeparatorPixels()
{
    std::vector<unsigned> pixels(kSeparatorHeight);
    for (int y = 0; y < kSeparatorHeight; ++y)
        pixels[static_cast<size_t>(y)] = Pixel(Blend(RGB(173, 193, 222), RGB(101, 137, 187), y, kSeparatorHeight - 1));
    return pixels;
}

} // namespace

CXTPOffice2007Image* CXTPOffice2007Image::Load(LPCTSTR lpszName)
{
    if (lpszName == nullptr)
        return nullptr;
    CString strName(lpszName);
    std::vector<unsigned> pixels;
    CSize size;
    // Tested before the tabs because this name also starts with CONTEXTTAB, and SEPARATOR would
    // then be looked up as a colour.
    if (strName == "CONTEXTTABSEPARATOR") {
        pixels = SeparatorPixels();
        size = CSize(1, kSeparatorHeight);
    } else if (strName.Left(10) == "CONTEXTTAB") {
        const CString strColour = strName.Mid(10);
        const auto* pColour = std::find_if(std::begin(kTabColours), std::end(kTabColours),
            [&](const TabColour& c) { return strColour == c.pszName; });
        if (pColour == std::end(kTabColours))
            return nullptr;
        pixels = ContextTabPixels(pColour->clrBase);
        size = CSize(kTabWidth, kTabStateHeight * kTabStates);
    } else {
        return nullptr;
    }
    // Freed by the smart pointer if the bitmap cannot be made; on success release passes ownership
    // to the caller, who must delete the image.
    std::unique_ptr<CXTPOffice2007Image> pImage(new CXTPOffice2007Image);
    if (!pImage->m_bitmap.CreateBitmap(size.cx, size.cy, 1, 32, pixels.data()))
        return nullptr;
    pImage->m_size = size;
    return pImage.release();
}

CRect CXTPOffice2007Image::GetSource(int nState, int nCount) const
{
    // For 120 rows and 5 states each is 24 high, so state 2 covers rows 48 to 72. A count below 1
    // is taken as 1.
    const int cy = m_size.cy / std::max(1, nCount);
    return CRect(0, nState * cy, m_size.cx, (nState + 1) * cy);
}

void CXTPOffice2007Image::DrawImage(CDC* pDC, const CRect& rcDest, const CRect& rcSrc, const CRect& rcSizingMargins) const
{
    if (pDC == nullptr || rcDest.IsRectEmpty() || rcSrc.IsRectEmpty())
        return;
    CDC dcImage;
    if (!dcImage.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = dcImage.SelectObject(const_cast<CBitmap*>(&m_bitmap));
    // Margins wider than the target share it half and half.
    const int cxLeft = std::min<int>(rcSizingMargins.left, rcDest.Width() / 2);
    // The far margin may use what the near one left: a target 5 wide with margins of 4 and 4 gets
    // 2 and 3, and no middle.
    const int cxRight = std::min<int>(rcSizingMargins.right, rcDest.Width() - cxLeft);
    const int cyTop = std::min<int>(rcSizingMargins.top, rcDest.Height() / 2);
    const int cyBottom = std::min<int>(rcSizingMargins.bottom, rcDest.Height() - cyTop);
    // Four positions bound three columns, and likewise three rows. Corners keep their size, edges
    // stretch one way and the centre both ways.
    const int xDest[4] = {rcDest.left, rcDest.left + cxLeft, rcDest.right - cxRight, rcDest.right};
    const int yDest[4] = {rcDest.top, rcDest.top + cyTop, rcDest.bottom - cyBottom, rcDest.bottom};
    // The source is cut at the full margins even when the target's were reduced, so on a small
    // target the corners shrink rather than lose part of their picture.
    const int xSrc[4] = {rcSrc.left, rcSrc.left + static_cast<int>(rcSizingMargins.left),
        rcSrc.right - static_cast<int>(rcSizingMargins.right), rcSrc.right};
    const int ySrc[4] = {rcSrc.top, rcSrc.top + static_cast<int>(rcSizingMargins.top),
        rcSrc.bottom - static_cast<int>(rcSizingMargins.bottom), rcSrc.bottom};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int cx = xDest[col + 1] - xDest[col];
            const int cy = yDest[row + 1] - yDest[row];
            const int cxSrc = xSrc[col + 1] - xSrc[col];
            const int cySrc = ySrc[row + 1] - ySrc[row];
            // Pieces without width or height on either side are skipped; a negative extent would
            // make StretchBlt mirror the image.
            if (cx > 0 && cy > 0 && cxSrc > 0 && cySrc > 0)
                ::StretchBlt(pDC->GetSafeHdc(), xDest[col], yDest[row], cx, cy, dcImage.GetSafeHdc(), xSrc[col],
                    ySrc[row], cxSrc, cySrc, SRCCOPY);
        }
    // A bitmap can be selected into only one device context at a time, so it is released here for
    // the next draw.
    dcImage.SelectObject(pOld);
}
