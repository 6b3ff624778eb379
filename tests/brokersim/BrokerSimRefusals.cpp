#include "tests/brokersim/BrokerSimRefusals.h"

#include "tests/brokersim/BrokerSimText.h"

#include <atomic>
#include <cstring>

namespace {

struct Refusal {
    const char* code;
    const char* traditional;
    const char* simplified;
};

const Refusal kRefusals[] = {
    { "E21", "委託欄位含有分隔字元", "委托栏位含有分隔字符" },
    { "E22", "查無此商品代號", "查无此商品代号" },
    { "E23", "委託數量錯誤", "委托数量错误" },
    { "E24", "委託數量超過上限", "委托数量超过上限" },
    { "E25", "委託價格錯誤", "委托价格错误" },
    { "E26", "委託價格超過當日漲跌停範圍", "委托价格超过当日涨跌停范围" },
    { "E27", "庫存股數不足", "库存股数不足" },
    { "E28", "買賣別錯誤", "买卖别错误" },
    { "E29", "委託種類錯誤", "委托种类错误" },
    { "E30", "交易類別錯誤", "交易类别错误" },
    { "E31", "委託價格不符升降單位", "委托价格不符升降单位" },
    { "E32", "批次委託筆數超過上限", "批次委托笔数超过上限" },
    { "E401", "帳號驗證失敗", "账号验证失败" },
    { "E403", "非本次登入之帳號", "非本次登录之账号" },
    { "E404", "查無此筆委託", "查无此笔委托" },
    { "E409", "此筆委託已無法變更", "此笔委托已无法变更" },
    { "E500", "券商無法保存此筆委託，委託未被受理", "券商无法保存此笔委托，委托未被受理" },
};

std::atomic<BrokerSimScript> g_script { BrokerSimScript::Traditional };

const Refusal* Find(const std::string& code)
{
    for (const Refusal& refusal : kRefusals)
        if (code == refusal.code)
            return &refusal;
    return nullptr;
}

} // namespace

void BrokerSimSetScript(BrokerSimScript script)
{
    g_script = script;
}

BrokerSimScript BrokerSimGetScript()
{
    return g_script;
}

BrokerSimScript BrokerSimScriptOfLang(int nLang)
{
    return nLang == 2 ? BrokerSimScript::Simplified : BrokerSimScript::Traditional;
}

std::string BrokerSimRefusalUtf8(const std::string& code)
{
    const Refusal* pRefusal = Find(code);
    if (pRefusal == nullptr)
        return std::string();
    return g_script == BrokerSimScript::Simplified ? pRefusal->simplified : pRefusal->traditional;
}

std::string BrokerSimRefusalText(const std::string& code)
{
    const Refusal* pRefusal = Find(code);
    if (pRefusal == nullptr)
        return std::string();
    std::string big5;
    if (g_script == BrokerSimScript::Simplified && BrokerSimRecode("BIG5", "UTF-8", pRefusal->simplified, &big5))
        return big5;
    BrokerSimRecode("BIG5", "UTF-8", pRefusal->traditional, &big5);
    return big5;
}
