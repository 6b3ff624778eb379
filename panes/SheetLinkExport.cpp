/*
 * Puts quote links on the clipboard through ddeQuoteSeltitle and reports the outcome in a message
 * box, with the number of symbols on success.
 */
#include "panes/SheetLinkExport.h"

#include "base/ModalGuard.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muExcelAp/muExcelAp.h"

namespace {

constexpr UINT kDDEServerName = 47300;
constexpr UINT kLinksCopied = 47433;
constexpr UINT kNothingToCopy = 47434;

// Counts the non-blank parts between commas: "A, ,B" gives 2.
int CountSymbols(const CString& strSymbols)
{
    int nCount = 0;
    int nStart = 0;
    // The end itself is a valid start, reached after a trailing comma; the last part sets nStart
    // to length + 1, which ends the loop.
    while (nStart <= strSymbols.GetLength()) {
        int nEnd = strSymbols.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strSymbols.GetLength();
        CString strPart = strSymbols.Mid(nStart, nEnd - nStart);
        nCount += strPart.Trim().IsEmpty() ? 0 : 1;
        nStart = nEnd + 1;
    }
    return nCount;
}

} // namespace

BOOL ExportSheetLinks(CWnd* pOwner, const CString& strSymbols, const CString& strFields)
{
    CModalGuard guard;
    // Leaves before the clipboard is touched and without a message, so FALSE can also mean that
    // nothing was tried.
    if (!CModalGuard::CanShowModal(pOwner))
        return FALSE;
    CString strServer;
    strServer.LoadString(kDDEServerName);
    const HWND hOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : NULL;
    // The clipboard is all a spreadsheet gets here: without this box the
    // command would seem to do nothing.
    const BOOL bCopied = ddeQuoteSeltitle(hOwner, strServer, strSymbols, strFields, 1);
    if (bCopied)
        muShowMessage(hOwner, kLinksCopied, MB_OK | MB_ICONINFORMATION, CountSymbols(strSymbols));
    else
        muShowMessage(hOwner, kNothingToCopy, MB_OK | MB_ICONWARNING);
    return bCopied;
}
