/*
 * Relay copies reports stored under MUS_SIM_VEX_REPORT_ID to MUS_SIM_VEX_BRANCH, using a count per
 * account to find the new ones. It works on a snapshot of the counts, so m_lock is not held while
 * the store is read and records are appended, and writes the new counts back at the end.
 */
#include "outside/VEXProxy/VEXReportRelay.h"

#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/simmarket/SimMsgRecords.h"

#include <cstring>
#include <vector>

void CVEXReportRelay::Add(const CString& strAccount)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // An account already present keeps its count, so adding it again does not copy its reports
    // twice.
    m_relayed.emplace(strAccount, 0);
}

void CVEXReportRelay::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_relayed.clear();
}

void CVEXReportRelay::Relay()
{
    std::map<CString, long> relayed;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        relayed = m_relayed;
    }
    CSimMsgRecords& store = CSimMsgRecords::Get();
    for (auto& [strAccount, nRelayed] : relayed) {
        const long nTotal = store.GetCount(MUS_SIM_VEX_REPORT_ID, strAccount);
        // A store emptied since holds only reports not copied yet.
        if (nTotal < nRelayed)
            nRelayed = 0;
        if (nTotal == nRelayed)
            continue;
        std::vector<BYTE> data;
        long nLength = 0;
        // Records are numbered from 1: with 3 of 5 copied, this asks for 2 starting at number 4.
        const long nGiven = store.Read(MUS_SIM_VEX_REPORT_ID, strAccount, nRelayed + 1, nTotal - nRelayed, &data, &nLength);
        for (long i = 0; i < nGiven && nLength > 0; ++i) {
            const char* pszRecord = reinterpret_cast<const char*>(data.data() + i * nLength);
            // The text may fill the whole record without a NUL, so its length is bounded by the
            // record's.
            ZKSimAppendMsgRecord(MUS_SIM_VEX_BRANCH, strAccount,
                CString(pszRecord, static_cast<int>(strnlen(pszRecord, static_cast<size_t>(nLength)))));
        }
        // Advances by what was given, not asked for, so a short read leaves the rest for the next
        // call.
        nRelayed += nGiven;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& [strAccount, nRelayed] : relayed) {
        // An account that Clear removed during the copying is not put back.
        auto it = m_relayed.find(strAccount);
        if (it != m_relayed.end())
            it->second = nRelayed;
    }
}
