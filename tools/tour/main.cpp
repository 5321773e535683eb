/*
 * Runs the registered legs one after another and counts what goes wrong in them. Each leg gets its
 * own Tour, and so its own game, and a LogWatch that turns logged errors into faults. A leg that
 * throws adds one fault and the next leg still runs. The exit code tells whether any fault was
 * found.
 */
#include "Tour.h"
#include "platform/storage/Preferences.h"
#include "startup/CommandLine.h"
#include "support/LogWatch.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Has to run before the walk, as the game reads its preferences when it starts.
void ChooseLocale(const GameHarness& game, const QString& locale)
{
    Preferences(game.DataPath("preferences.json")).SetString("current_custom_lockit", locale);
}

} // namespace

int main(int argc, char** argv)
{
    Application::PrepareProcess();
    const QGuiApplication qt(argc, argv);

    const QCommandLineOption locale("locale", "Show the game in this locale.", "CODE", "en-US");
    const QCommandLineOption size("size", "The size of the window.", "WxH", "540x960");
    const QCommandLineOption only("only", "Walk only this leg of the tour. May be repeated.", "LEG");
    QCommandLineParser parser;
    parser.setApplicationDescription("Taps through the game and saves a picture of every screen and popup.");
    parser.addHelpOption();
    parser.addOptions({locale, size, only});
    parser.addPositionalArgument("OUT", "The folder for the pictures.");
    parser.process(qt);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);
    const QDir out(parser.positionalArguments().front());
    out.mkpath(".");

    int faults = 0;
    // The map is sorted by name, so "daily" comes before "editor", whatever the order of
    // registration.
    for (const auto& [name, walk] : Tour::Legs()) {
        if (parser.isSet(only) && !parser.values(only).contains(name))
            continue;
        // The name is copied under a new one for the capture, while the counter is shared by all
        // legs.
        const auto report = [&faults, leg = name](const QString& fault) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(leg), qUtf8Printable(fault));
            ++faults;
        };
        // Stands outside the try block, so it still listens while the Tour is torn down, also
        // after an exception.
        LogWatch log(report);
        // The tour damages shipped files on purpose, which the serializer reports as errors.
        log.Allow("Cannot read");
        try {
            Tour tour(out, name);
            tour.Game.Options.WindowSize = ParseWindowSize(parser.value(size));
            ChooseLocale(tour.Game, parser.value(locale));
            walk(tour);
        } catch (const std::exception& error) {
            report(error.what());
        }
    }
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
