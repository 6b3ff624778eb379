// Saving what an account view's report grid shows as a comma-separated
// file: the save dialog that remembers its folder, the field writer, and the
// exports of a grid that holds its records and of a virtual grid whose
// texts the view gives. Files are UTF-8 without a byte-order mark, written
// whole to a temporary file that then takes the chosen name.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

#include <vector>

// What the exports ask the view: whether a column's cells are text fields
// (non-zero), and a virtual grid's cell texts (column 50: the extra column).
class IReportCsvSource {
public:
    virtual int GetExportOption(int nColumn) = 0;
    virtual CString GetCellText(int nRow, int nColumn) = 0;

protected:
    ~IReportCsvSource() = default;
};

#define CSV_EXTRA_TEXT_COLUMN 50

// Empty when cancelled or while another modal dialog is open; a chosen
// name gets ".csv" unless it has that extension.
CString GetCsvSavePath(CWnd* pParent, BOOL bOpenDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, LPCTSTR lpszTitle,
    LPCTSTR lpszFilter, DWORD dwFlags);
// The first field of a line as it is (" " when empty); the others after
// "," or, for text, ",\t".
void AppendCsvField(CString& strLine, const CString& strValue, BOOL bText);
// The file's text; FALSE, the text left empty, when a record lacks an item
// of a listed column.
BOOL BuildReportCsv(
    IReportCsvSource* pSource, CXTPReportControl* pReport, const std::vector<int>& columns, int nExtra, CString& strText);
CString BuildVirtualReportCsv(
    IReportCsvSource* pSource, CXTPReportControl* pReport, const std::vector<int>& columns, int nExtra);
// FALSE, leaving any file of that name as it was, when it cannot be written.
BOOL WriteCsvFile(LPCTSTR lpszPath, const CString& strText);
// The user chooses the file; every failure is told.
BOOL ExportReportToCSV(CWnd* pView, IReportCsvSource* pSource, CXTPReportControl* pReport,
    const std::vector<int>& columns, int nExtra);
BOOL ExportVirtualReportToCSV(CWnd* pView, IReportCsvSource* pSource, CXTPReportControl* pReport,
    const std::vector<int>& columns, int nExtra);
