// The settings of the performance pane: the main symbol, up to six compared
// symbols, the watch list it steps through, the bar frequency, the compared
// period and the chart's look.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"

#include <array>

class CAttrSetHelper;

// The main symbol may be empty until Validate has run. GetSymbolID reports that as FALSE, while
// GetSymbol just returns the empty text.
class CEffectModeData : public CModeData {
    DECLARE_DYNCREATE(CEffectModeData)
public:
    static constexpr int MODE = 16;
    // CEffectCompareWnd has a constant of the same name and value that sizes its arrays of
    // compared lines and badges; change the two together.
    static constexpr int OTHER_COUNT = 6;

    CEffectModeData();
    CEffectModeData(const CEffectModeData& other) = default;
    CEffectModeData& operator=(const CEffectModeData& other) = default;
    ~CEffectModeData() override = default;

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    void SetParam(const CString& strParam, int bRespectLock) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL AcceptListType(int nType) override { return nType != 3; }
    BOOL GetSymbolID(CString* pOut) override;
    BOOL CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly) override;
    int FindSymbolGroup(CString* pSymbol) override;
    // Clears the symbol whatever was loaded, whereas ResetActiveSymbol keeps it if the last load
    // read one.
    void ClearActiveSymbol() override { m_strSymbol.Empty(); }
    void ClearNonUserSettings() override;
    void ResetActiveSymbol() override;
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }
    int BindWatchListID() { return BindListID(&m_watchListID); }
    const CListID& GetWatchListID() const { return m_watchListID; }

    const CString& GetSymbol() const { return m_strSymbol; }
    // Stores the text alone, without the base's CheckSymbol that the virtual method of that name
    // goes through.
    void SetSymbolID(CString strSymbol) { m_strSymbol = strSymbol; }
    void GetOthersID(CStringArray& out) const;
    // The first six entries are kept, missing ones empty.
    void SetOthersID(const CStringArray& values);
    int GetFreqType() const { return m_nFreqType; }
    void SetFreqType(int n) { m_nFreqType = n; }
    int GetRangeType() const { return m_nRangeType; }
    void SetRangeType(int n) { m_nRangeType = n; }
    int GetRangeMode() const { return m_nRangeMode; }
    void SetRangeMode(int n) { m_nRangeMode = n; }
    CTime GetHistDate() const { return m_histDate; }
    void SetHistDate(const CTime& t) { m_histDate = t; }
    CTime GetStartDate() const { return m_startDate; }
    void SetStartDate(const CTime& t) { m_startDate = t; }
    CTime GetEndDate() const { return m_endDate; }
    void SetEndDate(const CTime& t) { m_endDate = t; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int n) { m_nLineWidth = n; }
    int GetDrawGrid() const { return m_bDrawGrid; }
    void SetDrawGrid(int b) { m_bDrawGrid = b; }
    int GetDrawTitle() const { return m_bDrawTitle; }
    void SetDrawTitle(int b) { m_bDrawTitle = b; }
    int GetHidePrice() const { return m_bHidePrice; }
    void SetHidePrice(int b) { m_bHidePrice = b; }
    int GetShowSymbolID() const { return m_bShowSymbolID; }
    void SetShowSymbolID(int b) { m_bShowSymbolID = b; }
    int GetLockSymbol() const { return m_bLockSymbol; }
    void SetLockSymbol(int b) { m_bLockSymbol = b; }
    int GetRotate() const { return m_bRotate; }
    void SetRotate(int b) { m_bRotate = b; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int n) { m_nCycleTime = n; }

    // "yyyymmdd" of a local date, and back: characters 0-3, 4-5 and 6-7 cut
    // by position; a text too short to cut gives the current time.
    static CString FormatDate(const CTime& t);
    static CTime ParseDate(const CString& strText);

private:
    // WriteAll and ReadAll have to agree on the attribute names. A name changed in one of them
    // makes the stored value read back as its default.
    void WriteAll(CAttrSetHelper& helper) const;
    // Called within Load's try block, which handles the CAttrSetException a read may throw.
    void ReadAll(const CAttrSetHelper& helper);

    // GetListID hands the base this member's address, so the base works on the stored ID itself.
    CListID m_watchListID;
    CString m_strSymbol;
    // The SymbolID as the last Load read it. It is empty before a load, and the symbol setters
    // leave it alone.
    CString m_strLoadedSymbol;
    // Slots with fixed places: an empty string marks an unused one, and the symbols after it do
    // not move up.
    std::array<CString, OTHER_COUNT> m_others;
    int m_bLockSymbol = 0;
    int m_bShowSymbolID = 1;
    int m_bRotate = 0;
    // The value of a new object; a loaded set that lacks CycleTime gives 3 instead.
    int m_nCycleTime = 5;
    int m_nFreqType = 0;
    // The value of a new object; a loaded set that lacks RangeType gives 0 instead.
    int m_nRangeType = 5;
    int m_nRangeMode = 0;
    // The three dates get their values in the constructor's body, since they depend on the current
    // time.
    CTime m_histDate;
    CTime m_startDate;
    CTime m_endDate;
    int m_nLineWidth = 1;
    int m_bDrawGrid = 1;
    int m_bDrawTitle = 1;
    int m_bHidePrice = 0;
};
