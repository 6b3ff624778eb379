// The rows of the data window and the inspector for the bar at the cursor:
// the flat form and the groups, the indicators' part of each.
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT IDS_VALUE = 39018;
constexpr int COLOR_TEXT = 21;
// Caps the title rows and value rows of one sub-chart indicator together.
constexpr size_t GROUP_ROWS = 10;

// Applies to each main-chart indicator by itself, so the shared group can grow longer than this.
constexpr size_t MAIN_GROUP_ROWS = 20;
constexpr int NO_MARK = static_cast<int>(0x80000000);

// Flat rows count a bar complete when its fields are non-zero; the groups
// also refuse the missing-value mark.
BOOL IsComplete(const MUHistData& bar, BOOL bStrict)
{
    // The time and the volume are not tested, so a bar without trades can still be complete.
    for (const int n : {bar.lDate, bar.lOpen, bar.lHigh, bar.lLow, bar.lClose})
        if (n == 0 || (bStrict && (n < 0 || n == NO_MARK)))
            return FALSE;
    return TRUE;
}

// The line entries of one indicator at bar nBar, appended to rows.
int AddDataItems(CTAIndicator* pIndicator, CStockKey* pKey, int nBar, int nFrequency,
                 std::vector<TA_TITLE_ITEM>& rows)
{
    // The indicator writes through a raw pointer, so the room is made first and the surplus cut
    // off afterwards: 3 rows and 4 lines make 7, and 2 written entries leave 5.
    const size_t nAt = rows.size();
    rows.resize(nAt + static_cast<size_t>(std::max(pIndicator->GetLineCount(), 0)));
    // Taken after the resize, which may move the vector's storage and leave an earlier pointer
    // dangling.
    TA_TITLE_ITEM* pCursor = rows.data() + nAt;
    const int n = pIndicator->GetDataItems(pKey, nBar, pKey->GetDecimalPt(), nFrequency, &pCursor, FALSE);
    rows.resize(nAt + static_cast<size_t>(n));
    return n;
}

// Entries past nMax are dropped; rows already in the group stay and do not count towards the
// limit.
void AppendGroupRows(const std::vector<TA_TITLE_ITEM>& items, size_t nMax, std::vector<CInspectItem>& group)
{
    for (size_t i = 0; i < items.size() && i < nMax; ++i)
        group.push_back({items[i].strText, items[i].strValue, items[i].crColor, items[i].strMark});
}

} // namespace

// TRUE means that the key and the data set exist, not that a bar was found: callers must still
// check *pBar for -1. On FALSE the frequency is not written.
BOOL CTAObj::FindCursorBar(CStockKey* pKey, const CToolPoint& cursor, int* pBar, int* pFrequency) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    *pBar = -1;
    if (pKey == NULL || !pMain)
        return FALSE;
    *pFrequency = GetFrequency(pKey);
    // Searches by date and time instead of using the cursor's position, so a cursor taken from
    // another window still finds its own bar.
    if (const MUHistData* pBars = pMain->GetBars(); pBars != NULL)
        *pBar = FindBarIndex(*pFrequency, cursor.nDate, cursor.nTime, pBars, pMain->GetLength());
    return TRUE;
}

// The flat form: price rows first, then the indicators. Getting the price rows also moves the
// selected bar to the cursor.
int CTAObj::GetDataRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
    BOOL bFlag, int nChartType)
{
    if (cursor.nPos < 0 || !GetMainDataSet())
        return 0;
    const int nRows = GetPriceRows(pKey, nChart, cursor, rows, bFlag, nChartType);
    return nRows + GetIndicatorRows(pKey, nChart, cursor, rows);
}

int CTAObj::GetIndicatorRows(CStockKey* pKey, int nSubChart, const CToolPoint& cursor,
                             std::vector<TA_TITLE_ITEM>& rows)
{
    int nBar = -1;
    int nFrequency = 0;
    if (!FindCursorBar(pKey, cursor, &nBar, &nFrequency))
        return 0;
    // The index is tested first, so -1 never reaches the array.
    const BOOL bComplete = nBar >= 0 && IsComplete(GetMainDataSet()->GetBars()[nBar], FALSE);
    int nRows = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator)
        if (pIndicator)
            nRows += AddDataItems(pIndicator.get(), pKey, bComplete ? nBar : -1, nFrequency, rows);
    for (size_t k = 0; k < m_arSubIndicator.size(); ++k) {
        CTAIndicator* pIndicator = m_arSubIndicator[k].get();
        if (pIndicator == NULL)
            continue;
        // Main-chart indicators get -1 for an incomplete bar; a sub-chart indicator with an ID
        // below 3001 is still asked for the real bar, because its rows do not hang on the bar's
        // prices being complete.
        nRows += AddDataItems(pIndicator, pKey, bComplete || pIndicator->GetID() < 3001 ? nBar : -1,
                              nFrequency, rows);
        // nSubChart counts from 1 here, so entry 0 answers to chart 1, and the price chart's 0
        // matches none. The row with the cursor's value thus appears only under the indicator
        // being pointed at.
        if (static_cast<int>(k) + 1 != nSubChart)
            continue;
        TA_TITLE_ITEM row;
        row.strText = CStrUtil::LoadResourceString(IDS_VALUE);
        row.crColor = GetColor(COLOR_TEXT);
        // Without records there is no scale to read the cursor's height against.
        if (pIndicator->GetRecordCount() == 0) {
            row.strValue = CStrUtil::LoadResourceString(IDS_NO_VALUE);
        } else {
            CString strUnit;
            pIndicator->FormatValue(pKey, nFrequency, &row.strValue, cursor.dValue, 0, pKey->GetDecimalPt(), FALSE);
            pIndicator->GetValueUnitText(pKey, nFrequency, cursor.dValue, 0, &strUnit);
            row.strValue += strUnit;
        }
        rows.push_back(row);
        ++nRows;
    }
    return nRows;
}

// The grouped form for the inspector. The first two groups are pushed even when empty, so the bar
// is group 0, the main-chart indicators are group 1 and the sub-charts start at 2.
int CTAObj::GetDataRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups, int)
{
    if (cursor.nPos < 0)
        return 0;
    std::vector<CInspectItem> bar;
    std::vector<CInspectItem> overlays;
    int nRows = GetPriceRowGroup(pKey, cursor, bar);
    nRows += GetMainIndicatorRowGroup(pKey, cursor, overlays);
    groups.push_back(std::move(bar));
    groups.push_back(std::move(overlays));
    return nRows + GetSubChartRowGroups(pKey, cursor, groups);
}

int CTAObj::GetMainIndicatorRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group)
{
    int nBar = -1;
    int nFrequency = 0;
    if (!FindCursorBar(pKey, cursor, &nBar, &nFrequency))
        return 0;
    // The strict test also refuses negative fields, which the flat rows let pass.
    const BOOL bComplete = nBar >= 0 && IsComplete(GetMainDataSet()->GetBars()[nBar], TRUE);
    const size_t nAt = group.size();
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        if (!pIndicator)
            continue;
        // Each indicator gets a fresh list, so the row limit counts its entries alone.
        std::vector<TA_TITLE_ITEM> items;
        AddDataItems(pIndicator.get(), pKey, bComplete ? nBar : -1, nFrequency, items);
        AppendGroupRows(items, MAIN_GROUP_ROWS, group);
    }
    return static_cast<int>(group.size() - nAt);
}

// Adds one group for each sub-chart indicator present; empty entries are skipped without a
// placeholder, so a group's position need not equal the sub-chart's number.
int CTAObj::GetSubChartRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups)
{
    int nBar = -1;
    int nFrequency = 0;
    if (!FindCursorBar(pKey, cursor, &nBar, &nFrequency))
        return 0;
    int nRows = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arSubIndicator) {
        if (!pIndicator)
            continue;
        // One entry is ready for the title, and the list is then cut to the count returned. The
        // value rows are appended behind it, so the title leads the group.
        std::vector<TA_TITLE_ITEM> items(1);
        TA_TITLE_ITEM* pCursor = items.data();
        items.resize(static_cast<size_t>(pIndicator->GetTitleItems(&pCursor)));
        // The bar goes in as found, without the completeness test that the main-chart indicators
        // get.
        AddDataItems(pIndicator.get(), pKey, nBar, nFrequency, items);
        // The reference holds only until the next group is added, so it is filled and counted
        // within this round.
        std::vector<CInspectItem>& group = groups.emplace_back();
        AppendGroupRows(items, GROUP_ROWS, group);
        nRows += static_cast<int>(group.size());
    }
    return nRows;
}
