#include "outside/MUPVHssion/SessionArray.h"

#include <algorithm>
#include <queue>
#include <tuple>

void CSessionArray::fnRemoveAll()
{
    m_rows.clear();
    m_byVolume.clear();
}

int CSessionArray::AddRow(const CSession& session)
{
    if (session.GetPrice() < 1 || session.GetVolume() < 0)
        return 0;
    m_byVolume.clear();
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), session.GetPrice(),
        [](const CSession& row, long nPrice) { return row.GetPrice() < nPrice; });
    if (it != m_rows.end() && it->GetPrice() == session.GetPrice())
        it->Take(session);
    else
        m_rows.insert(it, session);
    return 1;
}

int CSessionArray::fnReplaceTick(long nPrice, double dVolume, double, double)
{
    return AddRow(CSession(nPrice, nPrice, nPrice, dVolume, 0.0, 0.0));
}

int CSessionArray::fnReplaceTickVerT(long nPrice, double dVolume, double d1, double d2)
{
    return fnReplaceTick(nPrice, dVolume, d1, d2);
}

int CSessionArray::fnAddRange(CSession session)
{
    return AddRow(session);
}

int CSessionArray::fnAddRangeVerT(CSession session)
{
    return AddRow(session);
}

void CSessionArray::fnAppendArray(const CSessionArray& other)
{
    for (const CSession& row : other.m_rows)
        AddRow(row);
}

void CSessionArray::fnShrink(int n)
{
    const int nRows = fnGetSize();
    if (n < 1 || nRows <= n)
        return;
    m_byVolume.clear();
    // The rows linked by place; each pair is queued by (combined volume, the
    // left row's place) with both rows' versions, and is stale once either
    // row has changed or gone.
    std::vector<int> next(static_cast<size_t>(nRows));
    std::vector<int> prev(static_cast<size_t>(nRows));
    std::vector<int> version(static_cast<size_t>(nRows), 0);
    for (int i = 0; i < nRows; ++i) {
        next[i] = i + 1 < nRows ? i + 1 : -1;
        prev[i] = i - 1;
    }
    using CPair = std::tuple<long long, int, int, int>; // volume, left place, left and right versions
    std::priority_queue<CPair, std::vector<CPair>, std::greater<CPair>> heap;
    auto push = [&](int left) {
        const int right = next[left];
        if (right >= 0)
            heap.emplace(m_rows[left].GetVolume() + m_rows[right].GetVolume(), left, version[left], version[right]);
    };
    for (int i = 0; i + 1 < nRows; ++i)
        push(i);
    int nLeft = nRows;
    while (nLeft > n && !heap.empty()) {
        const auto [nVolume, left, nLeftVersion, nRightVersion] = heap.top();
        heap.pop();
        const int right = next[left];
        if (version[left] != nLeftVersion || right < 0 || version[right] != nRightVersion)
            continue;
        m_rows[left].Merge(m_rows[right]);
        ++version[left];
        version[right] = -1;
        next[left] = next[right];
        if (next[right] >= 0)
            prev[next[right]] = left;
        --nLeft;
        push(left);
        if (prev[left] >= 0)
            push(prev[left]);
    }
    std::vector<CSession> kept;
    kept.reserve(static_cast<size_t>(nLeft));
    for (int i = 0; i >= 0; i = next[i])
        kept.push_back(m_rows[i]);
    m_rows.swap(kept);
}

void CSessionArray::fnSortByVolumeEx()
{
    m_byVolume.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_byVolume[i] = static_cast<int>(i);
    std::stable_sort(m_byVolume.begin(), m_byVolume.end(),
        [this](int a, int b) { return m_rows[a].GetVolume() > m_rows[b].GetVolume(); });
}

const CSession* CSessionArray::fnGetSession(int i, int bByPrice) const
{
    if (i < 0 || i >= fnGetSize())
        return nullptr;
    if (bByPrice || m_byVolume.size() != m_rows.size())
        return &m_rows[static_cast<size_t>(i)];
    return &m_rows[static_cast<size_t>(m_byVolume[static_cast<size_t>(i)])];
}

long long CSessionArray::fnGetMaxVolume() const
{
    long long nMax = 0;
    for (const CSession& row : m_rows)
        nMax = std::max(nMax, row.GetVolume());
    return nMax;
}
