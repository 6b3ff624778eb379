// The cloud strategy side's outside texts: the quote server's strategy
// messages (a "YZMsg" or a "YZMarketMsg", each read by its kind) and the
// delivered store file, which a user may edit; read or refused, never
// thrown out of or read past.
#include "panes/quote/StrategyAlertMsg.h"
#include "panes/signal/StrategyStoreURLFile.h"
#include "platform/test/TempFolder.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// The folder the store file is written into, for the whole run.
const zultest::CTempFolder& Folder()
{
    static zultest::CTempFolder s_folder;
    return s_folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string strText(reinterpret_cast<const char*>(data), size);
    const CString strMessage(strText.c_str());
    for (int nKind : {2, 3})
        CreateStrategyAlertMsg(strMessage, nKind)->GetData();
    {
        std::ofstream out(Folder().File("StrategyStoreURL.xml"), std::ios::binary | std::ios::trunc);
        out.write(strText.data(), static_cast<std::streamsize>(strText.size()));
    }
    CStrategyStoreURLFile file(CString(Folder().Path().c_str()));
    file.GetURLList();
    file.GetStoreURL();
    return 0;
}
