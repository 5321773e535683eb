#include "chess/rules/ChessEngine.h"

#include <algorithm>

namespace {

constexpr std::string_view Blanks = " \t\r\n";

constexpr std::pair<char, std::string_view> HtmlEntities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        const auto* entity = std::ranges::find(HtmlEntities, letter, &std::pair<char, std::string_view>::first);
        escaped += entity == std::end(HtmlEntities) ? std::string_view(&letter, 1) : entity->second;
    }
    return escaped;
}

/// One pass from left to right, which does not look again at what it has put in.
std::string ReplaceEach(std::string_view text, std::string_view sought, std::string_view replacement)
{
    std::string result;
    for (auto at = text.find(sought); at != text.npos; at = text.find(sought)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + sought.size());
    }
    return result.append(text);
}

/// Also replaces what a replacement forms with its neighbours. It ends because each one shortens the text.
std::string ReplaceShortening(std::string_view text, std::string_view sought, std::string_view replacement)
{
    std::string result;
    std::string pending(text.rbegin(), text.rend());
    while (!pending.empty()) {
        result += pending.back();
        pending.pop_back();
        if (result.ends_with(sought)) {
            result.resize(result.size() - sought.size());
            pending.append(replacement.rbegin(), replacement.rend());
        }
    }
    return result;
}

} // namespace

std::string ChessEngine::c0_get_tag(std::string_view str, std::string_view tag)
{
    const std::string opening = '[' + std::string(tag) + ']';
    const auto open = str.find(opening);
    if (open == str.npos)
        return {};
    str.remove_prefix(open + opening.size());
    const auto close = str.find("[/" + std::string(tag) + ']');
    return close == str.npos ? std::string() : std::string(str.substr(0, close));
}

std::string ChessEngine::c0_ReplUrl(std::string_view str)
{
    std::string html;
    while (!str.empty()) {
        const std::string_view word = str.substr(0, std::max<std::size_t>(str.find_first_of(Blanks), 1));
        // Escaped, since a quote in a link would end the attribute and let the rest of the word write markup.
        if (word.starts_with("http://") || word.starts_with("https://"))
            html += "<a href='" + EscapeHtml(word) + "' target='blank' >link»</a>";
        else
            html += word;
        str.remove_prefix(word.size());
    }
    return html;
}

std::string ChessEngine::c0_ReplaceAll(std::string Source, std::string_view stringToFind,
                                       std::string_view stringToReplace)
{
    if (stringToFind.empty())
        return Source;
    if (stringToReplace.size() < stringToFind.size())
        return ReplaceShortening(Source, stringToFind, stringToReplace);
    if (stringToReplace.find(stringToFind) != std::string_view::npos)
        return ReplaceEach(Source, stringToFind, stringToReplace);

    // A replacement can rebuild the sought text with its neighbours for ever ("ab" to "bbaa"), so the work is bounded.
    const std::size_t maxLength = (Source.size() + 1) * (stringToReplace.size() + 1);
    for (auto passes = Source.size();
         passes > 0 && Source.size() < maxLength && Source.find(stringToFind) != Source.npos; --passes)
        Source = ReplaceEach(Source, stringToFind, stringToReplace);
    return Source;
}
