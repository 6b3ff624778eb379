/*
 * Turns the update manager's entries into list rows and takes the selected one through download
 * and installation. FillList keeps one UpgradeInfo per entry name in m_headers and stores its
 * address in the row, from where the selection, the details and the downloader all reach it.
 * OnDownload starts the download thread, which reports back through WM_HTTP_DOWNLOAD_NOTIFY, and
 * OnDownloadNotify moves the controls on and may call InstallPackage. While a download runs, the
 * list and the check button stay disabled, so the selection the details belong to cannot be
 * changed by the user.
 */
#include "html/user/UserVerDlg.h"

#include "base/TextUtil.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "servers/AppRecord.h"
#include "servers/MgrMus.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"

#include <cstring>

namespace {
const CMULog s_log;
const int kLogLevel = 0x40;
const int kProgressID = 6656;
const int kDownloadID = 6657;
const int kCheckID = 6645;
const int kStopID = 6658;
const int kListID = 6646;
const int kNameID = 6650;
const int kAddressID = 6648;
const int kTimeID = 6651;
const int kTotalID = 6655;
const int kReceivedID = 6654;
const int kPercentID = 6653;
const int kGroupID = 6644;
const int kDetailIDs[] = {6647, 6649, 6652, 6656, 6648, 6650, 6651, 6653, 6654, 6655, 6657};
const int kClearedIDs[] = {6648, 6650, 6651, 6653, 6654, 6655};
const DWORD kKitButtonStyle = 0x1010;
const DWORD kListStyle = 0x521;
const UINT kFoundText = 37033;
const UINT kNotFoundText = 37034;
const UINT kDoneText = 37035;
const UINT kPathText = 37038;
const UINT kDownloadCaption = 37040;
const UINT kInstallCaption = 37041;
const UINT kFailedText = 37045;
const UINT kNameColumn = 37107;
const UINT kVersionColumn = 37032;
const UINT kAddressColumn = 37108;

// Shared by every page: a message box of one answer does not open another.
int s_nCheckResultDepth = 0;

CString FieldText(const char* pField, size_t nSize)
{
    // A field filled to its last byte has no terminator, so the length is bounded by the field's
    // size.
    return CString(pField, static_cast<int>(strnlen(pField, nSize)));
}

void CopyField(char* pField, size_t nSize, const CString& strText)
{
    // Clearing the whole field first removes the tail of a longer old text and supplies the
    // terminator. At most nSize - 1 bytes are copied: a 20-character text in a 16-byte field keeps
    // 15. nSize must be at least 1, or the subtraction wraps around.
    std::memset(pField, 0, nSize);
    std::memcpy(pField, strText.GetString(), std::min(nSize - 1, static_cast<size_t>(strText.GetLength())));
}

// "yyyymmddhhmmss" as "%Y/%m/%d %H:%M:%S"; empty unless exactly 14 digits.
CString FormatPackageTime(const CString& strTime)
{
    // SpanIncluding stops at the first character that is not a digit, so the comparison fails for
    // such a text. "20240305143000" passes and becomes "2024/03/05 14:30:00".
    if (strTime.GetLength() != 14 || strTime.SpanIncluding("0123456789") != strTime)
        return CString();
    CString strText;
    strText.Format("%s/%s/%s %s:%s:%s", (LPCTSTR)strTime.Mid(0, 4), (LPCTSTR)strTime.Mid(4, 2),
        (LPCTSTR)strTime.Mid(6, 2), (LPCTSTR)strTime.Mid(8, 2), (LPCTSTR)strTime.Mid(10, 2),
        (LPCTSTR)strTime.Mid(12, 2));
    return strText;
}

CString FormatUnsigned(DWORD dwValue)
{
    CString strText;
    strText.Format("%u", dwValue);
    return strText;
}
}

CString FormatPercent(DWORD dwReceived, DWORD dwTotal)
{
    CString strText;
    // The conversion to double comes before the multiplication, which would overflow a DWORD from
    // about 43 million bytes on. 1 of 3 gives "33.33%", and 0 of 0 gives "0.00%" instead of a
    // division by zero.
    strText.Format("%.2f%%", static_cast<double>(dwReceived) * 100.0 / static_cast<double>(dwTotal == 0 ? 1 : dwTotal));
    return strText;
}

IMPLEMENT_DYNCREATE(CUserVerDlg, CUserForm)

BEGIN_MESSAGE_MAP(CUserVerDlg, CUserForm)
    ON_BN_CLICKED(kCheckID, OnCheckVersion)
    ON_BN_CLICKED(kDownloadID, OnDownload)
    ON_BN_CLICKED(kStopID, OnStop)
    ON_NOTIFY(LVN_ITEMCHANGED, kListID, OnItemChanged)
    ON_MESSAGE(WM_HTTP_DOWNLOAD_NOTIFY, OnDownloadNotify)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUserVerDlg::CUserVerDlg() : CUserForm(IDD, NULL), m_nTotal(0) {}

CUserVerDlg::CUserVerDlg(CWnd* pParent) : CUserForm(IDD, pParent), m_nTotal(0) {}

void CUserVerDlg::DoDataExchange(CDataExchange* pDX)
{
    CUserForm::DoDataExchange(pDX);
    DDX_Control(pDX, kProgressID, m_progress);
    DDX_Control(pDX, kDownloadID, m_btnDownload);
    DDX_Control(pDX, kCheckID, m_btnCheck);
    DDX_Control(pDX, kStopID, m_btnStop);
    DDX_Control(pDX, kListID, m_list);
}

BOOL CUserVerDlg::OnInitDialog()
{
    CUserForm::OnInitDialog();
    for (CXTButton* pButton : {&m_btnDownload, &m_btnCheck, &m_btnStop})
        pButton->SetXButtonStyle(kKitButtonStyle);
    m_list.InsertColumn(0, LoadResString(kNameColumn), LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, LoadResString(kVersionColumn), LVCFMT_LEFT, 90);
    m_list.InsertColumn(2, LoadResString(kAddressColumn), LVCFMT_LEFT, 224);
    m_list.SetExtendedStyle(kListStyle);
    m_list.DisableColumnSizing(FALSE);
    SetResize(kListID, CXTResizePoint(0, 0), CXTResizePoint(1, 0.5));
    // Needs the columns above and the list control that the base class call attached through
    // DoDataExchange.
    FillList();
    return TRUE;
}

// Looks up without creating an entry, so an unknown name gives NULL. The returned pointer stays
// valid for the life of the page: std::map does not move its nodes, and no method here erases one.
UpgradeInfo* CUserVerDlg::FindHeader(const CString& strName)
{
    auto it = m_headers.find(strName);
    return it != m_headers.end() ? &it->second : NULL;
}

CUpdateEntry* CUserVerDlg::EntryOf(const UpgradeInfo* pHeader) const
{
    if (pHeader == NULL)
        return NULL;
    // The header is recognised by its address, and the map's key supplies the name. The key is the
    // full name, while szAppID may hold one cut to the field's size.
    for (const auto& [strName, header] : m_headers)
        if (&header == pHeader)
            return GetUpdateMgr()->FindEntry(strName);
    return NULL;
}

// Each wanted entry with an offer or a setup file is a row; its header
// keeps the download's sizes and time while the offer stays the same.
void CUserVerDlg::FillList()
{
    m_list.DeleteAllItems();
    for (const auto& [strName, pEntry] : GetUpdateMgr()->GetEntries()) {
        if (pEntry->GetActiveCount() <= 0 || pEntry->GetPackagePath().IsEmpty())
            continue;
        UpgradeInfo& header = m_headers[strName];
        const BOOL bSameOffer = FieldText(header.szVersion, sizeof header.szVersion) == pEntry->GetOfferVersion()
            && FieldText(header.szTag, sizeof header.szTag) == pEntry->GetOfferLang();
        // A changed version or language makes this a different package, so sizes and time from the
        // previous one must not be shown with it.
        if (!bSameOffer)
            header.Init();
        CopyField(header.szAppID, sizeof header.szAppID, strName);
        CopyField(header.szVersion, sizeof header.szVersion, pEntry->GetOfferVersion());
        CopyField(header.szTag, sizeof header.szTag, pEntry->GetOfferLang());
        CopyField(header.szPath, sizeof header.szPath, pEntry->GetPackagePath());
        // The entry's level decides the setup state on each refill. A header that was ready for
        // setup falls back to none when the level is no longer 2; other states are left alone.
        if (pEntry->GetLevel() == 2)
            header.dwState = PACKAGE_STATE_SETUP;
        else if (header.dwState == PACKAGE_STATE_SETUP)
            header.dwState = PACKAGE_STATE_NONE;
        CString strVersion;
        strVersion.Format("%s ( %s )", (LPCTSTR)pEntry->GetOfferVersion(), (LPCTSTR)pEntry->GetOfferLang());
        const int nRow = m_list.InsertItem(m_list.GetItemCount(), strName);
        m_list.SetItemText(nRow, 1, strVersion);
        m_list.SetItemText(nRow, 2, pEntry->GetPackagePath());
        // The row holds a pointer into m_headers, which SelectedHeader casts back; the row does
        // not own it.
        m_list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(&header));
    }
    // Without rows the details are cleared here. Otherwise selecting the first row raises
    // LVN_ITEMCHANGED, and OnItemChanged fills them in.
    if (m_list.GetItemCount() == 0) {
        EnableDetails(FALSE);
    } else if (m_list.GetNextItem(-1, LVNI_SELECTED) < 0) {
        m_list.SetFocus();
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void CUserVerDlg::OnCheckResult(BOOL bFound)
{
    // A refill during a download could reset the header that the downloader is working with, so
    // the answer is dropped then.
    if (m_hWnd == NULL || m_download.IsRunning())
        return;
    FillList();
    // The list has been refreshed by now; a hidden page or an open message box only leaves out the
    // message.
    if (!IsWindowVisible() || s_nCheckResultDepth > 0)
        return;
    ++s_nCheckResultDepth;
    ShowTopMessageStr(LoadResString(bFound ? kFoundText : kNotFoundText), this, 0);
    --s_nCheckResultDepth;
}

void CUserVerDlg::OnCheckVersion()
{
    if (CMgrMus* pMus = GetMgrMus())
        pMus->VersionCheck();
}

UpgradeInfo* CUserVerDlg::SelectedHeader() const
{
    const int nRow = m_list.GetNextItem(-1, LVNI_SELECTED);
    return nRow >= 0 ? reinterpret_cast<UpgradeInfo*>(m_list.GetItemData(nRow)) : NULL;
}

void CUserVerDlg::ShowProgress(DWORD dwReceived, DWORD dwTotal)
{
    SetDlgItemText(kReceivedID, FormatUnsigned(dwReceived));
    SetDlgItemText(kPercentID, FormatPercent(dwReceived, dwTotal));
    // The range is set before the position, since the control limits a position to its current
    // range.
    m_progress.SetRange32(0, static_cast<int>(dwTotal));
    m_progress.SetPos(dwTotal == 0 ? 0 : static_cast<int>(dwReceived));
}

void CUserVerDlg::ShowDetails(const UpgradeInfo& header)
{
    const CString strName = FieldText(header.szAppID, sizeof header.szAppID);
    const CString strVersion = FieldText(header.szVersion, sizeof header.szVersion);
    const CString strLang = FieldText(header.szTag, sizeof header.szTag);
    CString strText;
    strText.Format("%s %s %s", (LPCTSTR)strName, (LPCTSTR)strVersion, (LPCTSTR)strLang);
    SetDlgItemText(kNameID, strText);
    SetDlgItemText(kAddressID, FieldText(header.szPath, sizeof header.szPath));
    SetDlgItemText(kTimeID, FormatPackageTime(FieldText(header.szFileTime, sizeof header.szFileTime)));
    SetDlgItemText(kTotalID, FormatUnsigned(header.dwLength2));
    ShowProgress(header.dwLength, header.dwLength2);
    // The caption depends on the same state that OnDownload tests to choose between installing and
    // downloading.
    SetDlgItemText(kDownloadID, LoadResString(header.dwState == PACKAGE_STATE_SETUP ? kInstallCaption : kDownloadCaption));
}

void CUserVerDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // One change of selection raises several notices, for the row that loses it and the row that
    // gains it. Asking the list for its present selection gives the right answer for each of them.
    UpgradeInfo* pHeader = SelectedHeader();
    EnableDetails(pHeader != NULL);
    if (pHeader != NULL)
        ShowDetails(*pHeader);
}

void CUserVerDlg::OnDownload()
{
    // The button stays disabled only if a download starts, which returns early. The other paths
    // fall through to the last line, which enables it again.
    m_btnDownload.EnableWindow(FALSE);
    UpgradeInfo* pHeader = SelectedHeader();
    if (pHeader != NULL) {
        if (pHeader->dwState == PACKAGE_STATE_SETUP) {
            InstallPackage(pHeader, TRUE);
        } else {
            CString strPath;
            if (!BuildPackagePath(*pHeader, strPath)) {
                CString strText;
                strText.Format("%s\n%s", (LPCTSTR)LoadResString(kPathText), (LPCTSTR)m_strDestPath);
                ShowTopMessageStr(strText, this, 0);
            } else {
                CUpdateEntry* pEntry = EntryOf(pHeader);
                // Set before the start, because the completion notice passes this path to the
                // update entry and shows it as the address.
                m_strDestPath = strPath;
                EnableVersionControls(FALSE);
                m_btnStop.EnableWindow(TRUE);
                // Clears earlier packages out of the folder; it has to come before the start, or
                // the new file could be among those deleted.
                DeleteFilesInFolder(GetAppPath(NULL) + "\\Download\\", "*.exe");
                m_download.SetParams(FieldText(pHeader->szPath, sizeof pHeader->szPath), strPath, 0);
                m_download.SetExpectedDigest(pEntry != NULL ? pEntry->GetOfferSha256() : CString());
                m_download.SetPackageHeader(pHeader);
                // The thread can send its first notice as soon as it starts, so the window and the
                // other settings are in place before that.
                m_download.SetNotifyWnd(m_hWnd);
                m_download.Close();
                if (m_download.Open() && m_download.Start()) {
                    if (pEntry != NULL)
                        pEntry->SetDownload(1, strPath);
                    return;
                }
                EnableVersionControls(TRUE);
                m_btnStop.EnableWindow(FALSE);
            }
        }
    }
    m_btnDownload.EnableWindow(TRUE);
}

BOOL CUserVerDlg::InstallPackage(UpgradeInfo* pHeader, BOOL bAsk)
{
    if (pHeader == NULL)
        return FALSE;
    m_strDestPath = FieldText(pHeader->szPath, sizeof pHeader->szPath);
    IFrameServices* pFrame = GetFrameServices();
    const BOOL bResult = pFrame != NULL && pFrame->UpgradeInstall(m_strDestPath, bAsk, this);
    // A failed installation drops the package from both the entry and the header, and the refill
    // then shows what the entry still offers. pHeader remains a valid pointer but its contents are
    // reset, which matters to callers that go on using it.
    if (!bResult) {
        if (CUpdateEntry* pEntry = EntryOf(pHeader))
            pEntry->ResetPackage();
        pHeader->Init();
        FillList();
    }
    return bResult;
}

void CUserVerDlg::StopDownload()
{
    // The thread is stopped before its resources are closed. EnableVersionControls does not cover
    // the Stop and Download buttons, so they are set separately.
    m_download.Stop();
    m_download.Close();
    EnableVersionControls(TRUE);
    m_btnStop.EnableWindow(FALSE);
    m_btnDownload.EnableWindow(TRUE);
}

void CUserVerDlg::OnStop()
{
    StopDownload();
}

void CUserVerDlg::EnableDetails(BOOL bEnable)
{
    for (int nID : kDetailIDs)
        if (CWnd* pCtrl = GetDlgItem(nID))
            pCtrl->EnableWindow(bEnable);
    // Stop is disabled whichever way the details go; OnDownload is the one place here that enables
    // it.
    if (CWnd* pStop = GetDlgItem(kStopID))
        pStop->EnableWindow(FALSE);
    if (!bEnable)
        for (int nID : kClearedIDs)
            SetDlgItemText(nID, "");
}

void CUserVerDlg::EnableVersionControls(BOOL bEnable)
{
    for (int nID : {kGroupID, kCheckID, kListID})
        if (CWnd* pCtrl = GetDlgItem(nID)) {
            pCtrl->EnableWindow(bEnable);
            pCtrl->Invalidate();
        }
    // The proxy's own version check is switched along with the controls, so it is off during a
    // download and on again afterwards.
    if (GetMgrMus() != NULL)
        MUSSetVersionCheck(bEnable);
}

LRESULT CUserVerDlg::OnDownloadNotify(WPARAM wParam, LPARAM lParam)
{
    // wParam is the kind of notice and lParam its value: 1 the file time, 2 the total size, 3 the
    // bytes received, 4 failure, 5 completion.
    switch (wParam) {
    case 1:
        SetDlgItemText(kTimeID, CTime(static_cast<time_t>(lParam)).Format("%Y/%m/%d %H:%M:%S"));
        break;
    case 2:
        // Kept because notice 3 carries only the bytes received: a total of 2000 followed by 500
        // received shows "25.00%".
        m_nTotal = static_cast<int>(lParam);
        SetDlgItemText(kTotalID, FormatUnsigned(static_cast<DWORD>(lParam)));
        m_progress.SetRange32(0, m_nTotal);
        m_progress.SetPos(0);
        break;
    case 3: {
        const CString strPercent = FormatPercent(static_cast<DWORD>(lParam), static_cast<DWORD>(m_nTotal));
        SetDlgItemText(kReceivedID, FormatUnsigned(static_cast<DWORD>(lParam)));
        SetDlgItemText(kPercentID, strPercent);
        m_progress.SetPos(static_cast<int>(lParam));
        s_log(kLogLevel).Write("CUserVerDlg::OnDownloadNotify() - Size = %s", (LPCTSTR)strPercent);
        break;
    }
    case 4: {
        EnableVersionControls(TRUE);
        EnableDetails(TRUE);
        const CString strText = LoadResString(kFailedText);
        s_log(kLogLevel).Write("CUserVerDlg::OnDownloadNotify() - %s", (LPCTSTR)strText);
        ShowTopMessageStr(strText, this, 0);
        break;
    }
    case 5: {
        EnableVersionControls(TRUE);
        EnableDetails(TRUE);
        UpgradeInfo* pHeader = m_download.GetPackageHeader();
        // The entry is told before the question is asked, so the finished download is recorded
        // whatever the user answers.
        if (CUpdateEntry* pEntry = EntryOf(pHeader))
            pEntry->SetDownload(2, m_strDestPath);
        SetDlgItemText(kAddressID, m_strDestPath);
        SetDlgItemText(kDownloadID, LoadResString(kInstallCaption));
        const CString strText = LoadResString(kDoneText);
        s_log(kLogLevel).Write("CUserVerDlg::OnDownloadNotify() - %s", (LPCTSTR)strText);
        // No is the default button. Yes installs without asking a second time, and if that fails
        // the header has been reset, so the downloader lets go of it.
        if (ShowTopMessageStr(strText, this, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES
            && !InstallPackage(pHeader, FALSE))
            m_download.SetPackageHeader(NULL);
        break;
    }
    default:
        break;
    }
    return 0;
}

void CUserVerDlg::OnDestroy()
{
    // The download must end while the window still exists, because the thread sends its notices to
    // this handle.
    if (m_download.IsRunning()) {
        m_download.Stop();
        m_download.Close();
    }
    CUserForm::OnDestroy();
}
