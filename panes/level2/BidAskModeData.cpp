/*
 * Holds the bid/ask pane's settings, moves them between objects and an attribute set, and walks
 * the statistics groups of the symbol list. Load reads straight into the members and turns old
 * frequency codes into new ones; Validate brings unusable combinations and ranges back to
 * defaults, so it belongs after Load. Save leaves out many values that equal a default and Load
 * puts that default back, so the two must agree on it. Copies go through CopyFrom, which checks
 * the type, or through CopyMembers, which takes the font setting and this class's own members.
 */
#include "panes/level2/BidAskModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/level2/BidAskDataType.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <functional>

IMPLEMENT_DYNCREATE(CBidAskModeData, CModeData)
IMPLEMENT_DYNCREATE(CBidAskModeData_Unused, CBidAskModeData)

namespace {

// Bounds two different ranges: chart IDs run from 0 to 9, chart types from 1 to 10.
const int kChartCount = 10;
const int kBidAskGroupKind = 4;
const int kOldFreqMinute = 1;
const int kOldFreqFiveMinutes = 5;
const int kFreqMinute = 101;
const int kFreqFiveMinutes = 105;
const int kDefaultChartType = 5;

void FillAllChartIDs(CUIntArray& ids)
{
    ids.RemoveAll();
    for (UINT i = 0; i < kChartCount; ++i)
        ids.Add(i);
}

} // namespace

CBidAskModeData::CBidAskModeData()
{
    SetMode(MODE);
    // m_nShowCol has no initial value in the class, so the columns must be set to shown here.
    for (int& nShow : m_nShowCol)
        nShow = 1;
    // The full list must be filled before Load or GetActiveChartIDs runs, since both fall back on
    // it.
    FillAllChartIDs(m_allChartIDs);
}

void CBidAskModeData::Validate()
{
    // With chart and table both off, the table is switched back on, so at least one of them shows.
    if (m_nShowChart == 0 && m_nShowTable == 0)
        m_nShowTable = 1;
    // Of the codes below 105 only 101 is kept: 60 becomes 105, while 110 stays as it is.
    if (m_nChartFreq < kFreqFiveMinutes && m_nChartFreq != kFreqMinute)
        m_nChartFreq = kFreqFiveMinutes;
    if (m_nChartType < 1 || m_nChartType > kChartCount)
        m_nChartType = kDefaultChartType;
    CModeData::Validate();
}

void CBidAskModeData::CopyFrom(const CModeData* pSrc)
{
    // A null source or settings of another class give a null pData, and the copy is skipped
    // without telling the caller.
    const auto* pData = dynamic_cast<const CBidAskModeData*>(pSrc);
    if (pData == NULL || pData == this)
        return;
    CModeData::operator=(*pData);
    CopyMembers(*pData);
}

void CBidAskModeData::CopyMembers(const CBidAskModeData& src)
{
    // SetChartIDs empties its target before it reads the source, so copying an object onto itself
    // would lose both ID lists.
    if (&src == this)
        return;
    m_nShowTitle = src.m_nShowTitle;
    GetFontSetting() = src.GetFontSetting();
    m_strID = src.m_strID;
    m_nShowChart = src.m_nShowChart;
    m_nShowTab = src.m_nShowTab;
    m_nShowTable = src.m_nShowTable;
    m_nChartFreq = src.m_nChartFreq;
    m_nChartType = src.m_nChartType;
    m_nTopSize = src.m_nTopSize;
    m_nDownSize = src.m_nDownSize;
    m_nRotate = src.m_nRotate;
    m_nCycleTime = src.m_nCycleTime;
    m_nLineWidth = src.m_nLineWidth;
    m_nDataMode = src.m_nDataMode;
    // m_allChartIDs is not copied, because the constructor has filled it with the same ten IDs in
    // both objects.
    SetChartIDs(src.m_chartIDs);
    SetSelectChartIDs(src.m_selectChartIDs);
    for (int i = 0; i < BIDASK_COLUMNS; ++i)
        m_nShowCol[i] = src.m_nShowCol[i];
    m_nDataType = src.m_nDataType;
    m_nUpDownLimit = src.m_nUpDownLimit;
    for (int i = 0; i < BIDASK_KIND_BOXES; ++i)
        m_nBidAskSet[i] = src.m_nBidAskSet[i];
}

BOOL CBidAskModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        // Skips a value equal to nDefault. The default given here must be the one Load uses for
        // the same name, or a skipped value comes back changed.
        const auto writeUnless = [&helper](LPCTSTR lpszName, int nValue, int nDefault) {
            if (nValue != nDefault)
                helper.SetAttr(lpszName, nValue);
        };
        writeUnless("ShowTitle", m_nShowTitle, 1);
        writeUnless("TopSize", m_nTopSize, 1);
        writeUnless("DownSize", m_nDownSize, 1);
        // ID and Freq are written whatever they hold, because Load fails without them.
        helper.SetAttr("ID", static_cast<LPCTSTR>(m_strID));
        writeUnless("ShowChart", m_nShowChart, 1);
        writeUnless("ShowTab", m_nShowTab, 1);
        writeUnless("ShowTable", m_nShowTable, 1);
        helper.SetAttr("Freq", m_nChartFreq);
        writeUnless("Type", m_nChartType, kDefaultChartType);
        writeUnless("Rotate", m_nRotate, 0);
        helper.SetAttr("CycleTime", m_nCycleTime);
        writeUnless("LineWidth", m_nLineWidth, 2);
        helper.SetAttr("DataMode", m_nDataMode);
        helper.SetAttr("DataType", m_nDataType);
        helper.SetAttr("UpDownLimit", m_nUpDownLimit);
        helper.SetAttr("ChartID", m_chartIDs);
        helper.SetAttr("SelectChartID", m_selectChartIDs);
        helper.SetAttr("ShowCol", m_nShowCol, BIDASK_COLUMNS);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
        helper.SetAttr("BidAskSet", m_nBidAskSet, BIDASK_KIND_BOXES);
    });
}

BOOL CBidAskModeData::Load(IAttrSet* pSet, int)
{
    // Read straight into the object: a required attribute that is missing
    // leaves what came before it read.
    try {
        CAttrSetHelper helper(pSet);
        int nSize = 0;
        helper.GetOptionalAttr("FontSize", nSize, 0);
        SetFontSize(nSize);
        CString strText;
        CString strDigit;
        // The system's font faces serve only as fallbacks, for a set that names no face of its
        // own.
        if (CSysParam* pParam = GetSysParam())
            pParam->GetFonts(strText, strDigit);
        CString strFace;
        helper.GetOptionalAttr("TextFontFace", strFace, strText);
        SetTextFontFace(strFace);
        helper.GetOptionalAttr("DigitFontFace", strFace, strDigit);
        SetDigitFontFace(strFace);
        helper.GetOptionalAttr("ShowTitle", m_nShowTitle, 1);
        helper.GetAttr("ID", m_strID);
        helper.GetOptionalAttr("ShowChart", m_nShowChart, 1);
        helper.GetOptionalAttr("ShowTab", m_nShowTab, 1);
        helper.GetOptionalAttr("ShowTable", m_nShowTable, 1);
        helper.GetAttr("Freq", m_nChartFreq);
        // Sets may hold the old codes 1 and 5, which become 101 and 105. This has to come before
        // Validate, which would turn 1 into 105 and lose the difference between the two.
        if (m_nChartFreq == kOldFreqMinute)
            m_nChartFreq = kFreqMinute;
        else if (m_nChartFreq == kOldFreqFiveMinutes)
            m_nChartFreq = kFreqFiveMinutes;
        helper.GetOptionalAttr("Type", m_nChartType, kDefaultChartType);
        helper.GetOptionalAttr("TopSize", m_nTopSize, 1);
        helper.GetOptionalAttr("DownSize", m_nDownSize, 1);
        helper.GetOptionalAttr("Rotate", m_nRotate, 0);
        helper.GetOptionalAttr("CycleTime", m_nCycleTime, 5);
        helper.GetOptionalAttr("LineWidth", m_nLineWidth, 2);
        helper.GetOptionalAttr("DataMode", m_nDataMode, 1);
        helper.GetOptionalAttr("DataType", m_nDataType, 0);
        helper.GetOptionalAttr("UpDownLimit", m_nUpDownLimit, 1);
        // A set without ID lists selects all ten charts; a stored list is taken as it is.
        helper.GetOptionalAttr("ChartID", m_chartIDs, m_allChartIDs);
        helper.GetOptionalAttr("SelectChartID", m_selectChartIDs, m_allChartIDs);
        int nAllShown[BIDASK_COLUMNS];
        for (int& nShow : nAllShown)
            nShow = 1;
        helper.GetOptionalAttr("ShowCol", m_nShowCol, BIDASK_COLUMNS, nAllShown);
        int nFlag = 0;
        helper.GetOptionalAttr("UseUserFont", nFlag, 0);
        SetUseUserFont(nFlag);
        helper.GetOptionalAttr("UseUserList", nFlag, 0);
        SetUseUserList(nFlag);
        helper.GetOptionalAttr("UseUserSymbol", nFlag, 0);
        SetUseUserSymbol(nFlag);
        // Unlike the other settings, a missing BidAskSet keeps the boxes the object already has.
        // The copy lets them serve as the default without source and target being the same array.
        int nSet[BIDASK_KIND_BOXES];
        for (int i = 0; i < BIDASK_KIND_BOXES; ++i)
            nSet[i] = m_nBidAskSet[i];
        helper.GetOptionalAttr("BidAskSet", m_nBidAskSet, BIDASK_KIND_BOXES, nSet);
    } catch (CAttrSetException* pException) {
        // The exception is thrown by pointer, so whoever catches it has to delete it.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

void CBidAskModeData::ForEachSubGroup(const std::function<BOOL(int, const CString&, const CStringArray&)>& visit)
{
    // Without a stock manager or symbol list nothing is visited, which callers see as an empty
    // result.
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr == NULL)
        return;
    const int nGroups = pMgr->GetGroupCount(kBidAskGroupKind, NULL);
    for (int i = 0; i < nGroups; ++i) {
        GroupInfo group = {};
        HANDLE hGroup = NULL;
        // A group whose info or handle cannot be had is skipped, and the walk goes on with the
        // next.
        if (!pMgr->GetGroupInfo(kBidAskGroupKind, NULL, i, &group)
            || !pMgr->GetGroupHandle(kBidAskGroupKind, group.m_szID, &hGroup, FALSE))
            continue;
        const int nSubs = pMgr->GetGroupCount(kBidAskGroupKind, hGroup);
        for (int j = 0; j < nSubs; ++j) {
            GroupInfo sub = {};
            HANDLE hSub = NULL;
            CString strPath;
            if (!pMgr->GetGroupInfo(kBidAskGroupKind, hGroup, j, &sub))
                continue;
            // A sub-group is looked up by a path of both IDs: group A with sub-group B is "A,B".
            strPath.Format("%s,%s", group.m_szID, sub.m_szID);
            if (!pMgr->GetGroupHandle(kBidAskGroupKind, strPath, &hSub, FALSE))
                continue;
            const int nSymbols = pMgr->GetGroupSymbolCount(hSub);
            // Empty sub-groups do not reach the visitor, so it may take the last symbol without a
            // check, as FindSymbolGroup does.
            if (nSymbols <= 0)
                continue;
            CStringArray symbols;
            SymbolInfo info = {};
            for (int k = 0; k < nSymbols; ++k) {
                pMgr->GetGroupSymbolInfo(hSub, k, &info);
                symbols.Add(CString(info.m_szCode));
            }
            // The name is cut at its first zero or at the end of the field, so a name that fills
            // the field without a terminator is not read past it.
            if (visit(j, CString(sub.m_szName, static_cast<int>(strnlen(sub.m_szName, sizeof sub.m_szName))), symbols))
                break;
        }
    }
}

int CBidAskModeData::FindSymbolGroup(CString* pSymbol)
{
    if (pSymbol == NULL || pSymbol->IsEmpty())
        return FALSE;
    BOOL bFound = FALSE;
    // bFound stays TRUE once set, so in later groups the visitor stops at the first sub-group it
    // is given and the result cannot be undone.
    ForEachSubGroup([&](int, const CString&, const CStringArray& symbols) {
        if (symbols[symbols.GetSize() - 1] == *pSymbol)
            bFound = TRUE;
        return bFound;
    });
    return bFound;
}

void CBidAskModeData::GetPaneSizes(int* pTop, int* pDown) const
{
    // A null pointer means the caller does not want that size; SetPaneSizes likewise leaves such a
    // size unchanged.
    if (pTop != NULL)
        *pTop = m_nTopSize;
    if (pDown != NULL)
        *pDown = m_nDownSize;
}

void CBidAskModeData::SetPaneSizes(const int* pTop, const int* pDown)
{
    if (pTop != NULL)
        m_nTopSize = *pTop;
    if (pDown != NULL)
        m_nDownSize = *pDown;
}

void CBidAskModeData::SetChartIDs(const CUIntArray& ids)
{
    // Append adds to what is there, so the old IDs must go first.
    m_chartIDs.RemoveAll();
    m_chartIDs.Append(ids);
}

void CBidAskModeData::SetSelectChartIDs(const CUIntArray& ids)
{
    m_selectChartIDs.RemoveAll();
    m_selectChartIDs.Append(ids);
}

const CUIntArray& CBidAskModeData::GetActiveChartIDs() const
{
    // The ticked list counts only when m_chartIDs holds a choice, and it is returned as it stands,
    // without a check that its IDs belong to that choice. The reference points into this object
    // and follows later changes to the list.
    if (m_chartIDs.GetSize() == 0)
        return m_allChartIDs;
    return m_selectChartIDs.GetSize() == 0 ? m_chartIDs : m_selectChartIDs;
}

int CBidAskModeData::GetShowCol(int nCol) const
{
    return nCol >= 0 && nCol < BIDASK_COLUMNS ? m_nShowCol[nCol] : 1;
}

void CBidAskModeData::SetShowCol(int nCol, int nValue)
{
    if (nCol >= 0 && nCol < BIDASK_COLUMNS)
        m_nShowCol[nCol] = nValue;
}

int CBidAskModeData::GetBidAskSet(int nIndex) const
{
    return nIndex >= 0 && nIndex < BIDASK_KIND_BOXES ? m_nBidAskSet[nIndex] : 0;
}

void CBidAskModeData::SetBidAskSet(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < BIDASK_KIND_BOXES)
        m_nBidAskSet[nIndex] = nValue;
}

int CBidAskModeData::CalcDataTypeFromSet() const
{
    // The number is only returned; a caller that wants it in effect has to pass it to SetDataType.
    return BidAskDataTypeOf(m_nBidAskSet);
}
