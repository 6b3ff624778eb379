// The page store's text form: any bytes encode to a text that decodes to them
// again, any text decodes without reading past its end, and a content the
// store saves is the content it loads.
#include "pages/store/BlobText.h"
#include "pages/store/SqlCloth.h"
#include "platform/test/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A text and its terminating zero alone on the heap, so that a read past
// them is seen.
std::unique_ptr<BYTE[]> Exact(const BYTE* pText, size_t nLength)
{
    auto pCopy = std::make_unique<BYTE[]>(nLength + 1);
    if (nLength > 0)
        std::memcpy(pCopy.get(), pText, nLength);
    pCopy[nLength] = 0;
    return pCopy;
}

std::vector<BYTE> RoundTrip(const BYTE* pData, size_t nSize)
{
    std::vector<BYTE> text(nSize * 257 / 254 + 3);
    int nLen = EncodeBlobText(pData, static_cast<int>(nSize), text.data());
    if (nLen < 0 || static_cast<size_t>(nLen) >= text.size()
        || std::strlen(reinterpret_cast<char*>(text.data())) != static_cast<size_t>(nLen))
        std::abort();
    std::unique_ptr<BYTE[]> pText = Exact(text.data(), static_cast<size_t>(nLen));
    std::vector<BYTE> out(nSize + 1);
    int nOut = DecodeBlobText(pText.get(), out.data());
    if (nOut < 0)
        std::abort();
    out.resize(static_cast<size_t>(nOut));
    return out;
}

struct CStore {
    CStore()
    {
        if (!m_store.Open(m_folder.Path().c_str(), "fuzz.db") || !m_store.CreateTable())
            std::abort();
    }
    zultest::CTempFolder m_folder;
    CSqlCloth m_store;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (RoundTrip(data, size) != std::vector<BYTE>(data, data + size))
        std::abort();

    // The input up to its first zero byte, as a text the store could hold.
    size_t nText = strnlen(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<BYTE[]> pText = Exact(data, nText);
    std::vector<BYTE> decoded(nText + 1);
    int nDecoded = DecodeBlobText(pText.get(), decoded.data());
    if (nDecoded > (nText > 0 ? static_cast<int>(nText) - 1 : 0))
        std::abort();

    // One in sixteen inputs goes through the store, whose writes are slow.
    if (size % 16 != 0)
        return 0;
    static CStore store;
    CMemFile file;
    if (size > 0)
        file.Write(data, static_cast<UINT>(size));
    CString strErr;
    if (!store.m_store.SaveFile("fuzz", &file, strErr))
        std::abort();
    CMemFile back;
    BOOL bFound = store.m_store.LoadFile("fuzz", &back, strErr);
    if (bFound != (size > 0) || back.GetLength() != size)
        std::abort();
    std::vector<BYTE> bytes(size);
    if (size > 0
        && (back.Read(bytes.data(), static_cast<UINT>(size)) != size || std::memcmp(bytes.data(), data, size) != 0))
        std::abort();
    return 0;
}
