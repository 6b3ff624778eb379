/*
 * Fills report grids with open-interest and offset rows, one row per order leg, and keeps their
 * live price cells current. A shared base does the work from a table per kind (columns, name and
 * live items, tested items, items hidden for one menu type), while the derived classes choose the
 * order list and give each cell its text and colour. FillRecords takes the list from View and
 * passes each pair to AddEntry, which builds rows through AddLegRow. Quote calls later find those
 * rows by the caption or tooltip stored in the name cell, so both must stay as AddLegRow wrote
 * them.
 */
#include "trade/reports/FXOPTOIQueryData.h"

#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/AuthMatchReportRecordItemText.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportLayoutTags.h"
#include "trade/reports/ReportRecordIterator.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ZulReportPaintManager.h"
#include "trade/viewbase/MutReportCol.h"

#include <cstdlib>
#include <ctime>

namespace {

// Stored as the value of cells that are not tested against the quote. Zero would not do as a
// marker, since a tested cell showing "--" also reads as 0.
const double kNoNumber = -2147483648.0;
// The smallest int, which ByChange takes as a field without a value. It is negative, so it has to
// be checked before the sign is.
const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kChangeField = 78;
const UINT kBuyText = 37201;
const UINT kSellText = 37202;
const char kDetailKind[] = "CFXOPTOIClassificationQueryData";
// The kit colour settings' colours of every open-interest kind.
const CMatchListColors kOIColors = { 174, 172, 173, 175, 176, 177, { 1, 1, 1, 1, 1, 1, 1, 1 } };

// Caption ids run on from the table's first one: with 58255, item 6 gets 58261. A kind whose
// captions are not consecutive must replace them afterwards.
std::vector<COLUMNDESC> Columns(const CFXOPTOIKindTable& table)
{
    std::vector<COLUMNDESC> columns;
    for (int i = 0; i < table.nColumns; ++i)
        columns.push_back({ RUNTIME_CLASS(CMutReportCol), i, table.nFirstCaption + static_cast<UINT>(i), 80, -1, false,
            table.leftItems.count(i) != 0 ? DT_LEFT : DT_RIGHT, false, true, true });
    return columns;
}

CString Format(LPCSTR pszFormat, double dValue)
{
    CString str;
    str.Format(pszFormat, dValue);
    return str;
}

CString Whole(int nValue)
{
    CString str;
    str.Format("%d", nValue);
    return COrderUtil::ConvertNumber(str, -1);
}

// Rounds to a whole number before converting, so 1234.6 goes in as "1235".
CString Amount(double dValue)
{
    return COrderUtil::ConvertNumber(Format("%.0f", dValue), -1);
}

// A side other than 'B' or 'S' gives an empty text.
CString SideText(const COrder& leg)
{
    CString str;
    if (leg.GetSide() == 'B')
        str.LoadString(kBuyText);
    else if (leg.GetSide() == 'S')
        str.LoadString(kSellText);
    return str;
}

// Zero and negative times count as no date and give an empty text. The day is taken in the
// machine's local time zone.
CString DateText(time_t tDate)
{
    if (tDate <= 0)
        return CString();
    std::tm tm {};
    localtime_r(&tDate, &tm);
    char sz[16];
    std::strftime(sz, sizeof sz, "%Y/%m/%d", &tm);
    return sz;
}

// Pads with zeros to eight digits: 1234 becomes "00001234". Longer numbers are not cut.
CString MatchNumber(int nNumber)
{
    CString str;
    str.Format("%.8d", nNumber);
    return str;
}

// A missing key, a failed read and an empty field all show "--", which atof later turns into 0.
CString LivePrice(CStockKey* pKey)
{
    CString str;
    if (pKey == NULL || pKey->GetFieldString(kPriceField, str) < 0 || str.IsEmpty())
        return "--";
    return str;
}

CString NameOf(const COrder& leg, CStockKey* pKey)
{
    return pKey != NULL ? pKey->GetName() : leg.GetSymbol();
}

// Falls back to the leg's symbol, so the tooltip that AddLegRow sets from this still names the
// contract when the key has no id.
CString IdOf(const COrder& leg, CStockKey* pKey)
{
    CString strID;
    if (pKey == NULL || pKey->GetID(strID, 0) < 0 || strID.IsEmpty())
        return leg.GetSymbol();
    return strID;
}

int BySign(double dValue, int nAbove, int nBelow, int nZero)
{
    return dValue > 0 ? nAbove : dValue < 0 ? nBelow : nZero;
}

// Colour id 1 is the fallback throughout this code, here for a leg that is neither buy nor sell.
int BySide(const COrder& leg, int nBuy, int nSell)
{
    return leg.GetSide() == 'B' ? nBuy : leg.GetSide() == 'S' ? nSell : 1;
}

int ByChange(CStockKey* pKey, int nAbove, int nBelow, int nZero)
{
    const int nChange = pKey != NULL ? pKey->GetField(kChangeField) : kNoValue;
    // Without this check a missing change would count as negative and be coloured as a fall.
    return nChange == kNoValue ? 1 : BySign(nChange, nAbove, nBelow, nZero);
}

// The index is not checked here, so callers must pass a valid position in m_adExt.
double Figure(const COrder& leg, int nIndex)
{
    return leg.m_adExt[nIndex];
}

// The summary kind's cells by tag, shared by the kinds that show them.
CString SummaryCell(const std::string& tag, const COrder& leg, BOOL bSecond, CStockKey* pKey)
{
    // The second leg always shows "2". The first leg shows "1" only if m_nDeal is 3 and is blank
    // otherwise.
    if (tag == "ASSORTMENT")
        return bSecond ? CString("2") : leg.m_nDeal == 3 ? CString("1") : CString();
    if (tag == "CONTRACT")
        return NameOf(leg, pKey);
    if (tag == "BS")
        return SideText(leg);
    if (tag == "MATCHPRICE")
        return Format("%.2f", leg.m_dMatchPrice);
    if (tag == "OI")
        return Whole(leg.GetQuantity());
    if (tag == "OIPL")
        return Whole(leg.m_nQty2);
    if (tag == "RTPRICE")
        return LivePrice(pKey);
    if (tag == "HOLDINGEARNESTMONEY")
        return Amount(Figure(leg, MUT_OIQ_HOLDING_MARGIN));
    if (tag == "ORIGINALEARNESTMONEY")
        return Amount(Figure(leg, MUT_OIQ_INITIAL_MARGIN));
    if (tag == "BALANCE")
        return FormatReportPrice(Figure(leg, MUT_OIQ_BALANCE), pKey, "%.3f");
    // An unknown or empty tag gives a blank cell, which also covers an item index that TagAt finds
    // out of range.
    return CString();
}

// The summary kind's colours by tag (ids of the summary kind).
int SummaryColor(const std::string& tag, const COrder& leg, CStockKey* pKey)
{
    if (tag == "ASSORTMENT")
        return 210;
    if (tag == "CONTRACT")
        return 211;
    if (tag == "BS")
        return BySide(leg, 212, 213);
    if (tag == "MATCHPRICE")
        return 214;
    if (tag == "OI")
        return BySide(leg, 215, 216);
    if (tag == "OIPL")
        return BySign(leg.m_nQty2, 217, 218, 1);
    if (tag == "RTPRICE")
        return ByChange(pKey, 219, 220, 221);
    if (tag == "HOLDINGEARNESTMONEY")
        return 222;
    if (tag == "ORIGINALEARNESTMONEY")
        return 223;
    // The cast drops the fraction before the sign is taken, so a balance of 0.4 or -0.4 counts as
    // zero and gets 226.
    if (tag == "BALANCE")
        return BySign(static_cast<double>(static_cast<long long>(Figure(leg, MUT_OIQ_BALANCE))), 224, 225, 226);
    return 1;
}

// An index outside the kind's tag list gives an empty string, which matches none of the tags
// compared here.
std::string TagAt(const char* pszKind, int nItem)
{
    const std::vector<std::string> tags = GetReportColumnTags(pszKind);
    return nItem >= 0 && static_cast<size_t>(nItem) < tags.size() ? tags[static_cast<size_t>(nItem)] : std::string();
}

CFXOPTOIKindTable SummaryTable()
{
    return { "CFXOPTOICollectQueryData", 58250, 58255, 10, { 1, 2 }, 208, 1, 6, { 6 }, {}, FALSE };
}

CFXOPTOIKindTable DetailTable()
{
    // Items 6 and 9 are compared with the quote and item 9 is the live price. Items 0, 5, 10 and
    // 11 are hidden when the sales menu kind is 1, and the columns are refused without a main
    // window.
    return { kDetailKind, 58251, 58280, 13, { 1, 2, 3, 4, 5 }, 232, 1, 9, { 6, 9 }, { 0, 5, 10, 11 }, TRUE };
}

} // namespace

// The base class is initialised before m_table, so it reads the title, kind and columns from the
// parameter before the move empties it.
CFXOPTOIQueryData::CFXOPTOIQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, CFXOPTOIKindTable table)
    : CMatchListData(pReport, pFonts, table.pszKind, Columns(table), table.nTitleID, kOIColors)
    , m_table(std::move(table))
{
}

// Returns 0 when there is no report or no main window, which callers treat like any kind other
// than 1.
int CFXOPTOIQueryData::GetSalesMenuKind() const
{
    IMainWindow* pFrame = m_pReport != NULL ? GetMainWindowOf(m_pReport) : NULL;
    return pFrame != NULL ? pFrame->GetSalesMenuType() : 0;
}

// Every column starts as shown and stays so without a host or a saved segment. Saved flags apply
// by position; if there are fewer flags than columns, the rest remain visible.
std::vector<BOOL> CFXOPTOIQueryData::ReadVisibility()
{
    const std::vector<std::string> tags = GetColumnTags();
    std::vector<BOOL> visible(static_cast<size_t>(m_table.nColumns), TRUE);
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return visible;
    auto [segment, nAt] = FindLayoutSegment(pHost->GetLayoutText(), m_strKind, "/" + m_strKind);
    if (nAt == std::string::npos)
        return visible;
    const std::vector<BOOL> saved = ParseLayoutVisibility(segment, tags);
    for (size_t i = 0; i < saved.size() && i < visible.size(); ++i)
        visible[i] = saved[i];
    return visible;
}

BOOL CFXOPTOIQueryData::InitColumns()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    std::vector<BOOL> visible = ReadVisibility();
    // Checked before the grid is touched, so a refusal leaves its present columns in place.
    if (m_table.bNeedsFrame && GetMainWindowOf(m_pReport) == NULL)
        return FALSE;
    // Runs after the saved layout was read, so a column hidden for this menu kind stays hidden
    // even if the user had it shown. The listed items must be below nColumns, as the index is not
    // checked.
    if (GetSalesMenuKind() == 1)
        for (int nItem : m_table.salesHidden)
            visible[static_cast<size_t>(nItem)] = FALSE;
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].bVisible = visible[i] != FALSE;
    // The old columns go first, or a repeated call would add a second set.
    m_pReport->GetColumns()->Clear();
    if (!InitReportColumns(m_pReport, m_columns.data(), static_cast<int>(m_columns.size())))
        return FALSE;
    for (int i = 0; i < m_pReport->GetColumns()->GetCount(); ++i)
        m_pReport->GetColumns()->GetAt(i)->SetSortIncreasing(FALSE);
    return TRUE;
}

BOOL CFXOPTOIQueryData::InitPaintManager()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // The new paint manager is handed to the report and not deleted here. The font calls below
    // work on that same object.
    auto* pPaint = new CZulReportPaintManager();
    m_pReport->SetPaintManager(pPaint);
    // Without a text font the paint manager keeps the fonts it was created with.
    if (CFont* pFont = m_pFonts != NULL ? m_pFonts->GetTextFont() : NULL) {
        LOGFONT lf = {};
        pFont->GetLogFont(&lf);
        pPaint->SetCaptionFont(lf);
        pPaint->SetTextFont(lf);
    }
    pPaint->SetGridStyle(FALSE, xtpReportGridNoLines);
    pPaint->SetGridStyle(TRUE, xtpReportGridNoLines);
    return TRUE;
}

COLORREF CFXOPTOIQueryData::GetSummaryColor(UINT nID, ColorSchemePtr pColors, BOOL)
{
    const CReportColorScheme scheme = pColors ? *pColors : CReportColorScheme();
    // Ids 50190 to 50195 and 50200 to 50205 take the kind's own colour. The ids between the two
    // ranges, such as 50197, fall back to 1 like any other.
    const BOOL bOwn = (nID >= 50190 && nID <= 50195) || (nID >= 50200 && nID <= 50205);
    return scheme.GetColor(bOwn ? m_table.nSummaryColor : 1);
}

// Adds to the records already in the grid and does not clear them. The list from View is only read
// through here and not freed. An entry whose rows could not be added does not change the TRUE
// result.
BOOL CFXOPTOIQueryData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    CPairOrderVector* pEntries = pHelper != NULL ? View(pHelper) : NULL;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pEntries == NULL)
        return FALSE;
    for (const CPairOrder& entry : *pEntries)
        AddEntry(entry, pPool, pColors);
    return TRUE;
}

// The second leg follows only if the first one got its row, so a pair never shows its second leg
// alone. An entry with an empty first symbol is skipped whole.
void CFXOPTOIQueryData::AddEntry(const CPairOrder& entry, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    if (entry.pFirst == NULL || entry.pFirst->GetSymbol().IsEmpty()
        || !AddLegRow(*entry.pFirst, FALSE, pPool, pColors, m_table.nColumns))
        return;
    if (entry.pSecond != NULL && !entry.pSecond->GetSymbol().IsEmpty())
        AddLegRow(*entry.pSecond, TRUE, pPool, pColors, m_table.nColumns);
}

BOOL CFXOPTOIQueryData::AddLegRow(COrder& leg, BOOL bSecond, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors, int nCells)
{
    // Writes the converted symbol back into the caller's order, so the pool lookup and the cell
    // texts below work with that form.
    leg.SetSymbol(GetKWSymbol(leg.GetSymbol()));
    CStockKey* pKey = NULL;
    if (pPool != NULL) {
        // The symbol is put into the pool before it is looked up. A NULL key is still allowed from
        // here on: the helpers fall back to the symbol, to "--" or to colour 1.
        pPool->AddPoolStockKey(leg.GetSymbol(), 0, 1, 1);
        pKey = pPool->GetPoolStockKey(leg.GetSymbol());
    }
    CXTPReportRecord* pRecord = m_pReport->AddRecord(new CXTPReportRecord());
    if (pRecord == NULL)
        return FALSE;
    const CString strID = IdOf(leg, pKey);
    const std::string id(strID.GetString());
    // A local copy, so switching schemes in the loop below does not change the caller's colours.
    CReportColorScheme scheme = pColors ? *pColors : CReportColorScheme();
    for (int nItem = 0; nItem < m_table.nColumns; ++nItem) {
        // Items from nCells on are blank but still created, so an item index means the same column
        // in every row.
        const CString strText = nItem < nCells ? CellText(nItem, leg, bSecond, pKey) : CString();
        const BOOL bTested = m_table.testedItems.count(nItem) != 0;
        const double dValue = bTested ? std::atof(strText) : kNoNumber;
        auto* pItem = new CAuthMatchReportRecordItemText(strText, dValue);
        if (pRecord->AddItem(pItem) == NULL)
            return FALSE;
        // -1 marks a cell without a background of its own. It stays that way for untested cells
        // and for symbols that pass the type 6 test.
        COLORREF clrBack = static_cast<COLORREF>(-1);
        if (bTested && !IsSymbolType6(id, pKey)) {
            // If both quote fields match, field 10 wins and the cell gets colour 3.
            if (MatchesQuoteField10(id, dValue, pKey))
                clrBack = scheme.GetColor(3);
            else if (MatchesQuoteField11(id, dValue, pKey))
                clrBack = scheme.GetColor(4);
        }
        pItem->SetBackgroundColor(clrBack);
        // Only the contract cell gets the id as its tooltip. OnQuoteRefresh uses it to find the
        // key again, and an id with a '.' turns the cell into a link.
        pItem->SetTooltip(TagAt(m_table.pszKind, nItem) == "CONTRACT" ? strID.GetString() : "");
        const int nPrevious = scheme.GetScheme();
        // Stores the text colour for schemes 0 and 1 in turn. The index must be set before
        // SetColor, since it picks the entry to write. A cell with a matched background uses
        // colour 1 in both.
        for (int nMode = 0; nMode < 2; ++nMode) {
            scheme.SetScheme(nMode);
            pItem->SetColorIndex(static_cast<UINT>(nMode));
            const int nColor = clrBack != static_cast<COLORREF>(-1) ? 1 : CellColor(nItem, leg, dValue, pKey);
            pItem->SetColor(scheme.GetColor(nColor));
        }
        // The scheme is put back because the next cell takes its background colour from it, and
        // the index so that this cell shows the scheme in use.
        scheme.SetScheme(nPrevious);
        pItem->SetColorIndex(static_cast<UINT>(nPrevious));
    }
    return TRUE;
}

// Needs a valid record and key, which both callers check. It rewrites text, value, background and
// both text colours together, so a background from an earlier match goes away once the price no
// longer matches.
void CFXOPTOIQueryData::UpdatePriceCells(CXTPReportRecord* pRecord, CStockKey* pKey, ColorSchemePtr pColors)
{
    // A record without a cell of this type at the live item is left as it is.
    auto* pItem = dynamic_cast<CAuthMatchReportRecordItemText*>(pRecord->GetItem(m_table.nLiveItem));
    if (pItem == NULL)
        return;
    CReportColorScheme scheme = pColors ? *pColors : CReportColorScheme();
    const CString strText = LivePrice(pKey);
    const double dValue = std::atof(strText);
    CString strID;
    pKey->GetID(strID, 0);
    const std::string id(strID.GetString());
    pItem->SetCaption(strText);
    pItem->SetValue(dValue);
    COLORREF clrBack = static_cast<COLORREF>(-1);
    if (!IsSymbolType6(id, pKey)) {
        if (MatchesQuoteField10(id, dValue, pKey))
            clrBack = scheme.GetColor(3);
        else if (MatchesQuoteField11(id, dValue, pKey))
            clrBack = scheme.GetColor(4);
    }
    pItem->SetBackgroundColor(clrBack);
    // A blank order is enough here because the live price takes its colour from the key's change
    // and not from the leg, as in the detail kind's item 9.
    const COrder none;
    const int nPrevious = scheme.GetScheme();
    for (int nMode = 0; nMode < 2; ++nMode) {
        scheme.SetScheme(nMode);
        pItem->SetColorIndex(static_cast<UINT>(nMode));
        pItem->SetColor(scheme.GetColor(
            clrBack != static_cast<COLORREF>(-1) ? 1 : CellColor(m_table.nLiveItem, none, dValue, pKey)));
    }
    // Only the cell's index needs restoring; the scheme is a local copy that ends with this call.
    pItem->SetColorIndex(static_cast<UINT>(nPrevious));
}

// Rows are matched by the name they show, not by symbol, so every row of the same contract is
// updated. A symbol the pool does not know returns FALSE without a redraw; a known one without a
// row still redraws and returns TRUE.
BOOL CFXOPTOIQueryData::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL)
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    if (pKey == NULL)
        return FALSE;
    const CString strName = pKey->GetName();
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pName = pRecords->GetAt(i)->GetItem(m_table.nNameItem);
        if (pName != NULL && pName->GetCaption(NULL) == strName)
            UpdatePriceCells(pRecords->GetAt(i), pKey, pColors);
    }
    m_pReport->RedrawControl();
    return TRUE;
}

BOOL CFXOPTOIQueryData::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL)
        return FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pName = pRecords->GetAt(i)->GetItem(m_table.nNameItem);
        // Looks the key up by the id kept in the tooltip, so each row finds its own contract. Rows
        // without a key are skipped and keep their last price.
        CStockKey* pKey = pName != NULL ? pPool->GetPoolStockKey(pName->GetTooltip()) : NULL;
        if (pKey == NULL)
            continue;
        // The quote is refreshed before the cells are rewritten, because UpdatePriceCells reads
        // the price and change from the key.
        pKey->UpdateQuote();
        UpdatePriceCells(pRecords->GetAt(i), pKey, pColors);
    }
    m_pReport->RedrawControl();
    return TRUE;
}

// Compares names as OnQuoteUpdate does, so TRUE means that an update for this symbol would find a
// row.
BOOL CFXOPTOIQueryData::ContainsSymbol(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL)
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    if (pKey == NULL)
        return FALSE;
    const CString strName = pKey->GetName();
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pName = pRecords->GetAt(i)->GetItem(m_table.nNameItem);
        if (pName != NULL && pName->GetCaption(NULL) == strName)
            return TRUE;
    }
    return FALSE;
}

CFXOPTOICollectQueryData::CFXOPTOICollectQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFXOPTOIQueryData(pReport, pFonts, SummaryTable())
{
}

CPairOrderVector* CFXOPTOICollectQueryData::View(COrderHelper* pHelper) const
{
    // pHelper is not checked here; FillRecords calls View only with a helper that is not NULL.
    return pHelper->ViewLayoutOISummary();
}

CString CFXOPTOICollectQueryData::CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const
{
    return SummaryCell(TagAt(m_table.pszKind, nItem), leg, bSecond, pKey);
}

int CFXOPTOICollectQueryData::CellColor(int nItem, const COrder& leg, double, CStockKey* pKey) const
{
    return SummaryColor(TagAt(m_table.pszKind, nItem), leg, pKey);
}

CFXOPTOIClassificationQueryData::CFXOPTOIClassificationQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFXOPTOIQueryData(pReport, pFonts, DetailTable())
{
}

// Lets a derived kind pass a changed table while keeping the detail list, texts and colours.
CFXOPTOIClassificationQueryData::CFXOPTOIClassificationQueryData(
    CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, CFXOPTOIKindTable table)
    : CFXOPTOIQueryData(pReport, pFonts, std::move(table))
{
}

CPairOrderVector* CFXOPTOIClassificationQueryData::View(COrderHelper* pHelper) const
{
    return pHelper->ViewLayoutOIDetail();
}

CString CFXOPTOIClassificationQueryData::CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const
{
    // Uses the full detail tags and not GetColumnTags, which a derived kind shortens, so an item
    // index always finds its own column.
    const std::string tag = TagAt(kDetailKind, nItem);
    if (tag == "MATCHDATE")
        return DateText(leg.m_tOrderDate);
    if (tag == "AUTHNO")
        return leg.GetOrderNo();
    if (tag == "MATCHNO")
        return MatchNumber(leg.GetRecord());
    // Handled before the shared cells, which would print a fixed "%.2f" without regard to the
    // contract.
    if (tag == "MATCHPRICE")
        return FormatReportPrice(leg.m_dMatchPrice, pKey, "%.2f");
    return SummaryCell(tag, leg, bSecond, pKey);
}

// Colours go by position, not by tag, so a change in the order of the detail columns has to be
// repeated here.
int CFXOPTOIClassificationQueryData::CellColor(int nItem, const COrder& leg, double, CStockKey* pKey) const
{
    switch (nItem) {
    case 0: return 234;
    case 1: return 235;
    case 2: return BySide(leg, 236, 237);
    case 3: return 238;
    case 4: return 239;
    case 5: return 240;
    case 6: return 241;
    case 7: return BySide(leg, 242, 243);
    case 8: return BySign(leg.m_nQty2, 244, 245, 1);
    case 9: return ByChange(pKey, 246, 247, 248);
    case 10: return 249;
    case 11: return 250;
    case 12: return BySign(static_cast<double>(static_cast<long long>(Figure(leg, MUT_OIQ_BALANCE))), 251, 252, 253);
    default: return 1;
    }
}

// The live item is -1 because this kind has no live price column; its quote handlers leave the
// cell texts alone.
CFXOPTOffsetQueryData::CFXOPTOffsetQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFXOPTOIQueryData(pReport, pFonts,
          { "CFXOPTOffsetQueryData", 58252, 58300, 8, { 0, 1, 2, 3, 4 }, 259, 0, -1, { 5 }, { 3 }, TRUE })
{
}

CPairOrderVector* CFXOPTOffsetQueryData::View(COrderHelper* pHelper) const
{
    return pHelper->ViewLayoutOffset();
}

// Reverses the base order: the second leg comes first with all 8 cells, then the first leg with 6,
// which leaves items 6 and 7 (quantity and profit) blank in its row. For sales menu kind 1 only
// the second leg is shown.
void CFXOPTOffsetQueryData::AddEntry(const CPairOrder& entry, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    if (entry.pSecond == NULL || entry.pSecond->GetSymbol().IsEmpty() || GetMainWindowOf(m_pReport) == NULL
        || !AddLegRow(*entry.pSecond, TRUE, pPool, pColors, 8))
        return;
    if (GetSalesMenuKind() == 1)
        return;
    if (entry.pFirst != NULL && !entry.pFirst->GetSymbol().IsEmpty())
        AddLegRow(*entry.pFirst, FALSE, pPool, pColors, 6);
}

CString CFXOPTOffsetQueryData::CellText(int nItem, const COrder& leg, BOOL, CStockKey* pKey) const
{
    switch (nItem) {
    case 0: return NameOf(leg, pKey);
    case 1: return DateText(leg.m_tOrderDate);
    case 2: return leg.GetOrderNo();
    case 3: return MatchNumber(leg.GetRecord());
    case 4: return SideText(leg);
    case 5: return FormatReportPrice(leg.m_dMatchPrice, pKey, "%.2f");
    case 6: return Whole(leg.m_nMatchQty);
    case 7: return Amount(Figure(leg, MUT_OIQ_OFFSET_PROFIT));
    default: return CString();
    }
}

int CFXOPTOffsetQueryData::CellColor(int nItem, const COrder& leg, double, CStockKey*) const
{
    // Ids follow the position with a gap for the two side colours: items 0 to 3 give 261 to 264,
    // item 4 gives 265 or 266, and items 5 and 6 give 267 and 268.
    if (nItem >= 0 && nItem <= 3)
        return 261 + nItem;
    if (nItem == 4)
        return BySide(leg, 265, 266);
    if (nItem == 5 || nItem == 6)
        return 262 + nItem;
    if (nItem == 7) {
        const double dProfit = Figure(leg, MUT_OIQ_OFFSET_PROFIT);
        // The profit is not truncated before the test, so 0.4 still counts as a gain and gets 269.
        return dProfit > 0 ? 269 : dProfit == 0 ? 1 : 270;
    }
    return 1;
}

// Redraws for any symbol, since the cells come from the orders and not from the quote.
BOOL CFXOPTOffsetQueryData::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr*, CString, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    m_pReport->RedrawControl();
    return TRUE;
}

// Refreshes the quote of each row's contract but rewrites no cell.
BOOL CFXOPTOffsetQueryData::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr* pPool, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pPool == NULL)
        return FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pName = pRecords->GetAt(i)->GetItem(0);
        if (CStockKey* pKey = pName != NULL ? pPool->GetPoolStockKey(pName->GetTooltip()) : NULL)
            pKey->UpdateQuote();
    }
    m_pReport->RedrawControl();
    return TRUE;
}

CFXOPTOIRealTimeQueryData::CFXOPTOIRealTimeQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFXOPTOIQueryData(pReport, pFonts,
          { "CFXOPTOIRealTimeQueryData", 58253, 0, 7, { 0, 1 }, 208, 0, 5, { 5 }, {}, FALSE })
{
    // These are the summary kind's captions without its items 0, 7 and 8, so they cannot be
    // counted up from a first id. The list needs one entry for each of the seven columns.
    static const UINT s_captions[] = { 58256, 58257, 58258, 58259, 58260, 58261, 58264 };
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].nCaptionID = s_captions[i];
}

CPairOrderVector* CFXOPTOIRealTimeQueryData::View(COrderHelper* pHelper) const
{
    // Reads the same order list as the summary kind; the two differ in their columns.
    return pHelper->ViewLayoutOISummary();
}

CString CFXOPTOIRealTimeQueryData::CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const
{
    return SummaryCell(TagAt(m_table.pszKind, nItem), leg, bSecond, pKey);
}

int CFXOPTOIRealTimeQueryData::CellColor(int nItem, const COrder& leg, double, CStockKey* pKey) const
{
    return SummaryColor(TagAt(m_table.pszKind, nItem), leg, pKey);
}

CFXOPTOIClassificationQueryData2::CFXOPTOIClassificationQueryData2(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFXOPTOIClassificationQueryData(pReport, pFonts, [] {
        // Same table as the detail kind except that item 0 is no longer hidden for sales menu kind
        // 1. The change is made on a copy before the base class builds its columns from it.
        CFXOPTOIKindTable table = DetailTable();
        table.salesHidden = { 5, 10, 11 };
        return table;
    }())
{
}

// Lists ten tags while the grid has thirteen columns, so a position in this list is not an item
// index. ReadVisibility has to translate between the two.
std::vector<std::string> CFXOPTOIClassificationQueryData2::GetColumnTags()
{
    return { "CONTRACT", "BS", "MATCHDATE", "AUTHNO", "MATCHNO", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "BALANCE" };
}

void CFXOPTOIClassificationQueryData2::SaveLayout()
{
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return;
    // The segment is the first window's detail segment, every column by its own tag.
    const std::string strClose = "/" + m_strKind;
    // Written with all detail tags; the ten from GetColumnTags would leave three columns out of
    // the segment.
    pHost->SetLayoutText(MergeLayoutSegment(pHost->GetLayoutText(),
        MakeLayoutSegment(m_strKind, strClose, GetReportColumnTags(kDetailKind)), m_strKind, strClose));
}

// The base copies saved flags by position. Here that would put the first flag, CONTRACT's, on item
// 0, although the name column is item 1, so the flags are matched by tag instead.
std::vector<BOOL> CFXOPTOIClassificationQueryData2::ReadVisibility()
{
    std::vector<BOOL> visible(static_cast<size_t>(m_table.nColumns), TRUE);
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return visible;
    auto [segment, nAt] = FindLayoutSegment(pHost->GetLayoutText(), m_strKind, "/" + m_strKind);
    if (nAt == std::string::npos)
        return visible;
    // Each of the ten tags sets the column whose tag it is; the others stay shown.
    const std::vector<std::string> all = GetReportColumnTags(kDetailKind);
    const std::vector<std::string> own = GetColumnTags();
    const std::vector<BOOL> saved = ParseLayoutVisibility(segment, own);
    // Both bounds are needed: the segment may hold fewer flags than there are tags, and the tag
    // list is not assumed to be as long as the column list.
    for (size_t i = 0; i < own.size() && i < saved.size(); ++i)
        for (size_t nItem = 0; nItem < all.size() && nItem < visible.size(); ++nItem)
            if (all[nItem] == own[i])
                visible[nItem] = saved[i];
    return visible;
}
