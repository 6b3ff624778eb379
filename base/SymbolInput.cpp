/*
 * Turns typed text into a symbol and builds the titles and display names of symbols.
 * LookupSymbolInput splits the text and tries one source after another until one answers;
 * LookupSymbolAndTitle adds the title, and LookupSymbolForEdit ties both to an edit field. The
 * information searches hand over to the symbol-list manager. Managers are fetched again on each
 * call or passed in, not kept, because the hub can be absent.
 */
#include "base/SymbolInput.h"

#include "base/TextUtil.h"
#include "base/SysParam.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "base/SymbolLookup.h"

#include <cstring>

namespace {

// List 24's column titles: the commodity's category and the commodity.
constexpr UINT kCategoryTitle = 41450;
constexpr UINT kCommodityTitle = 41451;

CMUSymbolListMgr* SymbolListMgr()
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    return pStockMgr != NULL ? pStockMgr->GetSymbolListMgr() : NULL;
}

BOOL TableLookup(const CString& strCode, const CString& strExch, CString& strAnswer)
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    return pStockMgr != NULL && pStockMgr->LookUpSymbolString(MU_LOOKUP_SYMBOLID, strCode, strExch, strAnswer);
}

// The length limit matters for a field filled to its last byte, which has no ending zero.
CString RecordText(const char* pRecord, size_t nOffset, size_t nLength)
{
    return CString(pRecord + nOffset, static_cast<int>(strnlen(pRecord + nOffset, nLength)));
}

// The quote server's search: one matching record is the answer.
BOOL ServerSearch(const CString& strCode, const CString& strName, CString& strAnswer)
{
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNFindSymbol(strCode, &pRecords, &nCount, NULL, FALSE, 0) || pRecords == NULL) {
        if (pRecords != NULL)
            ZNFreeBuffer(pRecords);
        return FALSE;
    }
    int nMatches = 0;
    CString strMatch;
    for (int i = 0; i < nCount; ++i) {
        // Records lie ZN_FINDSYMBOL_SIZE bytes apart, and the fields are found by their offsets in
        // ZNSymbolInfo. The cast makes the product a size_t, so it cannot overflow an int.
        const char* pRecord = pRecords + static_cast<size_t>(i) * ZN_FINDSYMBOL_SIZE;
        CString strID = RecordText(pRecord, offsetof(ZNSymbolInfo, m_szCode), sizeof(ZNSymbolInfo::m_szCode));
        CString strRecName = RecordText(pRecord, offsetof(ZNSymbolInfo, m_szName), sizeof(ZNSymbolInfo::m_szName));
        // Without a name, the typed word must equal the record's name or its whole code, in either
        // case of letters. With a name, the name must match in full and the code need only begin
        // with the typed one, here with case: "12" and "Abc" accept "1234.XX" named "ABC".
        BOOL bMatch = strName.IsEmpty()
            ? (strRecName.CompareNoCase(strCode) == 0 || strID.CompareNoCase(strCode) == 0)
            : (strRecName.CompareNoCase(strName) == 0 && strID.Left(strCode.GetLength()) == strCode);
        if (bMatch) {
            ++nMatches;
            strMatch = strID;
        }
    }
    ZNFreeBuffer(pRecords);
    // Several matches are ambiguous and count as not found, which leaves the choice to the later
    // steps of LookupSymbolInput. strMatch holds the last match, so it is the answer only when
    // there was exactly one.
    if (nMatches != 1)
        return FALSE;
    strAnswer = strMatch;
    return TRUE;
}

}

BOOL LookupSymbolInput(HWND hParent, CString strInput, CString& strSymbol)
{
    CMUSymbolListMgr* pLists = SymbolListMgr();
    if (pLists == NULL)
        return FALSE;
    CString strText = strInput;
    strText.Trim();
    int nDot = strText.Find('.');
    int nBlank = strText.Find(' ');
    CString strCode, strExch, strName;
    // A dot parts code and exchange only when it follows at least one character and comes before
    // the first blank. "12.AB Name" gives code "12", exchange "AB" and name "Name", while "12 A.B"
    // gives code "12" and name "A.B".
    if (nDot > 0 && (nBlank < 0 || nDot < nBlank)) {
        strCode = strText.Left(nDot);
        strExch = nBlank < 0 ? strText.Mid(nDot + 1) : strText.Mid(nDot + 1, nBlank - nDot - 1);
        strName = nBlank < 0 ? CString() : strText.Mid(nBlank + 1);
    } else if (nBlank < 1) {
        // A single word is a code or a name: the search matches either, so
        // it is not also required as the name's code prefix.
        strCode = strText;
    } else {
        strCode = strText.Left(nBlank);
        strName = strText.Mid(nBlank + 1);
    }

    CString strAnswer;
    BOOL bFound = FALSE;
    if (!strExch.IsEmpty()) {
        // The symbol table knows exchanges by name; a suffix it knows only
        // as part of the whole symbol.
        bFound = TableLookup(strCode, strExch, strAnswer) || TableLookup(strCode + "." + strExch, CString(), strAnswer);
    } else {
        bFound = TableLookup(strCode, CString(), strAnswer) || ServerSearch(strCode, strName, strAnswer) ||
            TableLookup(strCode, CString(), strAnswer);
    }
    if (!bFound) {
        // The dialog starts from the whole trimmed text, not from the split parts. Closing it with
        // success but no symbol still counts as not found.
        CString strSearch = strText;
        bFound = pLists->DoSearchUI(hParent, strSearch, strAnswer) && !strAnswer.IsEmpty();
    }
    if (!bFound)
        return FALSE;
    // Written only on success, so a caller keeps its old symbol when the user cancels.
    strSymbol = strAnswer;
    return TRUE;
}

BOOL LookupSymbolAndTitle(CWnd* pParent, CString strInput, CString& strSymbol, CString& strTitle)
{
    // Both results are collected in locals first, so the caller's symbol and title change together
    // or not at all.
    CString strFound, strFoundTitle;
    if (!LookupSymbolInput(pParent != NULL ? pParent->GetSafeHwnd() : NULL, strInput, strFound) ||
        !GetSymbolTitle(strFound, strFoundTitle))
        return FALSE;
    strSymbol = strFound;
    strTitle = strFoundTitle;
    return TRUE;
}

BOOL LookupSymbolForEdit(CWnd* pEdit, CWnd* pParent, CString strInput, CString& strSymbol, CString& strTitle)
{
    // An edit that is given must have a live window; with no edit, the text comes from strInput
    // alone and no field is updated.
    if (pEdit != NULL && !::IsWindow(pEdit->GetSafeHwnd()))
        return FALSE;
    // strInput is passed by value, so filling it here does not change the caller's text.
    if (strInput.IsEmpty() && pEdit != NULL)
        pEdit->GetWindowText(strInput);
    if (!LookupSymbolAndTitle(pParent, strInput, strSymbol, strTitle))
        return FALSE;
    if (pEdit != NULL)
        pEdit->SetWindowText(strTitle);
    return TRUE;
}

BOOL GetSymbolTitle(CString strSymbol, CString& strTitle)
{
    CMUSymbolListMgr* pLists = SymbolListMgr();
    SymbolInfo info;
    memset(&info, 0, sizeof(info));
    if (pLists == NULL || !pLists->GetSymbolInfo(strSymbol, &info))
        return FALSE;
    strTitle = FormatSymbolTitle(info);
    return TRUE;
}

CString FormatSymbolTitle(const SymbolInfo& info)
{
    CString strID = RecordText(info.m_szCode, 0, sizeof(info.m_szCode));
    CString strName = RecordText(info.m_szName, 0, sizeof(info.m_szName));
    int nDot = strID.Find('.');
    CString strCode = strID;
    CMUSymbolListMgr* pLists = SymbolListMgr();
    // The exchange is left out only for a default exchange: "1234.XX" is then titled "1234 Name".
    // For other exchanges, or without a list manager, the whole symbol stays in the title.
    if (nDot >= 0 && pLists != NULL && pLists->IsDefaultExchange(CStockCatalog::GetExchName(info.m_nExchID)))
        strCode = strID.Left(nDot);
    CString strTitle;
    strTitle.Format("%s %s", strCode.GetString(), strName.GetString());
    return strTitle;
}

CString GetSymbolDisplayNameEx(CString strSymbol, CString strKey, BOOL bWithCode, BOOL bKeyFromSymbol)
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    // A missing key is derived from the symbol. With the symbol table it is the exchange's number
    // as decimal text, without it the suffix after the dot, so "1234.XX" gives "XX". If the key is
    // still empty, the symbol itself is returned below.
    if (strKey.IsEmpty() && bKeyFromSymbol) {
        CSymbolTableMgr* pTable = pStockMgr != NULL ? pStockMgr->GetSymbolTableMgr() : NULL;
        if (pTable != NULL) {
            strKey.Format("%d", pTable->GetSymbolAndExchID(strSymbol).second);
        } else {
            int nDot = strSymbol.Find('.');
            strKey = nDot >= 0 ? strSymbol.Mid(nDot + 1) : CString();
        }
    }
    CString strName;
    if (strKey.IsEmpty() || pStockMgr == NULL ||
        !pStockMgr->LookUpSymbolString(MU_LOOKUP_NAME, strSymbol, strKey, strName))
        return strSymbol;
    if (!bWithCode)
        return strName;
    // The result has the form "Name(1234)". An empty name puts the code in both places,
    // "1234(1234)", and with the code empty too the result is empty.
    CString strCode = pStockMgr->HandleDefaultExchangeSymbol(strSymbol);
    CString strResult;
    if (!strName.IsEmpty())
        strResult.Format("%s(%s)", strName.GetString(), strCode.GetString());
    else if (!strCode.IsEmpty())
        strResult.Format("%s(%s)", strCode.GetString(), strCode.GetString());
    return strResult;
}

BOOL IsKnownSymbol(ISymbolLookup* pStockMgr, CString strSymbol)
{
    CString strName;
    // The name found is dropped, since only the success of the look-up matters. The exchange
    // argument stays empty because strSymbol is passed whole.
    return pStockMgr != NULL && !strSymbol.IsEmpty() &&
        pStockMgr->LookUpSymbolString(MU_LOOKUP_NAME, strSymbol, CString(), strName);
}

BOOL DoSearchFinIndi(HWND hParent, CString& strText, CString& strSymbol)
{
    CMUSymbolListMgr* pLists = SymbolListMgr();
    if (pLists == NULL)
        return FALSE;
    pLists->DoSearchFinIndi(hParent, strText, strSymbol);
    // TRUE tells that the search was run, not that the user chose something; the same holds for
    // the commodity and option searches below.
    return TRUE;
}

BOOL DoSearchCommIndi(HWND hParent, CString& strText, CString& strSymbol, const CString& strCategoryTitle,
    const CString& strNameTitle, int nInfoType)
{
    CMUSymbolListMgr* pLists = SymbolListMgr();
    if (pLists == NULL)
        return FALSE;
    pLists->DoSearchCommIndi(hParent, strText, strSymbol, strCategoryTitle, strNameTitle, nInfoType);
    return TRUE;
}

BOOL DoSearchOptionIndi(HWND hParent, CString& strText, CString& strSymbol, CString& strNumber)
{
    CMUSymbolListMgr* pLists = SymbolListMgr();
    if (pLists == NULL)
        return FALSE;
    pLists->DoSearchOptionIndi(hParent, strText, strSymbol, strNumber);
    return TRUE;
}

BOOL DoSearchInfoIndi(HWND hParent, int nInfoType, CString& strText, CString& strSymbol, CString* pNumber)
{
    switch (nInfoType) {
    case 8:
        return DoSearchFinIndi(hParent, strText, strSymbol);
    case 10:
        return DoSearchCommIndi(hParent, strText, strSymbol, CString(), CString(), nInfoType);
    case 24:
        return DoSearchCommIndi(
            hParent, strText, strSymbol, LoadResString(kCategoryTitle), LoadResString(kCommodityTitle), nInfoType);
    case 11: {
        CString strNumber;
        // The local takes the number, so callers may leave pNumber out. When the search could not
        // run, *pNumber is set to an empty text and does not keep an old number.
        const BOOL bDone = DoSearchOptionIndi(hParent, strText, strSymbol, strNumber);
        if (pNumber != nullptr)
            *pNumber = strNumber;
        return bDone;
    }
    default:
        return FALSE;
    }
}

CString GetSymbolDisplayName(LPCTSTR lpszSymbol, LPCTSTR lpszKey, BOOL bWithCode)
{
    // Null pointers become empty texts, and the final TRUE lets an empty key be derived from the
    // symbol.
    return GetSymbolDisplayNameEx(lpszSymbol != NULL ? lpszSymbol : "", lpszKey != NULL ? lpszKey : "", bWithCode,
        TRUE);
}
