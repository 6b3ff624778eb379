/*
 * Keeps one record of texts and numbers per sector row and derives from the quote keys the
 * figures, bar lengths and column widths of the grid. The parent pane supplies the keys and the
 * mode data, and methods fall back to defaults when it is not there. SetRowCount sizes the
 * parallel vectors, which the loaders then fill by row number. UpdateAll and UpdateRow run share,
 * difference, bar value and bar maximum in that order, since each step reads the one before.
 * LoadValue177 is not part of that chain, so the previous shares must be loaded before differences
 * are computed.
 */
#include "panes/sector/SectorStockGrid.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/ModeData.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

const int kChangeFloor = -100000;
const int kRatioLimit = 1000;
const int kScrollWidth = 16;
const int kCycleTimer = 2;
const int kFlashTimer = 1;
const UINT kCycleBitmap = 57;
const UINT kCycleTip = 43671;
// Columns are hidden in this order when the window is too narrow. Columns 0 and 9 are not in the
// list, so RecalcColumns cannot drop them for lack of width.
const int kDropOrder[] = {1, 3, 4, 5, 8, 7, 6, 2};
const UINT kBarTitleBase = 40311;

BOOL IsMissingChange(int nValue)
{
    return nValue == INT_MIN || nValue < kChangeFloor;
}

// Both limits are still valid values: 1000, which ComputeBarValues turns into 10.00, passes, and
// 1001 counts as missing.
BOOL IsMissingRatio(int nValue)
{
    return nValue == INT_MIN || nValue < -kRatioLimit || nValue > kRatioLimit;
}

// Field 78 in hundredths of the price unit, whatever the key's scale, so
// that the floor of -100000 is a change of 1000 units.
int ChangeValueOf(CStockKey& key, CString& strText)
{
    // INT_MIN must leave here unscaled, because the callers recognise a missing change by it. A
    // scale of 100 or less is returned as it is.
    const int nValue = key.GetFieldString(MU_FIELD_CHANGE, strText, 1);
    const int nScale = key.GetScale();
    if (nValue == INT_MIN || nScale <= 100)
        return nValue;
    // A raw 1234 at scale 1000 becomes 123; the division cuts toward zero, so -1234 becomes -123.
    // The product is taken in 64 bits because a raw value above about 21 million times 100 would
    // overflow an int.
    return static_cast<int>(static_cast<LONGLONG>(nValue) * 100 / nScale);
}

} // namespace

void CSectorGridRow::Clear()
{
    // The "--" texts and the INT_MIN numbers belong together: the IsMissing tests treat INT_MIN as
    // no value, so a cleared record reads the same as a row without a quote.
    strName = strText47 = strText48 = strText78 = strText79 = "--";
    nValue78 = nValue79 = nValue52 = INT_MIN;
    for (CSectorUpdateMark& mark : marks)
        mark = CSectorUpdateMark();
}

CSectorStockGrid::CSectorStockGrid()
{
    m_barValues.fill(0.0);
}

CSectorStockGrid::~CSectorStockGrid()
{
    FreeRows();
}

CSectorPaneWnd* CSectorStockGrid::GetPane() const
{
    // The pane is handed out only while the window handle exists. Before creation and after
    // destruction the accessors below therefore return NULL, -1 or FALSE instead of using m_pPane.
    return m_hWnd != NULL ? m_pPane : NULL;
}

CSectorModeData* CSectorStockGrid::GetModeData() const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}

int CSectorStockGrid::GetRowListIndex(int nRow) const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetRowListIndex(nRow) : -1;
}

CStockKey* CSectorStockGrid::GetRowStockKey(int nRow) const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetRowStockKey(nRow) : NULL;
}

CStockKey* CSectorStockGrid::GetBaseIndexKey(int i) const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetBaseIndexKey(i) : NULL;
}

BOOL CSectorStockGrid::GetRowSymbol(int nRow, CString& strSymbol) const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL && pPane->GetRowSymbol(nRow, strSymbol);
}

CColorSet* CSectorStockGrid::GetColorSet() const
{
    return GetColorSetOf(const_cast<CSectorStockGrid*>(this));
}

BOOL CSectorStockGrid::IsFullScreen() const
{
    return IsBorderlessFullScreenOf(const_cast<CSectorStockGrid*>(this));
}

// Returns 0 on success and -1 when the grid, its scroll bar or its button cannot be created. The
// tool tip is optional: if it fails, creation goes on without it.
int CSectorStockGrid::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    // Set before the base class creates the window, so that GetPane already works for messages
    // that arrive during creation. A parent of another type gives NULL, and the lookups then
    // return their defaults.
    m_pPane = dynamic_cast<CSectorPaneWnd*>(pParent);
    if (!CTableWndBase::Create(pParent, rect, nID))
        return -1;
    CColorSet* pColors = GetColorSet();
    if (!m_scrollBar.Create(NULL, NULL, 0x50000301, CRect(), this, SECTOR_GRID_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    if (!m_btnCycle.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER | BS_CHECKBOX, CRect(), this, SECTOR_GRID_CYCLE_ID))
        return -1;
    m_btnCycle.InitBitmap(kCycleBitmap, CSize(16, 16), 6);
    if (m_toolTip.Create(this))
        m_toolTip.AddTool(&m_btnCycle, LoadResString(kCycleTip));
    SetDoubleBuffered(TRUE);
    // The timers start last, when the child controls they may concern exist.
    SetTimer(kFlashTimer, 100, NULL);
    SetTimer(kCycleTimer, 3000, NULL);
    return 0;
}

// Adds nine columns, plus a tenth for the bars when the chart is on and the layout is 1. The
// widths are starting values; RecalcColumns replaces them with measured ones. Nothing is added
// without mode data or a window.
BOOL CSectorStockGrid::BuildColumns()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(rcClient);
    CFont* pFont = pData->GetFont(0);
    const int W = rcClient.Width();
    const int s = m_nRowCount > RowsThatFit() ? kScrollWidth : 0;
    const int n = 8 * SectorFont::WideCharWidth(NULL, pFont);
    const BOOL bBar = pData->GetShowChart() != 0 && pData->GetLayout() == 1;
    const int b = bBar ? 30 * SectorFont::CjkUnitWidth(NULL, pFont) : 0;
    const int w = bBar ? (W - n - s - b) / 9 : (W - n - s) / 8;
    for (int nCol = 0; nCol <= 8; ++nCol) {
        const UINT nTitle = nCol == 0 && pData->GetNationalIndex() != 0 ? SECTOR_NATIONAL_TITLE
                                                                           : SECTOR_GRID_TITLE_BASE + nCol;
        AddColumn(LoadResString(nTitle), nCol == 0 ? n : w, TRUE);
    }
    // The bar title follows the chart type: type 1 uses 40311 and type 3 uses 40313. The clamp
    // keeps a type outside 1 to 3 from reaching an unrelated string.
    if (bBar)
        AddColumn(LoadResString(kBarTitleBase + static_cast<UINT>(std::clamp(pData->GetType(), 1, 3) - 1)), b, TRUE);
    return TRUE;
}

void CSectorStockGrid::SetupFixedColumns()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The test must stay the same as the one in BuildColumns, so that the fixed count equals the
    // number of columns added there.
    const int n = pData->GetShowChart() != 0 && pData->GetLayout() == 1 ? 10 : 9;
    SetFixedColumnCount(n);
    ScrollToColumn(n + 1);
}

// Empties the four parallel vectors but leaves m_nRowCount alone, so code that loops up to
// m_nRowCount has to check the vector size before indexing.
void CSectorStockGrid::FreeRows()
{
    m_value159.clear();
    m_value177.clear();
    m_diff.clear();
    m_rows.clear();
}

// Gives the four vectors the same length and marks their contents as missing. A negative count is
// taken as 0. Pointers from GetRowRecord are invalid after this call.
void CSectorStockGrid::SetRowCount(int nRows)
{
    m_nRowCount = std::max(0, nRows);
    FreeRows();
    try {
        m_value159.assign(static_cast<size_t>(m_nRowCount), SECTOR_NO_VALUE);
        m_value177.assign(static_cast<size_t>(m_nRowCount), SECTOR_NO_VALUE);
        m_diff.assign(static_cast<size_t>(m_nRowCount), SECTOR_NO_VALUE);
        m_rows.resize(static_cast<size_t>(m_nRowCount));
    } catch (const std::bad_alloc&) {
        // If memory runs out part of the way, some vectors are already sized. Dropping them all
        // and setting the count to 0 restores the rule that the count equals their length.
        FreeRows();
        m_nRowCount = 0;
    }
    ResetRows();
}

void CSectorStockGrid::ResetRows()
{
    for (CSectorGridRow& row : m_rows)
        row.Clear();
    std::fill(m_value159.begin(), m_value159.end(), SECTOR_NO_VALUE);
    std::fill(m_value177.begin(), m_value177.end(), SECTOR_NO_VALUE);
    std::fill(m_diff.begin(), m_diff.end(), SECTOR_NO_VALUE);
}

void CSectorStockGrid::UpdateRowHeight()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    // One wide character in font 0 sets the row height, so a change of font needs a new call.
    SetRowHeight(SectorFont::TextSize(&dc, pData->GetFont(0), "國").cy);
}

int CSectorStockGrid::GetTextHeight()
{
    CSectorModeData* pData = GetModeData();
    return pData != NULL ? SectorFont::Height(pData->GetFont(0)) : 0;
}

// Formats one row from its key, which must not be NULL. UpdateRowTexts and IsRowUnchanged both use
// it, so stored and fresh texts are built by the same rules and can be compared. The update marks
// of the record are not touched.
void CSectorStockGrid::ReadRowTexts(CStockKey* pKey, CSectorGridRow& row) const
{
    row.strName = pKey->GetName();
    const BOOL bBase = GetBaseIndexKey(0) != NULL;
    // With a base key, "10:15:30" is cut to "10:15". A text such as "9:05:00" has its first colon
    // at index 1, fails the test below and stays whole.
    pKey->GetFieldString(MU_FIELD_TIME, row.strText47, bBase ? 1 : 0);
    // Beside a market's base the minute is enough, as the column's sample says.
    if (bBase && row.strText47.GetLength() > 5 && row.strText47[2] == ':')
        row.strText47 = row.strText47.Left(5);
    const BOOL bValid = pKey->IsQuoteValid();
    if (bValid && pKey->GetField(MU_FIELD_LAST) > 0)
        pKey->GetFieldString(MU_FIELD_LAST, row.strText48, 0);
    else
        row.strText48 = "--";
    if (bValid) {
        // The number keeps what the key gave even if the text turns into "--", so readers of
        // nValue78 or nValue79 must test the range themselves.
        row.nValue78 = ChangeValueOf(*pKey, row.strText78);
        if (IsMissingChange(row.nValue78))
            row.strText78 = "--";
        else if (row.nValue78 == 0)
            row.strText78 = "0.00";
        row.nValue79 = pKey->GetFieldString(MU_FIELD_CHANGEPCT, row.strText79, 2);
        if (IsMissingRatio(row.nValue79))
            row.strText79 = "--";
    } else {
        row.strText78 = "--";
        row.nValue78 = INT_MIN;
        row.strText79 = "--";
        row.nValue79 = INT_MIN;
    }
    // The volume is read whether or not the quote is valid, unlike the price and change fields
    // above.
    row.nValue52 = pKey->GetField(MU_FIELD_TOTALVOL);
}

void CSectorStockGrid::UpdateRowTexts(int nRow)
{
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size()))
        return;
    CSectorGridRow& row = m_rows[static_cast<size_t>(nRow)];
    CStockKey* pKey = GetRowStockKey(nRow);
    // A row without a key is cleared together with its update marks, while a row with a key keeps
    // its marks.
    if (pKey == NULL) {
        row.Clear();
        return;
    }
    ReadRowTexts(pKey, row);
}

// Formats the key into a temporary record and compares that with the stored one, which stays as it
// was. A missing key or an empty table counts as changed; a row number outside the table counts as
// unchanged.
BOOL CSectorStockGrid::IsRowUnchanged(CStockKey* pKey, int nRow)
{
    if (pKey == NULL || m_rows.empty())
        return FALSE;
    if (nRow < 0 || nRow >= m_nRowCount || nRow >= static_cast<int>(m_rows.size()))
        return TRUE;
    const CSectorGridRow& row = m_rows[static_cast<size_t>(nRow)];
    CSectorGridRow now;
    ReadRowTexts(pKey, now);
    return now.strName == row.strName && now.strText47 == row.strText47 && now.strText48 == row.strText48
        && now.strText78 == row.strText78 && now.strText79 == row.strText79 && now.nValue52 == row.nValue52;
}

// Rereads just the names, leaving the other texts, the numbers and the marks as they are.
void CSectorStockGrid::RefreshNames()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        CStockKey* pKey = GetRowStockKey(static_cast<int>(i));
        m_rows[i].strName = pKey != NULL ? pKey->GetName() : CString("--");
    }
}

// Tells whether the base quotes that the shares depend on have arrived. Group "2" has two bases
// and needs both keys valid; other groups need the first one.
BOOL CSectorStockGrid::BaseGateOpen() const
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    const auto ready = [this](int i) {
        CStockKey* pKey = GetBaseIndexKey(i);
        return pKey != NULL && pKey->IsQuoteValid();
    };
    if (pData->GetGroupIdx().CompareNoCase("2") == 0)
        return ready(0) && ready(1);
    return ready(0);
}

double CSectorStockGrid::Value159Of(CStockKey* pKey) const
{
    CString strText;
    // The double serves only to detect a missing value, which is INT_MIN as a double. The result
    // is parsed from the formatted text and so has the digits of that text.
    const double d = pKey->GetDoubleFieldString(MU_FIELD_VOLUMESHARE, strText);
    return d == -2147483648.0 ? SECTOR_NO_VALUE : atof(strText);
}

void CSectorStockGrid::LoadValue159()
{
    if (GetModeData() == NULL || m_value159.empty())
        return;
    // Cleared before the gate is tested, so shares from an earlier load do not remain when the
    // base quotes are no longer valid.
    std::fill(m_value159.begin(), m_value159.end(), SECTOR_NO_VALUE);
    if (!BaseGateOpen())
        return;
    for (size_t i = 0; i < m_value159.size(); ++i) {
        CStockKey* pKey = GetRowStockKey(static_cast<int>(i));
        if (pKey != NULL && pKey->IsQuoteValid())
            m_value159[i] = Value159Of(pKey);
    }
}

// Does for one row what LoadValue159 does for the table, with the same gate, and leaves the other
// rows alone.
void CSectorStockGrid::LoadValue159Row(int nRow)
{
    if (nRow < 0 || nRow >= static_cast<int>(m_value159.size()))
        return;
    m_value159[static_cast<size_t>(nRow)] = SECTOR_NO_VALUE;
    CStockKey* pKey = GetRowStockKey(nRow);
    if (pKey != NULL && pKey->IsQuoteValid() && BaseGateOpen())
        m_value159[static_cast<size_t>(nRow)] = Value159Of(pKey);
}

// Rows without a usable text keep their present entry, which is the missing mark after SetRowCount
// or ResetRows. The text is a fraction, so "0.0525" is stored as 5.25 to match the percent of
// m_value159.
void CSectorStockGrid::LoadValue177()
{
    for (size_t i = 0; i < m_value177.size(); ++i) {
        CStockKey* pKey = GetRowStockKey(static_cast<int>(i));
        CString strText;
        if (pKey != NULL && pKey->GetFieldString(MU_FIELD_PREVVOLUMESHARE, strText, 0) != 0
            && strText != "--")
            m_value177[i] = 100.0 * atof(strText);
    }
}

void CSectorStockGrid::ComputeDiffs()
{
    std::fill(m_diff.begin(), m_diff.end(), SECTOR_NO_VALUE);
    // When every share is 0 there is nothing to compare. Without this return a row with a previous
    // share of 10.25 would get a difference of -10.25.
    if (std::all_of(m_value159.begin(), m_value159.end(), [](double d) { return d == 0.0; }))
        return;
    for (size_t i = 0; i < m_diff.size(); ++i) {
        // Both sides must be present: 12.5 now against 10.25 before gives 2.25, while one missing
        // side leaves the difference missing.
        if (m_value159[i] != SECTOR_NO_VALUE && m_value177[i] != SECTOR_NO_VALUE)
            m_diff[i] = m_value159[i] - m_value177[i];
    }
}

// Recomputes one difference, but the zero test still reads the shares of the whole table, so
// LoadValue159Row must have run for this row first.
void CSectorStockGrid::ComputeDiffRow(int nRow)
{
    if (nRow < 0 || nRow >= static_cast<int>(m_diff.size()))
        return;
    const size_t i = static_cast<size_t>(nRow);
    m_diff[i] = SECTOR_NO_VALUE;
    if (std::all_of(m_value159.begin(), m_value159.end(), [](double d) { return d == 0.0; }))
        return;
    if (m_value159[i] != SECTOR_NO_VALUE && m_value177[i] != SECTOR_NO_VALUE)
        m_diff[i] = m_value159[i] - m_value177[i];
}

// Chooses the bar's source by chart type: change percent for 1, share for 2, difference for 3.
// Types 2 and 3 read vectors that must already be loaded. A missing value or another type gives a
// bar of 0.
void CSectorStockGrid::ComputeBarValues()
{
    m_barValues.fill(0.0);
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The table holds the first hundred rows; rows past it have no bar.
    const int nRows = std::min(m_nRowCount, SECTOR_BAR_ROWS);
    for (int nRow = 0; nRow < nRows && nRow < static_cast<int>(m_diff.size()); ++nRow) {
        double dBar = 0.0;
        switch (pData->GetType()) {
        case 1:
            if (CStockKey* pKey = GetRowStockKey(nRow)) {
                CString strText;
                const int v = pKey->GetFieldString(MU_FIELD_CHANGEPCT, strText, 0);
                // The field is in hundredths of a percent, so 125 gives a bar of 1.25.
                dBar = IsMissingRatio(v) ? 0.0 : v / 100.0;
            }
            break;
        case 2:
            dBar = m_value159[static_cast<size_t>(nRow)] == SECTOR_NO_VALUE ? 0.0 : m_value159[static_cast<size_t>(nRow)];
            break;
        case 3:
            dBar = m_diff[static_cast<size_t>(nRow)] == SECTOR_NO_VALUE ? 0.0 : m_diff[static_cast<size_t>(nRow)];
            break;
        default:
            break;
        }
        m_barValues[static_cast<size_t>(nRow)] = dBar;
    }
}

// Takes the largest magnitude, so that rises and falls share one scale: bars of -4.5 and 3.0 give
// 4.5. The result is 0 when there are no bars, which matters to code that divides by it.
void CSectorStockGrid::ComputeBarMax()
{
    m_dBarMax = 0.0;
    const int nRows = std::min(m_nRowCount, SECTOR_BAR_ROWS);
    for (int i = 0; i < nRows; ++i)
        m_dBarMax = std::max(m_dBarMax, std::fabs(m_barValues[static_cast<size_t>(i)]));
}

// Finds the longest change text among rows with a valid quote and a value in range; rows showing
// "--" do not count.
void CSectorStockGrid::ComputeMaxChangeLength()
{
    m_nMaxChangeLength = 0;
    for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
        CStockKey* pKey = GetRowStockKey(nRow);
        if (pKey == NULL || !pKey->IsQuoteValid())
            continue;
        CString strText;
        const int v = ChangeValueOf(*pKey, strText);
        if (!IsMissingChange(v))
            m_nMaxChangeLength = std::max(m_nMaxChangeLength, strText.GetLength());
    }
}

void CSectorStockGrid::UpdateAll(BOOL bTexts)
{
    if (bTexts) {
        for (int nRow = 0; nRow < static_cast<int>(m_rows.size()); ++nRow)
            UpdateRowTexts(nRow);
    }
    LoadValue159();
    ComputeDiffs();
    ComputeBarValues();
    ComputeBarMax();
    ComputeMaxChangeLength();
}

// Refreshes the share and difference of one row, then the bars and maxima of the whole table,
// because the changed row may have held the old maximum.
void CSectorStockGrid::UpdateRow(int nRow, BOOL bTexts)
{
    if (bTexts)
        UpdateRowTexts(nRow);
    LoadValue159Row(nRow);
    ComputeDiffRow(nRow);
    ComputeBarValues();
    ComputeBarMax();
    ComputeMaxChangeLength();
}

// Kinds 0, 1 and 2 are the share, the previous share and the difference. An unknown kind or row
// gives 0.0, but a missing entry comes back as SECTOR_NO_VALUE, so callers must test for that.
double CSectorStockGrid::GetComputedValue(int nKind, int nRow) const
{
    const std::vector<double>* pValues = nKind == 0 ? &m_value159 : nKind == 1 ? &m_value177 : nKind == 2 ? &m_diff : NULL;
    if (pValues == NULL || nRow < 0 || nRow >= static_cast<int>(pValues->size()))
        return 0.0;
    return (*pValues)[static_cast<size_t>(nRow)];
}

double CSectorStockGrid::GetBarValue(int nRow) const
{
    return nRow >= 0 && nRow < SECTOR_BAR_ROWS ? m_barValues[static_cast<size_t>(nRow)] : 0.0;
}

// The pointer leads into m_rows and is good until the row count is next set.
const CSectorGridRow* CSectorStockGrid::GetRowRecord(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<size_t>(nRow)] : NULL;
}

int CSectorStockGrid::GetMinHeight() const
{
    return GetHeaderHeight() + 2 * GetRowHeight();
}

int CSectorStockGrid::GetFullHeight() const
{
    return GetHeaderHeight() + GetRowHeight() * m_nRowCount;
}

CString CSectorStockGrid::GetLongestRowName() const
{
    CString strLongest;
    for (const CSectorGridRow& row : m_rows) {
        if (row.strName.GetLength() > strLongest.GetLength())
            strLongest = row.strName;
    }
    return strLongest;
}

// Measures a sample text in place of the live cell texts, so the width does not shift with each
// quote. Column 0 is the exception and may use the longest row name.
int CSectorStockGrid::MeasureColumnSample(CDC* pDC, int nCol)
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return 0;
    CString strSample;
    switch (nCol) {
    case 0:
        if (m_nRowCount == 8)
            strSample = "國國國國(8)";
        else if (m_nRowCount == 19)
            strSample = "國國國國國國";
        else
            strSample = GetLongestRowName();
        // Before names have arrived the longest one is empty or "--", which would make the column
        // far too narrow.
        if (strSample.IsEmpty() || strSample == "--")
            strSample = "國國國國(8)";
        break;
    case 1: strSample = GetBaseIndexKey(0) != NULL ? "99:990" : "99:99:990"; break;
    case 2:
    case 5: strSample = "9999.99"; break;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8: strSample = "99.990"; break;
    case 9: strSample = "國國國國國0"; break;
    default: strSample = "國國國國"; break;
    }
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    // The cells may use the text or the digit font, so the sample is measured in whichever is
    // wider.
    CFont* pWider = SectorFont::TextSize(NULL, pText, strSample).cx >= SectorFont::TextSize(NULL, pDigit, strSample).cx
        ? pText : pDigit;
    int nWidth = SectorFont::TextSize(pDC, pWider, strSample).cx;
    if (nCol == 3 && pData->GetShowUpDownSymbol() != 0)
        nWidth += SectorFont::WideCharWidth(pDC, pWider);
    if (nCol == 0)
        nWidth += SectorFont::TextSize(pDC, pText, GetRowMarkText(const_cast<CSectorStockGrid*>(this))).cx;
    return nWidth;
}

int CSectorStockGrid::MeasureColumnTitle(CDC* pDC, int nCol)
{
    CSectorModeData* pData = GetModeData();
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pData == NULL || pColumn == NULL || pColumn->strTitle.IsEmpty())
        return 0;
    // The header cell draws its title two pixels beyond the column on each side.
    return SectorFont::TextSize(pDC, pData->GetFont(0), pColumn->strTitle).cx - 4;
}

// Works in four steps: measure the columns, mark those the settings show, hide some until the rest
// fit, then hand out the spare pixels. Without mode data, font 2, columns or a window the base
// class does the layout alone.
int CSectorStockGrid::RecalcColumns()
{
    CSectorModeData* pData = GetModeData();
    const int nCount = GetColumnCount();
    if (pData == NULL || pData->GetFont(2) == NULL || nCount == 0 || GetSafeHwnd() == NULL)
        return CTableWndBase::RecalcColumns();
    CRect rcClient;
    GetClientRect(rcClient);
    std::vector<int> samples(static_cast<size_t>(nCount), 0);
    {
        CClientDC dc(this);
        for (int i = 0; i < nCount; ++i) {
            m_columns[static_cast<size_t>(i)].bShown = FALSE;
            // A title wider than the column's sample would be cut.
            samples[static_cast<size_t>(i)] = std::max(MeasureColumnSample(&dc, i), MeasureColumnTitle(&dc, i));
        }
    }
    m_columns[0].bShown = TRUE;
    if (pData->GetLayout() == 1)
        m_columns[static_cast<size_t>(nCount - 1)].bShown = TRUE;
    if (pData->GetShowTable() != 0) {
        for (int i = 0; i < CSectorModeData::FIELD_COUNT && i + 1 < nCount; ++i)
            m_columns[static_cast<size_t>(i + 1)].bShown = pData->GetShowField(i) != 0;
    }
    // The scroll bar takes width only when the rows overflow, and not in full screen.
    int nTotal = m_nRowCount > RowsThatFit() && !IsFullScreen() ? kScrollWidth : 0;
    for (int i = 0; i < nCount; ++i) {
        if (m_columns[static_cast<size_t>(i)].bShown)
            nTotal += samples[static_cast<size_t>(i)];
    }
    const int W = rcClient.Width();
    // Stops as soon as the rest fits. A hidden column gives back the same sample width that was
    // added to the total above.
    for (int nCol : kDropOrder) {
        if (W >= nTotal)
            break;
        if (nCol < nCount && m_columns[static_cast<size_t>(nCol)].bShown) {
            m_columns[static_cast<size_t>(nCol)].bShown = FALSE;
            nTotal -= samples[static_cast<size_t>(nCol)];
        }
    }
    int nShown = 0;
    int k = 0;
    for (int i = 0; i < nCount; ++i) {
        if (m_columns[static_cast<size_t>(i)].bShown) {
            ++nShown;
            // Counts the shown columns from 2 on, which share the spare width; columns 0 and 1 are
            // left out of the count.
            if (i >= 2)
                ++k;
        }
    }
    // With 32 spare pixels and three sharing columns, each gets 10 and column 0 takes the
    // remaining 2, so no pixel is lost. The spare is negative if the columns that cannot be
    // dropped are still too wide; the same sums then narrow them.
    const int nSpare = W - nTotal;
    for (int i = 0; i < nCount; ++i)
        m_columns[static_cast<size_t>(i)].nWidth = samples[static_cast<size_t>(i)];
    if (nShown == 1) {
        m_columns[0].nWidth = W;
    } else if (k == 0) {
        m_columns[0].nWidth = samples[0] + nSpare;
    } else {
        for (int i = 2; i < nCount; ++i) {
            if (m_columns[static_cast<size_t>(i)].bShown)
                m_columns[static_cast<size_t>(i)].nWidth = samples[static_cast<size_t>(i)] + nSpare / k;
        }
        m_columns[0].nWidth = samples[0] + nSpare % k;
    }
    return CTableWndBase::RecalcColumns();
}
