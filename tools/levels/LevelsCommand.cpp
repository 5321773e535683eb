#include "levels/LevelsCommand.h"

#include "levels/GenerateFEN.h"
#include "levels/LevelFiles.h"
#include "levels/ShippedLevels.h"
#include "levels/finder/FindLevels.h"
#include "platform/storage/Configuration.h"

#include <QCommandLineParser>

#include <iomanip>
#include <ostream>

namespace {

constexpr int StepFailed = 1;
constexpr int BadCommandLine = 2;
constexpr int LongestMate = 3;
constexpr int NameColumnWidth = 18;

class UsageError : public BuilderError
{
public:
    using BuilderError::BuilderError;
};

struct Option
{
    const char* Name;
    const char* Value;
    const char* Help;
};

constexpr Option Options[] = {
    {"folder", "DIR", "where packs, lists and XML sources are read and written (default: here)"},
    {"content", "DIR", "the folder of the text files (default: content)"},
    {"saves", "DIR", "the folder of old save files (default: Saves)"},
    {"page", "URL", "the puzzle page (default: the one in the settings)"},
    {"settings", "FILE", "the settings file (default: the user's own)"},
    {"count", "N", "how many positions to collect (default: 50)"},
    {"moves", "N", "moves to mate, 1 to 3; also gives the category (default: 3)"},
    {"above", "N", "the highest level number that set-premium leaves open (default: 0)"},
    {"first", "N", "the number of the first XML source written (default: 0)"},
    {"seed", "N", "of the random draws (default: the clock; for find, that of the shipped puzzles)"},
    {"games", "N", "how many games find plays (default: as for the shipped puzzles)"},
    {"threads", "N", "how many threads find uses (default: one for each core)"},
};

/// The options of one run, checked before any step begins.
struct Settings
{
    QString Folder;
    QString Content;
    QString Saves;
    QString Page;
    QString SettingsFile;
    std::optional<int> Count, Moves, Above, First, Seed, Games, Threads;
};

Settings ReadSettings(const QCommandLineParser& parser)
{
    const auto text = [&](const char* name, const QString& fallback = {}) {
        return parser.isSet(name) ? parser.value(name) : fallback;
    };
    const auto number = [&](const char* name, int least, int most = std::numeric_limits<int>::max()) {
        bool isNumber = false;
        const int value = parser.value(name).toInt(&isNumber);
        if (parser.isSet(name) && (!isNumber || value < least || value > most))
            throw UsageError(QString("--%1 takes a number from %2 to %3").arg(name).arg(least).arg(most));
        return isNumber ? std::optional(value) : std::nullopt;
    };
    return {.Folder = text("folder", "."),
            .Content = text("content", "content"),
            .Saves = text("saves", "Saves"),
            .Page = text("page"),
            .SettingsFile = text("settings"),
            .Count = number("count", 1),
            .Moves = number("moves", 1, LongestMate),
            .Above = number("above", -1),
            .First = number("first", 0, GenerateFEN::MaxDailySources - 1),
            .Seed = number("seed", 0),
            .Games = number("games", 1),
            .Threads = number("threads", 0)};
}

QUrl PageOf(const Settings& given)
{
    const QUrl url(given.Page.isEmpty() ? Configuration::Load(given.SettingsFile).PuzzlePage : given.Page);
    if (url.scheme() != "http" && url.scheme() != "https")
        throw BuilderError("give the http or https address of the puzzle page with --page, or in the settings");
    return url;
}

struct Run
{
    const Settings& Given;
    GenerateFEN& Builder;
    std::ostream& Out;
};

void Find(const Run& run)
{
    FinderOptions options{run.Given.Content.toStdString()};
    options.Seed = run.Given.Seed.value_or(options.Seed);
    options.Games = run.Given.Games.value_or(options.Games);
    options.Threads = run.Given.Threads.value_or(options.Threads);
    FindLevels(options, run.Out);
}

void LoadPage(const Run& run)
{
    if (!run.Builder.LoadHtml(PageOf(run.Given)))
        throw BuilderError("the page added no position");
}

struct Step
{
    const char* Name;
    const char* Help;
    void (*Do)(const Run&);
};

constexpr Step Steps[] = {
    {"build", "turn the text files of --content into Levels.bin and daily.bin",
     [](const Run& run) { ShippedLevels::Build(run.Given.Content, run.Given.Folder); }},
    {"find", "find and prove puzzles in the engine's own games, and write them to --content", Find},
    {"variety", "prove the puzzles of --content again, and count their kinds",
     [](const Run& run) { PrintVariety(run.Given.Content.toStdString(), run.Out); }},
    {"collect", "collect --count positions with a mate in --moves from the puzzle page",
     [](const Run& run) { run.Builder.LoadFEN(PageOf(run.Given)); }},
    {"load-page", "collect from one load of the puzzle page", LoadPage},
    {"generate", "make the working list from the collected positions",
     [](const Run& run) { run.Builder.GeneratedLevelContainer(); }},
    {"load-master", "read the pack from Levels.bin", [](const Run& run) { run.Builder.LoadMasterLevels(); }},
    {"load-slave", "read the working list from Levels_master.level",
     [](const Run& run) { run.Builder.LoadSlaveLevels(); }},
    {"merge", "put the working list's new levels at the front of the pack, locking some",
     [](const Run& run) { run.Builder.Merge(); }},
    {"set-premium", "lock 40 in 100 of the working list's levels numbered above --above",
     [](const Run& run) { run.Builder.SetPremium(run.Given.Above.value_or(0)); }},
    {"random-premium", "print one such draw",
     [](const Run& run) { run.Out << (run.Builder.SetRandomPreminum() ? "True\n" : "False\n"); }},
    {"save-bin", "write the working list to Levels_new.bin", [](const Run& run) { run.Builder.SaveBIN(); }},
    {"save-merge-bin", "write the pack to Levels_new.bin, and make it the working list",
     [](const Run& run) { run.Builder.SaveMergeBIN(); }},
    {"save-txt", "write the working list to Levels_new.level, as JSON", [](const Run& run) { run.Builder.SaveTXT(); }},
    {"save-xml", "write the working list to 4/ltemp_N.xml, from --first on",
     [](const Run& run) { run.Builder.SaveDailySources(run.Given.First.value_or(0)); }},
    {"daily", "turn 4/ltemp_N.xml into daily.bin and daily.level",
     [](const Run& run) { run.Builder.GenerateDailyLevels(); }},
    {"add-solved", "write Levels.bin: Levels_old.bin and the solved levels in --saves that it lacks",
     [](const Run& run) { run.Builder.FindNotSavedGame(run.Given.Saves); }},
    {"view", "show what is collected and loaded", [](const Run& run) { run.Builder.UpdateView(); }},
};

std::vector<Step> StepsNamed(const QStringList& names)
{
    std::vector<Step> steps;
    for (const QString& name : names) {
        const auto* step = std::ranges::find_if(Steps, [&](const Step& each) { return name == each.Name; });
        if (step == std::end(Steps))
            throw UsageError("there is no subcommand " + name);
        steps.push_back(*step);
    }
    return steps;
}

void PrintHelp(std::span<const Step> steps, std::ostream& out)
{
    const auto printRow = [&](const std::string& name, const char* help) {
        out << "  " << std::left << std::setw(NameColumnWidth) << name << help << '\n';
    };
    out << "Usage: tavrin-levels SUBCOMMAND... [OPTION...]\n\n"
           "Subcommands run in the order given. They share the collected positions, a working list of levels and the\n"
           "pack being built, which last only for the run unless a save- subcommand writes them:\n\n"
           "  tavrin-levels collect generate save-txt --moves 2\n"
           "  tavrin-levels load-master load-slave merge save-merge-bin --moves 2\n\n"
           "Subcommands:\n";
    for (const Step& step : steps)
        printRow(step.Name, step.Help);
    out << "\nOptions:\n";
    for (const Option& option : Options)
        printRow(std::string("--") + option.Name + ' ' + option.Value, option.Help);
}

void RunSteps(const QStringList& arguments, std::ostream& out)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const Option& option : Options)
        parser.addOption({option.Name, option.Help, option.Value});
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());

    const std::vector<Step> steps = StepsNamed(parser.positionalArguments());
    if (parser.isSet("help")) {
        PrintHelp(steps.empty() ? std::span<const Step>(Steps) : steps, out);
        return;
    }
    if (steps.empty())
        throw UsageError("a subcommand is needed");

    const Settings given = ReadSettings(parser);
    const auto clockSeed = static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count());
    GenerateFEN builder(given.Folder, given.Seed.value_or(clockSeed), out);
    builder.LEVEL_COUNT = given.Count.value_or(builder.LEVEL_COUNT);
    builder.LEVEL_TYPE = given.Moves.value_or(builder.LEVEL_TYPE);
    for (const Step& step : steps)
        step.Do({given, builder, out});
}

} // namespace

int RunLevelsCommand(const QStringList& arguments, std::ostream& out, std::ostream& errors)
{
    try {
        RunSteps(arguments, out);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        errors << "tavrin-levels: " << error.what() << "\nSee tavrin-levels --help.\n";
        return BadCommandLine;
    } catch (const std::runtime_error& error) {
        errors << "tavrin-levels: " << error.what() << '\n';
        return StepFailed;
    }
}
