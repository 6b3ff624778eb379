// Alert records handed from the quote-feed module's decoding worker to the
// main thread: push appends and wakes, pop waits for the oldest.
#pragma once

#include "panes/signal/StrategyAlertRec.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class CAlertRecordQueue {
public:
    void Push(std::shared_ptr<CStrategyAlertRec> pRecord);
    std::shared_ptr<CStrategyAlertRec> Pop();
    int GetCount() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::shared_ptr<CStrategyAlertRec>> m_records;
};
