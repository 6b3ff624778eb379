// The indicators' rows of the data window and the side panel for the bar at
// the cursor.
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
constexpr size_t GROUP_ROWS = 10;

BOOL IsSet(LONG lValue)
{
    return lValue != 0;
}

// The bar the cursor's date and time find in the main data set.
struct CursorBar {
    // -1 for none.
    int nBar = -1;
    // Its date and prices are all set.
    BOOL bComplete = FALSE;
    int nFrequency = 0;
};

// FALSE without a key or a main data set.
BOOL FindCursorBar(CTAObj& chart, CStockKey* pKey, const CToolPoint& cursor, CursorBar* pFound)
{
    const std::shared_ptr<CTADataSeries> pMain = chart.GetMainDataSet();
    if (pKey == NULL || !pMain)
        return FALSE;
    pFound->nFrequency = chart.GetFrequency(pKey);
    const MUHistData* pBars = pMain->GetBars();
    if (pBars == NULL)
        return TRUE;
    pFound->nBar = CTAObj::FindBarIndex(pFound->nFrequency, cursor.nDate, cursor.nTime, pBars, pMain->GetLength());
    if (pFound->nBar >= 0) {
        const MUHistData& bar = pBars[pFound->nBar];
        pFound->bComplete =
            IsSet(bar.lDate) && IsSet(bar.lOpen) && IsSet(bar.lHigh) && IsSet(bar.lLow) && IsSet(bar.lClose);
    }
    return TRUE;
}

// The line entries of one indicator at bar nBar, appended to rows.
int AddDataItems(CTAIndicator* pIndicator, CStockKey* pKey, int nBar, int nFrequency,
                 std::vector<TA_TITLE_ITEM>& rows)
{
    const size_t nAt = rows.size();
    rows.resize(nAt + static_cast<size_t>(std::max(pIndicator->GetLineCount(), 0)));
    TA_TITLE_ITEM* pCursor = rows.data() + nAt;
    const int n = pIndicator->GetDataItems(pKey, nBar, pKey->GetDecimalPt(), nFrequency, &pCursor, FALSE);
    rows.resize(nAt + static_cast<size_t>(n));
    return n;
}

} // namespace

int CTAObj::GetIndicatorRows(CStockKey* pKey, int nSubChart, const CToolPoint& cursor,
                             std::vector<TA_TITLE_ITEM>& rows)
{
    CursorBar at;
    if (!FindCursorBar(*this, pKey, cursor, &at))
        return 0;
    const int nFrequency = at.nFrequency;
    int nRows = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator)
        if (pIndicator)
            nRows += AddDataItems(pIndicator.get(), pKey, at.bComplete ? at.nBar : -1, nFrequency, rows);
    for (size_t k = 0; k < m_arSubIndicator.size(); ++k) {
        CTAIndicator* pIndicator = m_arSubIndicator[k].get();
        if (pIndicator == NULL)
            continue;
        nRows += AddDataItems(pIndicator, pKey, at.bComplete || pIndicator->GetID() < 3001 ? at.nBar : -1,
                              nFrequency, rows);
        if (static_cast<int>(k) + 1 != nSubChart)
            continue;
        TA_TITLE_ITEM row;
        row.strText = CStrUtil::LoadResourceString(IDS_VALUE);
        row.crColor = GetColor(COLOR_TEXT);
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

int CTAObj::GetSubChartRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectRowGroups& groups)
{
    CursorBar at;
    if (!FindCursorBar(*this, pKey, cursor, &at))
        return 0;
    int nRows = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arSubIndicator) {
        if (!pIndicator)
            continue;
        std::vector<TA_TITLE_ITEM> items(1);
        TA_TITLE_ITEM* pCursor = items.data();
        items.resize(static_cast<size_t>(pIndicator->GetTitleItems(&pCursor)));
        AddDataItems(pIndicator.get(), pKey, at.nBar, at.nFrequency, items);
        std::vector<CInspectRow>& group = groups.emplace_back();
        for (size_t i = 0; i < items.size() && i < GROUP_ROWS; ++i)
            group.push_back({items[i].strText, items[i].strValue, items[i].crColor, items[i].strMark});
        nRows += static_cast<int>(group.size());
    }
    return nRows;
}
