/*
 * Turns the argument list into LaunchOptions. The arguments are parsed and checked first, the
 * settings file is loaded next and the data folder is prepared last, so a bad argument is refused
 * before the folder is touched. A refusal leaves as std::runtime_error by way of Refuse, and an
 * unusable folder as DataFolderError, which the caller can tell apart.
 */
#include "startup/CommandLine.h"

#include "platform/ui/Viewport.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

const QString FolderFaultHint = ": the disk may be full, or the folder read-only";

[[noreturn]] void Refuse(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

} // namespace

QSize ParseWindowSize(const QString& text)
{
    // At most four digits a side keep toInt from overflowing. Text that does not match leaves both
    // captures empty, so the size becomes 0x0 and falls below any positive minimum: one check
    // refuses both faults.
    const QRegularExpressionMatch match = QRegularExpression(R"(^(\d{1,4})x(\d{1,4})$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const QSize smallest = Viewport::SmallestColumn;
    if (size.width() < smallest.width() || size.height() < smallest.height())
        Refuse(QString("--size takes WIDTHxHEIGHT, from %1x%2 up").arg(smallest.width()).arg(smallest.height()));
    return size;
}

LaunchOptions ReadCommandLine(const QStringList& arguments)
{
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption dataDir("data-dir", "Keep saves and preferences in <DIR>.", "DIR");
    const QCommandLineOption settings("settings", "Read the settings from <FILE>.", "FILE");
    const QCommandLineOption size("size", "Open the window at this size, such as 540x960.", "WxH");

    QCommandLineParser parser;
    parser.setApplicationDescription("Chess puzzles, and games against the built-in engine.");
    parser.addOptions({help, dataDir, settings, size});
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("LINK", "A link to open, such as orlendo://open?id=level&number=12.", "[LINK]");

    // Unlike process(), parse() neither prints nor exits, so the message can go through Refuse.
    if (!parser.parse(arguments))
        Refuse(parser.errorText() + " See --help.");
    // showHelp and showVersion end the process, so --help wins over --version.
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.positionalArguments().size() > 1)
        Refuse("only one link can be opened. See --help.");

    LaunchOptions options;
    // Without a link, value(0) gives an empty string rather than failing.
    options.Link = parser.positionalArguments().value(0);
    if (parser.isSet(size))
        options.WindowSize = ParseWindowSize(parser.value(size));
    options.Settings = Configuration::Load(parser.value(settings));
    options.Folders = AppFolders::Standard(parser.value(dataDir));
    if (!options.Folders.PrepareData())
        throw DataFolderError(
            ("cannot write to the data folder " + options.Folders.Data + FolderFaultHint).toStdString());
    return options;
}
