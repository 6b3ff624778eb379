/*
 * Sorts incoming blocks of signal records into the history list of one identifier and kind.
 * Process first lets Classify compare the block's date and first sequence number with the ends of
 * the main list, then appends, inserts, stages or merges the records, while m_seqs drops numbers
 * already taken. A staged block publishes nothing until a later one reaches the main list. Both
 * lists, the sequence set and the state share m_listLock; the name cache and the keep-all flag
 * have locks of their own.
 */
#include "panes/signal/SignalDataSet.h"

#include <algorithm>
#include <new>

CSignalDataSet::CSignalDataSet()
    : m_marketTexts(LoadSignalMarketTexts())
{
}

// Gives null when the list object cannot be allocated; Process then refuses every message.
static SignalItemVectorPtr MakeList()
{
    SignalItemVectorPtr list(new (std::nothrow) SignalItemVector);
    if (list)
        list->reserve(CSignalDataSet::KEEP);
    return list;
}

// Lists that exist already are kept, so a second call loses no history.
void CSignalDataSet::Init(const CString& strAlertID)
{
    {
        std::lock_guard<std::mutex> lock(m_nameLock);
        CString name;
        if (LookUpSignalAlertName(strAlertID, name))
            m_names[strAlertID] = name;
    }
    std::lock_guard<std::mutex> lock(m_listLock);
    if (!m_pMain)
        m_pMain = MakeList();
    if (!m_pStaging)
        m_pStaging = MakeList();
}

CSignalMessageHeader CSignalDataSet::BuildHeader(const SignalCallBackData& msg)
{
    CSignalMessageHeader header;
    header.strAlertID = MakeSignalAlertID(msg);
    {
        std::lock_guard<std::mutex> lock(m_nameLock);
        // A name that is not found is not cached, so the next message tries the look-up again.
        auto found = m_names.find(header.strAlertID);
        if (found != m_names.end())
            header.strAlertName = found->second;
        else if (LookUpSignalAlertName(header.strAlertID, header.strAlertName))
            m_names[header.strAlertID] = header.strAlertName;
    }
    auto text = m_marketTexts.find(static_cast<int>(msg.nMarket));
    if (text != m_marketTexts.end())
        header.strMarketName = text->second;
    header.nMarket = msg.nMarket;
    header.nTradeDate = static_cast<int>(msg.nTradeDate);
    header.nKind = msg.nKind;
    return header;
}

// Also moves m_nState, so it is more than a query. With numbers 100 to 200 listed and state 1, a
// block from 201 is appended and one from 150 inserted. 50 records from 50 on reach 100 and are
// merged; 20 from 50 on leave a gap and, with nothing staged, are staged.
int CSignalDataSet::Classify(const SignalCallBackData& msg)
{
    std::lock_guard<std::mutex> lock(m_listLock);
    if (!m_pMain)
        return 0;
    if (m_pMain->empty()) {
        m_nState = 1;
        return 1;
    }
    const SignalItemPtr& first = m_pMain->front();
    const SignalItemPtr& last = m_pMain->back();
    if (!first || !last)
        return 0;
    const int nDate = static_cast<int>(msg.nTradeDate);
    const uint32_t b = msg.nFirstSeq;
    const uint32_t c = static_cast<uint32_t>(msg.nCount);
    if (first->m_nTradeDate > nDate)
        return 0;
    if (last->m_nTradeDate < nDate)
        return 5;
    const uint32_t nFirstSeq = static_cast<uint32_t>(first->m_nSeq);
    const uint32_t nLastSeq = static_cast<uint32_t>(last->m_nSeq);
    // After a merge no gap is looked for: a block starting below the newest number is inserted,
    // the rest are appended.
    if (m_nState == 2)
        return b < nLastSeq ? 4 : 1;
    if (b > nLastSeq)
        return 1;
    if (b >= nFirstSeq)
        return 4;
    if (b + c >= nFirstSeq) {
        m_nState = 2;
        return 3;
    }
    // A gap block waits unchanged; the block that closes the gap merges it.
    if (!m_pStaging || m_pStaging->empty())
        return 2;
    const SignalItemPtr& staged = m_pStaging->back();
    if (!staged || static_cast<uint32_t>(staged->m_nSeq) < b)
        return 2;
    return 0;
}

// Numbers the records from nFirstSeq up: the third of a block starting at 500 gets 502. The caller
// holds m_listLock. With pAlso the same item objects go into both vectors.
BOOL CSignalDataSet::TakeRecords(const SignalCallBackData& msg, const CSignalMessageHeader& header,
    SignalItemVector& into, SignalItemVector* pAlso)
{
    for (int i = 0; i < msg.nCount; ++i) {
        const SignalCallBackRecord* record = GetSignalRecord(msg, i);
        if (!record)
            break;
        const uint32_t nSeq = msg.nFirstSeq + static_cast<uint32_t>(i);
        // Insert refuses a number already taken, so a resent record is passed over.
        if (!m_seqs.Insert(nSeq))
            continue;
        SignalItemPtr item = BuildSignalItem(header, *record, nSeq);
        if (!item)
            return FALSE;
        into.push_back(item);
        if (pAlso)
            pAlso->push_back(item);
    }
    return TRUE;
}

// The caller holds m_listLock, and nAbove must be at least KEEP or the cut would lie before the
// list. With TRIM_ABOVE, 10100 items stay, while 10101 lose 101 at once, so not every new item
// costs a cut.
void CSignalDataSet::TrimMain(size_t nAbove)
{
    if (!m_pMain || m_pMain->size() <= nAbove)
        return;
    const auto cut = m_pMain->begin() + static_cast<std::ptrdiff_t>(m_pMain->size() - KEEP);
    std::vector<uint32_t> gone;
    gone.reserve(static_cast<size_t>(cut - m_pMain->begin()));
    for (auto it = m_pMain->begin(); it != cut; ++it)
        if (*it)
            gone.push_back(static_cast<uint32_t>((*it)->m_nSeq));
    // The numbers leave with their items, or the set would grow without end.
    m_seqs.EraseAll(std::move(gone));
    m_pMain->erase(m_pMain->begin(), cut);
}

static void KeepNewest(SignalItemVector& items)
{
    if (items.size() > CSignalDataSet::TRIM_ABOVE)
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(items.size() - CSignalDataSet::KEEP));
}

BOOL CSignalDataSet::IsKeepAll() const
{
    std::lock_guard<std::mutex> lock(m_flagLock);
    return m_bKeepAll;
}

BOOL CSignalDataSet::Process(const SignalCallBackData& msg, SignalItemVector& newItems)
{
    const int nClass = Classify(msg);
    if (nClass == 0)
        return FALSE;
    // Reset takes m_listLock itself, so it has to run before that lock is taken for the rest of
    // the work.
    if (nClass == 5) {
        Reset();
        std::lock_guard<std::mutex> lock(m_listLock);
        m_nState = 1;
    }
    const CSignalMessageHeader header = BuildHeader(msg);
    const BOOL bKeepAll = IsKeepAll();
    std::lock_guard<std::mutex> lock(m_listLock);
    if (!m_pMain || !m_pStaging)
        return FALSE;
    switch (nClass) {
    case 1:
    case 5:
        newItems.clear();
        newItems.reserve(static_cast<size_t>(std::max(static_cast<int>(msg.nCount), 0)));
        if (!TakeRecords(msg, header, *m_pMain, &newItems))
            return FALSE;
        if (!bKeepAll) {
            TrimMain(TRIM_ABOVE);
            KeepNewest(newItems);
        }
        return TRUE;
    case 2:
    case 3: {
        SignalItemVector block;
        if (!TakeRecords(msg, header, block, nullptr))
            return FALSE;
        // Blocks may come in any order; the staged history is kept in sequence order.
        m_pStaging->insert(m_pStaging->end(), block.begin(), block.end());
        std::stable_sort(m_pStaging->begin(), m_pStaging->end(), [](const SignalItemPtr& a, const SignalItemPtr& b) {
            return a && b && static_cast<uint32_t>(a->m_nSeq) < static_cast<uint32_t>(b->m_nSeq);
        });
        if (!bKeepAll)
            KeepNewest(*m_pStaging);
        newItems.clear();
        if (nClass == 2)
            return TRUE;
        // The staged history is published as a whole now that it joins the list.
        newItems = *m_pStaging;
        // The main list goes behind the staged one and the pointers change places, so the cleared
        // list serves as the next staging list.
        m_pStaging->insert(m_pStaging->end(), m_pMain->begin(), m_pMain->end());
        m_pMain->clear();
        std::swap(m_pMain, m_pStaging);
        if (!bKeepAll)
            TrimMain(TRIM_ABOVE);
        return TRUE;
    }
    case 4:
        newItems.clear();
        newItems.reserve(static_cast<size_t>(std::max(static_cast<int>(msg.nCount), 0)));
        // A block of nothing but known numbers ends here and is not published.
        if (!TakeRecords(msg, header, *m_pMain, &newItems) || newItems.empty())
            return FALSE;
        // The late records were pushed to the end; sorting by time moves them into place.
        std::sort(m_pMain->begin(), m_pMain->end(), [](const SignalItemPtr& a, const SignalItemPtr& b) {
            return a && b && a->m_nTime < b->m_nTime;
        });
        if (!bKeepAll) {
            TrimMain(TRIM_ABOVE);
            KeepNewest(*m_pStaging);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// The lists are emptied but not freed, so Process can go on without another Init.
void CSignalDataSet::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        m_nState = 0;
        if (m_pMain)
            m_pMain->clear();
        if (m_pStaging)
            m_pStaging->clear();
        m_seqs.Clear();
    }
    std::lock_guard<std::mutex> lock(m_nameLock);
    m_names.clear();
}

void CSignalDataSet::SetKeepAll(BOOL bKeepAll)
{
    std::lock_guard<std::mutex> lists(m_listLock);
    {
        std::lock_guard<std::mutex> flag(m_flagLock);
        m_bKeepAll = bKeepAll;
    }
    // Cuts to KEEP without the band: 10001 items become 10000.
    if (!bKeepAll)
        TrimMain(KEEP);
}

// Copies the pointers, not the items; `out` is left alone when there is nothing to give.
BOOL CSignalDataSet::GetItems(SignalItemVector& out) const
{
    std::lock_guard<std::mutex> lock(m_listLock);
    if (!m_pMain || m_pMain->empty())
        return FALSE;
    out = *m_pMain;
    return TRUE;
}

int CSignalDataSet::GetState() const
{
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_nState;
}

size_t CSignalDataSet::GetStagedCount() const
{
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_pStaging ? m_pStaging->size() : 0;
}
