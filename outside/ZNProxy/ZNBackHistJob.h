// A history download job of the quote server: every symbol of one symbol type
// of an exchange, each item one symbol's whole history of one frequency. The
// market makes its days when they are first read, so fetching an item reads
// each of its days as a chart would, and sees an abort between days.
#pragma once

#include "platform/core/Types.h"
#include "platform/core/String.h"

#include <atomic>
#include <vector>

// What the job was created for; its release names the same.
struct CZNBackHistKey {
    int nExch = 0;
    int nType = 0;
    int nEntry = 0;
    int nFreq = 0;
    CString strExtra;

    bool operator==(const CZNBackHistKey& other) const;
};

class CZNBackHistJob {
public:
    CZNBackHistJob(const CZNBackHistKey& key, int nKind, std::vector<CString> codes);

    // The history kind (ZN_HIST_*) of a chart frequency type 1 to 17; 0 for none.
    static int KindOfFrequency(int nFreq);

    const CZNBackHistKey& GetKey() const { return m_key; }
    int GetCount() const { return static_cast<int>(m_codes.size()); }
    const CString& GetCode(int nItem) const { return m_codes[static_cast<size_t>(nItem)]; }
    // FALSE for an item out of range, a market not open, or an abort.
    BOOL Exec(int nItem);
    // From any thread: a running Exec returns at its next day, later ones at once.
    void Abort();

    // The test hook that keeps running fetches waiting before each day, so
    // that a test can abort one while it runs.
    static void SetHold(BOOL bHold);
    static int GetHeldCount();

private:
    // Before each day: FALSE once the job is aborted.
    BOOL Pass() const;

    const CZNBackHistKey m_key;
    const int m_nKind;
    const std::vector<CString> m_codes;
    std::atomic<bool> m_bAborted {false};
};
