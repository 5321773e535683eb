/*
 * Turns the two language tables into NRBF graphs and back. The writers declare a class and then
 * record its members in the declared order; the readers look the members up by name. Hash entries
 * go out sorted by key, while the locales inside the all-languages table keep the order they came
 * in, in both directions.
 */
#include "data/files/Lockit.h"

#include "platform/nrbf/Collections.h"

using namespace Nrbf;

namespace {

using Text = NrbfFormat<QString>;

// Write declares this name and Read asks for it again, so a change here no longer matches files
// saved before.
constexpr const char* OneLanguageClass = "Server.Localization.OneLanguageLockitInfo";
constexpr const char* AllLanguagesClass = "NewLockitInfo";

/// Sorted, so that the same texts always make the same file.
template <typename T>
QList<std::pair<QString, T>> SortedEntries(const QHash<QString, T>& table)
{
    QList<std::pair<QString, T>> entries(table.keyValueBegin(), table.keyValueEnd());
    // A QHash iterates in no fixed order, even between runs. Its keys are unique, so comparing
    // keys alone settles the order.
    std::ranges::sort(entries, {}, &std::pair<QString, T>::first);
    return entries;
}

// Takes pairs and not a hash, so that it serves sorted tables as well as Translations.
// `writeValue` is called with the graph and one value; it is Text::Write or WriteTexts.
template <typename T>
Value WriteDictionary(Graph& graph, const Type& valueType, const QList<std::pair<QString, T>>& table, auto writeValue)
{
    std::vector<DictionaryEntry> entries;
    for (const auto& [key, value] : table)
        entries.emplace_back(graph.Text(key.toStdString()).AsText(), writeValue(graph, value));
    return MakeDictionary(graph, valueType, entries);
}

Value WriteTexts(Graph& graph, const NewLockitInfo::Translations& texts)
{
    return WriteDictionary(graph, Type::String(), texts, Text::Write);
}

} // namespace

Value NrbfFormat<OneLanguageLockitInfo>::Write(Graph& graph, const OneLanguageLockitInfo& table)
{
    const Class& type = graph.Declare(
        {OneLanguageClass,
         std::string(ApplicationLibrary),
         {{"m_lang", Type::String()}, {"m_dict", DictionaryType(Type::String())}, {"locale", Type::String()}}});
    // The values stand in the order of the members declared above.
    return graph.Record(type, {Text::Write(graph, table.m_lang), WriteTexts(graph, SortedEntries(table.m_dict)),
                               Text::Write(graph, table.locale)});
}

OneLanguageLockitInfo NrbfFormat<OneLanguageLockitInfo>::Read(const Value& root)
{
    root.OfClass(OneLanguageClass);
    OneLanguageLockitInfo table{.m_lang = Text::Read(root["m_lang"]), .locale = Text::Read(root["locale"])};
    for (const auto& [key, text] : DictionaryEntries(root["m_dict"]))
        table.m_dict.insert(Text::FromUtf8(key), Text::Read(text));
    return table;
}

Value NrbfFormat<NewLockitInfo>::Write(Graph& graph, const NewLockitInfo& table)
{
    const Type texts = DictionaryType(Type::String());
    const Class& type =
        graph.Declare({AllLanguagesClass, std::string(ApplicationLibrary), {{"m_dict", DictionaryType(texts)}}});
    return graph.Record(type, {WriteDictionary(graph, texts, SortedEntries(table.m_dict), WriteTexts)});
}

NewLockitInfo NrbfFormat<NewLockitInfo>::Read(const Value& root)
{
    NewLockitInfo table;
    for (const auto& [key, texts] : DictionaryEntries(root.OfClass(AllLanguagesClass)["m_dict"])) {
        // operator[] creates the list, so a key without translations still gets its entry, with an
        // empty list.
        NewLockitInfo::Translations& translations = table.m_dict[Text::FromUtf8(key)];
        for (const auto& [locale, text] : DictionaryEntries(texts))
            translations.emplace_back(Text::FromUtf8(locale), Text::Read(text));
    }
    return table;
}
