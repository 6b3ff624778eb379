// The bid/ask pane's settings: the statistics symbol, which parts show and
// how the height is shared, the chart's type, frequency, rotation and line
// width, the table's columns and data mode, and the statistics kinds loaded.
#pragma once

#include "panes/ModeData.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

#include <functional>

#define BIDASK_COLUMNS 13
#define BIDASK_KIND_BOXES 6

class CBidAskModeData : public CModeData {
    DECLARE_DYNCREATE(CBidAskModeData)
public:
    static constexpr int MODE = 7;

    CBidAskModeData();

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    // Both TRUE; FALSE when the set refuses a write or lacks a required
    // "ID" or "Freq": what was read before that stays.
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    // Whether the symbol ends a sub-group of the bid/ask groups (kind 4).
    int FindSymbolGroup(CString* pSymbol) override;
    // Every sub-group of the bid/ask groups (kind 4) with symbols, by its
    // index, name and symbols; the walk of a group stops when the visitor
    // says so.
    static void ForEachSubGroup(const std::function<BOOL(int, const CString&, const CStringArray&)>& visit);
    // The member copy the sheets copy their working copy back with.
    void CopyMembers(const CBidAskModeData& src);

    int GetShowTitle() const { return m_nShowTitle; }
    void SetShowTitle(int n) { m_nShowTitle = n; }
    int GetShowChart() const { return m_nShowChart; }
    void SetShowChart(int n) { m_nShowChart = n; }
    int GetShowTab() const { return m_nShowTab; }
    void SetShowTab(int n) { m_nShowTab = n; }
    int GetShowTable() const { return m_nShowTable; }
    void SetShowTable(int n) { m_nShowTable = n; }
    int GetChartFreq() const { return m_nChartFreq; }
    void SetChartFreq(int n) { m_nChartFreq = n; }
    int GetChartType() const { return m_nChartType; }
    void SetChartType(int n) { m_nChartType = n; }
    int GetRotate() const { return m_nRotate; }
    void SetRotate(int n) { m_nRotate = n; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int n) { m_nCycleTime = n; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int n) { m_nLineWidth = n; }
    int GetDataMode() const { return m_nDataMode; }
    void SetDataMode(int n) { m_nDataMode = n; }
    int GetDataType() const { return m_nDataType; }
    void SetDataType(int n) { m_nDataType = n; }
    int GetUpDownLimit() const { return m_nUpDownLimit; }
    void SetUpDownLimit(int n) { m_nUpDownLimit = n; }

    CString GetID() const { return m_strID; }
    void SetID(const CString& strID) { m_strID = strID; }
    void GetPaneSizes(int* pTop, int* pDown) const;
    void SetPaneSizes(const int* pTop, const int* pDown);
    const CUIntArray& GetChartIDs() const { return m_chartIDs; }
    const CUIntArray& GetSelectChartIDs() const { return m_selectChartIDs; }
    void SetChartIDs(const CUIntArray& ids);
    void SetSelectChartIDs(const CUIntArray& ids);
    // All ten without a choice, else the choice, narrowed to the ticked ones.
    const CUIntArray& GetActiveChartIDs() const;
    // 1 outside the 13 columns; a set there is ignored.
    int GetShowCol(int nCol) const;
    void SetShowCol(int nCol, int nValue);
    // 0 outside the six boxes; a set there is ignored.
    int GetBidAskSet(int nIndex) const;
    void SetBidAskSet(int nIndex, int nValue);
    // The data type of the ticked boxes: box i is 10 to the power 5 - i.
    int CalcDataTypeFromSet() const;

private:
    int m_nShowTitle = 1;
    int m_nTopSize = 1;
    int m_nDownSize = 1;
    CString m_strID = "TSE.TW";
    int m_nShowChart = 1;
    int m_nShowTab = 1;
    int m_nShowTable = 1;
    int m_nChartFreq = 105;
    int m_nChartType = 5;
    int m_nDataMode = 1;
    int m_nRotate = 0;
    int m_nCycleTime = 5;
    int m_nLineWidth = 2;
    int m_nShowCol[BIDASK_COLUMNS];
    CUIntArray m_chartIDs;
    CUIntArray m_selectChartIDs;
    CUIntArray m_allChartIDs;
    int m_nDataType = 0;
    int m_nUpDownLimit = 1;
    int m_nBidAskSet[BIDASK_KIND_BOXES] = {};
};

// A second registered class of the same settings; nothing creates it.
class CBidAskModeData_Unused : public CBidAskModeData {
    DECLARE_DYNCREATE(CBidAskModeData_Unused)
public:
    CBidAskModeData_Unused() = default;
};
