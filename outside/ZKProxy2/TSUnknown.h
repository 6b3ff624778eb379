// The reference counting that every interface of the trading proxy shares,
// and the smart pointer that holds one reference.
#pragma once

#include <atomic>
#include <utility>

class ITSUnknown {
public:
    virtual long AddRef() = 0;
    // Deletes the object when the last reference goes.
    virtual long Release() = 0;

protected:
    ~ITSUnknown() = default;
};

template <class T>
class CTSPtr {
public:
    CTSPtr() = default;
    // Takes a reference of its own.
    CTSPtr(T* p)
        : m_p(p)
    {
        if (m_p != nullptr)
            m_p->AddRef();
    }
    CTSPtr(const CTSPtr& other)
        : CTSPtr(other.m_p)
    {
    }
    CTSPtr(CTSPtr&& other) noexcept
        : m_p(std::exchange(other.m_p, nullptr))
    {
    }
    ~CTSPtr()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    CTSPtr& operator=(CTSPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    // Adopts a reference the caller already holds, as the Request and
    // Result functions hand them out.
    static CTSPtr Adopt(T* p)
    {
        CTSPtr ptr;
        ptr.m_p = p;
        return ptr;
    }
    // The place a function stores a new reference into; releases what was held.
    T** operator&()
    {
        *this = CTSPtr();
        return &m_p;
    }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

// The counter behind each implementation.
template <class Interface>
class CTSRefCounted : public Interface {
public:
    long AddRef() override { return ++m_nRefs; }
    long Release() override
    {
        long nRefs = --m_nRefs;
        if (nRefs == 0)
            delete this;
        return nRefs;
    }

protected:
    CTSRefCounted() = default;
    virtual ~CTSRefCounted() = default;

private:
    std::atomic<long> m_nRefs { 1 };
};
