/*
 * Draws the trade panels' cells, header and buttons and sets their row heights. The text cells
 * share DrawCell and differ in base font, height changes and alignment, while the quote cells
 * choose colours and marks from a mode and a state. Cells and header take their fonts from the
 * report's paint manager or change it, so drawing one piece can affect others. CFontStyleButton
 * owns the font its window uses and rebuilds it through ApplyStyle, on which CLockCheckBox builds.
 */
#include "trade/quicktrade/CustomCells.h"

#include "outside/muTrade/TradeColor.h"

#include <cstdlib>
#include <cstring>

namespace {

// Indexed by m_nColourChoice; DrawCell's range test holds the count 3, so a new entry needs that
// test changed too.
const int kTradeColours[] = { 25, 26, 48 };
// The report's columns drawn in the panels' own way.
const int kPanelColumnStyle = 3;
const int kDataFontHeight = 30;
const int kTriangleHalf = 6;

void FillGradient(CDC* pDC, const CRect& rect)
{
    CXTPDrawHelpers::GradientFill(pDC, &rect, CUSTOMCELL_GRADIENT_TOP, CUSTOMCELL_GRADIENT_BOTTOM, FALSE);
}

// A missing font gives an all-zero description, whose height 0 leaves the size to GDI.
LOGFONT FontOf(CFont* pFont)
{
    LOGFONT lf {};
    if (pFont != NULL && pFont->GetSafeHandle() != NULL)
        pFont->GetLogFont(&lf);
    return lf;
}

} // namespace

// Dynamic creation needs constructors callable without arguments; the text cells' default text and
// CCustomHeader's empty constructor serve that.
IMPLEMENT_DYNCREATE(CCustomRecordItem, CXTPReportRecordItem)
IMPLEMENT_DYNCREATE(CCustomRecordItem3, CCustomRecordItem)
IMPLEMENT_DYNCREATE(CCustomDataItem, CXTPReportRecordItem)
IMPLEMENT_DYNCREATE(CCustomHeader, CXTPReportHeader)
IMPLEMENT_DYNCREATE(CCustomPaintMgr, CXTPReportPaintManager)
IMPLEMENT_DYNCREATE(CQTPaintMgr, CXTPReportPaintManager)
IMPLEMENT_DYNCREATE(CCustomButton, CXTButton)
IMPLEMENT_DYNCREATE(CCustomButton3, CCustomButton)

void CCustomRecordItem::DrawCell(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bFromMetrics, int nDelta,
    int nLargeDelta, UINT nFormat)
{
    CDC* pDC = pDrawArgs->pDC;
    m_rcCell = pDrawArgs->rcItem;
    if (m_nPlain == 0) {
        FillGradient(pDC, m_rcCell);
        if (pDrawArgs->pControl != NULL)
            pDrawArgs->pControl->GetPaintManager()->SetColumnStyle(kPanelColumnStyle);
    }
    // The paint manager's text font is only the starting value, which the row's metrics may
    // replace. Of the metrics only the font is used below: the text drawn is m_strText.
    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = GetCaption(pDrawArgs->pColumn);
    if (pDrawArgs->pControl != NULL)
        metrics.pFont = pDrawArgs->pControl->GetPaintManager()->GetTextFont();
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    CFont* pOldFont = metrics.pFont != NULL ? pDC->SelectObject(metrics.pFont) : NULL;
    const COLORREF clrOld = pDC->GetTextColor();
    const LOGFONT lfBase = bFromMetrics ? FontOf(metrics.pFont) : FontOf(pOldFont);
    CFont font;
    if (m_nLarge != 0 || m_nColoured != 0) {
        // Only height, width and face come from the base font; its italic, underline and weight
        // are dropped. The large change wins when both flags are set: with Draw's values a base
        // height of 16 becomes 24 for a large cell and 28 for one only coloured.
        LOGFONT lf {};
        lf.lfHeight = lfBase.lfHeight + (m_nLarge != 0 ? nLargeDelta : nDelta);
        lf.lfWidth = lfBase.lfWidth;
        lf.lfWeight = FW_LIGHT;
        memcpy(lf.lfFaceName, lfBase.lfFaceName, sizeof(lf.lfFaceName));
        if (m_nColoured != 0 && m_nColourChoice >= 0 && m_nColourChoice < 3)
            pDC->SetTextColor(GetColor(kTradeColours[m_nColourChoice]));
        if (font.CreateFontIndirect(&lf))
            pDC->SelectObject(&font);
    }
    CRect rcText = m_rcCell;
    // DrawText centres vertically only together with DT_SINGLELINE, so the top is moved here: a
    // cell 30 high with text 14 high starts 8 lower. Text taller than the cell starts at its top.
    if (nFormat & DT_VCENTER) {
        const int nGap = m_rcCell.Height() - pDC->GetTextExtent(m_strText).cy;
        if (nGap > 0)
            rcText.top += nGap / 2;
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strText, &rcText, nFormat);
    // GDI does not delete a font that is still selected, so the old one goes back before the local
    // font is destroyed.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
}

int CCustomRecordItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL)
        return 0;
    DrawCell(pDrawArgs, FALSE, 12, 8, DT_CENTER);
    return 1;
}

int CCustomRecordItem3::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL)
        return 0;
    // The new panel's labels read at the table's own size.
    DrawCell(pDrawArgs, TRUE, 0, 0, DT_CENTER | DT_VCENTER);
    return 1;
}

void CCustomDataItem::SetMode(int nMode)
{
    if (nMode >= 0 && nMode <= 5)
        m_nMode = nMode;
}

// Both colours are black until this is called, so a rise and a fall look alike in the text before
// then.
void CCustomDataItem::SetColors(COLORREF clrRising, COLORREF clrFalling)
{
    m_clrRising = clrRising;
    m_clrFalling = clrFalling;
}

int CCustomDataItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    m_rcCell = pDrawArgs->rcItem;
    if (m_nLargeFont != 0 && pDrawArgs->pControl != NULL) {
        LOGFONT lf {};
        lf.lfHeight = kDataFontHeight;
        pDrawArgs->pControl->GetPaintManager()->SetTextFont(lf);
    }
    const COLORREF clrOld = pDC->GetTextColor();
    const int w = pDC->GetTextExtent(m_strText).cx;
    const CPoint C = m_rcCell.CenterPoint();
    // In a cell from x 100 to 180 with text 40 wide, the text runs from 120 to 160 and P.x is 108.
    // The triangle then spans 102 to 114, six units clear of the text.
    const CPoint P(m_rcCell.left + (m_rcCell.Width() - w) / 2 - 12, C.y - 3);
    const CRect B(C.x - w / 2, m_rcCell.top, C.x - w / 2 + w, m_rcCell.bottom);
    const COLORREF c = m_nState == CUSTOMDATA_STATE_RISING ? m_clrRising
        : m_nState == CUSTOMDATA_STATE_FALLING             ? m_clrFalling
                                                           : RGB(0, 0, 0);
    CRect rcText = m_rcCell;
    pDC->SetBkMode(TRANSPARENT);
    switch (m_nMode) {
    case 1:
        if (m_nState == CUSTOMDATA_STATE_RISING)
            CXTPDrawHelpers::Triangle(pDC, CPoint(P.x - kTriangleHalf, P.y + 3), CPoint(P.x + kTriangleHalf, P.y + 3),
                CPoint(P.x, P.y - 3), c);
        else if (m_nState == CUSTOMDATA_STATE_FALLING)
            CXTPDrawHelpers::Triangle(pDC, CPoint(P.x - kTriangleHalf, P.y - 3), CPoint(P.x + kTriangleHalf, P.y - 3),
                CPoint(P.x, P.y + 3), c);
        pDC->SetTextColor(c);
        break;
    case 3:
        break;
    case 4:
    case 5:
        // The mode picks the fill here, whatever the state. B is as wide as the text and as high
        // as the cell, so the cell's sides keep their background.
        pDC->FillSolidRect(&B, m_nMode == 4 ? m_clrRising : m_clrFalling);
        pDC->SetTextColor(RGB(255, 255, 255));
        break;
    default:
        pDC->SetTextColor(c);
        break;
    }
    pDC->DrawText(m_strText, &rcText, DT_CENTER);
    pDC->SetTextColor(clrOld);
    return 1;
}

CCustomHeader::CCustomHeader()
    : CXTPReportHeader(NULL, NULL)
{
    SetAutoColumnSizing(TRUE);
}

CCustomHeader::CCustomHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns, LPCTSTR lpszTitle)
    : CXTPReportHeader(pControl, pColumns)
    , m_strTitle(lpszTitle)
{
    SetAutoColumnSizing(TRUE);
}

void CCustomHeader::Draw(CDC* pDC, CRect rcHeader, int nLeftOffset)
{
    // The gradient below covers what the base drew in this rectangle, which leaves only the title
    // to be seen.
    CXTPReportHeader::Draw(pDC, rcHeader, nLeftOffset);
    if (pDC == NULL)
        return;
    FillGradient(pDC, rcHeader);
    LOGFONT lf = FontOf(XTPPaintManager()->GetRegularFont());
    lf.lfWeight = FW_THIN;
    CFont* pTitleFont = NULL;
    if (m_pControl != NULL) {
        CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
        // The paint manager makes and owns the title font. Its text font stays the thin one
        // afterwards, and DrawCell starts from that same font.
        pPaint->SetTextFont(lf);
        pTitleFont = pPaint->GetTextFont();
    }
    CFont* pOld = pTitleFont != NULL ? pDC->SelectObject(pTitleFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strTitle, &rcHeader, DT_CENTER);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

int CCustomPaintMgr::GetRowHeight(CDC*, CXTPReportRow*)
{
    // The height is 0 until SetFixedRowHeight is called, so call it before the rows are laid out.
    return m_nFixedRowHeight;
}

int CQTPaintMgr::GetRowHeight(CDC* pDC, CXTPReportRow* pRow)
{
    // Group rows and rows without a record have no cells to measure and keep the kit's height.
    if (pRow == NULL || pRow->IsGroupRow() || pRow->GetRecord() == NULL || pRow->GetControl() == NULL)
        return CXTPReportPaintManager::GetRowHeight(pDC, pRow);
    CXTPReportColumns* pColumns = pRow->GetControl()->GetColumns();
    int nLargest = 0;
    for (int i = 0; pColumns != NULL && i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->GetAt(i);
        CXTPReportRecordItem* pItem = pColumn != NULL && pColumn->IsVisible() ? pRow->GetRecord()->GetItem(pColumn) : NULL;
        if (pItem == NULL)
            continue;
        const int nHeight = FontOf(pItem->GetFont()).lfHeight;
        // A font height may be negative (character height) or positive (cell height), so sizes are
        // compared without the sign. Hidden columns do not count.
        if (std::abs(nHeight) > std::abs(nLargest))
            nLargest = nHeight;
    }
    // Fonts of -12 and 16 under a horizontal grid line give 16 + 1 + 5 = 22.
    return std::abs(nLargest) + (m_nHorizontalGrid != xtpReportGridNoLines ? 1 : 0) + 5;
}

int CQTPaintMgr::GetHeaderHeight()
{
    return m_nHeaderHeight + 5;
}

void CCustomButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The kit's theme holds the text colour, so the button's own is lent to it for one drawing and
    // then set to black. Without such a theme the own colour is not applied.
    auto* pTheme = dynamic_cast<CXTButtonTheme*>(GetTheme());
    if (pTheme != NULL)
        pTheme->SetTextColor(m_clrText);
    CXTButton::DrawItem(lpDrawItemStruct);
    if (pTheme != NULL)
        pTheme->SetTextColor(0);
}

BEGIN_MESSAGE_MAP(CFontStyleButton, CButton)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CFontStyleButton::CFontStyleButton(int nAdd, int nRemove, int nHeight)
    : m_nAdd(nAdd)
    , m_nRemove(nRemove)
    , m_nHeight(nHeight)
{
}

// Starts from the own font if there is one, else from the window's, and does nothing with neither.
// Every change sets a fixed value, so running it twice gives the same font.
void CFontStyleButton::ApplyStyle(BOOL bRedraw)
{
    if (m_nAdd != 0 || m_nRemove != 0 || m_nHeight != 0) {
        LOGFONT lf {};
        if (m_font.GetSafeHandle() != NULL) {
            m_font.GetLogFont(&lf);
            m_font.DeleteObject();
        } else if (CFont* pFont = GetFont()) {
            pFont->GetLogFont(&lf);
        } else {
            return;
        }
        if (m_nAdd & FONTSTYLE_BOLD)
            lf.lfWeight = FW_BOLD;
        if (m_nAdd & FONTSTYLE_ITALIC)
            lf.lfItalic = TRUE;
        if (m_nAdd & FONTSTYLE_UNDERLINE)
            lf.lfUnderline = TRUE;
        if (m_nAdd & FONTSTYLE_STRIKEOUT)
            lf.lfStrikeOut = TRUE;
        // Removals come after additions, so a bit in both sets ends up removed; a bit in neither
        // keeps what the font had.
        if (m_nRemove & FONTSTYLE_BOLD)
            lf.lfWeight = FW_NORMAL;
        if (m_nRemove & FONTSTYLE_ITALIC)
            lf.lfItalic = FALSE;
        if (m_nRemove & FONTSTYLE_UNDERLINE)
            lf.lfUnderline = FALSE;
        if (m_nRemove & FONTSTYLE_STRIKEOUT)
            lf.lfStrikeOut = FALSE;
        if (m_nHeight != 0)
            lf.lfHeight = m_nHeight;
        m_font.CreateFontIndirect(&lf);
    } else if (m_font.GetSafeHandle() == NULL) {
        // No style to apply and no own font: the window keeps the font it has.
        return;
    }
    // The base call is named because this class's SetFont would come back here without end. The
    // window uses m_font's handle, so m_font has to stay alive with it.
    CButton::SetFont(&m_font, bRedraw);
}

void CFontStyleButton::SetFont(CFont* pFont, BOOL bRedraw)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL)
        return;
    // Read before m_font is deleted, so a caller may pass the button's own font.
    LOGFONT lf = FontOf(pFont);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
    // Without a window the font is only kept; PreSubclassWindow or OnCreate applies it later.
    if (GetSafeHwnd() != NULL)
        ApplyStyle(bRedraw);
}

void CFontStyleButton::PreSubclassWindow()
{
    // A control attached from a dialog is past its WM_CREATE, so this is where it gets its style.
    ApplyStyle(FALSE);
    CButton::PreSubclassWindow();
}

int CFontStyleButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyStyle(FALSE);
    return 0;
}

BEGIN_MESSAGE_MAP(CLockCheckBox, CFontStyleButton)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CLockCheckBox::CLockCheckBox()
    : CFontStyleButton(FONTSTYLE_BOLD, 0, 13)
    , m_clrText(::GetSysColor(COLOR_BTNTEXT))
    , m_clrBack(::GetSysColor(COLOR_BTNFACE))
    , m_clrDisabledText(::GetSysColor(COLOR_GRAYTEXT))
    , m_clrDisabledBack(::GetSysColor(COLOR_BTNFACE))
{
}

HBRUSH CLockCheckBox::CtlColor(CDC* pDC, UINT)
{
    const BOOL bEnabled = IsWindowEnabled();
    pDC->SetTextColor(bEnabled ? m_clrText : m_clrDisabledText);
    pDC->SetBkColor(bEnabled ? m_clrBack : m_clrDisabledBack);
    pDC->SetBkMode(TRANSPARENT);
    // A brush that paints nothing lets what lies behind the check box show through. Being a stock
    // object, it needs no deleting.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}
