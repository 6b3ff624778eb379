/*
 * Decides when a schedule group downloads and keeps its window, policy and job. Tick compares the
 * time with the window and queues the group; the queue calls StartUpdate, and EndJob later removes
 * the job and moves the window on. UpdateCancel only stops a job, which stays in place until
 * EndJob, a new StartUpdate or the destructor removes it. HistJobLock guards the job and queue
 * pointers throughout. Windows are dated starts with a duration in memory, but plain clock times
 * in the registry.
 */
#include "tools/HistSchGroup.h"

#include "base/DateTimeText.h"
#include "base/RegistryManagerEx.h"
#include "outside/MULog/MULog.h"
#include "tools/HistDownloadJob.h"
#include "tools/HistExeQueue.h"

#include <cctype>
#include <cstdlib>

namespace {

const CMULog s_log;

// A year of days: past it an exchange closed on every day of the week
// would never find its window.
const int kMaxDaysAhead = 400;

// Stepping by calendar day instead of by 24 hours keeps the clock time when daylight saving
// changes the length of a day.
CTime NextDay(CTime t)
{
    return CTime(t.GetYear(), t.GetMonth(), t.GetDay() + 1, t.GetHour(), t.GetMinute(), t.GetSecond());
}

// "hh:mm" and nothing shorter; what follows the minute is ignored.
BOOL ParseClock(const CString& strPart, int* pHour, int* pMinute)
{
    if (strPart.GetLength() < 5 || strPart[2] != ':')
        return FALSE;
    for (int i : {0, 1, 3, 4}) {
        if (!std::isdigit(static_cast<unsigned char>(strPart[i])))
            return FALSE;
    }
    *pHour = std::atoi(strPart.Left(2));
    *pMinute = std::atoi(strPart.Mid(3));
    return TRUE;
}

} // namespace

CHistSchGroup::CHistSchGroup(int nID, CHistSymbolType* pType) : CHistNode(nID, -1, pType), m_pType(pType) {}

CHistSchGroup::~CHistSchGroup()
{
    {
        std::lock_guard<std::recursive_mutex> guard(HistJobLock());
        // The group leaves the queue first, so the queue keeps no pointer to it; Del may start the
        // next group's download.
        if (m_pQueue != NULL)
            m_pQueue->Del(this);
        m_pJob.reset();
    }
    ClearEntries();
}

BOOL CHistSchGroup::HasJob() const
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    return m_pJob != nullptr;
}

BOOL CHistSchGroup::IsQueued() const
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    return m_pQueue != NULL;
}

BOOL CHistSchGroup::IsManualRunning() const
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    return m_pJob != nullptr && m_pJob->m_bManual;
}

void CHistSchGroup::Tick(BOOL bRun, CHistExeQueue* pQueue, CWnd* pOwner)
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    const time_t tNow = CTime::GetCurrentTime().GetTime();
    const time_t tStart = m_tNextDutyStart;
    const time_t tEnd = tStart + m_nDuration;
    const BOOL bInWindow = tStart <= tNow && tNow <= tEnd;
    // A scheduled job that has overrun its window is left out, because EndJob moves the window
    // itself and the group would otherwise skip a day. The values computed above still describe
    // the old window for the rest of this tick.
    if (!bInWindow && tNow > tEnd && (m_pJob == nullptr || m_pJob->m_bManual))
        NextDutyUpdate();
    if (!bRun) {
        if (m_pJob != nullptr)
            UpdateCancel();
        return;
    }
    if (m_nPolicy != 0 && bInWindow) {
        // Once every entry was completed today the group is not queued again, even though its
        // window is still open.
        const time_t tLast = GetLastDuty();
        if (tLast != -1 && IsSameDay(CTime(tLast), CTime(tNow)))
            return;
        if (m_pJob != nullptr || m_pQueue != NULL || pOwner == NULL || pQueue == NULL)
            return;
        // The counters are cleared before Add, because Add may start the download at once.
        m_nProgressDone = 0;
        m_nProgressTotal = 0;
        pQueue->Add(this);
        return;
    }
    // Outside the window, or with the policy off, a scheduled download is stopped while a manual
    // one runs on.
    if (m_pJob != nullptr && !m_pJob->m_bManual) {
        UpdateCancel();
        return;
    }
    // The group was still waiting when its window closed or it was disabled, so it gives up its
    // place.
    if (m_pQueue != NULL)
        m_pQueue->Del(this);
}

BOOL CHistSchGroup::StartUpdate(CWnd* pOwner, BOOL bManual)
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    // The old job is destroyed first, even if no new one can be made below.
    m_pJob.reset();
    CHistExch* pExch = GetExch();
    if (m_pType == NULL || pExch == NULL)
        return FALSE;
    m_pJob = std::make_unique<CHistDownloadJob>(this);
    // The worker reads these fields, so they must be set before Start.
    m_pJob->m_nExchID = pExch->m_nID;
    m_pJob->m_nTypeID = m_pType->m_nID;
    m_pJob->m_strSubType = m_pType->m_strName2;
    m_pJob->m_bManual = bManual;
    m_pJob->Start(pOwner);
    s_log(MULOG_LEVEL_SUMMARY).Write("%s%s", bManual ? "UpdateNow: " : "ScheduleNow: ", m_strName);
    return TRUE;
}

// The job stays until its end is handled, so the queue does not start it again.
void CHistSchGroup::UpdateCancel()
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    if (m_pJob == nullptr)
        return;
    // Stop joins the worker while the lock is held, so the download thread must never take
    // HistJobLock.
    m_pJob->Stop();
    s_log(MULOG_LEVEL_SUMMARY).Write("UpdateCancel: %s", m_strName);
}

void CHistSchGroup::EndJob()
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    // Read before the reset below destroys the job. A manual run changes neither the queue nor the
    // schedule, while a call without a job counts as scheduled.
    const BOOL bManual = m_pJob != nullptr && m_pJob->m_bManual;
    if (!bManual) {
        if (m_pQueue != NULL)
            m_pQueue->Del(this);
        NextDutyUpdate();
    }
    m_pJob.reset();
}

void CHistSchGroup::ClearEntries()
{
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        delete GetEntry(i);
    m_entries.RemoveAll();
}

// The outputs are written only on success. For "22:00-06:00" the end falls before the start, moves
// to the next day and gives a duration of 28800 seconds.
BOOL CHistSchGroup::ParseTime(LPCTSTR lpszTime, time_t* pStart, int* pDuration) const
{
    const CString strTime = CString(lpszTime).Left(127);
    const int nDash = strTime.Find('-');
    int nStartHour = 0, nStartMinute = 0, nEndHour = 0, nEndMinute = 0;
    if (nDash < 0 || !ParseClock(strTime.Left(nDash), &nStartHour, &nStartMinute) ||
        !ParseClock(strTime.Mid(nDash + 1), &nEndHour, &nEndMinute))
        return FALSE;
    const CTime tNow = CTime::GetCurrentTime();
    CTime tStart(tNow.GetYear(), tNow.GetMonth(), tNow.GetDay(), nStartHour, nStartMinute, 0);
    CTime tEnd(tNow.GetYear(), tNow.GetMonth(), tNow.GetDay(), nEndHour, nEndMinute, 0);
    if (tEnd < tStart)
        tEnd = NextDay(tEnd);
    const int nDuration = static_cast<int>(tEnd.GetTime() - tStart.GetTime());
    if (const CHistExch* pExch = GetExch()) {
        int nDays = 0;
        // Skips closed days and windows already over: "09:00-11:00" read at 12:00 starts tomorrow
        // at the earliest. nDays reaches 401 only when the search gives up; a day found on the
        // 400th step leaves it at 400.
        while ((pExch->IsClosed(tStart) || tNow.GetTime() > tStart.GetTime() + nDuration) && nDays++ < kMaxDaysAhead)
            tStart = NextDay(tStart);
        if (nDays > kMaxDaysAhead)
            return FALSE;
    }
    *pStart = tStart.GetTime();
    *pDuration = nDuration;
    return TRUE;
}

// Moves at least one day on and then past closed days, keeping the clock time. A start several
// days old catches up over repeated ticks.
void CHistSchGroup::NextDutyUpdate()
{
    CTime tNext = NextDay(CTime(m_tNextDutyStart));
    if (const CHistExch* pExch = GetExch()) {
        for (int nDays = 0; pExch->IsClosed(tNext) && nDays < kMaxDaysAhead; ++nDays)
            tNext = NextDay(tNext);
    }
    m_tNextDutyStart = tNext.GetTime();
}

int CHistSchGroup::GetState() const
{
    if (m_nPolicy == 0)
        return StateDisabled;
    const time_t tLast = GetLastDuty();
    if (tLast == -1 || !IsSameDay(CTime(tLast), CTime::GetCurrentTime()))
        return StatePending;
    // Done needs the next window to be today as well; once it has moved to a later day the group
    // is pending again.
    return IsSameDay(CTime(tLast), CTime(m_tNextDutyStart)) ? StateDoneToday : StatePending;
}

time_t CHistSchGroup::GetLastDuty() const
{
    time_t tLast = -1;
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i) {
        const time_t tEntry = GetEntry(i)->m_tLastDuty;
        // One entry that was never completed makes the whole group count as not done. A group
        // without entries also gives -1.
        if (tEntry == -1)
            return -1;
        if (tEntry > tLast)
            tLast = tEntry;
    }
    return tLast;
}

// The ids of exchange, type and group form the key, such as "2,5,7". The download job puts it in
// front of its own entry names, so a changed format would lose touch with saved values.
CString CHistSchGroup::RegistryEntry() const
{
    CString strEntry;
    const CHistExch* pExch = GetExch();
    strEntry.Format("%u,%u,%d", static_cast<WORD>(pExch != NULL ? pExch->m_nID : 0),
        static_cast<WORD>(m_pType != NULL ? m_pType->m_nID : 0), m_nID);
    return strEntry;
}

BOOL CHistSchGroup::SaveSchTime(time_t tStart, int nDuration)
{
    m_tNextDutyStart = tStart;
    m_nDuration = nDuration;
    // The members change in any case, but without an exchange the key would not identify the
    // group, so nothing is written.
    if (GetExch() != NULL) {
        const CString strWindow =
            CTime(tStart).Format("%H:%M") + "-" + CTime(tStart + nDuration).Format("%H:%M");
        CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileString("HistSchTime", RegistryEntry(), strWindow);
    }
    return TRUE;
}

BOOL CHistSchGroup::SavePolicy(int nPolicy)
{
    // Takes effect at the next Tick; a running download is not stopped here.
    m_nPolicy = nPolicy;
    if (GetExch() != NULL) {
        DWORD dwPolicy = static_cast<DWORD>(nPolicy);
        CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileDword("HistPolicy", RegistryEntry(), &dwPolicy);
    }
    return TRUE;
}
