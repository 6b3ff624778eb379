#include "quotedata/ReadWriteLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Starts a writer on its own thread; Entered() tells whether it holds the lock.
class CWriterThread {
public:
    explicit CWriterThread(CReadWriteLock& lock) : m_lock(lock)
    {
        m_thread = std::thread([this] {
            m_lock.LockWrite();
            m_bEntered = true;
            while (!m_bRelease)
                std::this_thread::yield();
            m_lock.UnlockWrite();
        });
    }
    ~CWriterThread()
    {
        m_bRelease = true;
        m_thread.join();
    }
    bool Entered() const { return m_bEntered; }
    void WaitEntered() const
    {
        while (!m_bEntered)
            std::this_thread::yield();
    }
    void Release() { m_bRelease = true; }

private:
    CReadWriteLock& m_lock;
    std::atomic<bool> m_bEntered{false};
    std::atomic<bool> m_bRelease{false};
    std::thread m_thread;
};

TEST(ReadWriteLockTest, ReadersShareTheLock)
{
    CReadWriteLock lock;
    lock.LockRead();
    std::atomic<bool> bSecondIn{false};
    std::thread reader([&] {
        lock.LockRead();
        bSecondIn = true;
        lock.UnlockRead();
    });
    reader.join();
    EXPECT_TRUE(bSecondIn);
    lock.UnlockRead();
}

// A writer that found no reader must leave nothing signalled: the next writer
// still waits for the reader inside.
TEST(ReadWriteLockTest, WriterWithoutReadersLeavesTheNextWriterWaiting)
{
    CReadWriteLock lock;
    lock.LockWrite();
    lock.UnlockWrite();

    lock.LockRead();
    CWriterThread writer(lock);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(writer.Entered());
    lock.UnlockRead();
    writer.WaitEntered();
}

// Two readers inside: the writer waits for both, and the event fired by the
// last one is used up, so a later writer waits again.
TEST(ReadWriteLockTest, WriterWaitsForEveryReaderAndTheEventIsUsedOnce)
{
    CReadWriteLock lock;
    lock.LockRead();
    std::atomic<bool> bSecondRelease{false};
    std::atomic<bool> bSecondIn{false};
    std::thread second([&] {
        lock.LockRead();
        bSecondIn = true;
        while (!bSecondRelease)
            std::this_thread::yield();
        lock.UnlockRead();
    });
    while (!bSecondIn)
        std::this_thread::yield();
    {
        CWriterThread writer(lock);
        std::this_thread::sleep_for(30ms);
        lock.UnlockRead();
        std::this_thread::sleep_for(30ms);
        EXPECT_FALSE(writer.Entered());
        bSecondRelease = true;
        writer.WaitEntered();
    }
    second.join();

    lock.LockRead();
    CWriterThread later(lock);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(later.Entered());
    lock.UnlockRead();
    later.WaitEntered();
}

TEST(ReadWriteLockTest, ReaderArrivingBehindAWaitingWriterWaitsForTheWrite)
{
    CReadWriteLock lock;
    lock.LockRead();
    CWriterThread writer(lock);
    std::this_thread::sleep_for(30ms);
    std::atomic<bool> bLateIn{false};
    std::thread late([&] {
        lock.LockRead();
        bLateIn = true;
        lock.UnlockRead();
    });
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(bLateIn);
    lock.UnlockRead();
    writer.WaitEntered();
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(bLateIn);
    writer.Release();
    late.join();
    EXPECT_TRUE(bLateIn);
}

// Readers that overlap without pause never leave the count at 0; the writer
// still gets in, and no reader passes while it writes.
TEST(ReadWriteLockTest, WriterIsNotStarvedByOverlappingReaders)
{
    CReadWriteLock lock;
    std::atomic<bool> bStop{false};
    std::atomic<bool> bWriting{false};
    std::atomic<int> nReadsDuringWrite{0};
    std::atomic<int> nReads{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            while (!bStop) {
                CReadWriteLockGuard guard(&lock, TRUE);
                if (bWriting)
                    ++nReadsDuringWrite;
                ++nReads;
            }
        });
    while (nReads < 1000)
        std::this_thread::yield();
    for (int nRound = 0; nRound < 20; ++nRound) {
        CReadWriteLockGuard guard(&lock, FALSE);
        bWriting = true;
        std::this_thread::sleep_for(1ms);
        bWriting = false;
    }
    bStop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(nReadsDuringWrite, 0);
}

}
