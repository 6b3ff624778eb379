#include "servers/AlertRecordQueue.h"

void CAlertRecordQueue::Push(std::shared_ptr<CStrategyAlertRec> pRecord)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_records.push_back(std::move(pRecord));
    }
    m_ready.notify_one();
}

std::shared_ptr<CStrategyAlertRec> CAlertRecordQueue::Pop()
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_ready.wait(guard, [this] { return !m_records.empty(); });
    std::shared_ptr<CStrategyAlertRec> pRecord = std::move(m_records.front());
    m_records.pop_front();
    return pRecord;
}

int CAlertRecordQueue::GetCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_records.size());
}
