// What the login server changes while the user is logged in, as the login
// module's notification handler runs it: new server messages, configuration
// files to fetch, the confirmed message, and the wait for the other programs
// that use the login client before the program ends. The login module
// (CMgrMus) is one.
#pragma once

#include "platform/afx.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// To the wait's owner window when its checks ran out without the program
// closing.
#define WM_ZUL_CLOSEWAITGAVEUP (WM_APP + 1)

class CMusUpdates {
public:
    CMusUpdates() = default;
    ~CMusUpdates();
    CMusUpdates(const CMusUpdates&) = delete;
    CMusUpdates& operator=(const CMusUpdates&) = delete;

    // New server messages: one popup line each, linked to the first one's
    // page. Always 0.
    LRESULT DiffMessage();
    // Changed configuration files: each is fetched into the program folder
    // and stamped with the server's time; a popup tells how each went. A
    // name that leaves the program folder or names a program or library is
    // refused. Always 0.
    LRESULT DiffConfig();
    // The user opened a server message: the sequence the settings hold as
    // confirmed goes to the login server.
    BOOL MessageConfirm();

    // This program's client of the login server, told to it at the wait.
    void SetClientID(long nClientID) { m_nClientID = nClientID; }
    // The window told when a wait gives up; it runs OnCloseWaitGaveUp.
    void SetCloseWaitOwner(HWND hOwner) { m_hOwner = hOwner; }
    // A second by default; tests wait less.
    void SetCloseCheckInterval(int nMilliseconds) { m_nCheckInterval = nMilliseconds; }
    // The program stays: the setup its exit was to run is forgotten, so a
    // later exit asks again and runs none.
    void OnCloseWaitGaveUp();
    // Other programs still use the login client: the program ends once they
    // are gone, or gives up after 31 checks a second apart.
    BOOL StartCloseWait();
    // Asks first; only while no wait runs and no main window is open.
    void AskCloseWait();
    // The wait ends without closing anything.
    void StopCloseWait();
    // The wait flag: cleared by code 1, a stop or the last check.
    BOOL IsCloseWaiting() const;
    // A close is waiting: from the start of a wait until its thread ends,
    // however it ends.
    BOOL IsClosePending() const;

private:
    void RunCloseWait(HWND hFrame, HWND hOwner);
    // FALSE when the checks ran out without the program closing.
    BOOL WaitForOtherPrograms(HWND hFrame);

    mutable std::mutex m_closeLock;
    std::condition_variable m_closeWake;
    BOOL m_bCloseWait = FALSE;
    BOOL m_bClosePending = FALSE;
    long m_nClientID = -1;
    HWND m_hOwner = NULL;
    std::atomic<int> m_nCheckInterval {1000};
    std::thread m_closeWait;
};

