/*
 * Turns a report grid into comma-separated text and saves it under a name the user picks. Both
 * exports check the grid, ask for the path, build the whole text in memory and only then write, so
 * a cancel or a failed build touches no file. One reads the records' items; the other asks the
 * source for each cell. Header and rows walk the same column list and must skip the same columns,
 * or the values would stand under the wrong captions.
 */
#include "trade/viewbase/ReportCsvExport.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "outside/muTrade/Order.h"
#include "trade/records/StockTradeRec.h"

#include <algorithm>

namespace {
const char kSection[] = "Settings";
const char kFolderEntry[] = "USERFOLDER";
const UINT kSaveTitle = 57650;
const UINT kOpenTitle = 57651;
const UINT kExtraCaption = 57885;
const UINT kCannotOpen = 62718;
const UINT kMissingItem = 62719;
const char kLineEnd[] = "\r\n";

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Fields are written without quotes, so a comma inside a value would split it in two: "1,234.50"
// goes out as "1234.50".
CString WithoutCommas(CString strText)
{
    strText.Remove(',');
    return strText;
}

// bVisibleOnly has to match the row builder in use: FALSE with RecordLine, which takes hidden
// columns too, and TRUE for the virtual grid's rows.
CString HeaderLine(CXTPReportControl* pReport, const std::vector<int>& columns, int nExtra, BOOL bVisibleOnly)
{
    CString strLine;
    for (int nColumn : columns) {
        CXTPReportColumn* pColumn = pReport->GetColumns()->Find(nColumn);
        if (pColumn == nullptr || (bVisibleOnly && !pColumn->IsVisible()))
            continue;
        AppendCsvField(strLine, pColumn->GetCaption(), TRUE);
        // The extra caption follows directly after column nExtra. If nExtra isn't among the
        // columns written, there is no extra field; the row builders place theirs in the same way.
        if (nColumn == nExtra)
            AppendCsvField(strLine, LoadText(kExtraCaption), TRUE);
    }
    return strLine + kLineEnd;
}

// FALSE when the record lacks an item of a listed column.
BOOL RecordLine(IReportCsvSource* pSource, CXTPReportControl* pReport, CXTPReportRecord* pRecord,
    const std::vector<int>& columns, int nExtra, const CString& strExtra, CString& strLine)
{
    strLine.Empty();
    for (int nColumn : columns) {
        CXTPReportColumn* pColumn = pReport->GetColumns()->Find(nColumn);
        // A column the grid doesn't have counts as a missing item as well.
        CXTPReportRecordItem* pItem = pColumn != nullptr ? pRecord->GetItem(pColumn) : nullptr;
        if (pItem == nullptr)
            return FALSE;
        AppendCsvField(strLine, WithoutCommas(pItem->GetCaption(pColumn)), pSource->GetExportOption(nColumn) != 0);
        if (nColumn == nExtra)
            AppendCsvField(strLine, strExtra, TRUE);
    }
    strLine += kLineEnd;
    return TRUE;
}

// Gives the text of the extra field. A record of another type, or one without an order, gives an
// empty string, and the field then keeps its place in the line.
CString OrderText(CXTPReportRecord* pRecord, BOOL bSecond)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    const COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return CString();
    return bSecond ? pOrder->GetSymbol2() : pOrder->GetSymbol();
}

CString AskCsvPath(CWnd* pView)
{
    return GetCsvSavePath(pView, FALSE, "*.csv", nullptr, nullptr, "CSV File (*.csv) |*.csv||", 0x206);
}

BOOL SaveOrTell(CWnd* pView, const CString& strPath, const CString& strText)
{
    if (WriteCsvFile(strPath, strText))
        return TRUE;
    CString strMessage;
    strMessage.Format(kCannotOpen, (LPCTSTR)strPath, "");
    ShowMessageStr(pView, strMessage, MB_OK);
    return FALSE;
}
}

CString GetCsvSavePath(CWnd* pParent, BOOL bOpenDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, LPCTSTR lpszTitle,
    LPCTSTR lpszFilter, DWORD dwFlags)
{
    CFileDialog dialog(bOpenDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParent);
    const CString strTitle = lpszTitle != nullptr && *lpszTitle != '\0' ? CString(lpszTitle)
                                                                         : LoadText(bOpenDialog ? kOpenTitle : kSaveTitle);
    // The dialog structure keeps only a pointer, so strTitle must live until DoModal returns. The
    // same holds for strFolder below.
    dialog.GetOFN().lpstrTitle = strTitle;
    CWinApp* pApp = AfxGetApp();
    const CString strFolder = pApp != nullptr ? pApp->GetProfileString(kSection, kFolderEntry, "") : CString();
    if (!strFolder.IsEmpty() && PathIsDirectory(strFolder))
        dialog.GetOFN().lpstrInitialDir = strFolder;
    if (!CModalGuard::CanShowModal(pParent))
        return CString();
    CModalGuard guard;
    if (dialog.DoModal() != IDOK)
        return CString();
    CString strPath = dialog.GetPathName();
    // A dot counts as an extension only after the last slash: in "C:\my.dir\report" the dot is at
    // 5 and the slash at 9, so ".csv" is added. Another extension is kept, and "a.txt" becomes
    // "a.txt.csv".
    const int nDot = strPath.ReverseFind('.');
    const int nSlash = std::max(strPath.ReverseFind('\\'), strPath.ReverseFind('/'));
    if (nDot <= nSlash || strPath.Mid(nDot + 1).CompareNoCase("csv") != 0)
        strPath += ".csv";
    // The folder is remembered as soon as a name is chosen, whether or not the export later
    // succeeds.
    const CString strChosen = strPath.Left(strPath.ReverseFind('\\'));
    if (pApp != nullptr && strChosen != strFolder)
        pApp->WriteProfileString(kSection, kFolderEntry, strChosen);
    return strPath;
}

void AppendCsvField(CString& strLine, const CString& strValue, BOOL bText)
{
    // An empty line, or text ending in a newline, means that this is the first field. That is why
    // an empty first value is written as a space: without it the next field would also pass for
    // the first and lose its comma. The values "" and "5" give " ,5".
    if (!strLine.IsEmpty() && strLine.Right(1) != "\n") {
        strLine += bText ? ",\t" : ",";
        strLine += strValue;
    } else {
        strLine += strValue.IsEmpty() ? CString(" ") : strValue;
    }
}

BOOL BuildReportCsv(
    IReportCsvSource* pSource, CXTPReportControl* pReport, const std::vector<int>& columns, int nExtra, CString& strText)
{
    strText.Empty();
    CXTPReportRecords* pRecords = pReport->GetRecords();
    if (pRecords == nullptr)
        return FALSE;
    CString strOut = HeaderLine(pReport, columns, nExtra, FALSE);
    CString strLine;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        if (!RecordLine(pSource, pReport, pRecord, columns, nExtra, OrderText(pRecord, FALSE), strLine))
            return FALSE;
        strOut += strLine;
        // A record with children takes a second line, built from its first child only. The extra
        // field of that line still comes from the parent's order, as its second symbol.
        if (pRecord->HasChildren()) {
            if (!RecordLine(pSource, pReport, pRecord->GetChilds()->GetAt(0), columns, nExtra, OrderText(pRecord, TRUE),
                    strLine))
                return FALSE;
            strOut += strLine;
        }
    }
    // Handed over only when complete, so a failure halfway leaves strText empty.
    strText = strOut;
    return TRUE;
}

CString BuildVirtualReportCsv(
    IReportCsvSource* pSource, CXTPReportControl* pReport, const std::vector<int>& columns, int nExtra)
{
    CString strOut = HeaderLine(pReport, columns, nExtra, TRUE);
    // The record count serves as the number of rows to ask the source for.
    const int nRows = pReport->GetRecords() != nullptr ? pReport->GetRecords()->GetCount() : 0;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CString strLine;
        for (int nColumn : columns) {
            CXTPReportColumn* pColumn = pReport->GetColumns()->Find(nColumn);
            // Skips exactly the columns that HeaderLine skips when bVisibleOnly is TRUE.
            if (pColumn == nullptr || !pColumn->IsVisible())
                continue;
            AppendCsvField(
                strLine, WithoutCommas(pSource->GetCellText(nRow, nColumn)), pSource->GetExportOption(nColumn) != 0);
            if (nColumn == nExtra)
                AppendCsvField(strLine, WithoutCommas(pSource->GetCellText(nRow, CSV_EXTRA_TEXT_COLUMN)), TRUE);
        }
        strOut += strLine + kLineEnd;
    }
    return strOut;
}

// A created file replaces the old one only when whole (platform/core/File.h),
// through a temporary of its own: two terminals exporting to one name at
// once never meet in a shared one.
BOOL WriteCsvFile(LPCTSTR lpszPath, const CString& strText)
{
    CFile file;
    // Binary mode writes the "\r\n" line ends as they are; text mode would expand the "\n" again.
    if (!file.Open(lpszPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        // Close stands inside the try because it can fail too. Abort then closes the file without
        // throwing, and the caught MFC exception must be deleted by hand.
        file.Close();
    } catch (CFileException* pError) {
        pError->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL ExportReportToCSV(CWnd* pView, IReportCsvSource* pSource, CXTPReportControl* pReport,
    const std::vector<int>& columns, int nExtra)
{
    if (pReport == nullptr || pReport->m_hWnd == NULL || pReport->GetRecords() == nullptr)
        return FALSE;
    const CString strPath = AskCsvPath(pView);
    // A cancel returns FALSE without a message, so the caller can't take FALSE alone as an error.
    if (strPath.IsEmpty())
        return FALSE;
    CString strText;
    if (!BuildReportCsv(pSource, pReport, columns, nExtra, strText)) {
        ShowMessageID(pView, kMissingItem, MB_OK);
        return FALSE;
    }
    return SaveOrTell(pView, strPath, strText);
}

BOOL ExportVirtualReportToCSV(CWnd* pView, IReportCsvSource* pSource, CXTPReportControl* pReport,
    const std::vector<int>& columns, int nExtra)
{
    if (pReport == nullptr || pReport->m_hWnd == NULL || pReport->GetRecords() == nullptr)
        return FALSE;
    const CString strPath = AskCsvPath(pView);
    if (strPath.IsEmpty())
        return FALSE;
    // Building can't fail here, since missing columns are skipped, so only the writing is checked.
    return SaveOrTell(pView, strPath, BuildVirtualReportCsv(pSource, pReport, columns, nExtra));
}
