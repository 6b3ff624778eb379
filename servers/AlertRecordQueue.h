// Alert records handed from the quote-feed module's decoding worker to the
// main thread: push appends and wakes, pop waits for the oldest.
#pragma once

#include "frame/SensorAlertRecord.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class CAlertRecordQueue {
public:
    void Push(std::unique_ptr<CSensorAlertRecord> pRecord);
    std::unique_ptr<CSensorAlertRecord> Pop();
    int GetCount() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::unique_ptr<CSensorAlertRecord>> m_records;
};
