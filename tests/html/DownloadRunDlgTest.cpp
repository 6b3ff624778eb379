/*
 * Runs the download dialog against a local test service and checks its progress text, its question
 * at the end and its result. The fixture serves files from one temporary folder and has them
 * stored in another. Run starts the modal dialog, while a responder answers message boxes,
 * remembers the dialog's window and gives the test a turn while the dialog waits. The dialog ends
 * with IDOK only after a finished download and a Yes; a No, a failure or a cancel all give
 * IDCANCEL.
 */
#include "html/DownloadRunDlg.h"

#include "brokersim/BrokerSim.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kStatusText = 1141;

CString Text(HWND hDlg)
{
    char szText[128] = {};
    ::GetWindowText(::GetDlgItem(hDlg, kStatusText), szText, sizeof szText);
    return szText;
}

// A test service's file side and the dialog run with an answer for each
// box and a way to look at the dialog while it waits; it gives up after 10 s.
class DownloadRunDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_server.Files().SetFolder(m_served.Path());
        ASSERT_TRUE(m_server.Start());
    }
    void TearDown() override
    {
        m_server.Stop();
        CLanguagePackDesktop::TearDown();
    }
    // Only a file whose digest the address names is put in place.
    std::string Serve(const std::string& name, const std::string& bytes, const std::string& sha256)
    {
        // The stream closes at the end of this statement, so the bytes are on disk before the
        // address is handed out.
        std::ofstream(m_served.File(name), std::ios::binary) << bytes;
        return "http://127.0.0.1:" + std::to_string(m_server.GetPort()) + "/files/" + name + "#sha256=" + sha256;
    }
    // The test's onIdle may be called many times, so a callback that must act once has to keep
    // track of that itself. When it returns false, the dialog goes on waiting.
    INT_PTR Run(CDownloadRunDlg& dlg, INT_PTR nBoxAnswer, const std::function<bool(HWND)>& onIdle = nullptr)
    {
        const auto start = std::chrono::steady_clock::now();
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text);
                // Looks at the dialog's Cancel button while the box is still open. The dialog's
                // window is known by then, because its own request came before that of the box.
                m_bCancelOffered = ::IsWindowEnabled(::GetDlgItem(m_hDlg, IDCANCEL));
                *result = nBoxAnswer;
                return true;
            }
            if (request.kind == ZUL_MODAL_DIALOG)
                m_hDlg = request.hwnd;
            // Ends a dialog that does not close by itself; IDABORT matches none of the expected
            // results, so the test fails instead of hanging.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
                *result = IDABORT;
                return true;
            }
            return onIdle != nullptr && onIdle(request.hwnd);
        });
        return dlg.DoModal();
    }

    zultest::CTempFolder m_served;
    zultest::CTempFolder m_target;
    CBrokerSim m_server;
    HWND m_hDlg = NULL;
    std::vector<CString> m_boxes;
    BOOL m_bCancelOffered = TRUE;
};

} // namespace

// Feeds the dialog made-up notifications: 2 brings the total, 3 the bytes so far, and 6 leaves the
// text as it is. Before a total is known the percent is 0.
TEST_F(DownloadRunDlgTest, ThePercentFollowsTheBytesAgainstTheTotal)
{
    CDownloadRunDlg dlg(nullptr);
    std::vector<CString> shown;
    Run(dlg, IDOK, [&](HWND hDlg) {
        // The callback is called again while the dialog waits; once texts are recorded, the
        // sequence must not run a second time.
        if (!shown.empty())
            return false;
        // SendMessage returns only after the dialog has handled the notification, so the text read
        // next already shows its effect.
        auto notify = [&](WPARAM w, LPARAM l) {
            ::SendMessage(hDlg, WM_HTTP_DOWNLOAD_NOTIFY, w, l);
            shown.push_back(Text(hDlg));
        };
        notify(3, 100);
        notify(2, 2048);
        notify(3, 512);
        ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hDlg, "html/download-run");
        // 2047 of 2048 bytes is 99.95 percent and shows as 99: the value is cut, not rounded.
        notify(3, 2047);
        ::SetWindowText(::GetDlgItem(hDlg, kStatusText), "Downloading: 10%");
        // 226 of 2048 is 11.03 percent, shown as 11. Only the part after the colon is replaced, so
        // the new word in front stays.
        notify(3, 226);
        ::SetWindowText(::GetDlgItem(hDlg, kStatusText), ":start");
        // Twice the total is held at 100 percent. A colon at the very front does not count as the
        // separator, so ":start" is kept whole.
        notify(3, 4096);
        notify(6, 0);
        ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    // The word before the colon is taken from the dialog itself, so the check does not depend on
    // the language.
    const CString strStart = shown.front().Left(shown.front().Find(':'));
    EXPECT_EQ(shown, (std::vector<CString> {strStart + ": 0%", strStart + ": 0%", strStart + ": 25%",
                         strStart + ": 99%", "Downloading: 11%", ":start: 100%", ":start: 100%"}));
}

TEST_F(DownloadRunDlgTest, AFinishedDownloadIsRunOnlyWhenTheUserAgrees)
{
    const std::string url = Serve("tool.bin", std::string(3000, 'z'), "bd3a3b9c21724c34874d83b816feedd6a31f13622c765569b301e709c0d32cb5");
    for (INT_PTR nAnswer : {IDNO, IDYES}) {
        m_boxes.clear();
        CDownloadRunDlg dlg(nullptr);
        dlg.SetSource(url.c_str(), m_target.File("tool.bin").c_str());
        EXPECT_EQ(Run(dlg, nAnswer), nAnswer == IDYES ? IDOK : IDCANCEL);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].Find("tool.bin"), -1);
        EXPECT_NE(m_boxes[0].Find(url.c_str()), -1);
        // While the question is open the download is over, and Cancel in the dialog behind it is
        // disabled.
        EXPECT_FALSE(m_bCancelOffered);
        // The file is in place with all its 3000 bytes after either answer; No only keeps it from
        // being run.
        std::ifstream file(m_target.File("tool.bin"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}).size(), 3000u);
    }
}

TEST_F(DownloadRunDlgTest, AFailedDownloadEndsWithCancelAndRunsNothing)
{
    // The status as the dialog closes.
    class CClosingDlg : public CDownloadRunDlg {
    public:
        using CDownloadRunDlg::CDownloadRunDlg;
        CString m_strStatus;

    protected:
        void OnCancel() override
        {
            // Read before the base class ends the dialog, while the status control still exists.
            GetDlgItemText(kStatusText, m_strStatus);
            CDownloadRunDlg::OnCancel();
        }
    } dlg(nullptr);
    dlg.SetSource(("http://127.0.0.1:" + std::to_string(m_server.GetPort()) + "/files/missing.bin").c_str(),
        m_target.File("missing.bin").c_str());
    // The answer would be Yes, but no box may appear, so a failed download cannot be agreed to.
    EXPECT_EQ(Run(dlg, IDYES), IDCANCEL);
    CString strFailed;
    strFailed.LoadString(36073);
    EXPECT_FALSE(strFailed.IsEmpty());
    EXPECT_EQ(dlg.m_strStatus, strFailed);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DownloadRunDlgTest, CancelStopsTheDownload)
{
    const std::string url = Serve("slow.bin", std::string(4096, 's'), "c5ad6c3f813a3c9e52fd87130f0dbfe0825d8d9810971d72120cb7e8d6d5879a");
    // Slows the reply down so that the transfer is still going when the callback gets its first
    // turn.
    m_server.Files().SetFault(CBrokerSimReply::FaultTrickle, -1, 50);
    CDownloadRunDlg dlg(nullptr);
    dlg.SetSource(url.c_str(), m_target.File("slow.bin").c_str());
    BOOL bWasRunning = FALSE;
    bool bAsked = false;
    EXPECT_EQ(Run(dlg, IDYES, [&](HWND hDlg) {
        // The exchange returns the old value, so only the first call passes. It notes that the
        // download is running and posts the cancel, which the dialog handles after the callback
        // has returned.
        if (std::exchange(bAsked, true))
            return false;
        bWasRunning = dlg.IsDownloading();
        ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        return false;
    }),
        IDCANCEL);
    EXPECT_TRUE(bWasRunning);
    // By the time DoModal has returned the download must have stopped, not merely been asked to
    // stop.
    EXPECT_FALSE(dlg.IsDownloading());
    EXPECT_TRUE(m_boxes.empty());
    m_server.Files().SetFault(CBrokerSimReply::FaultNone);
}
