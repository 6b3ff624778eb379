// The settings of one pane mode: the font choice, the keep-my-own switches,
// the trade-bar sync switch, the mode number and "Init". Every mode's
// settings class derives from it; the pane item creates them by class name.
#pragma once

#include "base/AppContext.h"
#include "base/FontSetting.h"
#include "platform/afx.h"

#include <functional>
#include <vector>

class CAttrSetException;
class CAttrSetHelper;
class CListID;
class CWnd;
class IAttrSet;

class CModeData : public CObject {
    DECLARE_DYNCREATE(CModeData)
public:
    CModeData() = default;
    CModeData(const CModeData& other);
    CModeData& operator=(const CModeData& other);
    ~CModeData() override = default;

    virtual void Validate();
    virtual void CopyFrom(const CModeData* pSrc);
    virtual void SetDefaults();
    // "symbol;option": each part goes to its own hook.
    virtual void SetParam(const CString& strParam, int nArg);
    virtual void SetParamSymbol(const CString& strPart);
    virtual void SetParamOption(const CString& strPart);
    virtual void ReservedHook(int nArg);
    virtual BOOL Save(IAttrSet* pSet, int nVersion);
    virtual BOOL Load(IAttrSet* pSet, int nVersion);
    virtual CListID* GetListID(int nWhich);
    virtual void SetListID(const CListID& id);
    virtual BOOL HasListID();
    virtual BOOL AcceptListType(int nType);
    virtual BOOL QuerySymbolID(CString* pOut);
    virtual BOOL GetSymbolID(CString* pOut);
    virtual BOOL CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly);
    virtual int FindSymbolGroup(CString* pSymbol);
    virtual void ClearActiveSymbol();
    virtual BOOL GetTitleListID(CString* pOut);
    // Settings without a column set ignore it.
    virtual void SetTitleListID(const CString&) {}
    virtual void ClearNonUserSettings();
    virtual void ResetActiveSymbol();
    virtual int GetFreq();
    virtual BOOL IsSymbolLocked();
    // A mode that keeps its own group refuses the bar's group choice.
    virtual BOOL IsGroupLocked() { return FALSE; }
    // The tiles across of a list pane; 0, and a refused change, for a mode
    // without them.
    virtual int GetColumnCount() { return 0; }
    virtual BOOL SetColumnCount(int) { return FALSE; }
    // The tick pane's own sub-mode and the K-line pane's own second symbol;
    // 0, and a change ignored, for the other modes.
    virtual int GetUserSubMode() const { return 0; }
    virtual void SetUserSubMode(int) {}
    virtual int GetUserDualSymbol() const { return 0; }
    virtual void SetUserDualSymbol(int) {}

    int GetFontSize() const { return m_font.GetFontSize(); }
    void SetFontSize(int nSize) { m_font.SetFontSize(nSize); }
    CString GetTextFontFace() const { return m_font.GetTextFace(); }
    void SetTextFontFace(const CString& strFace) { m_font.SetTextFace(strFace); }
    CString GetDigitFontFace() const { return m_font.GetDigitFace(); }
    void SetDigitFontFace(const CString& strFace) { m_font.SetDigitFace(strFace); }
    CFontSetting& GetFontSetting() { return m_font; }
    const CFontSetting& GetFontSetting() const { return m_font; }
    // Type 0 text, 1 and 2 digits, at the chosen size or one table step off.
    CFont* GetFont(int nType) const { return m_font.GetFont(nType); }
    CFont* GetLargerFont(int nType) const { return m_font.GetLargerFont(nType); }
    CFont* GetSmallerFont(int nType) const { return m_font.GetSmallerFont(nType); }
    BOOL EnlargeFont() { return m_font.EnlargeFont(); }
    BOOL ShrinkFont() { return m_font.ShrinkFont(); }
    BOOL ResetFontSize() { return m_font.ResetFontSize(); }
    void OnUpdateFontSizeCmd(CCmdUI* pCmdUI) const { m_font.OnUpdateFontSizeCmd(pCmdUI); }

    int GetInitFlag() const { return m_bInit; }
    int SetInitFlag(int bInit);
    int GetUseUserFont() const { return m_bUseUserFont; }
    void SetUseUserFont(int b) { m_bUseUserFont = b; }
    int GetUseUserList() const { return m_bUseUserList; }
    void SetUseUserList(int b) { m_bUseUserList = b; }
    int GetUseUserSymbol() const { return m_bUseUserSymbol; }
    void SetUseUserSymbol(int b) { m_bUseUserSymbol = b; }
    int GetSyncTradeBar() const { return m_bSyncTradeBar; }
    void SetSyncTradeBar(int b) { m_bSyncTradeBar = b; }
    int GetSystemFace() const { return m_bSystemFace; }
    CModeData* SetSystemFace(int b);
    int GetMode() const { return m_nMode; }

    // "Init" only; a missing or unreadable one reads as set.
    BOOL SaveBase(IAttrSet* pSet, int nVersion);
    BOOL LoadBase(IAttrSet* pSet, int nVersion);
    // The quote hub's check of a list identifier, and its adding of one.
    BOOL UpdateListID(CListID* pID, int nWhich);
    // A watch list (type 5) set again as it is, any other checked by the
    // hub; returns pID.
    CListID* RefreshListIDOf(CListID* pID, int nWhich);
    // The identifier with its own type and text applied again.
    static CListID ReappliedListID(const CListID& id);
    int CheckListID(CListID* pID);
    // Binds the identifier to the symbol-list manager by its name, or to the
    // manager's default without one.
    int BindListID(CListID* pID);
    // A type-6 list ("kind,name") whose list changed takes the new kind and
    // binds again; FALSE for a mode without a list.
    BOOL RefreshListID(int nKind);

    // How much of the attribute block most modes share a mode keeps.
    enum CommonBlock { FONT_ONLY, FONT_AND_SWITCHES, WITH_TRADE_BAR };
    BOOL SaveCommon(IAttrSet* pSet, CommonBlock nBlock);
    BOOL LoadCommon(IAttrSet* pSet, CommonBlock nBlock);
    // The names LoadCommon reads for that block.
    static std::vector<CString> CommonNames(CommonBlock nBlock);

    // For a class that serves a mode it does not fix itself.
    void SetMode(int nMode) { m_nMode = nMode; }

protected:
    // "symbol|list;…", "list;…" or "symbol;…": the list becomes the mode's, and
    // the symbol (else the list's first) its symbol unless locked when
    // bRespectLock asks; strCurrent is the symbol held now.
    void ApplySymbolListParam(const CString& strParam, BOOL bRespectLock, const CString& strCurrent);
    // FALSE when the set refuses a write.
    static BOOL WriteAttrs(IAttrSet* pSet, const std::function<void(CAttrSetHelper&)>& write);
    // The read runs on a fresh object of this class holding this base part,
    // copied in only when every value reads: a failed load changes nothing
    // and logs the attribute and its text.
    BOOL ReadAllOrNothing(IAttrSet* pSet, const std::function<void(CModeData&, const CAttrSetHelper&)>& read);
    // The common block's two parts apart, for a class whose own attributes
    // sit between them.
    void WriteFontAttrs(CAttrSetHelper& helper) const;
    void WriteSwitchAttrs(CAttrSetHelper& helper, CommonBlock nBlock) const;
    void ReadSwitchAttrs(const CAttrSetHelper& helper, CommonBlock nBlock, BOOL bStrict);
    // bStrict: an attribute that is present but unreadable throws instead of
    // taking its default.
    void ReadCommon(const CAttrSetHelper& helper, CommonBlock nBlock, BOOL bStrict);
    // The value stays when the attribute is absent; an unreadable text throws.
    static void ReadIfPresent(const CAttrSetHelper& helper, LPCTSTR lpszName, int& nValue);
    static void ReadIfPresent(const CAttrSetHelper& helper, LPCTSTR lpszName, CUIntArray& values);
    // Strict: ReadIfPresent from 0; else the attribute or 0.
    static void ReadCommonInt(const CAttrSetHelper& helper, BOOL bStrict, LPCTSTR lpszName, int& nValue);

private:
    BOOL ReadAttrs(IAttrSet* pSet, const std::function<void(const CAttrSetHelper&)>& read) const;
    void LogUnreadable(IAttrSet* pSet, const CAttrSetException* pException) const;

    CFontSetting m_font;
    int m_bInit = 0;
    int m_bSystemFace = 0;
    int m_bUseUserFont = 0;
    int m_bUseUserList = 0;
    int m_bUseUserSymbol = 0;
    int m_nMode = 0;
    int m_bSyncTradeBar = 0;
};

// A list identifier of the kind and name with the name the symbol-list
// manager shows for it; nothing for a NULL identifier.
void MakeListID(CListID* pID, const int& nType, const CString& strName);
