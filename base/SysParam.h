// The user's system parameters: thirty values kept as the attributes of the
// one element of SysParam.xml, in the common data folder or, when settings
// are kept per account, in the account's data folder.
#pragma once

#include "platform/afx.h"

class CSysParam {
public:
    CSysParam();

    BOOL Init(CString strFolder);
    // After a login with per-account settings: the account's file, or the
    // defaults, with the common file's per-account choice kept in force.
    BOOL InitForAccount(CString strFolder);
    BOOL Reload();
    // Writes the file and tells the running system (notification 12).
    BOOL Save();
    CString GetFilePath() const;
    CString GetPath() const { return m_strPath; }
    void SetPath(CString strPath) { m_strPath = strPath; }
    void SetDefaults();
    BOOL Load(CString strFile);
    BOOL Write(CString strFile);
    // Rewrites NEW + "\Data\SysParam.xml" after the settings folder moved
    // from OLD to NEW; a second run changes nothing more.
    void ReplaceRootInFile(CString strOldRoot, CString strNewRoot);

    int GetInvalidIDType() const { return m_nInvalidIDType; }
    void SetInvalidIDType(int nType) { m_nInvalidIDType = nType; }
    CString GetCustomPage0() const { return m_strCustomPage0; }
    void SetCustomPage0(LPCTSTR lpszPage) { m_strCustomPage0 = lpszPage != NULL ? lpszPage : ""; }
    CString GetCustomPage1() const { return m_strCustomPage1; }
    void SetCustomPage1(LPCTSTR lpszPage) { m_strCustomPage1 = lpszPage != NULL ? lpszPage : ""; }
    int GetDefaultFontSize() const { return m_nDefaultFont; }
    void SetDefaultFontSize(int nSize) { m_nDefaultFont = nSize; }
    void GetFonts(CString& strTextFace, CString& strDigitFace) const;
    void SetFonts(LPCTSTR lpszTextFace, LPCTSTR lpszDigitFace);
    CString GetSymbolColorList() const { return m_strSymbolColor; }
    void SetSymbolColorList(CString strList) { m_strSymbolColor = strList; }
    CString GetFieldColorList() const { return m_strFieldColor; }
    void SetFieldColorList(CString strList) { m_strFieldColor = strList; }
    BOOL GetAutoSavePage() const { return m_bAutoSavePage; }
    void SetAutoSavePage(BOOL b) { m_bAutoSavePage = b; }
    BOOL GetKeyBoardType() const { return m_bKeyBoardType; }
    void SetKeyBoardType(BOOL b) { m_bKeyBoardType = b; }
    BOOL GetRemRecentSymbol() const { return m_bRemRecentSymbol; }
    void SetRemRecentSymbol(BOOL b) { m_bRemRecentSymbol = b; }
    BOOL GetSingleTab() const { return m_bSingleTab; }
    void SetSingleTab(BOOL b) { m_bSingleTab = b; }
    BOOL GetSingleBigTab() const { return m_bSingleBigTab; }
    void SetSingleBigTab(BOOL b) { m_bSingleBigTab = b; }
    BOOL GetSingleFrameDockingInspect() const { return m_bSingleFrameDockingInspect; }
    void SetSingleFrameDockingInspect(BOOL b) { m_bSingleFrameDockingInspect = b; }
    int GetDefExchMode() const { return m_nDefExchMode; }
    void SetDefExchMode(int nMode) { m_nDefExchMode = nMode; }
    void GetUserDefExch(CUIntArray& arr) const;
    void SetUserDefExch(const CUIntArray& arr);
    void GetUserDefExchOrder(CUIntArray& arr) const;
    void SetUserDefExchOrder(const CUIntArray& arr);
    int GetHomePageType(int nSlot) const;
    void SetHomePageType(int nSlot, int nType);
    CString GetHomePageUrl(int nSlot) const;
    void SetHomePageUrl(int nSlot, CString strUrl);
    BOOL GetLastPage() const { return m_bLastPage; }
    void SetLastPage(BOOL b) { m_bLastPage = b; }
    BOOL GetUseLastPage() const { return m_bUseLastPage; }
    void SetUseLastPage(BOOL b) { m_bUseLastPage = b; }
    BOOL GetLastTVMode() const { return m_bLastTVMode; }
    void SetLastTVMode(BOOL b) { m_bLastTVMode = b; }
    BOOL GetMiniWarningMsg() const { return m_bMiniWarningMsg; }
    void SetMiniWarningMsg(BOOL b) { m_bMiniWarningMsg = b; }
    BOOL GetSaveSettingByAcc() const { return m_bSaveSettingByAcc; }
    void SetSaveSettingByAcc(BOOL b) { m_bSaveSettingByAcc = b; }
    int GetGridLineType() const { return m_nGridLineType; }
    void SetGridLineType(int nType) { m_nGridLineType = nType; }
    BYTE GetShowDataUpdateBkClr() const { return m_bShowDataUpdateBkClr; }
    void SetShowDataUpdateBkClr(BYTE b) { m_bShowDataUpdateBkClr = b; }
    BYTE GetShowSimQuote() const { return m_bShowSimQuote; }
    void SetShowSimQuote(BYTE b) { m_bShowSimQuote = b; }
    BOOL GetAlertHistDlgShow() const { return m_bAlertHistDlgShow; }
    // Saves at once.
    void SetAlertHistDlgShow(BOOL b);

private:
    CString m_strPath;
    int m_nInvalidIDType;
    BOOL m_bCustom0;
    BOOL m_bCustom1;
    CString m_strCustomPage0;
    CString m_strCustomPage1;
    int m_nDefaultFont;
    CString m_strTextFont;
    CString m_strDigitFont;
    CString m_strSymbolColor;
    CString m_strFieldColor;
    BOOL m_bAutoSavePage;
    BOOL m_bKeyBoardType;
    BOOL m_bRemRecentSymbol;
    BOOL m_bSingleTab;
    BOOL m_bSingleBigTab;
    BOOL m_bSingleFrameDockingInspect;
    int m_nDefExchMode;
    CUIntArray m_arrUserDefExch;
    CUIntArray m_arrUserDefExchOrder;
    CUIntArray m_arrHomePageType;
    CStringArray m_arrHomePageUrl;
    BOOL m_bLastPage;
    BOOL m_bLastTVMode;
    BOOL m_bUseLastPage;
    BOOL m_bMiniWarningMsg;
    BOOL m_bSaveSettingByAcc;
    int m_nGridLineType;
    BYTE m_bShowDataUpdateBkClr;
    BYTE m_bShowSimQuote;
    BOOL m_bAlertHistDlgShow;
};

// The one set of system parameters.
CSysParam* GetSysParam();
