// The viewer of the day's process log: it follows the file while it grows,
// newest line on top, filtered by level and tag and cut to a number of rows.
// Modeless; the frame manager keeps the one object and shows it on 1923.
#pragma once

#include "html/FolderWatcher.h"
#include "platform/kit/XTFlatHeaderCtrl.h"
#include "platform/kit/XTListCtrl.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

#include <memory>
#include <vector>

#define LOGVIEWERDLG_IDD 387

class CLogViewerDlg : public CXTResizeDialog {
public:
    CLogViewerDlg(UINT nIDTemplate, CWnd* pParent);
    ~CLogViewerDlg() override;

    // Creates the window on first use, restores it when minimised.
    // Made at the first call, over PLACEOVER when given; after that it keeps its place.
    BOOL Show(CWnd* pPlaceOver = NULL);

    // "folder\MU20261228.log" for the day of tTime; a day that passed the
    // log's size cap goes on in "folder\MU20261228_1.log" (nPart 1) and on.
    static CString GetDayLogPath(const CString& strFolder, LPCTSTR lpszPrefix, const CTime& tTime, int nPart = 0);
    // -1 for a word that is none of error, warn, info and debug.
    static int LevelIndexOf(const CString& strLevel);
    // The picker's name of one of those; any other word as the log wrote it.
    static CString LevelText(const CString& strLevel);

    void SetFolder(const CString& strFolder);
    CString GetFolder() const { return m_strFolder; }
    CString GetCurrentFile() const { return m_strCurrentFile; }
    int GetMaxRows() const { return m_nMaxRows; }
    CXTListCtrl& GetList() { return m_list; }

    // One line of the log: tag, time, level and text.
    struct LogLine {
        CString strTag;
        CString strTime;
        CString strLevel;
        CString strText;
    };

    void ReadNewLines();
    void ReloadLog();
    // FALSE for a line of fewer than three words.
    static BOOL ParseLogLine(const char* pszLine, LogLine& line);
    // Shows the line on top when the filters let it through.
    void AddLogLine(const LogLine& line);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A right click on the header sorts by its column in the direction shown.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnBrowseFolder();
    afx_msg void OnOpenFile();
    afx_msg void OnLevelChange();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnFolderChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsShown(const LogLine& line) const;
    // Lines in file order, the newest shown on top, at most the maximum kept.
    void InsertLines(std::vector<LogLine>& lines);
    void TakeMaxRows();
    void UpdateCaption();
    CString DayLogPath(int nPart) const;
    // The day's file being read, and its successors that exist, from the read
    // offset; only whole lines are taken.
    void ReadDayFiles(std::vector<LogLine>& lines);

    CComboBox m_cmbLevel;
    CXTListCtrl m_list;
    CXTFlatHeaderCtrl m_header;
    HICON m_hIcon;
    CString m_strFolder;
    CString m_strTagFilter;
    CString m_strMaxRows;
    int m_nMaxRows;
    int m_nSortCol;
    BOOL m_bAscending;
    std::unique_ptr<CFolderWatcher> m_pWatcher;
    LONGLONG m_nReadOffset;
    // The day whose files are read, and which of them the read offset is in.
    CTime m_tReadDay;
    int m_nReadPart;
    CString m_strBaseCaption;
    CString m_strCurrentFile;
};
