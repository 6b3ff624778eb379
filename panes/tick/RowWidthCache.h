// The cell widths of the rows a list has measured, each kept with the values
// and the mark its texts were made from, so that a new deal measures its own
// row while the rows still shown are read back. A row whose values changed
// (the last deal growing, a page of entries arriving) is measured again.
// Direct-mapped by row: it holds a screen of rows and never grows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

template <int N>
class CRowWidthCache {
public:
    // What a row's texts are made from.
    struct CRowKey {
        int nRow = 0;
        int nMark = 0;
        std::array<int, N> values {};
        bool operator==(const CRowKey&) const = default;
    };
    // What the texts are measured in: a change drops every row kept.
    struct CContext {
        const void* pSource = nullptr;
        const void* pDigitFont = nullptr;
        const void* pTextFont = nullptr;
        int nLayout = -1;
        int nSymbolType = 0;
        bool operator==(const CContext&) const = default;
    };

    void Clear() { std::fill(m_slots.begin(), m_slots.end(), CSlot()); }
    void UseContext(const CContext& context)
    {
        if (context == m_context)
            return;
        Clear();
        m_context = context;
    }
    // The widths kept for a row made from key, or NULL.
    const std::array<int, N>* Find(const CRowKey& key) const
    {
        const CSlot& slot = m_slots[SlotOf(key.nRow)];
        return slot.bUsed && slot.key == key ? &slot.widths : nullptr;
    }
    void Store(const CRowKey& key, const std::array<int, N>& widths)
    {
        CSlot& slot = m_slots[SlotOf(key.nRow)];
        slot.bUsed = true;
        slot.key = key;
        slot.widths = widths;
    }

private:
    static constexpr size_t kSlots = 256;
    struct CSlot {
        bool bUsed = false;
        CRowKey key;
        std::array<int, N> widths {};
    };
    static size_t SlotOf(int nRow) { return static_cast<uint32_t>(nRow) % kSlots; }

    std::array<CSlot, kSlots> m_slots {};
    CContext m_context;
};
