/*
 * Clears the menu state and fills in item addresses by plain text search, pair after pair, so a
 * later key also matches text an earlier pair put in.
 */
#include "html/HtmlMenuState.h"

#include "base/AppContext.h"
#include "platform/core/StringArray.h"

void CHtmlMenuState::Reset()
{
    m_strRequestB = "-1";
    m_strRequestA = "-1";
    m_strMenuUrl.Empty();
    m_strParams.Empty();
    m_strSelection.Empty();
}

CString CHtmlMenuState::ApplyParams(const CString& strAddress, const CString& strPairs)
{
    IAppContext* pApp = GetAppContext();
    CString strResult = pApp != NULL ? pApp->ExpandMacros(strAddress) : strAddress;
    int nStart = 0;
    while (nStart <= strPairs.GetLength()) {
        int nEnd = strPairs.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strPairs.GetLength();
        CString strPiece = strPairs.Mid(nStart, nEnd - nStart);
        // After the last piece this passes the length, which ends the loop.
        nStart = nEnd + 1;
        if (strPiece.IsEmpty())
            continue;
        int nDollar = strPiece.Find('$');
        CString strKey = nDollar >= 0 ? strPiece.Left(nDollar) : strPiece;
        // With "ID$7,XX" the address "p?ID&XX" becomes "p?7&"; "ID$7$8" has a second "$", so ID is
        // removed.
        BOOL bPair = nDollar >= 0 && strPiece.Find('$', nDollar + 1) < 0;
        if (strKey.IsEmpty() || strResult.Find(strKey) < 0)
            continue;
        strResult.Replace(strKey, bPair ? strPiece.Mid(nDollar + 1) : CString());
    }
    return strResult;
}
