#include "brokersim/BrokerSimRestore.h"

#include "brokersim/BrokerSimStore.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace {

// The text a thread reads at a time.
const size_t kChunkBytes = 256 * 1024;
// Chunks waiting for a thread, each: the file is read no faster than the
// threads read the chunks, so that a large store is not all held as text.
const size_t kWaitingPerThread = 4;
const unsigned kMaxThreads = 8;

unsigned Threads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
}

// WORK for each of nCount items, spread over the threads.
template <class Work>
void OnThreads(size_t nCount, const Work& work)
{
    std::atomic<size_t> next(0);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < Threads(); ++i)
        threads.emplace_back([&] {
            for (size_t n = next++; n < nCount; n = next++)
                work(n);
        });
    for (std::thread& thread : threads)
        thread.join();
}

bool StartsWith(const std::string& text, const char* pszPrefix)
{
    return text.compare(0, std::strlen(pszPrefix), pszPrefix) == 0;
}

// The number a part's name ends in: its order's OID or its fill's place.
uint64_t NumberOf(const std::string& part)
{
    return std::strtoull(part.c_str() + part.rfind('/') + 1, nullptr, 10);
}

// What the parts of an account read, by the numbers of their names: the
// file's order is that of the last writes, the names' that of the day.
template <class Item, class Read>
std::vector<Item> InOrder(std::vector<Read*>& reads, std::vector<Item> Read::*pItems)
{
    std::stable_sort(reads.begin(), reads.end(), [](const Read* pLeft, const Read* pRight) {
        return pLeft->nNumber < pRight->nNumber;
    });
    size_t nItems = 0;
    for (const Read* pRead : reads)
        nItems += (pRead->*pItems).size();
    std::vector<Item> items;
    items.reserve(nItems);
    for (Read* pRead : reads)
        items.insert(items.end(), std::make_move_iterator((pRead->*pItems).begin()),
            std::make_move_iterator((pRead->*pItems).end()));
    return items;
}

// Each read by its account. The parts of an account come in runs, a
// request's writes together: an account's list is looked up once a run.
template <class Read>
void GroupByAccount(std::vector<Read>& reads, std::map<std::string, std::vector<Read*>>& byAccount)
{
    std::vector<Read*>* pList = nullptr;
    const std::string* pAccount = nullptr;
    for (Read& read : reads) {
        if (pAccount == nullptr || read.account != *pAccount) {
            pList = &byAccount[read.account];
            pAccount = &read.account;
        }
        pList->push_back(&read);
    }
}

} // namespace

struct CBrokerSimRestore::Chunk {
    struct Part {
        std::string name;
        size_t nAt;
        size_t nBytes;
        bool bOrder; // else a fill's
    };
    // The orders of one part, or the fills of one Fills element.
    struct OrdersRead {
        std::string account;
        uint64_t nNumber;
        std::vector<CBrokerSimOrderDesk::Order> orders;
    };
    struct FillsRead {
        std::string account;
        uint64_t nNumber;
        std::vector<CBrokerSimBook::PastFill> fills;
    };

    // The parts' documents one after another.
    std::string text;
    std::vector<Part> parts;
    std::vector<OrdersRead> orders;
    std::vector<FillsRead> fills;
    // The first part that does not read; empty when all did.
    std::string unread;

    void Read()
    {
        pugi::xml_document doc;
        orders.reserve(parts.size());
        fills.reserve(parts.size());
        for (const Part& part : parts) {
            if (!doc.load_buffer_inplace(&text[part.nAt], part.nBytes)) {
                unread = part.name;
                break;
            }
            const uint64_t nNumber = NumberOf(part.name);
            if (part.bOrder) {
                for (pugi::xml_node row : doc.child("Desk").children("Order")) {
                    CBrokerSimOrderDesk::Order order;
                    const std::string account = CBrokerSimOrderDesk::ReadOrder(row, &order);
                    if (orders.empty() || orders.back().nNumber != nNumber || orders.back().account != account)
                        orders.push_back({ account, nNumber, {} });
                    orders.back().orders.push_back(std::move(order));
                }
            } else {
                for (pugi::xml_node row : doc.child("Book").children("Fills")) {
                    FillsRead& read = fills.emplace_back();
                    read.nNumber = nNumber;
                    read.account = CBrokerSimBook::ReadFills(row, &read.fills);
                }
            }
        }
        std::vector<Part>().swap(parts);
    }
};

struct CBrokerSimRestore::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Chunk*> waiting;
    bool bLast = false;
    // The texts of the chunks read, for the next ones: fresh memory for each
    // cost a start more than reading the file.
    std::vector<std::string> spare;
    std::vector<std::thread> threads;
};

CBrokerSimRestore::CBrokerSimRestore() = default;

CBrokerSimRestore::~CBrokerSimRestore() = default;

bool CBrokerSimRestore::Read(const CBrokerSimStore& store, std::string* pError)
{
    m_queue = std::make_unique<Queue>();
    for (unsigned i = 0; i < Threads(); ++i)
        m_queue->threads.emplace_back([this] { ReadChunks(); });
    std::unique_ptr<Chunk> chunk = std::make_unique<Chunk>();
    const bool bRead = store.LoadEach([&](const std::string& part, const char* pDoc, size_t nBytes) {
        const bool bOrder = StartsWith(part, kBrokerSimOrderPart);
        if (bOrder || StartsWith(part, kBrokerSimFillPart)) {
            chunk->parts.push_back({ part, chunk->text.size(), nBytes, bOrder });
            chunk->text.append(pDoc, nBytes);
            if (chunk->text.size() >= kChunkBytes)
                chunk = Hand(std::move(chunk));
        } else if (part == "state") {
            m_state.assign(pDoc, nBytes);
        } else if (StartsWith(part, kBrokerSimAccountPart)) {
            m_accounts.emplace_back(part, std::string(pDoc, nBytes));
        }
        return true;
    });
    Hand(std::move(chunk));
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->bLast = true;
    }
    m_queue->changed.notify_all();
    for (std::thread& thread : m_queue->threads)
        thread.join();
    m_queue.reset();
    if (!bRead) {
        *pError = "the store does not read";
        return false;
    }
    for (const std::unique_ptr<Chunk>& read : m_chunks) {
        if (!read->unread.empty()) {
            *pError = "the kept " + read->unread + " does not read";
            return false;
        }
    }
    return true;
}

std::unique_ptr<CBrokerSimRestore::Chunk> CBrokerSimRestore::Hand(std::unique_ptr<Chunk> chunk)
{
    Chunk* pChunk = chunk.get();
    m_chunks.push_back(std::move(chunk));
    auto next = std::make_unique<Chunk>();
    {
        std::unique_lock<std::mutex> lock(m_queue->mutex);
        m_queue->changed.wait(
            lock, [this] { return m_queue->waiting.size() < kWaitingPerThread * m_queue->threads.size(); });
        m_queue->waiting.push_back(pChunk);
        if (!m_queue->spare.empty()) {
            next->text.swap(m_queue->spare.back());
            m_queue->spare.pop_back();
        }
    }
    m_queue->changed.notify_all();
    next->text.reserve(kChunkBytes + kChunkBytes / 4);
    return next;
}

void CBrokerSimRestore::ReadChunks()
{
    for (;;) {
        Chunk* pChunk = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_queue->mutex);
            m_queue->changed.wait(lock, [this] { return !m_queue->waiting.empty() || m_queue->bLast; });
            if (m_queue->waiting.empty())
                return;
            pChunk = m_queue->waiting.front();
            m_queue->waiting.pop_front();
        }
        m_queue->changed.notify_all();
        pChunk->Read();
        pChunk->text.clear();
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->spare.push_back(std::move(pChunk->text));
    }
}

bool CBrokerSimRestore::AddTo(CBrokerSimBook& book, CBrokerSimOrderDesk& desk, std::string* pError)
{
    std::sort(m_accounts.begin(), m_accounts.end());
    for (std::pair<std::string, std::string>& account : m_accounts) {
        pugi::xml_document doc;
        if (!doc.load_buffer_inplace(account.second.data(), account.second.size())) {
            *pError = "the kept " + account.first + " does not read";
            return false;
        }
        book.Load(doc.child("Account").child("Book"));
    }
    std::map<std::string, std::vector<Chunk::FillsRead*>> fillsRead;
    std::map<std::string, std::vector<Chunk::OrdersRead*>> ordersRead;
    for (const std::unique_ptr<Chunk>& chunk : m_chunks) {
        GroupByAccount(chunk->fills, fillsRead);
        GroupByAccount(chunk->orders, ordersRead);
    }
    // Each account's lists are put together on a thread of their own: they
    // take most of the memory a start fills.
    std::vector<std::vector<CBrokerSimBook::PastFill>> fills(fillsRead.size());
    std::vector<std::vector<CBrokerSimOrderDesk::Order>> orders(ordersRead.size());
    std::vector<std::function<void()>> work;
    size_t n = 0;
    for (auto& account : fillsRead)
        work.push_back([&account, &fills, n = n++] { fills[n] = InOrder(account.second, &Chunk::FillsRead::fills); });
    n = 0;
    for (auto& account : ordersRead)
        work.push_back(
            [&account, &orders, n = n++] { orders[n] = InOrder(account.second, &Chunk::OrdersRead::orders); });
    OnThreads(work.size(), [&work](size_t nWork) { work[nWork](); });
    n = 0;
    for (auto& account : fillsRead)
        book.AddFills(account.first, std::move(fills[n++]));
    n = 0;
    for (auto& account : ordersRead)
        desk.Add(account.first, std::move(orders[n++]));
    // What the orders were moved from is many small pieces to free.
    OnThreads(m_chunks.size(), [this](size_t n) { m_chunks[n].reset(); });
    m_chunks.clear();
    m_accounts.clear();
    return true;
}
