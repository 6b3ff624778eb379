#include "platform/kernel/AsideThread.h"

#include <memory>
#include <sched.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

void* AsideMain(void* argument) noexcept
{
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
    ZulEndAside();
    (*body)();
    return nullptr;
}

} // namespace

void ZulStartAside(pthread_attr_t& attributes)
{
    const int here = ::sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || here >= CPU_SETSIZE || ::sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return;
    CPU_CLR(here, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        ::pthread_attr_setaffinity_np(&attributes, sizeof(allowed), &allowed);
}

void ZulEndAside()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(::getpid(), sizeof(allowed), &allowed) == 0)
        ::sched_setaffinity(0, sizeof(allowed), &allowed);
}

CAsideThread::CAsideThread(std::function<void()> body)
{
    pthread_attr_t attributes;
    int rc = ::pthread_attr_init(&attributes);
    if (rc == 0) {
        ZulStartAside(attributes);
        auto* argument = new std::function<void()>(std::move(body));
        rc = ::pthread_create(&m_thread, &attributes, AsideMain, argument);
        ::pthread_attr_destroy(&attributes);
        if (rc != 0)
            delete argument;
    }
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), "a thread cannot be started");
    m_joinable = true;
}

CAsideThread::CAsideThread(CAsideThread&& other) noexcept
    : m_thread(other.m_thread), m_joinable(std::exchange(other.m_joinable, false))
{
}

CAsideThread& CAsideThread::operator=(CAsideThread&& other) noexcept
{
    if (this != &other) {
        if (m_joinable)
            join();
        m_thread = other.m_thread;
        m_joinable = std::exchange(other.m_joinable, false);
    }
    return *this;
}

CAsideThread::~CAsideThread()
{
    if (m_joinable)
        join();
}

void CAsideThread::join()
{
    if (!m_joinable)
        return;
    ::pthread_join(m_thread, nullptr);
    m_joinable = false;
}

void CAsideThread::detach()
{
    if (!m_joinable)
        return;
    ::pthread_detach(m_thread);
    m_joinable = false;
}
