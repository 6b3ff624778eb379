/*
 * Keeps the price and order settings and moves them to and from an XML node: shared values as
 * attributes, one "Product" child for each product, and a "Safe" child with its limits and two
 * symbol lists. Read lays the node over the current values, so a number that is missing or
 * malformed keeps what it had. Write and Read must agree on the names, since a name known to one
 * side only is silently lost.
 */
#include "outside/muTrade/TradePriceSetting.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {
// The stock default is the common one with bit 0x80 added.
const int kStockClearDefault = 0x382;
const int kClearDefault = 0x302;

void ReadInt(const pugi::xml_node& node, const char* pszName, int& nValue)
{
    const pugi::xml_attribute attr = node.attribute(pszName);
    if (!attr)
        return;
    const char* pszText = attr.value();
    char* pszEnd = nullptr;
    const long nRead = std::strtol(pszText, &pszEnd, 10);
    // The whole text must be a decimal number: "12" is taken, while "12a" and an empty value leave
    // nValue untouched.
    if (pszEnd != pszText && *pszEnd == '\0')
        nValue = static_cast<int>(nRead);
}

void ReadUInt(const pugi::xml_node& node, const char* pszName, UINT& nValue)
{
    // Starts from the current value, so that it comes back unchanged when ReadInt finds nothing to
    // read.
    int nSigned = static_cast<int>(nValue);
    ReadInt(node, pszName, nSigned);
    nValue = static_cast<UINT>(nSigned);
}

void WriteList(pugi::xml_node& parent, const char* pszName, const CStringArray& symbols)
{
    pugi::xml_node list = parent.append_child(pszName);
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
        list.append_child("Symbol").text().set(static_cast<LPCTSTR>(symbols[i]));
}

void ReadList(const pugi::xml_node& parent, const char* pszName, CStringArray& symbols)
{
    // Unlike the numbers, a list is replaced: if the element is missing, pugixml yields no
    // children and the array ends up empty.
    symbols.RemoveAll();
    for (const pugi::xml_node symbol : parent.child(pszName).children("Symbol")) {
        if (*symbol.text().get() != '\0')
            symbols.Add(symbol.text().get());
    }
}
} // namespace

void CTradePriceSetting::Init()
{
    m_bPriceToOrder = FALSE;
    m_nStockBarType = 0;
    m_nBTWhere = 0;
    m_nStockClearType = kStockClearDefault;
    m_nFutOptClearType = kClearDefault;
    m_nOptionClearType = kClearDefault;
    m_nHKClearType = kClearDefault;
    m_nSettlement = 1;
    // Puts every product back to a default-constructed setting.
    m_products.fill(CTPSettingType());
}

CTPSettingType* CTradePriceSetting::GetTPSettingType(int nProduct)
{
    // NULL for an index outside 0 to MUT_PRODUCT_COUNT - 1; Read relies on this to pass over
    // products it does not know.
    return nProduct >= 0 && nProduct < MUT_PRODUCT_COUNT ? &m_products[static_cast<size_t>(nProduct)] : NULL;
}

const CTPSettingType* CTradePriceSetting::GetTPSettingType(int nProduct) const
{
    return nProduct >= 0 && nProduct < MUT_PRODUCT_COUNT ? &m_products[static_cast<size_t>(nProduct)] : NULL;
}

void CTradePriceSetting::Write(pugi::xml_node& node) const
{
    // Everything is appended, so the node should not hold these attributes yet: pugixml would keep
    // both of a pair with the same name, and a lookup finds the first, older one.
    node.append_attribute("PriceToOrder") = m_bPriceToOrder;
    node.append_attribute("StockBarType") = m_nStockBarType;
    node.append_attribute("BTWhere") = m_nBTWhere;
    node.append_attribute("StockClearType") = m_nStockClearType;
    node.append_attribute("FutOptClearType") = m_nFutOptClearType;
    node.append_attribute("OptionClearType") = m_nOptionClearType;
    node.append_attribute("HKClearType") = m_nHKClearType;
    node.append_attribute("Settlement") = m_nSettlement;
    for (int i = 0; i < MUT_PRODUCT_COUNT; ++i) {
        const CTPSettingType& type = m_products[static_cast<size_t>(i)];
        pugi::xml_node product = node.append_child("Product");
        // The index is stored with the product, so Read does not depend on the order of the
        // children.
        product.append_attribute("Type") = i;
        product.append_attribute("RTBSType") = type.GetRTBSType();
        product.append_attribute("BarPriceType") = type.GetBarPriceType();
        product.append_attribute("ShowBarRTPrice") = type.GetShowBarRTPrice();
        product.append_attribute("DefPieces") = type.GetDefPieces();
        product.append_attribute("DefShares") = type.GetDefShares();
        // Stored as a number, which Read takes back through ReadInt and checks before casting.
        product.append_attribute("DefBuySell") = static_cast<int>(type.GetDefBuySell());
    }
    pugi::xml_node safe = node.append_child("Safe");
    safe.append_attribute("Stock") = m_safe.GetSTOCKSetting();
    safe.append_attribute("StockVol") = m_safe.GetSTOCKVol();
    safe.append_attribute("StockMoney") = m_safe.GetSTOCKMoney();
    safe.append_attribute("StockDetail") = m_safe.GetSTOCKDetailSet();
    safe.append_attribute("StockOrder") = m_safe.GetSTOCKOrder();
    safe.append_attribute("StockQuota1") = m_safe.GetSTOCKQuota1();
    safe.append_attribute("StockQuota2") = m_safe.GetSTOCKQuota2();
    safe.append_attribute("TFX") = m_safe.GetTFXSetting();
    safe.append_attribute("TFXVol") = m_safe.GetTFXVol();
    safe.append_attribute("TFXDetail") = m_safe.GetTFXDetailSet();
    safe.append_attribute("HK") = m_safe.GetHKSetting();
    safe.append_attribute("HKSettleCurType") = m_safe.GetHKSettleCurType();
    CStringArray symbols;
    m_safe.GetArNoProd(symbols);
    WriteList(safe, "NoProd", symbols);
    m_safe.GetArUseProd(symbols);
    WriteList(safe, "UseProd", symbols);
}

void CTradePriceSetting::Read(const pugi::xml_node& node)
{
    ReadInt(node, "PriceToOrder", m_bPriceToOrder);
    ReadInt(node, "StockBarType", m_nStockBarType);
    ReadInt(node, "BTWhere", m_nBTWhere);
    ReadInt(node, "StockClearType", m_nStockClearType);
    ReadInt(node, "FutOptClearType", m_nFutOptClearType);
    ReadInt(node, "OptionClearType", m_nOptionClearType);
    ReadInt(node, "HKClearType", m_nHKClearType);
    ReadInt(node, "Settlement", m_nSettlement);
    for (const pugi::xml_node product : node.children("Product")) {
        // A missing "Type" reads as -1, which has no setting, so the entry is skipped.
        CTPSettingType* pType = GetTPSettingType(product.attribute("Type").as_int(-1));
        if (pType == NULL)
            continue;
        // Each local starts from the current value because all six are set again below. A product
        // that gives only DefPieces="5" changes its pieces and gets the other five back unchanged.
        int nRTBS = pType->GetRTBSType();
        int nBarPrice = pType->GetBarPriceType();
        int nShowRT = pType->GetShowBarRTPrice();
        int nPieces = pType->GetDefPieces();
        int nShares = pType->GetDefShares();
        int nSide = pType->GetDefBuySell();
        ReadInt(product, "RTBSType", nRTBS);
        ReadInt(product, "BarPriceType", nBarPrice);
        ReadInt(product, "ShowBarRTPrice", nShowRT);
        ReadInt(product, "DefPieces", nPieces);
        ReadInt(product, "DefShares", nShares);
        ReadInt(product, "DefBuySell", nSide);
        pType->SetRTBSType(nRTBS);
        pType->SetBarPriceType(nBarPrice);
        pType->SetShowBarRTPrice(nShowRT);
        pType->SetDefPieces(nPieces);
        pType->SetDefShares(nShares);
        // A number that is neither buy nor sell becomes ZK_BS_NONE, so a stray value in the file
        // cannot preset a side.
        pType->SetDefBuySell(nSide == ZK_BS_BUY || nSide == ZK_BS_SELL ? static_cast<ZK_BS>(nSide) : ZK_BS_NONE);
    }
    const pugi::xml_node safe = node.child("Safe");
    // Without a "Safe" element its settings, lists included, stay as they are.
    if (!safe)
        return;
    // The bit sets are unsigned and so are read apart from the int table below. nBits is loaded
    // afresh before each read; otherwise a missing attribute would take over the previous set's
    // bits.
    UINT nBits = m_safe.GetSTOCKSetting();
    ReadUInt(safe, "Stock", nBits);
    m_safe.SetSTOCKSetting(nBits);
    nBits = m_safe.GetTFXSetting();
    ReadUInt(safe, "TFX", nBits);
    m_safe.SetTFXSetting(nBits);
    nBits = m_safe.GetHKSetting();
    ReadUInt(safe, "HK", nBits);
    m_safe.SetHKSetting(nBits);
    // Pairs each attribute name with its getter and setter, so that one loop can read them all. A
    // new int setting needs a row here and a matching line in Write.
    const struct {
        const char* pszName;
        int (CTradeSafeSetting::*get)() const;
        void (CTradeSafeSetting::*set)(int);
    } values[] = {
        {"StockVol", &CTradeSafeSetting::GetSTOCKVol, &CTradeSafeSetting::SetSTOCKVOL},
        {"StockMoney", &CTradeSafeSetting::GetSTOCKMoney, &CTradeSafeSetting::SetSTOCKMoney},
        {"StockDetail", &CTradeSafeSetting::GetSTOCKDetailSet, &CTradeSafeSetting::SetSTOCKDetailSet},
        {"StockOrder", &CTradeSafeSetting::GetSTOCKOrder, &CTradeSafeSetting::SetSTOCKOrder},
        {"StockQuota1", &CTradeSafeSetting::GetSTOCKQuota1, &CTradeSafeSetting::SetSTOCKQuota1},
        {"StockQuota2", &CTradeSafeSetting::GetSTOCKQuota2, &CTradeSafeSetting::SetSTOCKQuota2},
        {"TFXVol", &CTradeSafeSetting::GetTFXVol, &CTradeSafeSetting::SetTFXVOL},
        {"TFXDetail", &CTradeSafeSetting::GetTFXDetailSet, &CTradeSafeSetting::SetTFXDetailSet},
        {"HKSettleCurType", &CTradeSafeSetting::GetHKSettleCurType, &CTradeSafeSetting::SetHKSettleCurType},
    };
    for (const auto& value : values) {
        int nValue = (m_safe.*value.get)();
        // A missing attribute hands the getter's value straight back to the setter.
        ReadInt(safe, value.pszName, nValue);
        (m_safe.*value.set)(nValue);
    }
    CStringArray symbols;
    // ReadList empties the array first, so reusing it does not carry symbols from one list into
    // the other. A "Safe" element without a list clears that list.
    ReadList(safe, "NoProd", symbols);
    m_safe.SetArNoProd(symbols);
    ReadList(safe, "UseProd", symbols);
    m_safe.SetArUseProd(symbols);
}
