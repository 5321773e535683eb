/*
 * Parses strings as lenient JSON, seeded with four of the remote defaults, and checks that a value
 * which parses stays equal after a strict dump and a second parse.
 */
#include "fuzz/Fuzzer.h"
#include "services/config/LenientJson.h"
#include "services/config/RemoteDefaults.h"

namespace {

void ReadValue(const std::string& input)
{
    const std::optional<nlohmann::json> json = LenientJson::Parse(QString::fromStdString(input));
    if (!json)
        return;
    Fuzz::Check(LenientJson::Parse(QString::fromStdString(json->dump())) == json, "strict JSON reads as itself");
    // Iterating a JSON scalar yields the scalar itself, so IntMember also meets entries that are
    // not objects.
    for (const nlohmann::json& entry : *json)
        LenientJson::IntMember(entry, "count");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> seeds;
    for (const auto& [key, value] : RemoteDefaults()) {
        if (QStringList{"_delay_show_rateus", "_daily_offer_config", "_shop_other_config", "_enable_default_lockit"}
                .contains(key))
            seeds.push_back(value.toString().toStdString());
    }

    return Fuzz::Run(
        argc, argv,
        {{"remote value", seeds, {"'", "\"", "\\", "\\u0000", ",]", "[[[[", ":", "1e999", "4294967296"}, ReadValue}});
}
