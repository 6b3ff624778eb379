// The model behind the O/X chart: a symbol's history and today's data as
// O/X columns, with a window of visible columns. History comes in pages of
// 201 records, only as many as the window needs; paging back on a long chart
// drops the newest columns, and live data waits until the window reaches the
// newest data again. Ticks build by their price, bars by their high and low.
#pragma once

#include "charts/compare/OXColumn.h"
#include "outside/muStock/muStockConstants.h"
#include "platform/mfc.h"

#include <functional>
#include <vector>

class CKChartModeData;
class CStockKey;

class COXChartData {
public:
    static constexpr int PAGE_RECORDS = 201;
    // Columns kept beyond the window after a scroll that loaded data.
    static constexpr int MAX_KEPT_COLUMNS = 200;

    BOOL Load(CKChartModeData* pData, CStockKey* pKey, int nVisible);
    BOOL ScrollBack(CKChartModeData* pData, CStockKey* pKey, int nCols, int nVisible);
    BOOL ScrollForward(CKChartModeData* pData, CStockKey* pKey, int nCols, int nVisible);
    // Today's data afresh; the columns it touches are built again.
    BOOL ApplyLive(CKChartModeData* pData, CStockKey* pKey, int nVisible);
    // Today's day-type bar as the quote stands now.
    BOOL UpdateLive(CKChartModeData* pData, CStockKey* pKey, int nVisible);
    void Reset();

    // The first loaded record as a one-value column, while no column exists.
    BOOL GetPseudoColumn(COXColumn* pOut, CStockKey* pKey) const;
    const COXColumn* GetVisibleColumn(int i) const;
    int GetVisibleCount() const { return m_nVisibleCount; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const std::vector<COXColumn>& GetColumns() const { return m_columns; }
    int GetBoxSize() const { return m_nBoxSize; }
    int GetReversal() const { return m_nReversal; }
    int GetMaxTop() const { return m_nMaxTop; }
    int GetMinBottom() const { return m_nMinBottom; }
    double GetMaxVolume() const { return m_dMaxVolume; }
    int GetFrequency() const { return m_nFreq; }
    int GetHistoryCount() const { return static_cast<int>(m_history.size()); }
    int GetLiveCount() const { return static_cast<int>(m_live.size()); }
    BOOL IsValid() const { return m_bValid; }
    BOOL IsLiveApplied() const { return m_bLiveApplied; }
    BOOL IsAtEnd() const { return m_nFirstVisible + m_nVisibleCount == GetColumnCount(); }
    // The at-oldest flag; *pBefore the columns left of the window when at oldest, else -1.
    BOOL GetOlderInfo(int* pBefore) const;
    // The at-live-end flag; *pAfter the columns right of the window when there, else -1.
    BOOL GetNewerInfo(int* pAfter) const;

    // Whether the newest history record lies in the trading date's period: a
    // week with its year, a month with its year, else the day.
    static BOOL IsSamePeriod(int nFreq, int nDate, int nTradingDate);
    // The least price that is a whole number of every step STEPAT gives from
    // nLow to nHigh: steps that do not divide each other (0.02 below 20 and
    // 0.05 above) need their least common multiple. 0 without a step.
    static int CommonStep(int nLow, int nHigh, const std::function<int(int)>& stepAt);

private:
    BOOL TakeSettings(CKChartModeData* pData, CStockKey* pKey);
    void CalcBoxSize(CStockKey* pKey);
    // A percentage box made a whole number of every price step met between
    // the lowest and the highest box; FALSE when it already is.
    BOOL FitBoxToSteps(CStockKey* pKey);
    BOOL IsTickFreq() const;
    BOOL LoadOlder(int nExtra, int nVisible);
    BOOL LoadNewer(int nFirst, int nVisible);
    // Up to a page of records from the key; FALSE when none came.
    BOOL ReadPage(const MUHistData* pAnchor, BOOL bBackward, std::vector<MUHistData>* pPage);
    void RebuildColumns();
    // Columns from nColumn on built again from their first record, then the live records.
    void RebuildFrom(int nColumn);
    void FeedRecord(class COXColumnBuilder& builder, const MUHistData& rec, int nIndex) const;
    BOOL Accepts(const MUHistData& rec) const;
    void TrimNewer();
    void TrimOlder();
    void PlaceWindowAtEnd(int nVisible);
    void ReleaseLive();
    BOOL IsCurrentPeriodInHistory() const;
    int GetTradingDate() const;
    BOOL LoadLiveTicks();
    BOOL LoadLiveMinuteBars();
    BOOL LoadLiveBar(BOOL bUpdate);
    BOOL FoldLive(int nVisible, BOOL bUpdate);

    int m_nBoxMethod = 0;
    int m_nBoxParam = 0;
    int m_nReversal = 1;
    int m_nBoxSize = 1;
    BOOL m_bValid = FALSE;
    BOOL m_bLiveApplied = FALSE;
    CStockKey* m_pKey = NULL;
    CString m_strSymbol;
    int m_nFreq = 0;
    int m_nDecimals = 0;
    std::vector<COXColumn> m_columns;
    // Oldest first, ticks with their price in every price field.
    std::vector<MUHistData> m_history;
    std::vector<MUHistData> m_live;
    int m_nMaxTop = 0;
    int m_nMinBottom = 0;
    int m_nFirstVisible = 0;
    int m_nVisibleCount = 0;
    BOOL m_bAtOldest = FALSE;
    BOOL m_bAtLiveEnd = FALSE;
    // The last column built from history when live records were added; -1 none.
    int m_nFirstLiveColumn = -1;
    double m_dMaxVolume = -1.0;
};
