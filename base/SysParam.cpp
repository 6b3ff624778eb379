#include "base/SysParam.h"

#include "base/AppContext.h"
#include "base/FontMgr2.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

#include <cerrno>
#include <cstdlib>

namespace {

const CMULog s_log;

CString DefaultDigitFace()
{
    CString strFace;
    strFace.LoadString(36022);
    return strFace;
}

CString DefaultTextFace()
{
    CFontMgr2* pFonts = GetFontMgr2();
    return pFonts != NULL ? CString(pFonts->GetDefaultFace()) : CString();
}

CString XmlEscape(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        switch (strText[i]) {
        case '&': strOut += "&amp;"; break;
        case '<': strOut += "&lt;"; break;
        case '>': strOut += "&gt;"; break;
        case '\'': strOut += "&apos;"; break;
        default: strOut += strText[i]; break;
        }
    }
    return strOut;
}

CString JoinNumbers(const CUIntArray& arr)
{
    CString strOut;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        CString strItem;
        strItem.Format("%d", static_cast<int>(arr[i]));
        if (i > 0)
            strOut += ",";
        strOut += strItem;
    }
    return strOut;
}

CString JoinTexts(const CStringArray& arr, LPCTSTR lpszSeparator)
{
    CString strOut;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        if (i > 0)
            strOut += lpszSeparator;
        strOut += arr[i];
    }
    return strOut;
}

// Attribute reading: numbers as the signed 16-bit values the file allows.
class CParamReader {
public:
    explicit CParamReader(pugi::xml_node node) : m_node(node) {}

    BOOL Has(LPCTSTR lpszName) const { return m_node.attribute(lpszName) ? TRUE : FALSE; }

    BOOL Int(LPCTSTR lpszName, int& nValue) const
    {
        CString strText;
        if (!CXmlUtil::GetAttr(m_node, lpszName, strText))
            return FALSE;
        strText.Trim();
        if (strText.IsEmpty())
            return FALSE;
        char* pEnd = NULL;
        errno = 0;
        long nRead = strtol(strText, &pEnd, 10);
        if (errno != 0 || pEnd == NULL || *pEnd != '\0' || nRead < -32768 || nRead > 32767)
            return FALSE;
        nValue = static_cast<int>(nRead);
        return TRUE;
    }

    void Flag(LPCTSTR lpszName, BOOL& bValue) const
    {
        int nValue = 0;
        if (Int(lpszName, nValue))
            bValue = nValue > 0 ? TRUE : FALSE;
    }

    void Byte(LPCTSTR lpszName, BYTE& bValue) const
    {
        int nValue = 0;
        if (Int(lpszName, nValue))
            bValue = nValue > 0 ? 1 : 0;
    }

    void Text(LPCTSTR lpszName, CString& strValue) const { CXmlUtil::GetAttr(m_node, lpszName, strValue); }

private:
    pugi::xml_node m_node;
};

void ReadNumberList(CString strText, CUIntArray& arr)
{
    arr.RemoveAll();
    int nValue = 0;
    while (CStrUtil::GetNextField(strText, nValue, ','))
        arr.Add(static_cast<UINT>(nValue));
}

// Files written before the exchanges took the quote server's numbers say no
// "ExchNumbers": Hong Kong was 4, Shanghai 5, Shenzhen 6 and FX 7 there.
const int kExchNumbers = 2;

BOOL RenumberOldExchanges(CUIntArray& arr)
{
    BOOL bChanged = FALSE;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        const UINT nOld = arr[i];
        switch (nOld) {
        case 4: arr[i] = ZN_EXCH_HKEX; break;
        case 5: arr[i] = ZN_EXCH_SSE; break;
        case 6: arr[i] = ZN_EXCH_SZSE; break;
        case 7: arr[i] = ZN_EXCH_FX; break;
        default: break;
        }
        bChanged |= arr[i] != nOld;
    }
    return bChanged;
}

}

CSysParam::CSysParam()
{
    SetDefaults();
}

void CSysParam::SetDefaults()
{
    m_nInvalidIDType = 1;
    m_bCustom0 = TRUE;
    m_bCustom1 = TRUE;
    m_strCustomPage0.Empty();
    m_strCustomPage1.Empty();
    m_nDefaultFont = GetFontMgr2()->GetScreenFontSize();
    m_strTextFont = DefaultTextFace();
    m_strDigitFont = DefaultDigitFace();
    m_strSymbolColor.Empty();
    m_strFieldColor.Empty();
    m_bAutoSavePage = TRUE;
    m_bKeyBoardType = FALSE;
    m_bRemRecentSymbol = TRUE;
    m_bSingleTab = TRUE;
    m_bSingleBigTab = FALSE;
    m_bSingleFrameDockingInspect = TRUE;
    m_nDefExchMode = 0;
    m_arrHomePageType.RemoveAll();
    m_arrHomePageType.Add(0);
    m_arrHomePageUrl.RemoveAll();
    m_arrHomePageUrl.Add("");
    m_bLastPage = FALSE;
    m_bLastTVMode = TRUE;
    m_bUseLastPage = FALSE;
    m_bMiniWarningMsg = FALSE;
    m_bSaveSettingByAcc = FALSE;
    m_nGridLineType = 0;
    m_bShowDataUpdateBkClr = 0;
    m_bShowSimQuote = 1;
    m_bAlertHistDlgShow = FALSE;
}

BOOL CSysParam::Init(CString strFolder)
{
    m_strPath = strFolder;
    return Load(GetFilePath());
}

BOOL CSysParam::InitForAccount(CString strFolder)
{
    BOOL bByAcc = m_bSaveSettingByAcc;
    BOOL bLoaded = Init(strFolder);
    if (!bLoaded)
        SetDefaults();
    SetSaveSettingByAcc(bByAcc);
    return bLoaded;
}

BOOL CSysParam::Reload()
{
    return Load(GetFilePath());
}

BOOL CSysParam::Save()
{
    if (!Write(GetFilePath()))
        return FALSE;
    MUSCall("", -1, 12, "");
    return TRUE;
}

CString CSysParam::GetFilePath() const
{
    return m_strPath + "\\SysParam.xml";
}

BOOL CSysParam::Load(CString strFile)
{
    BOOL bByAcc = m_bSaveSettingByAcc;
    SetDefaults();
    CXmlDoc doc;
    pugi::xml_node node;
    if (doc.LoadFile(strFile))
        node = doc.SelectSingleNode("/SysParam");
    if (!node) {
        m_bSaveSettingByAcc = bByAcc;
        return FALSE;
    }
    CParamReader reader(node);
    reader.Int("InvalidIDType", m_nInvalidIDType);
    reader.Flag("Custom0", m_bCustom0);
    reader.Flag("Custom1", m_bCustom1);
    reader.Text("CustomPage0", m_strCustomPage0);
    reader.Text("CustomPage1", m_strCustomPage1);
    reader.Int("DefaultFont", m_nDefaultFont);
    if (m_nDefaultFont < GetFontMgr2()->GetMinFontSize() || m_nDefaultFont > GetFontMgr2()->GetMaxFontSize())
        m_nDefaultFont = GetFontMgr2()->GetScreenFontSize();
    reader.Text("TextFont", m_strTextFont);
    reader.Text("DigitFont", m_strDigitFont);
    if (m_strTextFont.IsEmpty())
        m_strTextFont = DefaultTextFace();
    if (m_strDigitFont.IsEmpty())
        m_strDigitFont = DefaultDigitFace();
    reader.Text("SymbolColor", m_strSymbolColor);
    reader.Text("FieldColor", m_strFieldColor);
    reader.Flag("AutoSavePage", m_bAutoSavePage);
    reader.Flag("KeyBoardType", m_bKeyBoardType);
    reader.Flag("RemRecentSymbol", m_bRemRecentSymbol);
    reader.Int("DefExchMode", m_nDefExchMode);
    CString strText;
    const BOOL bOldExchanges = !reader.Has("ExchNumbers");
    BOOL bRenumbered = FALSE;
    if (reader.Has("UserDefExch")) {
        reader.Text("UserDefExch", strText);
        ReadNumberList(strText, m_arrUserDefExch);
        if (bOldExchanges)
            bRenumbered |= RenumberOldExchanges(m_arrUserDefExch);
    }
    if (reader.Has("UserDefExchOrder")) {
        strText.Empty();
        reader.Text("UserDefExchOrder", strText);
        ReadNumberList(strText, m_arrUserDefExchOrder);
        if (bOldExchanges)
            bRenumbered |= RenumberOldExchanges(m_arrUserDefExchOrder);
    }
    if (reader.Has("HomePageType")) {
        strText.Empty();
        reader.Text("HomePageType", strText);
        int nType = 0;
        for (INT_PTR nSlot = 0; nSlot < m_arrHomePageType.GetSize() && CStrUtil::GetNextField(strText, nType, ',');
             ++nSlot)
            m_arrHomePageType[nSlot] = static_cast<UINT>(nType);
    }
    if (reader.Has("HomePageUrl")) {
        strText.Empty();
        reader.Text("HomePageUrl", strText);
        CString strUrl;
        for (INT_PTR nSlot = 0; nSlot < m_arrHomePageUrl.GetSize() && CStrUtil::GetNextField(strText, strUrl, '$');
             ++nSlot)
            m_arrHomePageUrl[nSlot] = strUrl;
    }
    reader.Flag("LastPage", m_bLastPage);
    reader.Flag("SingleTab", m_bSingleTab);
    reader.Flag("SingleBigTab", m_bSingleBigTab);
    m_bSingleBigTab = FALSE;
    reader.Flag("SingleFrameDockingInspect", m_bSingleFrameDockingInspect);
    reader.Flag("LastTVMode", m_bLastTVMode);
    reader.Flag("MiniWarningMsg", m_bMiniWarningMsg);
    if (reader.Has("UseLastPage"))
        reader.Flag("UseLastPage", m_bUseLastPage);
    else
        m_bUseLastPage = m_bLastPage;
    reader.Flag("SaveSettingByAcc", m_bSaveSettingByAcc);
    reader.Int("GridLineType", m_nGridLineType);
    reader.Byte("ShowDataUpdateBkClr", m_bShowDataUpdateBkClr);
    reader.Byte("ShowSimQuote", m_bShowSimQuote);
    reader.Flag("AlertHistDlgShow", m_bAlertHistDlgShow);
    // Rewritten at once, so the numbers are moved only the one time.
    if (bRenumbered)
        Write(strFile);
    return TRUE;
}

BOOL CSysParam::Write(CString strFile)
{
    IAppContext* pApp = GetAppContext();
    CString strDecl = pApp != NULL ? pApp->GetXmlHeader() : CString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    CString strAttrs;
    strAttrs.Format("%s='%d' %s='%d' %s='%d' %s='%s' %s='%s' %s='%d' %s='%s' %s='%s' %s='%s' %s='%s' %s='%d' "
                    "%s='%d' %s='%d' %s='%d' %s='%s' %s='%s' %s='%s' %s='%s' %s='%d' %s='%d' %s='%d' %s='%d' "
                    "%s='%d' %s='%d' %s='%d' %s='%d' %s='%d' %s='%d' %s='%d' %s='%d' %s='%d'/>\n",
        "InvalidIDType", m_nInvalidIDType, "Custom0", m_bCustom0 ? 1 : 0, "Custom1", m_bCustom1 ? 1 : 0,
        "CustomPage0", XmlEscape(m_strCustomPage0).GetString(), "CustomPage1",
        XmlEscape(m_strCustomPage1).GetString(), "DefaultFont", m_nDefaultFont, "TextFont",
        XmlEscape(m_strTextFont).GetString(), "DigitFont", XmlEscape(m_strDigitFont).GetString(), "SymbolColor",
        XmlEscape(m_strSymbolColor).GetString(), "FieldColor", XmlEscape(m_strFieldColor).GetString(),
        "AutoSavePage", m_bAutoSavePage, "KeyBoardType", m_bKeyBoardType, "RemRecentSymbol", m_bRemRecentSymbol,
        "DefExchMode", m_nDefExchMode, "UserDefExch", JoinNumbers(m_arrUserDefExch).GetString(),
        "UserDefExchOrder", JoinNumbers(m_arrUserDefExchOrder).GetString(), "HomePageType",
        JoinNumbers(m_arrHomePageType).GetString(), "HomePageUrl",
        XmlEscape(JoinTexts(m_arrHomePageUrl, "$")).GetString(), "LastPage", m_bLastPage, "SingleTab",
        m_bSingleTab, "SingleBigTab", m_bSingleBigTab, "SingleFrameDockingInspect", m_bSingleFrameDockingInspect,
        "LastTVMode", m_bLastTVMode, "MiniWarningMsg", m_bMiniWarningMsg, "UseLastPage", m_bUseLastPage,
        "SaveSettingByAcc", m_bSaveSettingByAcc, "GridLineType", m_nGridLineType, "ShowDataUpdateBkClr",
        static_cast<int>(m_bShowDataUpdateBkClr), "ShowSimQuote", m_bShowSimQuote != 0 ? 1 : 0,
        "AlertHistDlgShow", m_bAlertHistDlgShow, "ExchNumbers", kExchNumbers);
    CString strText;
    strText.Format("%s", strDecl.GetString());
    strText += "<SysParam ";
    strText += strAttrs;

    // An account's folder is made on its first save.
    int nSlash = strFile.ReverseFind('\\');
    if (nSlash > 0)
        ZulCreateFolderTree(strFile.Left(nSlash));
    CFile file;
    CFileException error;
    if (!file.Open(strFile, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary, &error)) {
        s_log(MULOG_LEVEL_ERROR).Write("CSysParam::Write() - open %s fail", strFile.GetString());
        return FALSE;
    }
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Close();
    } catch (CFileException* pException) {
        pException->Delete();
        file.Abort();
        s_log(MULOG_LEVEL_ERROR).Write("CSysParam::Write() - write %s fail", strFile.GetString());
        return FALSE;
    }
    return TRUE;
}

void CSysParam::ReplaceRootInFile(CString strOldRoot, CString strNewRoot)
{
    if (strOldRoot.IsEmpty() || strNewRoot.IsEmpty() || strOldRoot == strNewRoot)
        return;
    CString strFile = strNewRoot + "\\Data\\SysParam.xml";
    CStringArray lines;
    {
        CStdioFile file;
        if (!file.Open(strFile, CFile::modeRead | CFile::typeText)) {
            ::MessageBox(NULL, strFile + " is not exist!", "File not exist!", MB_OK);
            return;
        }
        // The new root may extend the old one (User -> User\123): an occurrence
        // that already reads as the new root stays, so a second run is harmless.
        CString strLine;
        while (file.ReadString(strLine)) {
            strLine.Trim();
            CString strOut;
            int nPos = 0;
            for (;;) {
                int nFound = strLine.Find(strOldRoot, nPos);
                if (nFound < 0)
                    break;
                strOut += strLine.Mid(nPos, nFound - nPos);
                if (strLine.Mid(nFound, strNewRoot.GetLength()) == strNewRoot) {
                    strOut += strNewRoot;
                    nPos = nFound + strNewRoot.GetLength();
                } else {
                    strOut += strNewRoot;
                    nPos = nFound + strOldRoot.GetLength();
                }
            }
            strOut += strLine.Mid(nPos);
            lines.Add(strOut);
        }
    }
    ::SetFileAttributes(strFile, FILE_ATTRIBUTE_NORMAL);
    CStdioFile file;
    // Line feeds alone, as Write gives them.
    if (!file.Open(strFile, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        ::MessageBox(NULL, "Can not write to " + strFile, "Can not write file!", MB_OK);
        return;
    }
    try {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            file.WriteString(lines[i] + "\n");
        file.Close();
    } catch (CFileException* pException) {
        pException->Delete();
        file.Abort();
        ::MessageBox(NULL, "Can not write to " + strFile, "Can not write file!", MB_OK);
    }
}

void CSysParam::GetFonts(CString& strTextFace, CString& strDigitFace) const
{
    strTextFace = m_strTextFont;
    strDigitFace = m_strDigitFont;
}

void CSysParam::SetFonts(LPCTSTR lpszTextFace, LPCTSTR lpszDigitFace)
{
    m_strTextFont = lpszTextFace != NULL ? lpszTextFace : "";
    m_strDigitFont = lpszDigitFace != NULL ? lpszDigitFace : "";
}

void CSysParam::GetUserDefExch(CUIntArray& arr) const
{
    arr.Copy(m_arrUserDefExch);
}

void CSysParam::SetUserDefExch(const CUIntArray& arr)
{
    m_arrUserDefExch.Copy(arr);
}

void CSysParam::GetUserDefExchOrder(CUIntArray& arr) const
{
    arr.Copy(m_arrUserDefExchOrder);
}

void CSysParam::SetUserDefExchOrder(const CUIntArray& arr)
{
    m_arrUserDefExchOrder.Copy(arr);
}

int CSysParam::GetHomePageType(int nSlot) const
{
    return nSlot >= 0 && nSlot < m_arrHomePageType.GetSize() ? static_cast<int>(m_arrHomePageType[nSlot]) : 0;
}

void CSysParam::SetHomePageType(int nSlot, int nType)
{
    if (nSlot == 0)
        m_arrHomePageType[0] = static_cast<UINT>(nType);
}

CString CSysParam::GetHomePageUrl(int nSlot) const
{
    return nSlot >= 0 && nSlot < m_arrHomePageUrl.GetSize() ? m_arrHomePageUrl[nSlot] : CString();
}

void CSysParam::SetHomePageUrl(int nSlot, CString strUrl)
{
    if (nSlot == 0)
        m_arrHomePageUrl[0] = strUrl;
}

void CSysParam::SetAlertHistDlgShow(BOOL b)
{
    m_bAlertHistDlgShow = b;
    Save();
}

CSysParam* GetSysParam()
{
    static CSysParam s_sysParam;
    return &s_sysParam;
}
