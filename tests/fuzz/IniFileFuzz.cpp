// INI files: a UTF-8 file loaded and saved unchanged keeps its bytes; any file
// loaded, saved and loaded again reads the same; an edit of one key leaves
// the other sections' entries as they were.
#include "platform/core/CodePage.h"
#include "platform/kernel/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kBom[] = "\xEF\xBB\xBF";
const char kEdited[] = "FuzzEditedSection";

// Every section's entries, in the order the file holds them.
std::vector<std::vector<CString>> Entries(const CIniFile& ini, bool bSkipEdited)
{
    std::vector<std::vector<CString>> all;
    for (const CString& name : ini.GetSectionNames())
        if (!bSkipEdited || name.CompareNoCase(kEdited) != 0)
            all.push_back(ini.GetSectionEntries(name));
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CIniFile first;
    first.LoadText(bytes);
    const std::string saved = first.GetText();
    const std::string body = bytes.compare(0, 3, kBom) == 0 ? bytes.substr(3) : bytes;
    if (ZulIsUtf8(body.data(), static_cast<int>(body.size())) && saved != bytes)
        std::abort();

    CIniFile second;
    second.LoadText(saved);
    if (second.GetText() != saved || Entries(second, false) != Entries(first, false))
        std::abort();

    if (!second.SetString(kEdited, "Key", "value\r"))
        std::abort();
    CIniFile third;
    third.LoadText(second.GetText());
    CString value;
    if (!third.GetString(kEdited, "Key", value) || value != "value\r" || Entries(third, true) != Entries(first, true))
        std::abort();
    return 0;
}
