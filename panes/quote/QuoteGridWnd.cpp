#include "panes/quote/QuoteGridWnd.h"

#include "base/AppPaths.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "base/TitleColumnSet.h"
#include "frame/FrameMgr.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kSymbolFields[] = {1, 2, 155, 156, 157, 164};
constexpr int kSpotValueFields[] = {268, 269, 270};
constexpr UINT kSignalColumnName = 42058;
// Fields whose picture reads more of the key, the pane or its service than a
// cell's look holds.
constexpr int kRichLookFields[] = {48, 103, 126, 160, 161, 168, 226, 227, 228, 268, 848, 851, 852, QUOTE_KBAR_FIELD,
    QUOTE_SIGNAL_FIELD};

BOOL InFields(int nField, const int* pBegin, const int* pEnd)
{
    return std::find(pBegin, pEnd, nField) != pEnd;
}

int GridLineType()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetGridLineType() : 0;
}

void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    CPen pen(PS_SOLID, 1, QUOTE_GRID_LINE_COLOR);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

BOOL IsQuoteSymbolField(int nField)
{
    return InFields(nField, std::begin(kSymbolFields), std::end(kSymbolFields));
}

} // namespace

CQuoteGridWnd::~CQuoteGridWnd()
{
    EnableTimerSink(FALSE);
}

BOOL CQuoteGridWnd::Create(CWnd* pParent, const RECT& rect, UINT nID, CQuoteGridSource* pSource)
{
    m_pSource = pSource;
    if (!CTableWndBase::Create(pParent, rect, nID))
        return FALSE;
    EnableToolTips(TRUE);
    m_pGridTip = std::make_unique<CToolTipCtrl>();
    return m_pGridTip->Create(this);
}

void CQuoteGridWnd::EnableTimerSink(BOOL bEnable)
{
    CFrameMgr* pMgr = GetFrameMgr();
    if (pMgr == NULL || bEnable == m_bSinkAdded)
        return;
    if (bEnable)
        pMgr->AddTimerSink(this);
    else
        pMgr->RemoveTimerSink(this);
    m_bSinkAdded = bEnable;
}

void CQuoteGridWnd::OnDestroy()
{
    EnableTimerSink(FALSE);
    m_badgeRects.clear();
    ClearAlertMarks();
    if (m_pGridTip != NULL && m_pGridTip->GetSafeHwnd() != NULL)
        m_pGridTip->DestroyWindow();
    m_pGridTip.reset();
    CTableWndBase::OnDestroy();
}

BOOL CQuoteGridWnd::SetColumns(const std::vector<UINT>* pWidths, BOOL bSignalColumn)
{
    const CTitleColumnSet* pTitle = m_pSource != NULL ? m_pSource->GetGridTitle() : NULL;
    if (pTitle == NULL)
        return FALSE;
    RemoveAllColumns();
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(m_pSource->GetGridFont(FALSE));
    const int nTitleColumns = pTitle->GetColumnCount();
    const int nCount = nTitleColumns + (bSignalColumn ? 1 : 0);
    for (int i = 0; i < nCount; ++i) {
        CString strName;
        if (i < nTitleColumns)
            strName = pTitle->GetFieldName(0, i);
        else
            strName.LoadString(kSignalColumnName);
        // A column the page kept no width for fits its name.
        int nWidth = dc.GetTextExtent(strName).cx + 6;
        if (pWidths != NULL && static_cast<size_t>(i) < pWidths->size())
            nWidth = static_cast<int>((*pWidths)[static_cast<size_t>(i)]);
        AddColumn(strName, nWidth, TRUE);
    }
    SetRowHeight(dc.GetTextExtent("國").cy);
    dc.SelectObject(pOld);
    RecalcLayout();
    return TRUE;
}

void CQuoteGridWnd::RefreshTitleNames(int nTitleRow)
{
    const CTitleColumnSet* pTitle = m_pSource != NULL ? m_pSource->GetGridTitle() : NULL;
    if (pTitle == NULL)
        return;
    const int nTitleColumns = std::min(pTitle->GetColumnCount(), GetColumnCount());
    for (int nCol = 0; nCol < nTitleColumns; ++nCol) {
        if (nCol >= GetFixedColumnCount() && nCol < GetFirstScrolledColumn())
            continue;
        const CString strName = pTitle->GetFieldName(nTitleRow, nCol);
        if (strName == m_columns[static_cast<size_t>(nCol)].strTitle)
            continue;
        SetColumnTitle(nCol, strName);
        CRect rect;
        if (m_hWnd != NULL && GetHeaderCellRect(nCol, &rect))
            InvalidateRect(&rect, FALSE);
    }
}

void CQuoteGridWnd::SetRowMap(const std::vector<CQuoteRow>& rows, int nCount)
{
    m_rowMap = rows;
    m_nRowMapCount = std::clamp(nCount, 0, static_cast<int>(rows.size()));
}

void CQuoteGridWnd::ClearRowMap()
{
    m_rowMap.clear();
    m_nRowMapCount = 0;
}

int CQuoteGridWnd::GetItemOfRow(int nRow) const
{
    if (m_rowMap.empty() || nRow < 0 || nRow >= m_nRowMapCount)
        return -1;
    return m_rowMap[static_cast<size_t>(nRow)].nIndex;
}

void CQuoteGridWnd::SetRowCount(int nCount)
{
    if (nCount >= 0)
        m_nRowCount = nCount;
}

void CQuoteGridWnd::SetTopRow(int nRow)
{
    if (IsResizing())
        return;
    m_nTopRow = nRow;
    if (m_hWnd == NULL)
        return;
    HideAllAlertMarks();
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    CRect rcClient;
    GetClientRect(&rcClient);
    InvalidateRect(CRect(0, rcHeader.bottom, rcHeader.right, rcClient.bottom), FALSE);
}

void CQuoteGridWnd::SetFixedColumns(int n)
{
    if (n < 0)
        return;
    SetFixedColumnCount(n == 2 ? 2 : 1);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

BOOL CQuoteGridWnd::IsSymbolRowAt(int nRow) const
{
    const int nItem = GetItemOfRow(nRow);
    return nItem >= 0 && nItem < QUOTE_SUBTITLE_BASE && !m_rowMap[static_cast<size_t>(nRow)].strSymbol.IsEmpty();
}

BOOL CQuoteGridWnd::HasListItemInView() const
{
    for (int j = 0; j < RowsThatFit() && m_nTopRow + j < m_nRowCount; ++j) {
        if (m_nTopRow >= 0 && IsSymbolRowAt(m_nTopRow + j))
            return TRUE;
    }
    return FALSE;
}

int CQuoteGridWnd::GetColumnField(int nCol) const
{
    const CTitleColumnSet* pTitle = m_pSource != NULL ? m_pSource->GetGridTitle() : NULL;
    if (pTitle == NULL || nCol < 0)
        return -1;
    if (nCol < pTitle->GetColumnCount())
        return pTitle->GetFieldID(m_nTitleRow, nCol);
    return nCol == pTitle->GetColumnCount() ? QUOTE_SIGNAL_FIELD : -1;
}

int CQuoteGridWnd::RecalcColumns()
{
    // Cells move: a look no longer tells what their rectangles show, and
    // WM_PAINT may wait behind the ticks.
    ForgetLooks();
    if (m_pSource == NULL || m_pSource->GetGridTitle() == NULL)
        return 0;
    const int nCount = CTableWndBase::RecalcColumns();
    // A lone scrolled column has nowhere to scroll: it stays by the fixed ones.
    const int nFixed = std::min(GetFixedColumnCount(), nCount);
    if (nCount - nFixed == 1 && m_columns[static_cast<size_t>(nFixed)].bShown) {
        CRect rcHeader;
        GetHeaderRect(&rcHeader);
        CRect rcClient;
        GetClientRect(&rcClient);
        CTableColumn& column = m_columns[static_cast<size_t>(nFixed)];
        const int nLeft = FixedEdge();
        const int nRight = nLeft + column.nWidth;
        column.rect.SetRect(nLeft, 0, std::min(nRight, static_cast<int>(rcHeader.right) + 1), rcClient.bottom);
        column.bPartVisible = nLeft <= rcHeader.right;
        column.bFullyVisible = nRight <= rcHeader.right + 1;
    }
    return nCount;
}

int CQuoteGridWnd::GetTextHeight()
{
    CFont* pFont = m_pSource != NULL ? m_pSource->GetGridFont(FALSE) : NULL;
    if (m_hWnd == NULL || pFont == NULL)
        return 0;
    // Measured once per font: every row and cell rectangle asks for it.
    if (pFont->m_hObject != m_hMeasuredFont) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        m_nTextHeight = tm.tmHeight;
        m_hMeasuredFont = pFont->m_hObject;
    }
    return m_nTextHeight;
}

void CQuoteGridWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    ForgetLooks();
    if (m_pSource != NULL)
        pDC->FillSolidRect(pRect, m_pSource->GetGridColor(20));
}

void CQuoteGridWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    const CTableColumn* pColumn = GetColumn(nCol);
    if (m_pSource == NULL || pColumn == NULL || m_pSource->GetGridTitle() == NULL)
        return;
    CRect rcText = *pRect;
    rcText.DeflateRect(1, 1);
    CFont* pOld = pDC->SelectObject(m_pSource->GetGridFont(FALSE));
    const int nField = GetColumnField(nCol);
    CString strText = pColumn->strTitle;
    const CString strTest = nField == QUOTE_KBAR_FIELD ? CString("K棒") : CString("國...");
    if (rcText.Width() < pDC->GetTextExtent(strTest).cx)
        strText = "...";
    const BOOL bHot = nCol == m_nHotHeader;
    if (bHot)
        pDC->FillSolidRect(&rcText, m_pSource->GetGridColor(51));
    pDC->SetTextColor(m_pSource->GetGridColor(56));
    pDC->SetBkMode(TRANSPARENT);
    if (pColumn->bPressed && nCol == GetLastClickedHeader()) {
        pDC->Draw3dRect(pRect, m_pSource->GetGridColor(53), m_pSource->GetGridColor(52));
    } else if (bHot) {
        pDC->Draw3dRect(pRect, m_pSource->GetGridColor(54), m_pSource->GetGridColor(55));
        rcText.OffsetRect(-1, -1);
    } else {
        pDC->Draw3dRect(pRect, m_pSource->GetGridColor(52), m_pSource->GetGridColor(53));
    }
    if (nField == m_pSource->GetSortField() && nField > 0 && m_nSortState > 0) {
        int nDigit = 0;
        for (char c = '0'; c <= '9'; ++c)
            nDigit = std::max(nDigit, static_cast<int>(pDC->GetTextExtent(CString(c)).cx));
        CRect rcMark(rcText.left, rcText.top + 2, rcText.right - 3, rcText.bottom - 5);
        rcMark.left = std::max(rcMark.left, rcMark.right - nDigit);
        DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
        rcText.right -= rcMark.Width() + 6;
        rcText.bottom += 1;
    }
    const UINT nAlign = IsTextField(nField) || nField == QUOTE_SIGNAL_FIELD ? DT_LEFT : DT_RIGHT;
    pDC->DrawText(strText, &rcText, nAlign | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SetTextColor(m_pSource->GetGridColor(20));
    pDC->SetBkMode(OPAQUE);
    pDC->SelectObject(pOld);
}

const CQuoteRow* CQuoteGridWnd::DrawableRow(int nRow) const
{
    if (nRow < 0 || nRow >= RowsThatFit() || m_nTopRow < 0 || m_nTopRow + nRow >= m_nRowCount || m_rowMap.empty())
        return NULL;
    const int nItem = GetItemOfRow(m_nTopRow + nRow);
    if (nItem < 0 || (nItem >= QUOTE_SUBTITLE_BASE && !m_bShowGroupRows))
        return NULL;
    return &m_rowMap[static_cast<size_t>(m_nTopRow + nRow)];
}

void CQuoteGridWnd::LookUpKeys(const CQuoteRow& row)
{
    m_pRowKey = NULL;
    m_pSpotKey = NULL;
    m_bSpotKeyKnown = FALSE;
    if (row.IsSymbolRow() && !row.strSymbol.IsEmpty())
        m_pRowKey = m_pSource->GetRowKey(row.strSymbol);
}

CStockKey* CQuoteGridWnd::SpotKey(const CQuoteRow& row)
{
    if (!m_bSpotKeyKnown) {
        m_pSpotKey = m_pRowKey != NULL ? m_pSource->GetSpotKey(row.strSymbol) : NULL;
        m_bSpotKeyKnown = TRUE;
    }
    return m_pSpotKey;
}

BOOL CQuoteGridWnd::IsSpotValueField(int nField)
{
    return InFields(nField, std::begin(kSpotValueFields), std::end(kSpotValueFields));
}

CCalcFieldService* CQuoteGridWnd::CellTextsOf(CCalcFieldService* pCells, int nItem, int nField)
{
    if (pCells == NULL || pCells->FindRow(nItem) == NULL || IsSpotValueField(nField))
        return NULL;
    return pCells;
}

CCalcFieldService* CQuoteGridWnd::CellTexts(int nItem, int nField) const
{
    return CellTextsOf(m_pSource != NULL ? m_pSource->GetCellMarks() : NULL, nItem, nField);
}

void CQuoteGridWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    const CQuoteRow* pRow = m_pSource != NULL ? DrawableRow(nRow) : NULL;
    if (pRow == NULL)
        return;
    LookUpKeys(*pRow);
    if (nRow % 2 == 0)
        pDC->FillSolidRect(pRowRect, m_pSource->GetGridColor(58));
    DrawGridLines(nRow, *pRowRect, pDC);
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CQuoteGridWnd::DrawGridLines(int nRow, const CRect& rcRow, CDC* pDC)
{
    const int nType = GridLineType();
    if (nType == 1) {
        if (nRow == 0)
            DrawLine(pDC, rcRow.left, rcRow.top, rcRow.right, rcRow.top);
        DrawLine(pDC, rcRow.left, rcRow.bottom - 1, rcRow.right, rcRow.bottom - 1);
    }
    if (nType != 0)
        DrawLine(pDC, rcRow.right - 1, rcRow.top, rcRow.right - 1, rcRow.bottom);
}

int CQuoteGridWnd::MarkerWidth(CDC* pDC)
{
    const CString strMarker = m_pSource->GetMarkerText();
    return strMarker.IsEmpty() ? 0 : static_cast<int>(pDC->GetTextExtent(strMarker).cx);
}

void CQuoteGridWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    if (m_pSource == NULL || m_nTopRow + nRow >= m_nRowCount || m_pSource->GetGridTitle() == NULL
        || (pRect->left == 0 && pRect->right <= 1))
        return;
    const CQuoteRow* pRow = DrawableRow(nRow);
    if (pRow == NULL)
        return;
    const int nField = GetColumnField(nCol);
    CFontRef* pFontRef = CellFont(nCol, nField);
    CFont* pOldFont = pDC->SelectObject(pFontRef != NULL ? pFontRef->GetFont() : CellGridFont(nCol, nField));
    CRect rcText = *pRect;
    rcText.DeflateRect(1, 1);
    pDC->SetBkMode(TRANSPARENT);
    const int nLines = GridLineType();
    const BOOL bLines = nLines == 1 || nLines == 2;
    const BOOL bGroup = !pRow->IsSymbolRow();
    if (bLines && nCol == 0)
        DrawLine(pDC, pRect->left, pRect->top, pRect->left, pRect->bottom);
    if (bLines && !bGroup)
        DrawLine(pDC, pRect->right - 1, pRect->top, pRect->right - 1, pRect->bottom);
    if (bGroup) {
        if (nCol == 0)
            DrawGroupTitle(nRow, *pRow, rcText, pDC);
        pDC->SetBkMode(OPAQUE);
        pDC->SelectObject(pOldFont);
        return;
    }
    CRect rcFill(pRect->left + 1, pRect->top + (nLines == 1 && nRow > 0 ? 0 : 1), pRect->right, pRect->bottom - 1);
    if (nCol == GetColumnCount() - 1)
        rcFill.right -= 1;
    if (nField == QUOTE_KBAR_FIELD) {
        CRect rcBar = *pRect;
        rcBar.DeflateRect(1, 1);
        DrawKBarCell(pRow->nIndex, &rcBar, pDC, FALSE);
    } else if (nField == QUOTE_SIGNAL_FIELD) {
        DrawSignalCell(*pRow, rcText, pDC);
    } else {
        int nCue = 20;
        if (m_pSource->GetCellCue(pRow->nIndex, nField, &nCue))
            pDC->FillSolidRect(&rcFill, m_pSource->GetGridColor(nCue));
        if (nCol == 0) {
            const int nMarker = MarkerWidth(pDC);
            if (nMarker > 0 && nRow == m_nSelectedRow && m_nSelectionShown == 1 && !m_pSource->IsFullScreen()) {
                pDC->SetTextColor(m_pSource->GetGridColor(57));
                CRect rcMarker(rcText.left, rcText.top, rcText.left + nMarker, rcText.bottom);
                pDC->DrawText(m_pSource->GetMarkerText(), &rcMarker, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            }
            rcText.left += nMarker;
        }
        CStockKey* pKey = IsSpotValueField(nField) ? SpotKey(*pRow) : m_pRowKey;
        if (IsQuoteSymbolField(nField) && pKey != NULL)
            DrawStateBadge(pRow->strSymbol, nCol, pKey, &rcText, pDC);
        if (nField == 2)
            PlaceAlertMark(pRow->strSymbol, rcFill, &rcText, pDC);
        CString strDrawn;
        CQuoteCellArgs args = CellArgs(*pRow, nRow, nCol, nField, rcText, rcFill, pDC);
        args.pFontRef = pFontRef;
        args.pDrawn = &strDrawn;
        DrawQuoteCell(args);
        DrawHoverUnderline(nRow, nCol, *pRow, nField, rcText, strDrawn, pDC);
    }
    pDC->SetBkMode(OPAQUE);
    pDC->SelectObject(pOldFont);
}

CQuoteCellArgs CQuoteGridWnd::CellArgs(const CQuoteRow& row, int nRow, int nCol, int nField, const CRect& rcText,
    const CRect& rcFill, CDC* pDC)
{
    CQuoteCellArgs args;
    args.pWnd = this;
    args.pDC = pDC;
    args.pColorSet = m_pSource->GetGridColorSet();
    args.nField = nField;
    args.nItem = row.nIndex;
    args.pKey = IsSpotValueField(nField) ? SpotKey(row) : m_pRowKey;
    args.rcText = rcText;
    // Already selected: the cell and its price mark draw in the DC's font.
    args.pFont = NULL;
    args.rcFill = rcFill;
    args.nCol = nCol;
    args.nRow = nRow;
    args.pCells = m_pSource->GetCellMarks();
    args.pCalc = CellTexts(row.nIndex, nField);
    // The pane cues changed cells with its own backgrounds.
    args.bServiceMarks = FALSE;
    // Two-character names line up with the four-character ones.
    args.bSpreadName = TRUE;
    CSysParam* pParam = GetSysParam();
    args.bFrameMark = pParam == NULL || !pParam->GetShowDataUpdateBkClr();
    return args;
}

void CQuoteGridWnd::DrawGroupTitle(int nRow, const CQuoteRow& row, CRect rcText, CDC* pDC)
{
    const BOOL bLines = GridLineType() == 1 || GridLineType() == 2;
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    CRect rect(rcText.left, rcText.top, rcHeader.right - (bLines ? 1 : 0), rcText.bottom);
    if (nRow > 0 && bLines)
        rect.top -= 1;
    pDC->FillSolidRect(&rect, m_pSource->GetGridColor(66));
    pDC->SetTextColor(m_pSource->GetGridColor(62));
    pDC->SelectObject(m_pSource->GetGridFont(FALSE));
    pDC->DrawText(row.strText, &rect, DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

void CQuoteGridWnd::DrawSignalCell(const CQuoteRow& row, CRect rcText, CDC* pDC)
{
    CString strText;
    int nColor = 0;
    if (!m_pSource->GetSignalCueText(row.strSymbol, strText, &nColor))
        return;
    int nAlign = DT_LEFT;
    FitCellTextToRect(pDC, NULL, strText, &nAlign, rcText, 2);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_pSource->GetGridColor(nColor));
    pDC->DrawText(strText, &rcText,
        static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CQuoteGridWnd::DrawKBarCell(int nItem, CRect* pCell, CDC* pDC, BOOL bNoFallColour)
{
    long values[4] = {};
    if (m_pSource == NULL || !m_pSource->GetKBar(nItem, values))
        return;
    const int nCentre = pCell->left + pCell->Width() / 2 - (pCell->Width() % 2 == 0 ? 1 : 0);
    CRect rcBar(std::max(pCell->left, nCentre - 6), pCell->top + 1, std::min(pCell->right, nCentre + 7),
        pCell->bottom - 1);
    const long nOpen = values[0];
    const long nHigh = values[1];
    const long nLow = values[2];
    const long nLast = values[3];
    const COLORREF crBody = nOpen < nLast ? m_pSource->GetGridColor(257)
        : bNoFallColour                   ? m_pSource->GetGridColor(0)
                                          : m_pSource->GetGridColor(277);
    const COLORREF crOutline = m_pSource->GetGridColor(0);
    // The bar spans the day's range over the cell's height.
    const long nSpan = std::max(nHigh - nLow, 1L);
    auto yOf = [&](long nValue) {
        return rcBar.bottom - 1 - static_cast<int>((nValue - nLow) * (rcBar.Height() - 1) / nSpan);
    };
    // The wick: a one-pixel line from the high down to the low, filled rather
    // than drawn with a pen made for it.
    const int xMid = rcBar.left + rcBar.Width() / 2;
    pDC->FillSolidRect(xMid, yOf(nHigh), 1, yOf(nLow) + 1 - yOf(nHigh), crOutline);
    CRect rcBody(rcBar.left, std::min(yOf(nOpen), yOf(nLast)), rcBar.right, std::max(yOf(nOpen), yOf(nLast)) + 1);
    // A flat body is a line in its own colour.
    if (rcBody.Height() > 2)
        pDC->Draw3dRect(&rcBody, crOutline, crOutline);
    rcBody.DeflateRect(rcBody.Height() > 2 ? 1 : 0, rcBody.Height() > 2 ? 1 : 0);
    pDC->FillSolidRect(&rcBody, crBody);
}

BOOL CQuoteGridWnd::DrawStateBadge(const CString& strSymbol, int nCol, CStockKey* pKey, CRect* pText, CDC* pDC)
{
    const int nState = pKey->GetField(5);
    const int nFlag = pKey->GetField(12);
    const BOOL bBadge = nState == 10 || nState == 11 || nState == 12 || nState == 50 || nState == 51
        || nState == 55 || nFlag == '1' || nFlag == '2';
    if (!bBadge) {
        m_badgeRects.erase(strSymbol);
        return FALSE;
    }
    const int nSide = pText->Height();
    CRect rcSquare(pText->left, pText->top, pText->left + nSide, pText->bottom);
    rcSquare.DeflateRect(1, 1);
    if (pText->Width() < nSide) {
        m_badgeRects[strSymbol][nCol] = CRect();
        return FALSE;
    }
    pText->left += nSide + 2;
    CString strLabel;
    COLORREF crFirst = 0;
    COLORREF crSecond = 0;
    CColorSet* pColors = m_pSource->GetGridColorSet();
    if (!GetQuoteMarkStyle(static_cast<char>(nState), static_cast<char>(nFlag), strLabel, crFirst, crSecond, pColors)
        && !GetSymbolBadgeStyle(nState, strLabel, &crFirst, &crSecond, pColors))
        return FALSE;
    pDC->FillSolidRect(&rcSquare, crSecond);
    pDC->Draw3dRect(&rcSquare, crFirst, crFirst);
    pDC->SetTextColor(crFirst);
    pDC->DrawText(strLabel, &rcSquare, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    m_badgeRects[strSymbol][nCol] = rcSquare;
    return TRUE;
}

void CQuoteGridWnd::DrawHoverUnderline(int nRow, int nCol, const CQuoteRow& row, int nField, const CRect& rcText,
    const CString& strDrawn, CDC* pDC)
{
    if (m_nHoverRow < 0 || m_nHoverRow != m_nTopRow + nRow || strDrawn.IsEmpty() || !IsLinkCell(nCol))
        return;
    if (m_nHoverColumn != nCol && GetColumnField(m_nHoverColumn) != nField)
        return;
    CString strSymbol = row.strSymbol;
    if (nField == QUOTE_SPOT_FIELD && SpotKey(row) != NULL)
        m_pSpotKey->GetID(strSymbol, 0);
    if (m_pSource->GetSymbolKind(strSymbol) == 0)
        return;
    const int nWidth = pDC->GetTextExtent(strDrawn).cx;
    const int xRight = std::min(rcText.left + nWidth, rcText.right - 2);
    CPen pen(PS_SOLID, 1, m_pSource->GetGridColor(21));
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rcText.left, rcText.bottom - 1);
    pDC->LineTo(xRight, rcText.bottom - 1);
    pDC->SelectObject(pOld);
}

void CQuoteGridWnd::RedrawCell(int nRow, int nCol)
{
    m_redrawColumns.assign(1, nCol);
    RedrawCells(nRow, m_redrawColumns);
}

void CQuoteGridWnd::RedrawCells(int nRow, const std::vector<int>& columns)
{
    DrawCells(nRow, columns, FALSE);
}

void CQuoteGridWnd::RefreshCells(int nRow, const std::vector<int>& columns)
{
    DrawCells(nRow, columns, TRUE);
}

void CQuoteGridWnd::DrawCells(int nRow, const std::vector<int>& columns, BOOL bLeaveSame)
{
    const CDrawPass pass(*this);
    const CQuoteRow* pRow = columns.empty() || m_hWnd == NULL ? NULL : DrawableRow(nRow);
    if (pRow == NULL || !IsWindowVisible())
        return;
    std::unique_ptr<CClientDC> pDC;
    LookUpKeys(*pRow);
    CCellLook look;
    for (int nCol : columns) {
        const CTableColumn* pColumn = GetColumn(nCol);
        CRect rcCell;
        if (pColumn == NULL || !pColumn->bShown || !GetCellRect(nRow, nCol, &rcCell))
            continue;
        CCellLook* pShown = ShownLook(nRow, nCol);
        const BOOL bLook = pShown != NULL && GetCellLook(*pRow, nRow, nCol, rcCell, &look);
        if (bLeaveSame && bLook && *pShown == look)
            continue;
        if (pDC == NULL)
            pDC = std::make_unique<CClientDC>(this);
        auto draw = [&](CDC* pDraw) {
            pDraw->FillSolidRect(&rcCell, m_pSource->GetGridColor(nRow % 2 == 0 ? 58 : 20));
            if (GridLineType() == 1) {
                if (nRow == 0)
                    DrawLine(pDraw, rcCell.left, rcCell.top, rcCell.right, rcCell.top);
                DrawLine(pDraw, rcCell.left, rcCell.bottom - 1, rcCell.right, rcCell.bottom - 1);
            }
            CRect rect = rcCell;
            DrawCell(nRow, nCol, &rect, pDraw);
        };
        if (IsDoubleBuffered())
            DrawBuffered(pDC.get(), rcCell, draw);
        else
            draw(pDC.get());
        if (pShown != NULL)
            *pShown = bLook ? std::move(look) : CCellLook();
    }
}

BOOL CQuoteGridWnd::GetCellLook(const CQuoteRow& row, int nRow, int nCol, const CRect& rcCell, CCellLook* pLook)
{
    const int nField = GetColumnField(nCol);
    if (m_pSource == NULL || !row.IsSymbolRow() || nCol == 0 || m_nHoverRow == m_nTopRow + nRow
        || InFields(nField, std::begin(kRichLookFields), std::end(kRichLookFields))
        || m_pSource->GetGridTitle() == NULL)
        return FALSE;
    CFont* pFont = CellGridFont(nCol, nField);
    pLook->bKnown = TRUE;
    pLook->rect = rcCell;
    pLook->nLines = GridLineType();
    pLook->crBack = m_pSource->GetGridColor(nRow % 2 == 0 ? 58 : 20);
    int nCue = 20;
    pLook->crCue = m_pSource->GetCellCue(row.nIndex, nField, &nCue) ? m_pSource->GetGridColor(nCue) : CLR_INVALID;
    pLook->hFont = pFont != NULL ? pFont->GetSafeHandle() : NULL;
    pLook->pColors = m_pSource->GetGridColorSet();
    const CQuoteCellArgs args = CellArgs(row, nRow, nCol, nField, CRect(), CRect(), NULL);
    pLook->strText.Empty();
    pLook->nValue = 0;
    GetQuoteCellText(args, &pLook->strText, &pLook->crText, &pLook->nValue);
    // What else of the key a plain cell draws from: the badge of a symbol
    // field, the limit background of a price and the spread of a name.
    CStockKey* pKey = args.pKey;
    const BOOL bSymbol = pKey != NULL && IsQuoteSymbolField(nField);
    pLook->nState = bSymbol ? pKey->GetField(5) : 0;
    pLook->nFlag = bSymbol ? pKey->GetField(12) : 0;
    const BOOL bPrice = pKey != NULL && !bSymbol && !IsTextField(nField);
    pLook->nLimitUp = bPrice ? pKey->GetField(10) : 0;
    pLook->nLimitDown = bPrice ? pKey->GetField(11) : 0;
    pLook->nSymbolType = pKey != NULL && nField == 2 ? pKey->GetSymbolType() : 0;
    pLook->nAlert = 0;
    IKWSymbolAlertMgr* pAlerts = nField == 2 ? GetIKWSymbolAlertMgr() : NULL;
    if (pAlerts != NULL) {
        pLook->nAlert = (m_pSource->GetAlertInspector() != NULL ? 1 : 0) | (pAlerts->HasSymbolAlert(row.strSymbol) ? 2 : 0)
            | (m_markedSymbols.count(row.strSymbol) != 0 ? 4 : 0);
    }
    return TRUE;
}

CFont* CQuoteGridWnd::CellGridFont(int nCol, int nField)
{
    const BOOL bTextFont = IsTextField(nField) || nField == QUOTE_SPOT_FIELD
        || nCol >= m_pSource->GetGridTitle()->GetColumnCount();
    return m_pSource->GetGridFont(!bTextFont);
}

CFontRef* CQuoteGridWnd::CellFont(int nCol, int nField)
{
    CFont* pFont = CellGridFont(nCol, nField);
    const HGDIOBJ hFont = pFont != NULL ? pFont->GetSafeHandle() : NULL;
    if (hFont == NULL)
        return NULL;
    for (const auto& [hKnown, pRef] : m_fontRefs) {
        if (hKnown == hFont)
            return pRef;
    }
    CFontRef* pRef = CFontRef::FromFont(pFont);
    if (m_fontRefs.size() >= 4)
        m_fontRefs.erase(m_fontRefs.begin());
    m_fontRefs.emplace_back(hFont, pRef);
    return pRef;
}

CQuoteGridWnd::CCellLook* CQuoteGridWnd::ShownLook(int nRow, int nCol)
{
    const int nColumns = GetColumnCount();
    if (nRow < 0 || nRow >= RowsThatFit() || nCol < 0 || nCol >= nColumns)
        return NULL;
    const size_t nCells = static_cast<size_t>(RowsThatFit() * nColumns);
    if (m_looks.size() != nCells)
        m_looks.assign(nCells, CCellLook());
    return &m_looks[static_cast<size_t>(nRow * nColumns + nCol)];
}

void CQuoteGridWnd::ForgetLooks()
{
    for (CCellLook& look : m_looks)
        look.bKnown = FALSE;
}

BOOL CQuoteGridWnd::RedrawChangedCell(int nRowIndex)
{
    CCalcFieldService* pMarks = m_pSource != NULL ? m_pSource->GetCellMarks() : NULL;
    const int nRow = nRowIndex - m_nTopRow;
    const int nItem = GetItemOfRow(nRowIndex);
    if (pMarks == NULL || nRow < 0 || nRow >= RowsThatFit() || nItem < 0)
        return FALSE;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int nChanged = pMarks->GetFieldChanged(nItem, GetColumnField(c));
        if (nChanged == static_cast<int>(CCalcFieldCell::kNoValue))
            return FALSE;
        if (nChanged != 0) {
            RedrawCell(nRow, c);
            return TRUE;
        }
    }
    return FALSE;
}
