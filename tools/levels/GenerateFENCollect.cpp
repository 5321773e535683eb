#include "levels/GenerateFEN.h"
#include "levels/LevelFiles.h"
#include "platform/desktop/QtHttpClient.h"

#include <QEventLoop>
#include <QRegularExpression>

#include <thread>

namespace {

HttpResponse Fetch(const QUrl& url)
{
    QtHttpClient client;
    QEventLoop loop;
    HttpResponse answer;
    client.Get(url, {&loop, [&](const HttpResponse& response) {
                         answer = response;
                         loop.quit();
                     }});
    loop.exec();
    return answer;
}

/// From a line such as "var fen = '8/8/...';".
QString FenOf(const QString& line)
{
    const qsizetype start = line.indexOf('\'') + 1;
    const qsizetype end = line.indexOf(';') - 1;
    return start > 0 && end > start ? line.sliced(start, end - start) : QString();
}

/// From a line such as "var maxMoves = 3;". 0 when there is no digit in that place.
int MovesOf(const QString& line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? 0 : line.mid(equals + 2, 1).toInt();
}

} // namespace

void GenerateFEN::LoadFEN(const QUrl& page)
{
    for (int fruitless = 0; lines.size() < LEVEL_COUNT;) {
        Log(QString("Find level = %1").arg(lines.size()));
        // A page without a position, such as a page of errors, is one more fruitless page: ending the collection on
        // it would leave it short of its count without a word.
        fruitless = LoadHtml(page) ? 0 : fruitless + 1;
        if (fruitless == MaxFruitlessPages)
            throw BuilderError(QString("%1 pages in a row failed or added nothing").arg(fruitless));
    }
    Log("Complete");
}

bool GenerateFEN::LoadHtml(const QUrl& page)
{
    std::this_thread::sleep_for(PagePause);
    const HttpResponse response = Fetch(page);
    if (!response.Ok) {
        Log("Error .. cannot load " + page.toDisplayString());
        return false;
    }
    return TakePositions(QString::fromUtf8(response.Body));
}

bool GenerateFEN::TakePositions(const QString& html)
{
    const QStringList pageLines = html.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts);
    const int moves = MovesOf(pageLines.filter("var maxMoves").value(0));
    if (moves != LEVEL_TYPE)
        return false;

    const qsizetype countBefore = lines.size();
    for (const QString& line : pageLines.filter("var fen = ")) {
        const QString fen = FenOf(line);
        if (const auto fault = LevelPack::FindFault(fen)) {
            Log(*fault);
        } else if (!lines.contains(fen)) {
            lines.append(fen);
            steps.append(moves);
            Log(fen);
        }
    }
    return lines.size() > countBefore;
}
