/*
 * Holds the settings of the multi-chart pane and moves them between three forms: the live object,
 * named attributes in an IAttrSet, and the text parts of a parameter string. Load and the
 * parameter setters store values as they come; Validate later turns unusable grid and cycle
 * numbers back into defaults. Save and Load meet in WriteAll and ReadAll, which must agree on
 * attribute names, and ReadAll supplies a default for whatever WriteAll left out. The remaining
 * methods manage the list ID and the active symbol, asking g_pStockMgr about symbols when it
 * exists.
 */
#include "panes/multichart/MultiChartModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CMultiChartModeData, CModeData)

namespace {

// The symbol table's group attribute, and the group this pane refuses.
constexpr int kGroupAttr = 110;
constexpr int kRefusedGroup = 5;
constexpr int kMinCycleTime = 3;
constexpr int kMaxCycleTime = 180;

// Columns and rows share this test, so 1 to 5 pass while 0 and 6 fail.
BOOL InGrid(int n)
{
    return n >= 1 && n <= CMultiChartModeData::MAX_GRID;
}

} // namespace

CMultiChartModeData::CMultiChartModeData()
{
    SetMode(MODE);
}

// Out-of-range numbers fall back to 3 and not to the nearest bound: a column count of 6 becomes 3,
// not 5, and a cycle time of 200 becomes 3, not 180.
void CMultiChartModeData::Validate()
{
    CModeData::Validate();
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddSymbolList(&m_listID);
    if (!InGrid(m_nCol))
        m_nCol = 3;
    if (!InGrid(m_nRow))
        m_nRow = 3;
    if (m_nCycleTime < kMinCycleTime || m_nCycleTime > kMaxCycleTime)
        m_nCycleTime = 3;
    if (g_pStockMgr != NULL && g_pStockMgr->GetSymbolListMgr() != NULL)
        CMUSymbolListMgr::ReplaceSymbolListExchID(m_strSymbolID, "TE", "TW");
}

void CMultiChartModeData::CopyFrom(const CModeData* pSrc)
{
    // A null source or the data of another mode gives NULL here, and the object then stays as it
    // was.
    const auto* pOther = dynamic_cast<const CMultiChartModeData*>(pSrc);
    if (pOther != NULL && pOther != this)
        *this = *pOther;
}

void CMultiChartModeData::SetParamSymbol(const CString& strPart)
{
    const CString strList = CStrUtil::GetSubstringAfter(strPart, '|');
    // Parsing goes into a local ID, so text that is empty or does not parse leaves the current
    // list in place.
    CListID id;
    if (!strList.IsEmpty() && id.FromString(strList))
        SetListID(id);
}

void CMultiChartModeData::SetParamOption(const CString& strPart)
{
    // The length test also turns away a bare "MC", which carries no counts.
    if (strPart.GetLength() <= 2 || strPart.Left(2) != "MC")
        return;
    const int nFirst = strPart.Find(',');
    if (nFirst < 0)
        return;
    // atoi stops at the first character that is not a digit, so for "MC,4,2" the text "4,2" gives
    // 4 columns and the second comma then leads to 2 rows. Text without a number gives 0, which
    // Validate turns into 3.
    m_nCol = std::atoi(static_cast<LPCTSTR>(strPart.Mid(nFirst + 1)));
    const int nSecond = strPart.Find(',', nFirst + 1);
    if (nSecond >= 0)
        m_nRow = std::atoi(static_cast<LPCTSTR>(strPart.Mid(nSecond + 1)));
}

BOOL CMultiChartModeData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) { WriteAll(helper); });
}

void CMultiChartModeData::WriteAll(CAttrSetHelper& helper) const
{
    WriteFontAttrs(helper);
    // While the init flag is 0 the list, benchmark and symbol are left out, and a later load finds
    // them empty.
    if (GetInitFlag() != 0) {
        helper.SetAttr("ListID", static_cast<LPCTSTR>(m_listID.GetString()));
        helper.SetAttr("MarkID", static_cast<LPCTSTR>(m_strMarkID));
        helper.SetAttr("SymbolID", static_cast<LPCTSTR>(m_strSymbolID));
    }
    helper.SetAttr("LockSymbol", m_bLockSymbol);
    helper.SetAttr("Col", m_nCol);
    helper.SetAttr("Row", m_nRow);
    helper.SetAttr("Mark", m_bMark);
    helper.SetAttr("VolChart", m_bVolChart);
    helper.SetAttr("CycleMode", m_bCycleMode);
    helper.SetAttr("CycleTime", m_nCycleTime);
    helper.SetAttr("ScreenStart", m_nScreenStart);
    helper.SetAttr("LineWidth", m_nLineWidth);
    helper.SetAttr("ShowSymbolID", m_bShowSymbolID);
    // These three flags are written only when set; ReadAll defaults them to 0, so leaving them out
    // loses nothing.
    if (GetUseUserFont() != 0)
        helper.SetAttr("UseUserFont", GetUseUserFont());
    if (GetUseUserList() != 0)
        helper.SetAttr("UseUserList", GetUseUserList());
    if (GetUseUserSymbol() != 0)
        helper.SetAttr("UseUserSymbol", GetUseUserSymbol());
}

BOOL CMultiChartModeData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    // The callback fills the object it is handed and not "this", so it captures nothing. The
    // static_cast holds only while that object is a CMultiChartModeData.
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        static_cast<CMultiChartModeData&>(data).ReadAll(helper);
    });
}

// Each attribute is optional, and its default here should match the member initialiser in the
// class, so that an old or sparse set loads like a new object. Ranges are not checked at this
// point.
void CMultiChartModeData::ReadAll(const CAttrSetHelper& helper)
{
    int nValue = 0;
    helper.GetOptionalAttr("FontSize", nValue, 0);
    SetFontSize(nValue);
    // The system fonts serve as defaults for the font faces; without a CSysParam both defaults
    // stay empty.
    CString strTextFace;
    CString strDigitFace;
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strTextFace, strDigitFace);
    CString strFace;
    helper.GetOptionalAttr("TextFontFace", strFace, strTextFace);
    SetTextFontFace(strFace);
    helper.GetOptionalAttr("DigitFontFace", strFace, strDigitFace);
    SetDigitFontFace(strFace);
    CString strList;
    helper.GetOptionalAttr("ListID", strList, "");
    // Reset first, so that an object loaded a second time does not keep its former list when the
    // attribute is absent.
    m_listID = CListID();
    if (!strList.IsEmpty())
        m_listID.FromString(strList);
    helper.GetOptionalAttr("MarkID", m_strMarkID, "");
    helper.GetOptionalAttr("SymbolID", m_strSymbolID, "");
    // Remembers which symbol came from the settings; ResetActiveSymbol later tests this copy.
    m_strSavedSymbolID = m_strSymbolID;
    helper.GetOptionalAttr("LockSymbol", m_bLockSymbol, 0);
    helper.GetOptionalAttr("Col", m_nCol, 3);
    helper.GetOptionalAttr("Row", m_nRow, 3);
    helper.GetOptionalAttr("Mark", m_bMark, 0);
    helper.GetOptionalAttr("VolChart", m_bVolChart, 0);
    helper.GetOptionalAttr("CycleMode", m_bCycleMode, 0);
    helper.GetOptionalAttr("CycleTime", m_nCycleTime, 3);
    helper.GetOptionalAttr("ScreenStart", m_nScreenStart, 0);
    helper.GetOptionalAttr("LineWidth", m_nLineWidth, 2);
    helper.GetOptionalAttr("ShowSymbolID", m_bShowSymbolID, 0);
    helper.GetOptionalAttr("UseUserFont", nValue, 0);
    SetUseUserFont(nValue);
    helper.GetOptionalAttr("UseUserList", nValue, 0);
    SetUseUserList(nValue);
    helper.GetOptionalAttr("UseUserSymbol", nValue, 0);
    SetUseUserSymbol(nValue);
}

CListID* CMultiChartModeData::GetListID(int nWhich)
{
    return RefreshListIDOf(&m_listID, nWhich);
}

void CMultiChartModeData::SetListID(const CListID& id)
{
    // Goes through ReappliedListID, whereas ReadAll assigns the parsed ID directly.
    m_listID = ReappliedListID(id);
}

BOOL CMultiChartModeData::GetSymbolID(CString* pOut)
{
    if (m_strSymbolID.IsEmpty())
        return FALSE;
    // The caller may pass NULL just to learn whether there is an active symbol. When there is
    // none, the output is left untouched.
    if (pOut != NULL)
        *pOut = m_strSymbolID;
    return TRUE;
}

BOOL CMultiChartModeData::CheckSymbol(const CString& strSymbol, BOOL bAcceptUnknown, BOOL bCheckOnly)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    int nGroup = 0;
    if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolInt(kGroupAttr, strSymbol, CString(), nGroup)) {
        // The refused group is turned down even when bAcceptUnknown is set, because that flag is
        // consulted only after the lookup has failed.
        if (nGroup == kRefusedGroup)
            return FALSE;
        if (!bCheckOnly)
            m_strSymbolID = strSymbol;
        return TRUE;
    }
    if (!bAcceptUnknown)
        return FALSE;
    m_strSymbolID = strSymbol;
    return TRUE;
}

int CMultiChartModeData::FindSymbolGroup(CString*)
{
    // Answers for the active symbol; 0 also covers a missing stock manager and a failed lookup.
    int nGroup = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(kGroupAttr, m_strSymbolID, CString(), nGroup))
        return 0;
    return nGroup;
}

// Font and list are reset separately, each only if its user flag is 0, so what the user chose for
// this pane survives.
void CMultiChartModeData::ClearNonUserSettings()
{
    if (GetUseUserFont() == 0) {
        SetFontSize(0);
        SetTextFontFace(CString());
        SetDigitFontFace(CString());
    }
    if (GetUseUserList() == 0) {
        CListID id;
        id.SetData(1, "", 1);
        SetListID(id);
    }
}

void CMultiChartModeData::ResetActiveSymbol()
{
    // An active symbol is dropped only when the loaded settings had none; otherwise the current
    // one stays, even if it differs from the saved one.
    if (m_strSavedSymbolID.IsEmpty())
        m_strSymbolID.Empty();
}
