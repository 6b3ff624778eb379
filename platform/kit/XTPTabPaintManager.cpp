/*
 * Works out where the parts of a tab control lie and paints them. Setters such as SetLayout store
 * a value and let the owning manager know through OnPropertyChanged. RepositionTabControl writes
 * the header, page, item and button rectangles straight into the manager, and DrawTabControl reads
 * them back, so a layout has to come before drawing. Tab and button places are computed along and
 * across the header, and FromHeader turns them into control coordinates, so the same sums serve
 * all four header positions. Measuring and painting both take their fonts from GetCaptionFont,
 * which keeps tab sizes and captions in step.
 */
#include "platform/kit/XTPTabPaintManager.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Text.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPTabManager.h"
#include "platform/mfc/DC.h"

#include <algorithm>
#include <numeric>
#include <vector>

IMPLEMENT_DYNAMIC(CXTPTabPaintManager, CCmdTarget)

namespace {

// A navigate button's length along the header.
constexpr int kButtonLength = 14;

} // namespace

CXTPTabPaintManager::CXTPTabPaintManager()
    : m_bHotTracking(FALSE),
      m_bFillBackground(TRUE),
      m_bBoldSelected(FALSE),
      m_bUseOwnFont(FALSE),
      m_clientFrame(xtpTabFrameBorder),
      m_pOwner(nullptr),
      m_nAppearance(xtpTabAppearancePropertyPage),
      m_nColorStyle(xtpTabColorDefault),
      m_nLayout(xtpTabLayoutAutoSize),
      m_nPosition(xtpTabPositionTop),
      m_szPadding(6, 3),
      m_rcHeaderMargin(2, 2, 2, 0),
      m_bDisableLunaColors(FALSE)
{
    // Reads m_nColorStyle and m_bDisableLunaColors, so both must be initialised by now. In a
    // constructor the call runs this class's version, not a derived override.
    RefreshMetrics();
}

CXTPTabPaintManager::~CXTPTabPaintManager() = default;

void CXTPTabPaintManager::SetAppearance(int nAppearance)
{
    m_nAppearance = nAppearance;
    OnPropertyChanged();
}

// Assigning a new set drops custom colours, and RefreshMetrics must then fill in the style's
// values before the owner redraws. The set is replaced in place, so the returned pointer stays the
// same across calls and belongs to this object.
CXTPTabColorSet* CXTPTabPaintManager::SetColor(int nColorStyle)
{
    m_nColorStyle = nColorStyle;
    m_colorSet = CXTPTabColorSet();
    RefreshMetrics();
    OnPropertyChanged();
    return &m_colorSet;
}

void CXTPTabPaintManager::SetLayout(int nLayout)
{
    m_nLayout = nLayout;
    OnPropertyChanged();
}

void CXTPTabPaintManager::SetPosition(int nPosition)
{
    // Values below top become top and values above right become right, which keeps the
    // opposite-side sum in DrawItem within the four positions.
    m_nPosition = std::clamp(nPosition, xtpTabPositionTop, xtpTabPositionRight);
    OnPropertyChanged();
}

void CXTPTabPaintManager::SetPadding(CSize szPadding)
{
    m_szPadding = szPadding;
    OnPropertyChanged();
}

void CXTPTabPaintManager::SetHeaderMargin(CRect rcMargin)
{
    m_rcHeaderMargin = rcMargin;
    OnPropertyChanged();
}

void CXTPTabPaintManager::DisableLunaColors(BOOL bDisable)
{
    m_bDisableLunaColors = bDisable;
    RefreshMetrics();
    OnPropertyChanged();
}

void CXTPTabPaintManager::RefreshMetrics()
{
    m_colorSet.RefreshMetrics(m_nColorStyle, !m_bDisableLunaColors);
}

void CXTPTabPaintManager::SetFontIndirect(const LOGFONT* pLogFont)
{
    // The old fonts have to go before new ones are created in the same objects.
    m_fontOwn.DeleteObject();
    m_fontOwnBold.DeleteObject();
    if (pLogFont == nullptr)
        return;
    m_fontOwn.CreateFontIndirect(pLogFont);
    LOGFONT bold = *pLogFont;
    bold.lfWeight = FW_BOLD;
    m_fontOwnBold.CreateFontIndirect(&bold);
    OnPropertyChanged();
}

// The own font needs both the flag and a created font; with the flag set but no font, captions
// fall back to the shared fonts. The caller borrows the result and must not delete it.
CFont* CXTPTabPaintManager::GetCaptionFont(BOOL bBold) const
{
    if (m_bUseOwnFont && m_fontOwn.GetSafeHandle() != nullptr)
        return const_cast<CFont*>(bBold ? &m_fontOwnBold : &m_fontOwn);
    return bBold ? XTPPaintManager()->GetRegularBoldFont() : XTPPaintManager()->GetRegularFont();
}

// Without an owner a setting is just stored. Writing a public field such as m_clientFrame does not
// come through here, so its effect on the geometry waits for the next layout.
void CXTPTabPaintManager::OnPropertyChanged()
{
    if (m_pOwner != nullptr)
        m_pOwner->OnItemsChanged();
}

BOOL CXTPTabPaintManager::IsHorizontal() const
{
    return m_nPosition == xtpTabPositionTop || m_nPosition == xtpTabPositionBottom;
}

// Across distances count from the control's outer edge towards the page, so the bottom and right
// cases subtract from the far side and swap start and end. For a bottom header (0,100,200,121),
// along 2 to 52 and across 2 to 21 give (2,100,52,119), which leaves the 2-pixel margin at the
// control's edge.
CRect CXTPTabPaintManager::FromHeader(
    CRect rcHeader, int nAlongStart, int nAlongEnd, int nAcrossStart, int nAcrossEnd) const
{
    switch (m_nPosition) {
    case xtpTabPositionBottom:
        return CRect(rcHeader.left + nAlongStart, rcHeader.bottom - nAcrossEnd, rcHeader.left + nAlongEnd,
            rcHeader.bottom - nAcrossStart);
    case xtpTabPositionLeft:
        return CRect(rcHeader.left + nAcrossStart, rcHeader.top + nAlongStart, rcHeader.left + nAcrossEnd,
            rcHeader.top + nAlongEnd);
    case xtpTabPositionRight:
        return CRect(rcHeader.right - nAcrossEnd, rcHeader.top + nAlongStart, rcHeader.right - nAcrossStart,
            rcHeader.top + nAlongEnd);
    default:
        return CRect(rcHeader.left + nAlongStart, rcHeader.top + nAcrossStart, rcHeader.left + nAlongEnd,
            rcHeader.top + nAcrossEnd);
    }
}

// Takes the taller of the normal and bold fonts, so the header keeps its thickness whichever tab
// is bold. Heights of 13 and 14 with a cy of 3 give 14 + 6 = 20.
int CXTPTabPaintManager::ItemThickness(CDC* pDC) const
{
    int nHeight = 0;
    for (BOOL bBold : {FALSE, TRUE}) {
        CFont* pOld = pDC->SelectObject(GetCaptionFont(bBold));
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        nHeight = std::max(nHeight, static_cast<int>(tm.tmHeight));
        pDC->SelectObject(pOld);
    }
    return nHeight + 2 * m_szPadding.cy;
}

int CXTPTabPaintManager::CaptionLength(CDC* pDC, const CXTPTabManagerItem* pItem) const
{
    // Measured bold when the selected tab is bold, so selecting moves nothing.
    CFont* pOld = pDC->SelectObject(GetCaptionFont(m_bBoldSelected));
    const int nLength = pDC->GetTextExtent(pItem->GetCaption()).cx + 2 * m_szPadding.cx;
    pDC->SelectObject(pOld);
    return nLength;
}

// Runs in a fixed order: header and page, caption lengths, which buttons show, the length left for
// tabs, then the places of tabs and buttons. The manager must already have its three navigate
// buttons, and m_nFirstShown must not exceed the item count.
void CXTPTabPaintManager::RepositionTabControl(CXTPTabManager* pManager, CDC* pDC, CRect rcControl)
{
    pManager->m_rcControl = rcControl;
    const CRect& margin = m_rcHeaderMargin;
    const int nThickness = ItemThickness(pDC);
    const int nHeader = margin.top + nThickness + margin.bottom;

    CRect& rcHeader = pManager->m_rcHeader;
    CRect rcPage = rcControl;
    switch (m_nPosition) {
    case xtpTabPositionBottom:
        rcHeader.SetRect(rcControl.left, rcControl.bottom - nHeader, rcControl.right, rcControl.bottom);
        rcPage.bottom = rcHeader.top;
        break;
    case xtpTabPositionLeft:
        rcHeader.SetRect(rcControl.left, rcControl.top, rcControl.left + nHeader, rcControl.bottom);
        rcPage.left = rcHeader.right;
        break;
    case xtpTabPositionRight:
        rcHeader.SetRect(rcControl.right - nHeader, rcControl.top, rcControl.right, rcControl.bottom);
        rcPage.right = rcHeader.left;
        break;
    default:
        rcHeader.SetRect(rcControl.left, rcControl.top, rcControl.right, rcControl.top + nHeader);
        rcPage.top = rcHeader.bottom;
        break;
    }
    // Makes room for the frame that DrawPageFrame later draws by inflating the page by the same
    // amounts; the two must change together. A single line takes its pixel only on the side facing
    // the header.
    if (m_clientFrame == xtpTabFrameBorder)
        rcPage.DeflateRect(1, 1);
    else if (m_clientFrame == xtpTabFrameSingleLine)
        rcPage.DeflateRect(m_nPosition == xtpTabPositionLeft ? 1 : 0, m_nPosition == xtpTabPositionTop ? 1 : 0,
            m_nPosition == xtpTabPositionRight ? 1 : 0, m_nPosition == xtpTabPositionBottom ? 1 : 0);
    // A control smaller than its header would otherwise give a page of negative size.
    rcPage.right = std::max(rcPage.right, rcPage.left);
    rcPage.bottom = std::max(rcPage.bottom, rcPage.top);
    pManager->m_rcPage = rcPage;

    const int nCount = pManager->GetItemCount();
    std::vector<int> lengths;
    for (int i = 0; i < nCount; ++i)
        lengths.push_back(CaptionLength(pDC, pManager->GetItem(i)));
    const int nTotal = std::accumulate(lengths.begin(), lengths.end(), 0);
    const int nHeaderLength = IsHorizontal() ? rcHeader.Width() : rcHeader.Height();
    const int nRoom = nHeaderLength - margin.left - margin.right;

    const bool bOverflow = m_nLayout == xtpTabLayoutAutoSize && nTotal > nRoom;
    auto shown = [&](UINT nID) {
        const int nFlags = pManager->FindNavigateButton(nID)->GetFlags();
        const bool bNeeded = nID == xtpTabNavigateButtonClose ? nCount > 0 : bOverflow;
        return nFlags == xtpTabNavigateButtonAlways || (nFlags == xtpTabNavigateButtonAutomatic && bNeeded);
    };
    const bool bShown[] = {shown(xtpTabNavigateButtonLeft), shown(xtpTabNavigateButtonRight),
        shown(xtpTabNavigateButtonClose)};
    // Each shown button takes its length off the tabs' end. A header 200 long with margins of 2
    // has room for 196; three buttons leave 154 for tabs, so the buttons start at 156, 170 and 184
    // and end at 198.
    const int nItemsLength = std::max(0, nRoom - kButtonLength * static_cast<int>(std::count(
                                                    std::begin(bShown), std::end(bShown), true)));

    // Shrinks the tabs in proportion: 60, 90 and 150 in a length of 200 become 40, 60 and 100.
    // Division rounds down, so the sum cannot exceed the length. The total is above zero here, and
    // the wide product avoids overflow.
    if (m_nLayout != xtpTabLayoutAutoSize && nTotal > nItemsLength)
        for (int& nLength : lengths)
            nLength = static_cast<int>(static_cast<long long>(nLength) * nItemsLength / nTotal);
    // Once everything fits there is nothing to scroll, so an earlier scroll position is dropped.
    const int nFitted = std::accumulate(lengths.begin(), lengths.end(), 0);
    if (nFitted <= nItemsLength)
        pManager->m_nFirstShown = 0;

    // Starts far enough back that the first shown item lands on the margin. With lengths 50, 60
    // and 70, a margin of 2 and first item 1, item 0 spans -48 to 2 and item 1 spans 2 to 62.
    int nAlong = margin.left;
    for (int i = 0; i < pManager->m_nFirstShown; ++i)
        nAlong -= lengths[static_cast<size_t>(i)];
    for (int i = 0; i < nCount; ++i) {
        const int nLength = lengths[static_cast<size_t>(i)];
        pManager->GetItem(i)->m_rcItem = FromHeader(rcHeader, nAlong, nAlong + nLength, margin.top, margin.top + nThickness);
        nAlong += nLength;
    }
    const int nItemsEnd = margin.left + nItemsLength;
    pManager->m_rcItems = FromHeader(rcHeader, margin.left, nItemsEnd, margin.top, margin.top + nThickness);

    int nButton = nItemsEnd;
    // The ID also indexes bShown, so the IDs must stay 0 to 2 in the order left, right, close.
    for (UINT nID = 0; nID < 3; ++nID) {
        CXTPTabManagerNavigateButton* pButton = pManager->FindNavigateButton(nID);
        if (!bShown[nID]) {
            pButton->m_rcButton.SetRectEmpty();
            continue;
        }
        pButton->m_rcButton = FromHeader(rcHeader, nButton, nButton + kButtonLength, margin.top, margin.top + nThickness);
        nButton += kButtonLength;
        // By now nAlong is the end of the last tab, so the right button is enabled just while that
        // end lies past the tabs' area.
        if (nID == xtpTabNavigateButtonLeft)
            pButton->m_bEnabled = pManager->m_nFirstShown > 0;
        else if (nID == xtpTabNavigateButtonRight)
            pButton->m_bEnabled = nAlong > nItemsEnd;
        else
            pButton->m_bEnabled = pManager->GetSelectedItem() != nullptr;
    }
}

void CXTPTabPaintManager::DrawTabControl(CXTPTabManager* pManager, CDC* pDC, CRect rcControl)
{
    pDC->FillSolidRect(&rcControl, m_colorSet.m_clrControlFace);
    CRect rcHeader = pManager->GetHeaderRect();
    pDC->FillSolidRect(&rcHeader, m_bFillBackground ? m_colorSet.m_clrHeaderFace : m_colorSet.m_clrControlFace);
    DrawPageFrame(pDC, pManager);

    // Clipping cuts off tabs scrolled past either end. It must be undone before the buttons are
    // drawn, because they lie outside the clipped area.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&pManager->m_rcItems);
    pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < pManager->GetItemCount(); ++i)
        if (!pManager->GetItem(i)->IsSelected())
            DrawItem(pDC, pManager->GetItem(i));
    if (pManager->GetSelectedItem() != nullptr)
        DrawItem(pDC, pManager->GetSelectedItem());
    pDC->RestoreDC(nSaved);

    for (UINT nID = 0; nID < 3; ++nID)
        if (pManager->FindNavigateButton(nID)->IsVisible())
            DrawNavigateButton(pDC, pManager->FindNavigateButton(nID));
}

void CXTPTabPaintManager::DrawPageFrame(CDC* pDC, const CXTPTabManager* pManager)
{
    CRect rcFrame = pManager->GetPageRect();
    const COLORREF clrBorder = m_colorSet.m_clrFrameBorder;
    if (m_clientFrame == xtpTabFrameBorder) {
        rcFrame.InflateRect(1, 1);
        pDC->Draw3dRect(&rcFrame, clrBorder, clrBorder);
    } else if (m_clientFrame == xtpTabFrameSingleLine) {
        rcFrame.InflateRect(m_nPosition == xtpTabPositionLeft ? 1 : 0, m_nPosition == xtpTabPositionTop ? 1 : 0,
            m_nPosition == xtpTabPositionRight ? 1 : 0, m_nPosition == xtpTabPositionBottom ? 1 : 0);
        FillEdge(pDC, rcFrame, m_nPosition, clrBorder);
    }
}

void CXTPTabPaintManager::FillEdge(CDC* pDC, CRect rc, int nSide, COLORREF clr)
{
    switch (nSide) {
    case xtpTabPositionBottom:
        pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
        break;
    case xtpTabPositionLeft:
        pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
        break;
    case xtpTabPositionRight:
        pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
        break;
    default:
        pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
        break;
    }
}

void CXTPTabPaintManager::DrawItem(CDC* pDC, const CXTPTabManagerItem* pItem)
{
    const CRect rcItem = pItem->GetRect();
    const BOOL bSelected = pItem->IsSelected();
    const BOOL bHighlighted = m_bHotTracking && pItem->IsHighlighted();
    const COLORREF clrFace = bSelected ? m_colorSet.m_clrButtonSelected
        : bHighlighted                 ? m_colorSet.m_clrButtonHighlighted
                                       : m_colorSet.m_clrButtonNormal;
    pDC->FillSolidRect(&rcItem, clrFace);
    const COLORREF clrBorder = m_colorSet.m_clrFrameBorder;
    pDC->Draw3dRect(&rcItem, clrBorder, clrBorder);
    // The selected tab opens onto the page.
    if (bSelected) {
        // Paints over the border on the side facing the page, one pixel short at each end so the
        // tab's side borders stay. Adding 2 modulo 4 gives the opposite side, which relies on
        // opposite positions being two apart.
        CRect rcEdge = rcItem;
        if (IsHorizontal())
            rcEdge.DeflateRect(1, 0);
        else
            rcEdge.DeflateRect(0, 1);
        FillEdge(pDC, rcEdge, (m_nPosition + 2) % 4, clrFace);
    }
    const COLORREF clrText = bSelected ? m_colorSet.m_clrTextSelected
        : bHighlighted                 ? m_colorSet.m_clrTextHighlight
                                       : m_colorSet.m_clrTextNormal;
    DrawCaption(pDC, pItem, rcItem, clrText);
}

void CXTPTabPaintManager::DrawCaption(CDC* pDC, const CXTPTabManagerItem* pItem, CRect rcText, COLORREF clrText)
{
    CFont* pFont = GetCaptionFont(m_bBoldSelected && pItem->IsSelected());
    pDC->SetTextColor(clrText);
    CString strCaption = pItem->GetCaption();
    if (IsHorizontal()) {
        CFont* pOld = pDC->SelectObject(pFont);
        rcText.DeflateRect(m_szPadding.cx, 0);
        pDC->DrawText(strCaption, &rcText, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        pDC->SelectObject(pOld);
        return;
    }
    // Down the header: the caption runs bottom to top on the left, top to bottom on the right.
    LOGFONT logFont = {};
    pFont->GetLogFont(&logFont);
    const bool bLeft = m_nPosition == xtpTabPositionLeft;
    logFont.lfEscapement = logFont.lfOrientation = bLeft ? 900 : 2700;
    CFont rotated;
    rotated.CreateFontIndirect(&logFont);
    // The text is measured with the upright font, where its length is the horizontal extent; only
    // the output uses the rotated one.
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize szText = pDC->GetTextExtent(strCaption);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(&rotated);
    // Centres the caption from its starting corner. In a tab 19 wide and 80 high, text 13 high and
    // 50 long gives 3 across and 15 along: on the left it starts 15 above the bottom and ends 15
    // below the top.
    const int nAcross = (rcText.Width() - tm.tmHeight) / 2;
    const int nAlong = (rcText.Height() - szText.cx) / 2;
    if (bLeft)
        pDC->TextOut(rcText.left + nAcross, rcText.bottom - nAlong, strCaption);
    else
        pDC->TextOut(rcText.right - nAcross, rcText.top + nAlong, strCaption);
    // Must happen before the local rotated font is destroyed, since a font should not be deleted
    // while selected.
    pDC->SelectObject(pOld);
}

void CXTPTabPaintManager::DrawNavigateButton(CDC* pDC, const CXTPTabManagerNavigateButton* pButton)
{
    const CRect rcButton = pButton->GetRect();
    pDC->FillSolidRect(&rcButton, m_colorSet.m_clrButtonNormal);
    const COLORREF clrGlyph = pButton->IsEnabled() ? m_colorSet.m_clrTextSelected : m_colorSet.m_clrTextDisabled;
    const CPoint centre = rcButton.CenterPoint();
    // The arrows are four columns 1, 3, 5 and 7 pixels high, growing away from the tip. The cross
    // puts two-pixel runs on both diagonals, up to 3 rows above and below the centre.
    for (int i = 0; i < 4; ++i) {
        switch (pButton->GetID()) {
        case xtpTabNavigateButtonLeft:
            pDC->FillSolidRect(centre.x - 2 + i, centre.y - i, 1, 2 * i + 1, clrGlyph);
            break;
        case xtpTabNavigateButtonRight:
            pDC->FillSolidRect(centre.x + 1 - i, centre.y - i, 1, 2 * i + 1, clrGlyph);
            break;
        default:
            for (int d : {-i, i}) {
                pDC->FillSolidRect(centre.x + d, centre.y + d, 2, 1, clrGlyph);
                pDC->FillSolidRect(centre.x + d, centre.y - d, 2, 1, clrGlyph);
            }
            break;
        }
    }
}
