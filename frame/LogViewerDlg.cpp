#include "frame/LogViewerDlg.h"

#include "base/TextUtil.h"
#include "base/AppPaths.h"
#include "base/FileUtil.h"
#include "base/ListColumnFit.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULogCipher.h"
#include "platform/core/PathMap.h"
#include "platform/gdi/ImageList.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kit/XTBrowseDialog.h"
#include "platform/mfc/FileDialog.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const int kFolderEdit = 6689;
const int kBrowseButton = 6690;
const int kOpenButton = 6691;
const int kList = 6692;
const int kStatusText = 6693;
const int kTagEdit = 6694;
const int kLevelCombo = 6695;
const int kMaxRowsEdit = 6696;
const int kFilterLabels[] = {651, 653, 654};
const UINT kColumnTitles = 37183;
const UINT kLevelNames = 37187;
const UINT kBrowseTitle = 37191;
const UINT kMsgFolderGone = 37192;
const UINT kMsgBadMaxRows = 37193;
const int kColumnWidths[4] = {70, 70, 70, 420};
const int kStartLevel = 2;
const int kLineBytes = 2048;
const char kPrefix[] = "MU";
const char kStartRows[] = "1000";
const UINT kAppIcon = 2;
const char* const kLevelWords[] = {"error", "warn", "info", "debug"};

// A path as the person's file system writes it.
CString ShownPath(const CString& strPath)
{
    return ZulNativePath(strPath).c_str();
}

// A positive whole number, else 0: any other text is refused as "0" is.
int RowsOf(const CString& strText)
{
    char* pEnd = NULL;
    const long nRows = std::strtol(strText, &pEnd, 10);
    if (strText.IsEmpty() || pEnd == NULL || *pEnd != '\0' || nRows <= 0 || nRows > 1000000)
        return 0;
    return static_cast<int>(nRows);
}

// The next blank-separated word of the line, or FALSE at its end.
BOOL NextWord(const char*& p, CString& strWord)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* pStart = p;
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
        ++p;
    if (p == pStart)
        return FALSE;
    strWord = CString(pStart, static_cast<int>(p - pStart));
    return TRUE;
}
} // namespace

BEGIN_MESSAGE_MAP(CLogViewerDlg, CXTResizeDialog)
    ON_BN_CLICKED(kBrowseButton, OnBrowseFolder)
    ON_BN_CLICKED(kOpenButton, OnOpenFile)
    ON_CBN_SELCHANGE(kLevelCombo, OnLevelChange)
    ON_NOTIFY(LVN_COLUMNCLICK, kList, OnColumnClick)
    ON_MESSAGE(WM_ZUL_FOLDERCHANGED, OnFolderChanged)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CLogViewerDlg::CLogViewerDlg(UINT nIDTemplate, CWnd* pParent)
    : CXTResizeDialog(nIDTemplate, pParent), m_hIcon(NULL), m_strMaxRows(kStartRows), m_nMaxRows(RowsOf(kStartRows)),
      m_nSortCol(-1), m_bAscending(TRUE), m_nReadOffset(0), m_tReadDay(CTime::GetCurrentTime()), m_nReadPart(0)
{
    CAppPaths* pPaths = GetAppPaths();
    m_strFolder = pPaths != NULL ? pPaths->GetLogFolder() : GetAppPath() + "\\LOG";
}

CLogViewerDlg::~CLogViewerDlg()
{
    m_pWatcher.reset();
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CLogViewerDlg::Show(CWnd* pPlaceOver)
{
    if (GetSafeHwnd() == NULL) {
        if (!Create(m_lpszTemplateName, m_pParentWnd))
            return FALSE;
        if (pPlaceOver != NULL && pPlaceOver->GetSafeHwnd() != NULL)
            CenterWindow(pPlaceOver);
    }
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow();
    return TRUE;
}

CString CLogViewerDlg::GetDayLogPath(const CString& strFolder, LPCTSTR lpszPrefix, const CTime& tTime, int nPart)
{
    CString strPart;
    if (nPart > 0)
        strPart.Format("_%d", nPart);
    CString strPath;
    strPath.Format("%s\\%s%s%s.log", static_cast<LPCTSTR>(strFolder), lpszPrefix,
        static_cast<LPCTSTR>(tTime.Format("%Y%m%d")), static_cast<LPCTSTR>(strPart));
    return strPath;
}

CString CLogViewerDlg::DayLogPath(int nPart) const
{
    return GetDayLogPath(m_strFolder, kPrefix, m_tReadDay, nPart);
}

CString CLogViewerDlg::LevelText(const CString& strLevel)
{
    const int nIndex = LevelIndexOf(strLevel);
    return nIndex >= 0 ? LoadResString(kLevelNames + static_cast<UINT>(nIndex)) : strLevel;
}

int CLogViewerDlg::LevelIndexOf(const CString& strLevel)
{
    for (int i = 0; i < 4; ++i)
        if (strLevel.CompareNoCase(kLevelWords[i]) == 0)
            return i;
    return -1;
}

void CLogViewerDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kLevelCombo, m_cmbLevel);
    DDX_Control(pDX, kList, m_list);
}

BOOL CLogViewerDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    SetResize(kList, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kFolderEdit, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT);
    SetResize(kBrowseButton, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    SetResize(kOpenButton, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    for (int nID : {kStatusText, kFilterLabels[0], kMaxRowsEdit, kFilterLabels[1], kLevelCombo, kFilterLabels[2], kTagEdit})
        SetResize(nID, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);

    if (CWinApp* pApp = AfxGetApp())
        m_hIcon = pApp->LoadIcon(kAppIcon);
    SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(m_hIcon));
    if (CHeaderCtrl* pHeader = m_list.GetHeaderCtrl())
        m_header.SubclassWindow(pHeader->GetSafeHwnd());
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < 4; ++i)
        m_list.AddColumn(LoadResString(kColumnTitles + static_cast<UINT>(i)), kColumnWidths[i], LVCFMT_LEFT);
    m_cmbLevel.ResetContent();
    for (int i = 0; i < 4; ++i)
        m_cmbLevel.AddString(LoadResString(kLevelNames + static_cast<UINT>(i)));
    m_cmbLevel.SetCurSel(kStartLevel);
    SetDlgItemText(kFolderEdit, ShownPath(m_strFolder));
    GetWindowText(m_strBaseCaption);
    m_tReadDay = CTime::GetCurrentTime();
    UpdateCaption();
    SetDlgItemText(kMaxRowsEdit, m_strMaxRows);
    m_nMaxRows = RowsOf(m_strMaxRows);
    ReadNewLines();
    m_pWatcher = std::make_unique<CFolderWatcher>();
    m_pWatcher->SetWindow(GetSafeHwnd());
    m_pWatcher->SetFolder(m_strFolder);
    m_pWatcher->Start();
    return TRUE;
}

void CLogViewerDlg::UpdateCaption()
{
    m_strCurrentFile = DayLogPath(m_nReadPart);
    SetWindowText(m_strBaseCaption + " - " + ShownPath(m_strCurrentFile));
}

void CLogViewerDlg::SetFolder(const CString& strFolder)
{
    m_strFolder = strFolder;
    if (GetSafeHwnd() == NULL)
        return;
    SetDlgItemText(kFolderEdit, ShownPath(m_strFolder));
    m_tReadDay = CTime::GetCurrentTime();
    m_nReadPart = 0;
    UpdateCaption();
    if (m_pWatcher != NULL) {
        m_pWatcher->SetFolder(m_strFolder);
        m_pWatcher->Refresh();
    }
    ReloadLog();
}

void CLogViewerDlg::ReadNewLines()
{
    std::vector<LogLine> lines;
    const int nPart = m_nReadPart;
    ReadDayFiles(lines);
    if (m_nReadPart != nPart && GetSafeHwnd() != NULL)
        UpdateCaption();
    InsertLines(lines);
}

// The log goes on in the day's next file once a file reaches its size cap:
// the rest of the file being read comes first, then the next from its start.
void CLogViewerDlg::ReadDayFiles(std::vector<LogLine>& lines)
{
    for (;;) {
        if (FILE* pFile = std::fopen(ZulNativePath(DayLogPath(m_nReadPart)).c_str(), "rb")) {
            if (std::fseek(pFile, 0, SEEK_END) == 0 && ftello(pFile) > m_nReadOffset
                && fseeko(pFile, static_cast<off_t>(m_nReadOffset), SEEK_SET) == 0) {
                char szLine[kLineBytes];
                LogLine line;
                LONGLONG nStart = m_nReadOffset;
                while (std::fgets(szLine, sizeof szLine, pFile) != NULL) {
                    // A line still being written is read whole next time.
                    if (std::strchr(szLine, '\n') == NULL && std::feof(pFile))
                        break;
                    if (ParseLogLine(szLine, line) && IsShown(line))
                        lines.push_back(line);
                    nStart = ftello(pFile);
                }
                m_nReadOffset = nStart;
            }
            std::fclose(pFile);
        }
        if (::GetFileAttributes(DayLogPath(m_nReadPart + 1)) == INVALID_FILE_ATTRIBUTES)
            return;
        ++m_nReadPart;
        m_nReadOffset = 0;
    }
}

void CLogViewerDlg::ReloadLog()
{
    m_list.DeleteAllItems();
    m_tReadDay = CTime::GetCurrentTime();
    m_nReadOffset = 0;
    m_nReadPart = 0;
    ReadNewLines();
}

BOOL CLogViewerDlg::ParseLogLine(const char* pszLine, LogLine& line)
{
    const char* p = pszLine;
    if (!NextWord(p, line.strTag) || !NextWord(p, line.strTime) || !NextWord(p, line.strLevel))
        return FALSE;
    line.strText = p;
    line.strText.Trim(" \t\r\n");
    return TRUE;
}

BOOL CLogViewerDlg::IsShown(const LogLine& line) const
{
    if (!m_strTagFilter.IsEmpty() && m_strTagFilter.CompareNoCase(line.strTag) != 0)
        return FALSE;
    return m_cmbLevel.GetSafeHwnd() == NULL || m_cmbLevel.GetCurSel() >= LevelIndexOf(line.strLevel);
}

void CLogViewerDlg::AddLogLine(const LogLine& line)
{
    if (!IsShown(line))
        return;
    std::vector<LogLine> lines{line};
    InsertLines(lines);
}

// Only the newest lines can stay under the maximum, so the older ones of a
// long batch are never inserted; the list ends as line-by-line insertion at
// the top would leave it.
void CLogViewerDlg::InsertLines(std::vector<LogLine>& lines)
{
    if (lines.empty())
        return;
    const size_t nKeep = std::min(lines.size(), static_cast<size_t>(std::max(m_nMaxRows, 0)));
    m_list.SetRedraw(FALSE);
    if (nKeep == static_cast<size_t>(m_nMaxRows))
        m_list.DeleteAllItems();
    for (size_t i = 0; i < nKeep; ++i) {
        LogLine& line = lines[lines.size() - 1 - i];
        // Texts the log wrote encrypted show as they were written.
        CString strPlain;
        if (CMULogCipher::DecryptText(line.strText, strPlain))
            line.strText = strPlain;
        const int nItem = m_list.InsertItem(static_cast<int>(i), line.strTag);
        m_list.SetItemText(nItem, 1, line.strTime);
        m_list.SetItemText(nItem, 2, LevelText(line.strLevel));
        m_list.SetItemText(nItem, 3, line.strText);
    }
    while (m_list.GetItemCount() > m_nMaxRows)
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    // The tag, time and level show whole; the text column takes the rest.
    WidenListColumnsToText(&m_list, 3, static_cast<int>(nKeep));
    m_list.SetRedraw(TRUE);
}

void CLogViewerDlg::TakeMaxRows()
{
    CString strText;
    GetDlgItemText(kMaxRowsEdit, strText);
    strText.Trim();
    const int nRows = RowsOf(strText);
    if (nRows == 0) {
        ShowTopMessageStr(LoadResString(kMsgBadMaxRows), this, MB_OK | MB_ICONWARNING);
        SetDlgItemText(kMaxRowsEdit, m_strMaxRows);
        SendDlgItemMessage(kMaxRowsEdit, EM_SETSEL, 0, -1);
        return;
    }
    m_strMaxRows = strText;
    m_nMaxRows = nRows;
    ReloadLog();
}

// Enter in the row or tag edit takes its text; elsewhere the dialog hides.
void CLogViewerDlg::OnOK()
{
    CWnd* pFocus = GetFocus();
    const int nFocus = pFocus != NULL ? pFocus->GetDlgCtrlID() : 0;
    if (nFocus == kMaxRowsEdit) {
        TakeMaxRows();
        return;
    }
    if (nFocus == kTagEdit) {
        GetDlgItemText(kTagEdit, m_strTagFilter);
        m_strTagFilter.Trim();
        ReloadLog();
        return;
    }
    ShowWindow(SW_HIDE);
}

void CLogViewerDlg::OnCancel() { ShowWindow(SW_HIDE); }

void CLogViewerDlg::OnBrowseFolder()
{
    CXTBrowseDialog dlg(this);
    dlg.SetTitle(LoadResString(kBrowseTitle));
    dlg.SetSelPath(m_strFolder);
    if (dlg.DoModal() == IDOK && dlg.GetSelPath().CompareNoCase(m_strFolder) != 0)
        SetFolder(dlg.GetSelPath());
}

// The person's text viewer opens the file, its path one argument.
void CLogViewerDlg::OnOpenFile()
{
    CString strStart = GetDayLogPath(m_strFolder, kPrefix, CTime::GetCurrentTime());
    CFileDialog dlg(TRUE, NULL, strStart, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST,
        "Log Files (*.log)|*.log|All Files (*.*)|*.*||", this);
    dlg.GetOFN().lpstrTitle = "Open Log File";
    if (dlg.DoModal() != IDOK)
        return;
    CString strCommand = "xdg-open " + ZulQuoteArgument(ZulNativePath(dlg.GetPathName()));
    STARTUPINFO si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (::CreateProcess(NULL, strCommand.GetBuffer(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    strCommand.ReleaseBuffer();
}

void CLogViewerDlg::OnLevelChange() { ReloadLog(); }

void CLogViewerDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const int nCol = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    m_bAscending = nCol == m_nSortCol ? !m_bAscending : TRUE;
    m_nSortCol = nCol;
    m_list.SortList(nCol, m_bAscending);
    *pResult = 0;
}

BOOL CLogViewerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNote = reinterpret_cast<const NMHEADER*>(lParam);
    if (pNote != NULL && pNote->hdr.code == HDN_ITEMCLICK && pNote->hdr.hwndFrom == m_header.GetSafeHwnd()
        && pNote->iButton == 1) {
        m_nSortCol = pNote->iItem;
        m_list.SortList(m_nSortCol, m_bAscending);
        *pResult = 0;
        return TRUE;
    }
    return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CLogViewerDlg::OnFolderChanged(WPARAM wParam, LPARAM)
{
    if (wParam == FOLDERCHANGE_WRITE) {
        ReadNewLines();
    } else if (wParam == FOLDERCHANGE_FILENAME) {
        // A new day starts the view over; the day's next file continues it.
        if (CTime::GetCurrentTime().Format("%Y%m%d") != m_tReadDay.Format("%Y%m%d")) {
            ReloadLog();
            UpdateCaption();
        } else {
            ReadNewLines();
        }
    } else if (wParam == FOLDERCHANGE_DIRNAME && !IsExistingFolder(m_strFolder)) {
        ShowTopMessageStr(LoadResString(kMsgFolderGone), this, MB_OK | MB_ICONWARNING);
    }
    return 0;
}

void CLogViewerDlg::OnPaint()
{
    if (!IsIconic()) {
        CXTResizeDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const int cx = ::GetSystemMetrics(SM_CXICON);
    const int cy = ::GetSystemMetrics(SM_CYICON);
    ::DrawIcon(dc.GetSafeHdc(), (rect.Width() - cx + 1) / 2, (rect.Height() - cy + 1) / 2, m_hIcon);
}
