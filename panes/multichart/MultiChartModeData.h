// The settings of the multi-chart pane: the symbol list it charts, the grid
// of mini charts, the benchmark drawn over them, paging and its cycling,
// the line width and whether codes show with the names.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"

// A forward declaration is enough, since the class is used here only by reference.
class CAttrSetHelper;

// Copying is memberwise, and CopyFrom and the pane's settings editing rely on that. A new setting
// is therefore copied without further work, but it also needs an initialiser here, a line in both
// WriteAll and ReadAll, and a comparison in the pane's ApplyEditedSettings to take effect after
// editing.
class CMultiChartModeData : public CModeData {
    DECLARE_DYNCREATE(CMultiChartModeData)
public:
    // The pane looks up its data under this number and passes it on when the settings are edited.
    static constexpr int MODE = 12;
    // Bounds columns and rows separately, so the largest grid is 5 by 5, or 25 cells.
    static constexpr int MAX_GRID = 5;

    CMultiChartModeData();
    CMultiChartModeData(const CMultiChartModeData& other) = default;
    CMultiChartModeData& operator=(const CMultiChartModeData& other) = default;
    ~CMultiChartModeData() override = default;

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetParamSymbol(const CString& strPart) override;
    // "MC,col,row": a missing part leaves its count; Validate clamps.
    void SetParamOption(const CString& strPart) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL AcceptListType(int) override { return TRUE; }
    BOOL GetSymbolID(CString* pOut) override;
    BOOL CheckSymbol(const CString& strSymbol, BOOL bAcceptUnknown, BOOL bCheckOnly) override;
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strSymbolID.Empty(); }
    void ClearNonUserSettings() override;
    void ResetActiveSymbol() override;
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }
    // Hands over the address of the member itself. The pane calls this after each SetListID and
    // before it reloads the chart.
    int BindList() { return BindListID(&m_listID); }

    int GetLockSymbol() const { return m_bLockSymbol; }
    void SetLockSymbol(int b) { m_bLockSymbol = b; }
    int GetCol() const { return m_nCol; }
    // Stores the number unchecked, as the other plain setters do; only Validate enforces the
    // ranges.
    void SetCol(int n) { m_nCol = n; }
    int GetRow() const { return m_nRow; }
    void SetRow(int n) { m_nRow = n; }
    int GetMark() const { return m_bMark; }
    void SetMark(int b) { m_bMark = b; }
    CString GetMarkID() const { return m_strMarkID; }
    void SetMarkID(const CString& str) { m_strMarkID = str; }
    int GetVolChart() const { return m_bVolChart; }
    void SetVolChart(int b) { m_bVolChart = b; }
    int GetCycleMode() const { return m_bCycleMode; }
    void SetCycleMode(int b) { m_bCycleMode = b; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int n) { m_nCycleTime = n; }
    int GetScreenStart() const { return m_nScreenStart; }
    void SetScreenStart(int n) { m_nScreenStart = n; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int n) { m_nLineWidth = n; }
    int GetShowSymbolID() const { return m_bShowSymbolID; }
    void SetShowSymbolID(int b) { m_bShowSymbolID = b; }

private:
    void WriteAll(CAttrSetHelper& helper) const;
    void ReadAll(const CAttrSetHelper& helper);

    CListID m_listID;
    // Flags are kept as int, the type in which they go through the attribute helper. While this
    // one is set, the pane ignores list changes sent to it.
    int m_bLockSymbol = 0;
    int m_nCol = 3;
    int m_nRow = 3;
    int m_bMark = 0;
    // Counts only while m_bMark is set, though it is saved and loaded either way.
    CString m_strMarkID;
    CString m_strSymbolID;
    // Filled by ReadAll and copied along with the object; choosing another active symbol does not
    // change it.
    CString m_strSavedSymbolID;
    int m_bVolChart = 0;
    int m_bCycleMode = 0;
    // Validate accepts 3 to 180.
    int m_nCycleTime = 3;
    int m_nScreenStart = 0;
    int m_nLineWidth = 2;
    int m_bShowSymbolID = 0;
};
