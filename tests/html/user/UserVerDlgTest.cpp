/*
 * Checks the versions page from an offer to a downloaded package: the progress shown, the digest
 * check, refused names and stopping midway. A small local HTTP service hands out files from a
 * temporary folder. The tests make an offer, open the page, which lists the offers on creation,
 * and then press its buttons by command. Downloading happens in the background and reports through
 * window messages, so a test has to pump messages to see the result. Message boxes are answered by
 * a responder that also records their text.
 */
#include "html/user/UserVerDlg.h"
#include "base/TextUtil.h"

#include "base/FileUtil.h"
#include "base/Sha256.h"
#include "brokersim/BrokerSimFiles.h"
#include "tests/brokersim/RoutedFiles.h"
#include "brokersim/BrokerSimFront.h"
#include "outside/MUSProxy/MUSObj.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "servers/UpdateMgr.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kDownloadID = 6657;
const int kCheckID = 6645;
const int kStopID = 6658;
const int kListID = 6646;
const int kAddressID = 6648;
const int kTimeID = 6651;
const int kTotalID = 6655;
const int kReceivedID = 6654;
const int kPercentID = 6653;
const UINT kDownloadCaption = 37040;
const UINT kInstallCaption = 37041;

std::string Sha256Hex(const std::string& bytes)
{
    // The leading :: selects the shared function; without it the lookup would stop at this wrapper
    // of the same name.
    return ::Sha256Hex(bytes.data(), bytes.size()).GetString();
}

// Gives false for a folder as well as for a missing path.
bool IsFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A missing file counts as 0 bytes, so a caller can poll before the file has been created.
size_t SizeOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
}

// The test service's file side over a folder of its own.
class CPackageServer {
public:
    CPackageServer() : m_front(CBrokerSimLimits()), m_files(m_folder.Path()) {}
    // The service stops before any member is destroyed, because its handler answers from m_files.
    // The folder is declared first, so it is there when m_files is built and is removed last.
    ~CPackageServer() { m_front.Stop(); }
    bool Start()
    {
        return m_front.Start(nullptr, [this](CBrokerSimRequest& request) { return RoutedFileAnswer(m_files, request); });
    }
    // Half the body, then silence until the service stops.
    void PauseMidBody() { m_files.SetFault(CBrokerSimReply::FaultPauseMidBody, -1, 0); }
    // Start must have run, since the address contains the port. The temporary stream closes at the
    // end of its statement, so the file is complete before its address is handed out.
    std::string Serve(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_folder.File(name), std::ios::binary) << bytes;
        return "http://127.0.0.1:" + std::to_string(m_front.GetPort()) + "/files/" + name;
    }

private:
    zultest::CTempFolder m_folder;
    CBrokerSimFront m_front;
    CBrokerSimFiles m_files;
};

class UserVerDlgTest : public CStartedFrameMgr {
protected:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        // The program folder, where the page makes its Download folder.
        std::filesystem::create_directories(ZulNativePath(GetAppPath(NULL)));
        // A package left by an earlier test would otherwise still be in the folder when this one
        // looks there.
        std::filesystem::remove_all(DownloadFolder());
        ASSERT_TRUE(m_server.Start());
        m_payload.assign(4096, 'p');
    }
    void TearDown() override
    {
        // Some tests never open the page or have already destroyed it, so the window is checked
        // first.
        if (::IsWindow(m_page.GetSafeHwnd()))
            m_page.DestroyWindow();
        GetUpdateMgr()->RemoveAll();
        CStartedFrameMgr::TearDown();
    }
    // Registers an application at version 1.0 with a newer package on offer. It has to be called
    // before Open, and the digest is passed separately so that a test can offer one that does not
    // match.
    CUpdateEntry* Offer(LPCTSTR pszName, LPCTSTR pszVersion, LPCTSTR pszLang, const std::string& url,
        const std::string& sha)
    {
        CUpdateEntry* pEntry = GetUpdateMgr()->AddEntry(pszName, "1.0");
        pEntry->SetActiveCount(1);
        pEntry->SetOffer(pszVersion, pszLang, url.c_str(), sha.c_str());
        return pEntry;
    }
    void Open()
    {
        ASSERT_TRUE(m_page.Create(CUserVerDlg::IDD, m_pMgr));
        m_page.ShowWindow(SW_SHOW);
        PumpUntilIdle();
    }
    CString Text(int nID)
    {
        CString strText;
        m_page.GetDlgItemText(nID, strText);
        return strText;
    }
    BOOL Enabled(int nID) { return m_page.GetDlgItem(nID)->IsWindowEnabled(); }
    // The command is sent, not posted, so the button's handler has finished when this returns.
    void Press(int nID) { m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // Runs the page's messages until the download ends; the boxes it asks answered with nAnswer.
    std::vector<CString> DownloadAndAnswer(INT_PTR nAnswer)
    {
        std::vector<CString> boxes;
        // The responder stays in place until the function returns, so boxes raised by the final
        // pump are recorded too.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            boxes.push_back(request.text);
            *result = nAnswer;
            return true;
        });
        Press(kDownloadID);
        // Waits for both the end of the download and a first box, because the box appears only
        // once the closing report has been pumped. After 500 rounds of 10 ms, about five seconds,
        // it gives up and the caller's count of boxes fails.
        for (int i = 0; i < 500 && (m_page.GetDownloader().IsRunning() || boxes.empty()); ++i) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PumpUntilIdle();
        return boxes;
    }
    std::string DownloadFolder() { return ZulNativePath(GetAppPath(NULL) + "\\Download"); }

    CPackageServer m_server;
    CUserVerDlg m_page;
    std::string m_payload;
};

// The download thread's reports, as the page shows them.
TEST_F(UserVerDlgTest, DownloadReportsMoveTheDetails)
{
    Offer("APP", "2.0", "TW", m_server.Serve("pkg.bin", m_payload), Sha256Hex(m_payload));
    Open();
    ASSERT_EQ(m_page.GetList().GetItemCount(), 1);
    // Report 1 carries the file's time, 2 the total size and 3 the bytes received so far. The
    // total comes before the received bytes because the percentage needs it: 512 of 2048 is
    // 25.00%.
    m_page.SendMessage(WM_HTTP_DOWNLOAD_NOTIFY, 1, static_cast<LPARAM>(CTime(2026, 3, 4, 5, 6, 7).GetTime()));
    EXPECT_EQ(Text(kTimeID), "2026/03/04 05:06:07");
    m_page.SendMessage(WM_HTTP_DOWNLOAD_NOTIFY, 2, 2048);
    EXPECT_EQ(Text(kTotalID), "2048");
    m_page.SendMessage(WM_HTTP_DOWNLOAD_NOTIFY, 3, 512);
    EXPECT_EQ(Text(kReceivedID), "512");
    EXPECT_EQ(Text(kPercentID), "25.00%");
    auto* pProgress = static_cast<CProgressCtrl*>(m_page.GetDlgItem(6656));
    int nLower = -1, nUpper = -1;
    pProgress->GetRange(nLower, nUpper);
    // The bar's range is the total itself, so its position is the plain byte count.
    EXPECT_EQ(nUpper, 2048);
    EXPECT_EQ(pProgress->GetPos(), 512);

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDNO;
        return true;
    });
    // Switched off first, so that finding it on afterwards shows that report 4 turned it back on.
    MUSSetVersionCheck(FALSE);
    m_page.SendMessage(WM_HTTP_DOWNLOAD_NOTIFY, 4, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // No file was fetched here, and the box has the same text as for a package whose digest does
    // not match.
    EXPECT_EQ(boxes[0], LoadResString(37045));
    EXPECT_TRUE(Enabled(kListID) && Enabled(kCheckID) && Enabled(kDownloadID));
    EXPECT_FALSE(Enabled(kStopID));
    EXPECT_TRUE(MUSGetVersionCheck());
    m_page.SendMessage(WM_HTTP_DOWNLOAD_NOTIFY, 9, 0);
    EXPECT_EQ(boxes.size(), 1u) << "another report shows nothing";
}

// The percentage of a selected row is the one the download showed for the
// same sizes; a total of 0 counts as 1 and leaves the bar empty; a time that
// is not 14 digits shows nothing.
TEST_F(UserVerDlgTest, ASelectedRowShowsItsHeader)
{
    Offer("APP", "2.0", "TW", m_server.Serve("pkg.bin", m_payload), Sha256Hex(m_payload));
    Open();
    // The header belongs to the page, so values written through this pointer are what the next
    // selection displays.
    UpgradeInfo* pHeader = m_page.FindHeader("APP");
    ASSERT_NE(pHeader, nullptr);
    struct {
        DWORD dwReceived;
        DWORD dwTotal;
        const char* pszTime;
        const char* pszPercent;
        const char* pszShownTime;
    } cases[] = {
        {512, 2048, "20260304050607", "25.00%", "2026/03/04 05:06:07"},
        {3, 0, "2026030405060", "300.00%", ""},
        {0, 0, "2026030405060x", "0.00%", ""},
    };
    // In the second case 3 bytes of a total of 0 are divided by 1, giving 300.00%. Its time has 13
    // digits; the third has 14 characters but ends in a letter, so neither is shown.
    for (const auto& c : cases) {
        pHeader->dwLength = c.dwReceived;
        pHeader->dwLength2 = c.dwTotal;
        std::strcpy(pHeader->szFileTime, c.pszTime);
        // The row stays selected from the round before. Clearing it first makes the next line a
        // real change that the page reacts to.
        m_page.GetList().SetItemState(0, 0, LVIS_SELECTED);
        m_page.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(Text(kPercentID), c.pszPercent);
        EXPECT_EQ(Text(kPercentID), FormatPercent(c.dwReceived, c.dwTotal));
        EXPECT_EQ(Text(kTimeID), c.pszShownTime);
        EXPECT_EQ(Text(kTotalID), std::to_string(c.dwTotal).c_str());
        // A zero total leaves the bar at 0 even though the percentage reads 300.00%.
        EXPECT_EQ(static_cast<CProgressCtrl*>(m_page.GetDlgItem(6656))->GetPos(), c.dwTotal == 0 ? 0 : 512);
    }
    EXPECT_EQ(Text(kDownloadID), LoadResString(kDownloadCaption));
}

// A package of the offer's bytes lands in Download and is offered for
// install; declining keeps it, with the install caption.
TEST_F(UserVerDlgTest, AVerifiedDownloadIsOfferedForInstall)
{
    // The address ends in a query that must not reach the file name.
    CUpdateEntry* pEntry = Offer("APP", "2.0", "TW", m_server.Serve("pkg.bin", m_payload) + "?x=1", Sha256Hex(m_payload));
    Open();
    const std::vector<CString> boxes = DownloadAndAnswer(IDNO);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], LoadResString(37035));
    // The name is built from application, language, version and the last part of the address, in
    // that order.
    const std::string file = DownloadFolder() + "/APP_TW_2.0_pkg.bin";
    std::ifstream in(file, std::ios::binary);
    // The finished file is exactly the payload; the header that precedes the data in a partial
    // file is no longer there.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), m_payload);
    EXPECT_EQ(Text(kDownloadID), LoadResString(kInstallCaption));
    EXPECT_EQ(Text(kAddressID), m_page.GetDestPath());
    // Level 2 and the setup state record that the package is ready to install, although the answer
    // was no.
    EXPECT_EQ(pEntry->GetLevel(), 2);
    EXPECT_EQ(m_page.FindHeader("APP")->dwState, static_cast<DWORD>(PACKAGE_STATE_SETUP));
    EXPECT_TRUE(Enabled(kListID) && MUSGetVersionCheck());
}

TEST_F(UserVerDlgTest, ADownloadThatIsNotTheOffersBytesIsNotOffered)
{
    // The digest belongs to other bytes, so the transfer itself succeeds and only the comparison
    // can fail.
    CUpdateEntry* pEntry = Offer("APP", "2.0", "TW", m_server.Serve("pkg.bin", m_payload), Sha256Hex("other"));
    Open();
    // Answering yes would accept an install if one were offered, but the box that appears is the
    // failure text.
    const std::vector<CString> boxes = DownloadAndAnswer(IDYES);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], LoadResString(37045));
    // Nothing may remain under the final name, where it could be taken for a verified package.
    EXPECT_FALSE(IsFile(DownloadFolder() + "/APP_TW_2.0_pkg.bin"));
    EXPECT_NE(pEntry->GetLevel(), 2);
    EXPECT_EQ(Text(kDownloadID), LoadResString(kDownloadCaption));
}

// Names from the server that would leave the Download folder download nothing.
TEST_F(UserVerDlgTest, UnsafeNamesAreRefused)
{
    const std::string url = m_server.Serve("pkg.bin", m_payload);
    struct {
        const char* pszName;
        const char* pszVersion;
        const char* pszLang;
        std::string url;
    } cases[] = {
        {"..", "2.0", "TW", url},
        {"APP", "../x", "TW", url},
        {"APP", "2.0", "a\\b", url},
        {"APP", "2.0", "TW", url.substr(0, url.rfind('/') + 1)},
        {"APP", "2.0", "TW", url.substr(0, url.rfind('/') + 1) + "..%2F?y"},
    };
    // The cases spoil the name, the version, the language and then the address, first with no file
    // name after the last slash and then with "..%2F", which decodes to "../".
    for (const auto& c : cases) {
        GetUpdateMgr()->RemoveAll();
        Offer(c.pszName, c.pszVersion, c.pszLang, c.url, Sha256Hex(m_payload));
        Open();
        std::vector<CString> boxes;
        {
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
                boxes.push_back(request.text);
                *result = IDOK;
                return true;
            });
            // No waiting is needed here: the names are checked inside the button's handler, before
            // a download starts.
            Press(kDownloadID);
        }
        ASSERT_EQ(boxes.size(), 1u) << c.pszName << c.pszVersion << c.pszLang;
        // The box has to begin with this text; more may follow it.
        EXPECT_EQ(boxes[0].Find(LoadResString(37038)), 0);
        EXPECT_FALSE(m_page.GetDownloader().IsRunning());
        EXPECT_TRUE(Enabled(kDownloadID) && Enabled(kListID));
        // The page is closed in each round so that the next Open can create it again with the new
        // offer.
        m_page.DestroyWindow();
    }
}

// Stopping keeps the part downloaded and gives the list and the automatic
// version check back.
TEST_F(UserVerDlgTest, StopKeepsThePartialFileAndReenablesTheList)
{
    // Large enough to be caught halfway: the service sends 200000 bytes and then goes quiet, so
    // the download cannot finish before Stop is pressed.
    m_payload.assign(400000, 's');
    Offer("APP", "2.0", "TW", m_server.Serve("big.bin", m_payload), Sha256Hex(m_payload));
    m_server.PauseMidBody();
    Open();
    Press(kDownloadID);
    // While a download runs, only Stop can be pressed, and the automatic version check is off.
    EXPECT_FALSE(Enabled(kListID) || Enabled(kCheckID) || Enabled(kDownloadID));
    EXPECT_TRUE(Enabled(kStopID));
    EXPECT_FALSE(MUSGetVersionCheck());
    const std::string partial = DownloadFolder() + "/APP_TW_2.0_big.bin.qv!";
    // Waits for the header and the first half of the body to be on disk. Stopping sooner would
    // leave a shorter file and make the size check at the end depend on timing.
    for (int i = 0; i < 500 && SizeOf(partial) < PACKAGE_HEADER_SIZE + m_payload.size() / 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Press(kStopID);
    PumpUntilIdle();
    EXPECT_FALSE(m_page.GetDownloader().IsRunning());
    EXPECT_TRUE(Enabled(kListID) && Enabled(kCheckID) && Enabled(kDownloadID));
    EXPECT_FALSE(Enabled(kStopID));
    EXPECT_TRUE(MUSGetVersionCheck());
    // Stopping neither deletes nor trims the partial file: its header and all 200000 received
    // bytes are still there.
    EXPECT_EQ(SizeOf(partial), PACKAGE_HEADER_SIZE + m_payload.size() / 2);
}

}
