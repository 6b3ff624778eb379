/*
 * Holds the font and switches that pane modes share, moves them to and from an attribute set, and
 * turns parameters and list identifiers into a mode's list and symbol. Many virtuals here do
 * nothing or give a fixed answer until a derived class overrides them. Zero and empty values are
 * left out on saving, and loading puts zero or the system face in their place, so both sides must
 * change together. List work goes through g_pStockMgr and its symbol-list manager; without them
 * the steps that need them are skipped.
 */
#include "panes/ModeData.h"

#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "outside/MULog/MULog.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <memory>

IMPLEMENT_DYNCREATE(CModeData, CObject)

namespace {

const CMULog s_log;

// A stored value is outside input: the log gets one line of it, this long
// at most.
constexpr int kLoggedValueLength = 80;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// A set that is not there counts as present, so that reading it throws.
BOOL IsAbsent(const CAttrSetHelper& helper, LPCTSTR lpszName)
{
    CString strText;
    return helper.GetAttrSet() != NULL && !helper.GetAttrSet()->GetAttr(lpszName, strText);
}

void SystemFaces(CString& strText, CString& strDigit)
{
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strText, strDigit);
}

} // namespace

// CObject cannot be copied, so its part is default-constructed and the fields are listed by hand;
// a new field must be added here and in operator=.
CModeData::CModeData(const CModeData& other)
    : CObject(), m_font(other.m_font), m_bInit(other.m_bInit), m_bSystemFace(other.m_bSystemFace),
      m_bUseUserFont(other.m_bUseUserFont), m_bUseUserList(other.m_bUseUserList),
      m_bUseUserSymbol(other.m_bUseUserSymbol), m_nMode(other.m_nMode), m_bSyncTradeBar(other.m_bSyncTradeBar)
{
}

CModeData& CModeData::operator=(const CModeData& other)
{
    if (this != &other) {
        // The copying is done on a separate object first, so an exception there leaves this one as
        // it was.
        CModeData copy(other);
        std::swap(m_font, copy.m_font);
        m_bInit = copy.m_bInit;
        m_bSystemFace = copy.m_bSystemFace;
        m_bUseUserFont = copy.m_bUseUserFont;
        m_bUseUserList = copy.m_bUseUserList;
        m_bUseUserSymbol = copy.m_bUseUserSymbol;
        m_nMode = copy.m_nMode;
        m_bSyncTradeBar = copy.m_bSyncTradeBar;
    }
    return *this;
}

// A size of 0 counts as not chosen and takes the default; a size outside the font manager's
// limits, the default included, takes the screen size. Faces are filled in only when empty.
void CModeData::Validate()
{
    int nSize = m_font.GetFontSize();
    if (nSize == 0)
        nSize = CFontSetting::GetDefaultFontSize();
    if (nSize < GetFontMgr2()->GetMinFontSize() || nSize > GetFontMgr2()->GetMaxFontSize())
        nSize = GetFontMgr2()->GetScreenFontSize();
    m_font.SetFontSize(nSize);
    CString strText;
    CString strDigit;
    SystemFaces(strText, strDigit);
    if (m_font.GetTextFace().IsEmpty())
        m_font.SetTextFace(strText);
    if (m_font.GetDigitFace().IsEmpty())
        m_font.SetDigitFace(strDigit);
}

void CModeData::CopyFrom(const CModeData*) {}

void CModeData::SetDefaults()
{
    CString strText;
    CString strDigit;
    SystemFaces(strText, strDigit);
    m_font.SetFontSize(CFontSetting::GetDefaultFontSize());
    m_font.SetTextFace(strText);
    m_font.SetDigitFace(strDigit);
}

void CModeData::SetParam(const CString& strParam, int)
{
    if (strParam.IsEmpty())
        return;
    // For "AB;7" the symbol is "AB" and, as 4 > 2 + 1, the option is "7". "AB;" has length 3 and
    // calls only the symbol hook, ";7" only the option hook.
    const int nSemicolon = strParam.Find(';');
    const CString strSymbol = nSemicolon < 0 ? strParam : strParam.Left(nSemicolon);
    if (!strSymbol.IsEmpty())
        SetParamSymbol(strSymbol);
    if (strParam.GetLength() > strSymbol.GetLength() + 1)
        SetParamOption(strParam.Mid(strSymbol.GetLength() + 1));
}

// A comma past the first character tells a list from a symbol: "A|5,x" gives symbol "A" and list
// "5,x", "5,x" alone takes the list's first symbol, and "A" alone is a symbol. In "A|B" the part
// after the bar is no list and is ignored.
void CModeData::ApplySymbolListParam(const CString& strParam, BOOL bRespectLock, const CString& strCurrent)
{
    const CString strPart = CStrUtil::GetSubstringBefore(strParam, ';');
    if (strPart.IsEmpty())
        return;
    CString strSymbol;
    CString strList = strPart;
    const int nBar = strPart.Find('|');
    if (nBar > 0) {
        strSymbol = strPart.Left(nBar);
        strList = strPart.Mid(nBar + 1);
    }
    if (strList.Find(',') > 0) {
        CListID id;
        if (id.FromString(strList)) {
            // The list is taken before the lock is tested, so a locked symbol does not keep the
            // list from changing.
            SetListID(id);
            CStockList* pList = NULL;
            if (strSymbol.IsEmpty() && g_pStockMgr != NULL && g_pStockMgr->CreateStockList(&id, &pList, 1)
                && pList != NULL) {
                if (pList->GetCount() > 0)
                    pList->GetSymbolStr(0, strSymbol, FALSE);
                pList->Release();
            }
        }
    } else if (strSymbol.IsEmpty()) {
        strSymbol = strList;
    }
    if (strSymbol.IsEmpty() || (bRespectLock && IsSymbolLocked()))
        return;
    if (strSymbol.CompareNoCase(strCurrent) != 0)
        CheckSymbol(strSymbol, FALSE, FALSE);
}

void CModeData::SetParamSymbol(const CString&) {}

void CModeData::SetParamOption(const CString&) {}

void CModeData::ReservedHook(int) {}

BOOL CModeData::Save(IAttrSet*, int)
{
    return TRUE;
}

BOOL CModeData::Load(IAttrSet*, int)
{
    return TRUE;
}

CListID* CModeData::GetListID(int)
{
    return NULL;
}

void CModeData::SetListID(const CListID&) {}

BOOL CModeData::HasListID()
{
    return FALSE;
}

BOOL CModeData::AcceptListType(int nType)
{
    return nType != 3;
}

// Goes through the virtual GetSymbolID, so a class that overrides only that one answers both.
BOOL CModeData::QuerySymbolID(CString* pOut)
{
    return GetSymbolID(pOut);
}

BOOL CModeData::GetSymbolID(CString*)
{
    return FALSE;
}

BOOL CModeData::CheckSymbol(const CString&, BOOL, BOOL)
{
    return TRUE;
}

int CModeData::FindSymbolGroup(CString*)
{
    return 0;
}

void CModeData::ClearActiveSymbol() {}

BOOL CModeData::GetTitleListID(CString*)
{
    return FALSE;
}

// A zero switch means the setting is not the user's own, so it is dropped. The empty symbol goes
// in with bForce set; m_bUseUserList plays no part here.
void CModeData::ClearNonUserSettings()
{
    if (m_bUseUserFont == 0) {
        m_font = CFontSetting();
    }
    if (m_bUseUserSymbol == 0)
        CheckSymbol(CString(), TRUE, FALSE);
}

void CModeData::ResetActiveSymbol() {}

int CModeData::GetFreq()
{
    return 8;
}

BOOL CModeData::IsSymbolLocked()
{
    return FALSE;
}

// Returns the previous flag, so a caller can put it back afterwards.
int CModeData::SetInitFlag(int bInit)
{
    const int bOld = m_bInit;
    m_bInit = bInit;
    return bOld;
}

CModeData* CModeData::SetSystemFace(int b)
{
    m_bSystemFace = b;
    return this;
}

BOOL CModeData::SaveBase(IAttrSet* pSet, int)
{
    if (pSet != NULL)
        pSet->SetAttr("Init", m_bInit);
    return TRUE;
}

BOOL CModeData::LoadBase(IAttrSet* pSet, int)
{
    int nInit = 1;
    // The second assignment of 1 covers whatever GetAttr left in nInit when it failed.
    if (pSet == NULL || !pSet->GetAttr("Init", nInit))
        nInit = 1;
    m_bInit = nInit;
    return TRUE;
}

// The exception is thrown by pointer, MFC style, so the handler frees it with Delete. Attributes
// written before the throw are not taken back here.
BOOL CModeData::WriteAttrs(IAttrSet* pSet, const std::function<void(CAttrSetHelper&)>& write)
{
    try {
        CAttrSetHelper helper(pSet);
        write(helper);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CModeData::ReadAttrs(IAttrSet* pSet, const std::function<void(const CAttrSetHelper&)>& read) const
{
    try {
        read(CAttrSetHelper(pSet));
    } catch (CAttrSetException* pException) {
        // Logged before Delete, since the attribute name is read from the exception.
        LogUnreadable(pSet, pException);
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

// GetRuntimeClass is virtual, so the scratch object has the derived class, which must be
// dynamically creatable. Its derived fields start from their constructor values, not from this
// object's.
BOOL CModeData::ReadAllOrNothing(IAttrSet* pSet, const std::function<void(CModeData&, const CAttrSetHelper&)>& read)
{
    std::unique_ptr<CModeData> pRead(static_cast<CModeData*>(GetRuntimeClass()->CreateObject()));
    if (!pRead)
        return FALSE;
    // The qualified call copies the base fields alone, so the mode number is already right when
    // LogUnreadable prints it.
    pRead->CModeData::operator=(*this);
    if (!pRead->ReadAttrs(pSet, [&read, &pRead](const CAttrSetHelper& helper) { read(*pRead, helper); }))
        return FALSE;
    // CopyFrom is virtual and empty in this class; a class that loads this way must override it,
    // or the values read are lost.
    CopyFrom(pRead.get());
    return TRUE;
}

void CModeData::LogUnreadable(IAttrSet* pSet, const CAttrSetException* pException) const
{
    const CString& strName = pException->GetAttrName();
    CString strText;
    const BOOL bPresent = pSet != NULL && pSet->GetAttr(strName, strText);
    CString strWhat = "is missing";
    if (bPresent) {
        // Cut to 80 characters first; each line break then becomes one space, so the length stays
        // the same.
        CString strShown = strText.Left(kLoggedValueLength);
        strShown.Replace('\n', ' ');
        strShown.Replace('\r', ' ');
        strWhat.Format("has the unreadable value \"%s\"", strShown.GetString());
    }
    s_log(MULOG_LEVEL_ERROR)
        .Write("%s::Load() - mode %d: attribute \"%s\" %s", GetRuntimeClass()->m_lpszClassName, m_nMode,
            strName.GetString(), strWhat.GetString());
}

// Nothing is written while m_bInit is 0, and a zero size or empty face is left out.
void CModeData::WriteFontAttrs(CAttrSetHelper& helper) const
{
    if (m_bInit != 0 && m_font.GetFontSize() != 0)
        helper.SetAttr("FontSize", m_font.GetFontSize());
    if (m_bInit != 0 && !m_font.GetTextFace().IsEmpty())
        helper.SetAttr("TextFontFace", static_cast<LPCTSTR>(m_font.GetTextFace()));
    if (m_bInit != 0 && !m_font.GetDigitFace().IsEmpty())
        helper.SetAttr("DigitFontFace", static_cast<LPCTSTR>(m_font.GetDigitFace()));
}

// Only switches that are on are written; an absent one reads back as 0, so off needs no attribute.
void CModeData::WriteSwitchAttrs(CAttrSetHelper& helper, CommonBlock nBlock) const
{
    if (nBlock == FONT_ONLY)
        return;
    if (m_bUseUserFont != 0)
        helper.SetAttr("UseUserFont", m_bUseUserFont);
    if (m_bUseUserList != 0)
        helper.SetAttr("UseUserList", m_bUseUserList);
    if (m_bUseUserSymbol != 0)
        helper.SetAttr("UseUserSymbol", m_bUseUserSymbol);
    if (nBlock == WITH_TRADE_BAR && m_bSyncTradeBar != 0)
        helper.SetAttr("SyncTradeBar", m_bSyncTradeBar);
}

BOOL CModeData::SaveCommon(IAttrSet* pSet, CommonBlock nBlock)
{
    return WriteAttrs(pSet, [this, nBlock](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        WriteSwitchAttrs(helper, nBlock);
    });
}

void CModeData::ReadCommonInt(const CAttrSetHelper& helper, BOOL bStrict, LPCTSTR lpszName, int& nValue)
{
    if (bStrict) {
        // ReadIfPresent leaves nValue alone when the attribute is absent, so without this the old
        // value would survive the load.
        nValue = 0;
        ReadIfPresent(helper, lpszName, nValue);
    } else {
        helper.GetOptionalAttr(lpszName, nValue, 0);
    }
}

// A missing "FontSize" gives size 0, which Validate turns into the default size; missing faces
// take the system ones.
void CModeData::ReadCommon(const CAttrSetHelper& helper, CommonBlock nBlock, BOOL bStrict)
{
    CString strText;
    CString strDigit;
    SystemFaces(strText, strDigit);
    int nSize = m_font.GetFontSize();
    ReadCommonInt(helper, bStrict, "FontSize", nSize);
    m_font.SetFontSize(nSize);
    CString strTextFace = m_font.GetTextFace();
    CString strDigitFace = m_font.GetDigitFace();
    helper.GetOptionalAttr("TextFontFace", strTextFace, strText);
    helper.GetOptionalAttr("DigitFontFace", strDigitFace, strDigit);
    m_font.SetTextFace(strTextFace);
    m_font.SetDigitFace(strDigitFace);
    ReadSwitchAttrs(helper, nBlock, bStrict);
}

void CModeData::ReadSwitchAttrs(const CAttrSetHelper& helper, CommonBlock nBlock, BOOL bStrict)
{
    if (nBlock == FONT_ONLY)
        return;
    ReadCommonInt(helper, bStrict, "UseUserFont", m_bUseUserFont);
    ReadCommonInt(helper, bStrict, "UseUserList", m_bUseUserList);
    ReadCommonInt(helper, bStrict, "UseUserSymbol", m_bUseUserSymbol);
    if (nBlock == WITH_TRADE_BAR)
        ReadCommonInt(helper, bStrict, "SyncTradeBar", m_bSyncTradeBar);
}

// Reads straight into this object, unlike ReadAllOrNothing: fields set before an exception keep
// their new values, and nothing is logged.
BOOL CModeData::LoadCommon(IAttrSet* pSet, CommonBlock nBlock)
{
    try {
        ReadCommon(CAttrSetHelper(pSet), nBlock, FALSE);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

void CModeData::ReadIfPresent(const CAttrSetHelper& helper, LPCTSTR lpszName, int& nValue)
{
    if (!IsAbsent(helper, lpszName))
        helper.GetAttr(lpszName, nValue);
}

void CModeData::ReadIfPresent(const CAttrSetHelper& helper, LPCTSTR lpszName, CUIntArray& values)
{
    if (!IsAbsent(helper, lpszName))
        helper.GetAttr(lpszName, values);
}

// TRUE even when there was no hub or identifier and so no check took place.
BOOL CModeData::UpdateListID(CListID* pID, int nWhich)
{
    if (g_pStockMgr != NULL && pID != NULL)
        g_pStockMgr->CheckSymbolList(SymbolListMgr(), pID, nWhich);
    return TRUE;
}

CListID* CModeData::RefreshListIDOf(CListID* pID, int nWhich)
{
    if (pID->GetType() == 5)
        pID->SetData(5, pID->GetID(), 1);
    else
        UpdateListID(pID, nWhich);
    return pID;
}

CListID CModeData::ReappliedListID(const CListID& id)
{
    CListID copy = id;
    copy.SetData(id.GetType(), id.GetID(), id.GetFlag());
    return copy;
}

int CModeData::CheckListID(CListID* pID)
{
    return g_pStockMgr != NULL && pID != NULL ? g_pStockMgr->AddSymbolList(pID) : 0;
}

// The result is 0 on each path, so it does not tell whether the identifier was bound.
int CModeData::BindListID(CListID* pID)
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    if (pID == NULL || pMgr == NULL)
        return 0;
    if (pID->GetName().IsEmpty())
        pID->SetNameAndList(pMgr);
    else
        pID->SetNameAndList(pID->GetName(), pMgr);
    return 0;
}

// With nKind 3, "2,abc" becomes "3,abc", and so does "abc" without a comma; an identifier already
// in that form is left as it is and returns TRUE.
BOOL CModeData::RefreshListID(int nKind)
{
    if (!HasListID())
        return FALSE;
    CListID fresh;
    CListID* pMine = GetListID(0);
    // A mode may return no list object; then the work is done on fresh, which SetListID hands over
    // at the end.
    CListID* pID = pMine != NULL ? pMine : &fresh;
    if (SymbolListMgr() == NULL)
        return TRUE;
    const CString strID = pID->GetID();
    const int nComma = strID.Find(',');
    CString strForm;
    strForm.Format("%d,%s", nKind, static_cast<LPCTSTR>(nComma >= 0 ? strID.Mid(nComma + 1) : strID));
    if (strID == strForm)
        return TRUE;
    pID->SetData(pID->GetType(), strForm, TRUE);
    // The old name is cleared so that BindListID does not bind by it; that method picks its branch
    // by whether the name is empty.
    pID->SetNameAndList("", "");
    UpdateListID(pID, 0);
    BindListID(pID);
    if (pMine == NULL)
        SetListID(fresh);
    return TRUE;
}

// These must match the names read in ReadCommon and ReadSwitchAttrs; CKeptModeAttrs::Keep takes a
// name left out of its list for an unread one.
std::vector<CString> CModeData::CommonNames(CommonBlock nBlock)
{
    std::vector<CString> names = {"FontSize", "TextFontFace", "DigitFontFace"};
    if (nBlock != FONT_ONLY)
        names.insert(names.end(), {"UseUserFont", "UseUserList", "UseUserSymbol"});
    if (nBlock == WITH_TRADE_BAR)
        names.emplace_back("SyncTradeBar");
    return names;
}

void MakeListID(CListID* pID, const int& nType, const CString& strName)
{
    if (pID == NULL)
        return;
    // Set before the manager is looked up, so without one the identifier still gets its type and
    // name.
    pID->SetData(nType, strName, 0);
    CString strList = pID->GetSymbolList();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    if (pMgr == NULL)
        return;
    CString strDisplay;
    switch (nType) {
    case 1:
        strDisplay = pMgr->GetMUSymbolListName(strName, 1);
        // Only type 1 replaces the symbol list; the others keep the one pID gave after SetData.
        strList = pMgr->GetSymoblIDList(strName, 1);
        break;
    case 2:
        strDisplay = pMgr->GetGroupName(1, strName);
        break;
    case 3:
        strDisplay = pMgr->GetGroupName(3, strName);
        break;
    case 6:
        strDisplay = pMgr->GetMUSymbolListName(strName, 6);
        break;
    default:
        // Type 104 asks for the group name under 104; a type with no case below 103, such as 5,
        // shows the name of the manager's default list, or none if no default is found.
        if (nType >= 103) {
            strDisplay = pMgr->GetGroupName(nType, strName);
            break;
        }
        int nIndex = -1;
        MUSymbolListInfo info {};
        if (pMgr->GetDefaultListIdx(&nIndex) && nIndex >= 0 && pMgr->GetMUSymbolListInfo(nIndex, &info, 1))
            strDisplay = pMgr->GetMUSymbolListName(info.m_szName, 1);
        break;
    }
    pID->SetNameAndList(strDisplay, strList);
}
