// Numbered slots that each hold one object in place or nothing. The objects
// live in fixed chunks, so an object keeps its address while the slots grow,
// and neighbouring slots sit side by side for the calculation loops.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class CTASlots {
public:
    CTASlots() = default;
    ~CTASlots() { SetSize(0); }
    CTASlots(const CTASlots&) = delete;
    CTASlots& operator=(const CTASlots&) = delete;

    int GetSize() const { return m_nSize; }
    // NULL outside the slots and for an empty slot.
    T* GetAt(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize ? ElementAt(nIndex) : NULL; }
    // Unchecked: nIndex is below GetSize(). NULL for an empty slot.
    T* ElementAt(int nIndex) const
    {
        Chunk& chunk = *m_arChunk[static_cast<size_t>(nIndex) >> CHUNK_SHIFT];
        const size_t nSlot = static_cast<size_t>(nIndex) & CHUNK_MASK;
        return chunk.m_arUsed[nSlot] ? chunk.Object(nSlot) : NULL;
    }

    // New slots are empty; the objects of slots cut off are destroyed.
    void SetSize(int nSize);
    // Destroys the object of slot nIndex (below GetSize()), then makes a new
    // one there from args.
    template <class... Args>
    T* Emplace(int nIndex, Args&&... args);
    void Empty(int nIndex);

private:
    static constexpr size_t CHUNK_SHIFT = 8;
    static constexpr size_t CHUNK_SLOTS = static_cast<size_t>(1) << CHUNK_SHIFT;
    static constexpr size_t CHUNK_MASK = CHUNK_SLOTS - 1;

    struct Chunk {
        // Only the marks start cleared: an object is made when its slot fills.
        Chunk() : m_arUsed{} {}
        void* Place(size_t nSlot) { return m_arStorage + nSlot * sizeof(T); }
        T* Object(size_t nSlot) { return std::launder(static_cast<T*>(Place(nSlot))); }

        alignas(T) unsigned char m_arStorage[CHUNK_SLOTS * sizeof(T)];
        bool m_arUsed[CHUNK_SLOTS];
    };

    std::vector<std::unique_ptr<Chunk>> m_arChunk;
    int m_nSize = 0;
};

template <class T>
void CTASlots<T>::SetSize(int nSize)
{
    if (nSize < 0)
        nSize = 0;
    for (int i = nSize; i < m_nSize; ++i)
        Empty(i);
    // Chunks stay when the slots shrink: a series is emptied and refilled to
    // its old size on every full calculation.
    const size_t nChunks = (static_cast<size_t>(nSize) + CHUNK_MASK) >> CHUNK_SHIFT;
    while (m_arChunk.size() < nChunks)
        m_arChunk.push_back(std::make_unique<Chunk>());
    m_nSize = nSize;
}

template <class T>
template <class... Args>
T* CTASlots<T>::Emplace(int nIndex, Args&&... args)
{
    Empty(nIndex);
    Chunk& chunk = *m_arChunk[static_cast<size_t>(nIndex) >> CHUNK_SHIFT];
    const size_t nSlot = static_cast<size_t>(nIndex) & CHUNK_MASK;
    T* pObject = ::new (chunk.Place(nSlot)) T(std::forward<Args>(args)...);
    chunk.m_arUsed[nSlot] = true;
    return pObject;
}

template <class T>
void CTASlots<T>::Empty(int nIndex)
{
    Chunk& chunk = *m_arChunk[static_cast<size_t>(nIndex) >> CHUNK_SHIFT];
    const size_t nSlot = static_cast<size_t>(nIndex) & CHUNK_MASK;
    if (!chunk.m_arUsed[nSlot])
        return;
    chunk.m_arUsed[nSlot] = false;
    chunk.Object(nSlot)->~T();
}
