// Page documents and their pages: whatever opens must save, and what was saved
// must open again and save the same.
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "tests/fuzz/XmlRoundTrip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlDoc doc;
    if (!doc.LoadBuffer(data, size))
        return 0;
    CAttrSetPtr pRoot(CXmlAttrSet::Create(doc.GetRoot(), FALSE));
    if (!pRoot)
        return 0;
    // Opened first as from the system store, where no checksum is asked for;
    // the saved document carries one, which the second open checks.
    zulfuzz::CheckRoundTrip<CPageSet>(
        "page set", "Page", pRoot.get(),
        [](CPageSet& set, IAttrSet* pIn, BOOL bFirst) { return set.Load(pIn, bFirst); },
        [](CPageSet& set, IAttrSet* pOut) { return set.Save(pOut); });
    // The root as one page at the version it gives, as the old form of a
    // document is.
    int nVersion = PAGESET_VERSION;
    pRoot->GetAttr("Version", nVersion);
    zulfuzz::CheckRoundTrip<CPageLayout>(
        "page", "Pages", pRoot.get(),
        [&](CPageLayout& page, IAttrSet* pIn, BOOL bFirst) {
            return page.Load(pIn, FALSE, bFirst ? nVersion : PAGESET_VERSION);
        },
        [](CPageLayout& page, IAttrSet* pOut) { return page.Save(pOut, FALSE); });
    return 0;
}
