/*
 * Saves the rules state as JSON and restores it. Both directions go through ForEachField, which
 * pairs the fields with their JSON names, so the two cannot drift apart. Reading is all or
 * nothing: one value of the wrong type or an unsound position discards the whole state.
 */
#include "chess/rules/RulesState.h"

#include "chess/rules/PositionText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

// State is const when writing and mutable when reading. The order of the calls is the order of the
// names in the written JSON, because ToJson uses an ordered object.
template <class State, class Visitor>
void ForEachField(State& state, Visitor visit)
{
    visit("c0_position", state.c0_position);
    visit("c0_side", state.c0_side);
    visit("c0_sidemoves", state.c0_sidemoves);
    visit("c0_moving", state.c0_moving);
    visit("c0_waitmove", state.c0_waitmove);
    visit("c0_wKingmoved", state.c0_wKingmoved);
    visit("c0_bKingmoved", state.c0_bKingmoved);
    visit("c0_wLRockmoved", state.c0_wLRockmoved);
    visit("c0_wRRockmoved", state.c0_wRRockmoved);
    visit("c0_bLRockmoved", state.c0_bLRockmoved);
    visit("c0_bRRockmoved", state.c0_bRRockmoved);
    visit("c0_w00", state.c0_w00);
    visit("c0_b00", state.c0_b00);
    visit("c0_lastmovepawn", state.c0_lastmovepawn);
    visit("c0_become", state.c0_become);
    visit("c0_become_from_engine", state.c0_become_from_engine);
    visit("c0_moveslist", state.c0_moveslist);
    visit("c0_moves2do", state.c0_moves2do);
    visit("c0_foundmove", state.c0_foundmove);
    visit("c0_start_FEN", state.c0_start_FEN);
    visit("c0_fischer", state.c0_fischer);
    visit("c0_fischer_cst", state.c0_fischer_cst);
    visit("c0_PG_viewer", state.c0_PG_viewer);
    visit("c0_PG_1", state.c0_PG_1);
    visit("c0_PGN_header", state.c0_PGN_header);
    visit("c0_errflag", state.c0_errflag);
    visit("PGN_text", state.PGN_text);
    visit("c0_NAGs", state.c0_NAGs);
}

// The second parameter of these overloads only selects the test by the field's type; its value is
// ignored.
bool Fits(const nlohmann::json& value, bool)
{
    return value.is_boolean();
}

// The comparison is made in double so that a huge 64-bit number cannot overflow in abs or be cut
// down to a valid int.
bool Fits(const nlohmann::json& value, int)
{
    // The lowest int is left out because sides are negated.
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

bool Fits(const nlohmann::json& value, const std::string&)
{
    return value.is_string();
}

bool Fits(const nlohmann::json& value, const std::vector<std::string>&)
{
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_string(); });
}

// Rebuilds the text from what can be read and compares. Damaged entries and a second piece on a
// square are left out of the copy, so "wKe1;wQe1;" becomes "wKe1;" and fails. An empty text
// passes, and kings are not counted.
bool IsSoundPosition(const std::string& position)
{
    std::string rebuilt;
    for (const Rules::Entry& entry : Rules::ReadEntries(position)) {
        if (Rules::FindEntry(rebuilt, entry.At) == std::string::npos)
            rebuilt += entry.Text();
    }
    return rebuilt == position;
}

} // namespace

std::string RulesState::ToJson() const
{
    nlohmann::ordered_json object;
    ForEachField(*this, [&](const char* name, const auto& field) { object[name] = field; });
    // A PGN text may hold bytes that are not UTF-8.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<RulesState> RulesState::FromJson(std::string_view text)
{
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;

    RulesState state;
    bool allFit = true;
    ForEachField(state, [&](const char* name, auto& field) {
        const auto value = object.find(name);
        if (value == object.end())
            return;
        // get_to throws on a value of another type, so Fits has to come first.
        if (Fits(*value, field))
            value->get_to(field);
        else
            allFit = false;
    });
    if (!allFit || !IsSoundPosition(state.c0_position))
        return std::nullopt;
    return state;
}
