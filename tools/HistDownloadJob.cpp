/*
 * Downloads a group's back history on a worker thread. Start remembers the owner's window handle,
 * and Run then walks entries and frequency types, executes the items of each server object and
 * posts progress. Stop may come from another thread: it raises the stop flag, aborts the object
 * published in m_pHandle and joins. Run reports a normal end with 1 and Stop reports its own with
 * 0, so the owner can tell them apart.
 */
#include "tools/HistDownloadJob.h"

#include "base/RegistryManagerEx.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "tools/HistSchGroup.h"

#include <ctime>
#include <list>

namespace {
const int kPasses = 3;
}

CHistDownloadJob::~CHistDownloadJob()
{
    // The flag goes up before the abort, so that Run finds it set when the server call comes back.
    SetStopFlag(TRUE);
    if (void* pHandle = m_pHandle.load())
        ZNBackHistAbort(pHandle);
}

BOOL CHistDownloadJob::Start(CWnd* pOwner)
{
    // Only the raw handle is kept, so the worker can post without touching the CWnd object.
    m_hOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : NULL;
    m_bStarted = CRefresher::Start(pOwner);
    return m_bStarted;
}

BOOL CHistDownloadJob::PostOwner(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    return m_hOwner != NULL && ::PostMessage(m_hOwner, nMsg, wParam, lParam);
}

BOOL CHistDownloadJob::Stop()
{
    SetStopFlag(TRUE);
    if (void* pHandle = m_pHandle.load())
        ZNBackHistAbort(pHandle);
    Join(15000);
    return PostOwner(WM_REFRESH_PROGRESS, 0, reinterpret_cast<LPARAM>(m_pGroup));
}

void CHistDownloadJob::Run()
{
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_WRITE);
    const LPARAM lGroup = reinterpret_cast<LPARAM>(m_pGroup);
    int nTotal = 0;
    int nDone = 0;
    const INT_PTR nEntries = m_pGroup->GetEntryCount();
    for (INT_PTR i = 0; i < nEntries && !IsStopRequested(); ++i) {
        CHistTA* pEntry = m_pGroup->GetEntry(i);
        if (pEntry == NULL)
            continue;
        for (INT_PTR f = 0; f < pEntry->m_freqTypes.GetSize() && !IsStopRequested(); ++f) {
            const int nFreq = pEntry->m_freqTypes[f];
            void* pHandle = NULL;
            int nCount = 0;
            const int nMade = ZNNewBackHistObj(m_nExchID, m_nTypeID, pEntry->m_nID, nFreq, "", &pHandle, nCount,
                m_strSubType);
            if (nMade == 0 || pHandle == NULL)
                break;
            m_pHandle = pHandle;
            if (nTotal == 0) {
                // The total is an estimate that takes the first object's count for all: 3 entries
                // with 2 frequency types and 50 items give 300.
                nTotal = static_cast<int>(nEntries * pEntry->m_freqTypes.GetSize()) * nCount;
                if (nTotal == 0) {
                    m_pHandle = nullptr;
                    ZNReleaseBackHistObj(m_nExchID, m_nTypeID, pEntry->m_nID, nFreq, "", pHandle);
                    break;
                }
                m_pGroup->m_nProgressTotal = nTotal;
                PostOwner(WM_HIST_PROGRESS, static_cast<WPARAM>(lGroup), 1);
            }
            std::list<int> pending;
            for (int nItem = 0; nItem < nCount && !IsStopRequested(); ++nItem)
                pending.push_back(nItem);
            // Failed items stay in the list and are tried again. If 2 of 50 fail in the first
            // pass, the second runs just those 2, and what is left after the last pass is given
            // up.
            for (int nPass = 0; nPass < kPasses && !pending.empty() && !IsStopRequested(); ++nPass) {
                for (auto it = pending.begin(); it != pending.end() && !IsStopRequested();) {
                    if (ZNBackHistExec(pHandle, *it) != 0) {
                        it = pending.erase(it);
                        // Only successes count, so the done figure can end below the total.
                        m_pGroup->m_nProgressDone = ++nDone;
                        PostOwner(WM_HIST_PROGRESS, static_cast<WPARAM>(lGroup), 0);
                    } else {
                        ++it;
                    }
                }
            }
            // Withdrawn before the release, so that a Stop arriving later finds null.
            m_pHandle = nullptr;
            ZNReleaseBackHistObj(m_nExchID, m_nTypeID, pEntry->m_nID, nFreq, "", pHandle);
        }
        // A stopped entry gets no new completion time and so does not count as done today.
        if (IsStopRequested())
            break;
        const time_t tNow = CTime::GetCurrentTime().GetTime();
        pEntry->m_tLastDuty = tNow;
        CString strName;
        // Named as the schedule reads it back.
        strName.Format("%s,%d,%s", m_pGroup->RegistryEntry().GetString(), pEntry->m_nID,
            pEntry->FormatFreqs().GetString());
        DWORD dwTime = static_cast<DWORD>(tNow);
        reg.WriteProfileDword("HistLastDuty", strName, &dwTime);
    }
    if (!IsStopRequested())
        PostOwner(WM_REFRESH_PROGRESS, 1, lGroup);
}
