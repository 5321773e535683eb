/*
 * Turns the parsed text files into the encoded language files. CompleteLanguages first checks each
 * file against the US English source, fills gaps from a base language and puts the entries in the
 * order of the source. Only when no fault was found do AllLanguagesFile and OneLanguageFile build
 * their object graphs and encode them. AllLanguagesFile relies on that shared order, since it
 * matches the entries of different languages by index alone.
 */
#include "texts/LanguageFiles.h"

#include "platform/nrbf/Collections.h"
#include "platform/nrbf/Writer.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view SourceLocale = "en-US";

const TextFile* FindFile(const std::vector<TextFile>& files, std::string_view locale)
{
    const auto file = std::ranges::find(files, locale, &TextFile::Locale);
    return file == files.end() ? nullptr : &*file;
}

/// Everything that stands between braces. Order and repeats are the translator's affair.
std::set<std::string_view> Placeholders(std::string_view text)
{
    std::set<std::string_view> found;
    // A piece runs from its opening brace up to, but without, the closing one: "{0} of {1}" gives
    // "{0" and "{1". With no closing brace it runs to the end of the text. The pieces are views
    // into `text`, which must outlive the set.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

/// The language with its base's texts filled in, in the order of the source.
TextFile Completed(const TextFile& file, const TextFile* base, const TextFile& source, std::vector<std::string>& faults)
{
    const auto complain = [&](const std::string& key, const char* fault) {
        faults.push_back(file.Locale + ".txt: '" + key + "' " + fault);
    };

    // This pass looks at the file's own entries only; texts taken from the base are checked when
    // the base has its own turn.
    for (const auto& [key, text] : file.Entries) {
        const std::string* english = source.Find(key);
        if (!english)
            complain(key, "is not a key of the English file");
        else if (Placeholders(text) != Placeholders(*english))
            complain(key, "has other placeholders than the English text");
    }

    // Walking the source rather than the file gives every language the same keys at the same
    // index.
    TextFile complete{file.Locale};
    for (const TextFile::Entry& entry : source.Entries) {
        const std::string* text = file.Find(entry.Key);
        if (!text && base)
            text = base->Find(entry.Key);
        // With a base, a key that both files lack is not reported here: the base has no base of
        // its own, so its own pass reports the key as missing.
        if (text)
            complete.Entries.push_back({entry.Key, *text});
        else if (!base)
            complain(entry.Key, "is missing");
    }
    return complete;
}

/// US English comes first.
std::vector<TextFile> CompleteLanguages(const std::vector<TextFile>& files)
{
    const TextFile* source = FindFile(files, SourceLocale);
    if (!source)
        throw TextError({std::string(SourceLocale) + ".txt is missing"});

    // The source goes in front, where AllLanguagesFile looks for the keys, and the loop below
    // skips it by address.
    std::vector<TextFile> languages{*source};
    std::vector<std::string> faults;
    for (const TextFile& file : files) {
        // A base may not have a base itself. Completed looks just one step back, into the base as
        // it was parsed, so a longer chain would leave gaps.
        const TextFile* base = FindFile(files, file.Base);
        if (!file.Base.empty() && (!base || !base->Base.empty()))
            faults.push_back(file.Locale + ".txt: the base '" + file.Base + "' is not a complete language");
        else if (&file != source)
            languages.push_back(Completed(file, base, *source, faults));
    }
    // Faults from all files are gathered so that one run reports them together. Past this point
    // each language has an entry for every key of the source.
    if (!faults.empty())
        throw TextError(faults);
    return languages;
}

std::string OneLanguageFile(const TextFile& language)
{
    using namespace Nrbf;
    Graph graph;
    std::vector<DictionaryEntry> texts;
    for (const auto& [key, text] : language.Entries)
        texts.emplace_back(key, graph.Text(text));

    const Class& table = graph.Declare(
        {"Server.Localization.OneLanguageLockitInfo",
         std::string(ApplicationLibrary),
         {{"m_lang", Type::String()}, {"m_dict", DictionaryType(Type::String())}, {"locale", Type::String()}}});
    // The values stand in the order of the members declared above: the locale goes into `m_lang`,
    // and the member named `locale` is left empty.
    graph.Root = graph.Record(table, {graph.Text(language.Locale), MakeDictionary(graph, Type::String(), texts), {}});
    return Write(graph);
}

std::string AllLanguagesFile(const std::vector<TextFile>& languages)
{
    using namespace Nrbf;
    Graph graph;
    std::vector<DictionaryEntry> keys;
    // The nesting is turned around here: the outer dictionary goes by key, and each inner one maps
    // a locale to its text for that key.
    for (std::size_t i = 0; i < languages.front().Entries.size(); ++i) {
        std::vector<DictionaryEntry> texts;
        texts.reserve(languages.size());
        for (const TextFile& language : languages)
            texts.emplace_back(language.Locale, graph.Text(language.Entries[i].Text));
        keys.emplace_back(languages.front().Entries[i].Key, MakeDictionary(graph, Type::String(), texts));
    }

    const Type textsType = DictionaryType(Type::String());
    const Class& table =
        graph.Declare({"NewLockitInfo", std::string(ApplicationLibrary), {{"m_dict", DictionaryType(textsType)}}});
    graph.Root = graph.Record(table, {MakeDictionary(graph, textsType, keys)});
    return Write(graph);
}

// "en-US" becomes "localization_en_US.bin".
std::string FileName(std::string locale)
{
    std::ranges::replace(locale, '-', '_');
    return "localization_" + locale + ".bin";
}

} // namespace

std::map<std::string, std::string> MakeLanguageFiles(const std::vector<TextFile>& files)
{
    const std::vector<TextFile> languages = CompleteLanguages(files);
    std::map<std::string, std::string> result{{"localization.bin", AllLanguagesFile(languages)}};
    for (const TextFile& language : languages)
        result[FileName(language.Locale)] = OneLanguageFile(language);
    return result;
}
