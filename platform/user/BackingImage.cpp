#include "platform/user/BackingImage.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t(2) << 20;

struct CMapping {
    void* base;
    size_t length;
};

void Unmap(void* info)
{
    auto mapping = static_cast<CMapping*>(info);
    ::munmap(mapping->base, mapping->length);
    delete mapping;
}

// Mapped on a huge page's boundary, so every whole huge page of it can be one;
// the tail past the last stays in small pages and costs no more memory.
// LENGTH is whole pages.
uchar* MapAligned(size_t length)
{
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const size_t tail = start + kHugePage - aligned;
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<uchar*>(aligned);
}

} // namespace

std::unique_ptr<QImage> ZulNewBackingImage(int cx, int cy)
{
    const qsizetype stride = qsizetype(cx) * 4;
    const size_t length = (size_t(stride) * size_t(cy) + kPage - 1) & ~(kPage - 1);
    if (length < kHugePage)
        return std::make_unique<QImage>(cx, cy, QImage::Format_RGB32);
    uchar* bits = MapAligned(length);
    if (bits == nullptr)
        return std::make_unique<QImage>(cx, cy, QImage::Format_RGB32);
    auto mapping = new CMapping{bits, length};
    return std::make_unique<QImage>(bits, cx, cy, stride, QImage::Format_RGB32, Unmap, mapping);
}
