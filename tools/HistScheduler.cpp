/*
 * Builds the tree of exchanges, symbol types, groups and TA entries from the main configuration
 * and the user's registry values, and ticks its groups from a thread of its own. A tick passes
 * each group the shared queue and the owner window; the group itself decides whether to queue,
 * move on or cancel. Tree and queue are used by that thread, so StopThread has to come before
 * LoadFrom when a schedule is read again.
 */
#include "tools/HistScheduler.h"

#include "base/AppPaths.h"
#include "base/RegistryManagerEx.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

namespace {

const DWORD kTickMs = 5000;

CString ReadText(pugi::xml_node node, LPCTSTR lpszName)
{
    // Texts longer than 127 characters are cut, which also bounds what ParseTime and
    // ParseFreqTypes are given.
    return CXmlUtil::GetAttr(node, lpszName).Left(127);
}

// A repeated element without the text keeps what the first one gave.
void KeepText(pugi::xml_node node, LPCTSTR lpszName, CString& strText)
{
    const CString strValue = ReadText(node, lpszName);
    if (!strValue.IsEmpty())
        strText = strValue;
}

void LoadGroup(pugi::xml_node xmlGroup, CHistSchGroup* pGroup, CRegistryManagerEx& reg)
{
    int nDefault = 0;
    if (CXmlUtil::GetAttr(xmlGroup, "Default", nDefault))
        pGroup->m_nDefault = nDefault;
    // ParseTime leaves both values alone when it cannot read the text, so a group without a usable
    // "Time" gets start 0 and duration 0.
    time_t tStart = 0;
    int nDuration = 0;
    pGroup->ParseTime(ReadText(xmlGroup, "Time"), &tStart, &nDuration);
    pGroup->m_tDefaultStart = pGroup->m_tNextDutyStart = tStart;
    pGroup->m_nDefaultDuration = pGroup->m_nDuration = nDuration;

    const CString strEntry = pGroup->RegistryEntry();
    DWORD dwPolicy = 0;
    // Without a stored choice the policy stays as it was, 0 for a new group.
    if (reg.GetProfileDword("HistPolicy", strEntry, &dwPolicy))
        pGroup->m_nPolicy = static_cast<int>(dwPolicy);
    const CString strWindow = reg.GetProfileString("HistSchTime", strEntry, "");
    // The user's window replaces only the current one; the configured one stays in the default
    // members. A stored text that cannot be read leaves the configured window in force.
    if (!strWindow.IsEmpty() && pGroup->ParseTime(strWindow, &tStart, &nDuration)) {
        pGroup->m_tNextDutyStart = tStart;
        pGroup->m_nDuration = nDuration;
    }

    for (pugi::xml_node xmlTA : xmlGroup.children("TA")) {
        int nTA = 0;
        if (!CXmlUtil::GetAttr(xmlTA, "ID", nTA))
            continue;
        CHistTA* pEntry = new CHistTA(nTA, pGroup);
        pEntry->ParseFreqTypes(ReadText(xmlTA, "FreqType"));
        CString strLastEntry;
        // The frequencies are part of the key, so they are parsed first. TA 12 of group "3,5,2" is
        // looked up as "3,5,2,12," and its frequencies; if these change in the configuration, the
        // old completion time is no longer found.
        strLastEntry.Format("%s,%d,%s", (LPCTSTR)strEntry, nTA, (LPCTSTR)pEntry->FormatFreqs());
        DWORD dwLast = 0;
        if (reg.GetProfileDword("HistLastDuty", strLastEntry, &dwLast))
            pEntry->m_tLastDuty = static_cast<time_t>(dwLast);
        pGroup->AddEntry(pEntry);
    }
    // Comes last, when policy, window and completion times are all in place for GetState to judge.
    // A group already done for today then starts out with its next window.
    if (pGroup->GetState() == CHistSchGroup::StateDoneToday)
        pGroup->NextDutyUpdate();
}

} // namespace

CHistScheduler::~CHistScheduler()
{
    // The thread is joined before the queue it fills is cleared and the members go.
    StopThread();
    m_queue.Clear();
}

BOOL CHistScheduler::StartThread()
{
    // ThreadProc returns only on the end event and StopThread joins it, so a joinable thread is
    // taken as running and a second start changes nothing.
    if (m_thread.joinable())
        return TRUE;
    // StopThread leaves the event signalled; still set, it would end the new thread at its first
    // wait.
    m_evTerm.ResetEvent();
    try {
        m_thread = std::thread([this] { ThreadProc(); });
    } catch (const std::system_error&) {
        return FALSE;
    }
    return TRUE;
}

void CHistScheduler::ThreadProc()
{
    const HANDLE hTerm = m_evTerm;
    for (;;) {
        // The wait comes before the work, so the first tick falls five seconds after the start,
        // and a stop cuts the wait short.
        const DWORD dwWait = WaitForSingleObject(hTerm, kTickMs);
        if (dwWait == WAIT_OBJECT_0)
            return;
        if (dwWait == WAIT_TIMEOUT)
            Tick(TRUE);
    }
}

// The thread's waits hold the end event, so it ends within one tick.
void CHistScheduler::StopThread()
{
    if (!m_thread.joinable())
        return;
    // Cancels the downloads before the thread is told to end.
    Tick(FALSE);
    m_evTerm.SetEvent();
    m_thread.join();
}

void CHistScheduler::Tick(BOOL bRun)
{
    CPtrArray exchanges;
    m_root.Collect(exchanges);
    const CTime tNow = CTime::GetCurrentTime();
    for (INT_PTR e = 0; e < exchanges.GetSize(); ++e) {
        const CHistExch* pExch = static_cast<CHistExch*>(exchanges[e]);
        // Groups of an exchange that is closed today are not looked at. A stop passes this test
        // by, so downloads still running on a closed day are cancelled as well.
        if (bRun && pExch->IsClosed(tNow))
            continue;
        CPtrArray types;
        pExch->Collect(types);
        for (INT_PTR t = 0; t < types.GetSize(); ++t) {
            CPtrArray groups;
            static_cast<CHistNode*>(types[t])->Collect(groups);
            for (INT_PTR g = 0; g < groups.GetSize(); ++g)
                static_cast<CHistSchGroup*>(groups[g])->Tick(bRun, &m_queue, m_pOwner);
        }
    }
}

BOOL CHistScheduler::HoldsGroup(const CHistSchGroup* pGroup) const
{
    // Compares addresses and never reads through pGroup, so a message may ask about a group that a
    // reload has since deleted, or about NULL.
    CPtrArray exchanges;
    m_root.Collect(exchanges);
    for (INT_PTR e = 0; e < exchanges.GetSize(); ++e) {
        CPtrArray types;
        static_cast<CHistNode*>(exchanges[e])->Collect(types);
        for (INT_PTR t = 0; t < types.GetSize(); ++t) {
            CPtrArray groups;
            static_cast<CHistNode*>(types[t])->Collect(groups);
            for (INT_PTR g = 0; g < groups.GetSize(); ++g)
                if (groups[g] == pGroup)
                    return TRUE;
        }
    }
    return FALSE;
}

BOOL CHistScheduler::Load()
{
    CXmlDoc doc;
    // If the configuration cannot be loaded the tree stays as it was, empty on a first start, and
    // the result is still TRUE.
    if (GetAppPaths()->LoadMainConfigXml(doc))
        LoadFrom(doc);
    return TRUE;
}

void CHistScheduler::LoadFrom(const CXmlDoc& doc)
{
    const pugi::xpath_node_set exchanges = doc.SelectNodes("/Configuration/HistData/Exch");
    // The queue is emptied first, as it refers to groups of the tree cleared next.
    m_queue.Clear();
    m_root.Clear();
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_READ);
    int nIndex = 0;
    // Every level skips an element without a whole decimal id, and an id
    // met again adds to what the first element made.
    for (const pugi::xpath_node& xpathExch : exchanges) {
        const pugi::xml_node xmlExch = xpathExch.node();
        // Counts skipped and repeated elements too, so an exchange keeps the position of its first
        // element: ids 3, 3, 7 give exchange 3 order 0 and exchange 7 order 2.
        const int nOrder = nIndex++;
        int nExch = 0;
        if (!CXmlUtil::GetAttr(xmlExch, "ID", nExch))
            continue;
        CHistExch* pExch = FindExch(nExch);
        if (pExch == NULL) {
            pExch = new CHistExch(nExch, nOrder);
            m_root.AddChild(nExch, pExch);
        }
        pExch->ParseWeekDays(CXmlUtil::GetAttr(xmlExch, "WeekDay"));
        pExch->ParseHolidays(CXmlUtil::GetAttr(xmlExch, "Holiday"));
    }
    // Windows are placed once every closed day of their exchange is known,
    // also the days a later element of the same id adds.
    for (const pugi::xpath_node& xpathExch : exchanges) {
        const pugi::xml_node xmlExch = xpathExch.node();
        int nExch = 0;
        if (!CXmlUtil::GetAttr(xmlExch, "ID", nExch))
            continue;
        // Not NULL here: the first pass made an exchange for each element whose id passes the same
        // test.
        CHistExch* pExch = FindExch(nExch);
        for (pugi::xml_node xmlSymbol : xmlExch.children("Symbol")) {
            int nType = 0;
            if (!CXmlUtil::GetAttr(xmlSymbol, "Type", nType))
                continue;
            CHistSymbolType* pType = static_cast<CHistSymbolType*>(pExch->FindChild(nType));
            if (pType == NULL) {
                pType = new CHistSymbolType(nType, pExch);
                pExch->AddChild(nType, pType);
            }
            KeepText(xmlSymbol, "Name", pType->m_strName);
            KeepText(xmlSymbol, "SubType", pType->m_strName2);

            for (pugi::xml_node xmlGroup : xmlSymbol.children("SchGroup")) {
                int nGroup = 0;
                if (!CXmlUtil::GetAttr(xmlGroup, "ID", nGroup))
                    continue;
                CHistSchGroup* pGroup = static_cast<CHistSchGroup*>(pType->FindChild(nGroup));
                if (pGroup == NULL) {
                    pGroup = new CHistSchGroup(nGroup, pType);
                    pType->AddChild(nGroup, pGroup);
                }
                KeepText(xmlGroup, "Name", pGroup->m_strName);
                LoadGroup(xmlGroup, pGroup, reg);
            }
        }
    }
}

CHistSchGroup* CHistScheduler::FindGroup(int nExch, int nType, int nGroup) const
{
    // A missing id at any of the three levels gives NULL.
    const CHistExch* pExch = FindExch(nExch);
    const CHistNode* pType = pExch != NULL ? pExch->FindChild(nType) : NULL;
    return pType != NULL ? static_cast<CHistSchGroup*>(pType->FindChild(nGroup)) : NULL;
}
