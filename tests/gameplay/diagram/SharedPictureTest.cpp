/*
 * Tests the picture of the current position that is shared or saved, by reading the image back and
 * listing the squares that have something on them. Open starts a match from the FEN, ShareManager
 * writes the board as a PNG, and OccupiedSquares turns that file into square names. Saving is also
 * tried with no match open and with a disk that fails to write.
 */
#include "gameplay/match/MatchFixture.h"
#include "services/sharing/ShareManager.h"
#include "support/fakes/FailingDisk.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class SharedPicture : public MatchFixture
{
protected:
    /// The squares of the picture that have something on them, named as White sees them.
    static QString OccupiedSquares(const QImage& picture)
    {
        constexpr double Rim = 33;
        // On a picture 800 pixels wide a side is (800 - 66) / 8 = 91.75 pixels, so points stay
        // fractional and are rounded only when a pixel is read.
        const double side = (picture.width() - 2 * Rim) / 8;
        QStringList squares;
        for (int file = 0; file < 8; ++file) {
            for (int rank = 0; rank < 8; ++rank) {
                const auto grey = [&](double x, double y) {
                    return qGray(
                        picture.pixel(QPointF(Rim + (file + x) * side, Rim + (7 - rank + y) * side).toPoint()));
                };
                // The scan crosses the square at 0.6 of its height and compares every sample with
                // the corner at (0.1, 0.1), so light and dark squares need no colours of their
                // own. A grey difference above 60 counts as a piece.
                int contrast = 0;
                for (double x = 0.1; x < 0.9; x += 0.01)
                    contrast = std::max(contrast, std::abs(grey(x, 0.6) - grey(0.1, 0.1)));
                if (contrast > 60)
                    squares += QString(QChar('a' + file)) + QChar('1' + rank);
            }
        }
        return squares.join(' ');
    }

    bool Save(const QString& id)
    {
        std::optional<bool> result;
        ShareManager::Instance()->SaveIntoGallery(id, "Chess", {qApp, [&](bool success) { result = success; }});
        // Throws if the callback has not run yet, so the save has to answer before SaveIntoGallery
        // returns.
        return result.value();
    }

    static constexpr auto Fen = "4k3/8/8/8/8/8/1P6/4K3 w - - 0 1";
};

TEST_F(SharedPicture, IsAPngOfThePositionAsItStands)
{
    Open(Level(Fen));
    ShareManager::Instance()->ShareImageBoard();
    const QImage shared(game.DataPath("Saves/Other/screen.png"), "PNG");
    ASSERT_EQ(shared.size(), QSize(800, 800));
    EXPECT_EQ(OccupiedSquares(shared), "b2 e1 e8");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), shared);
    EXPECT_EQ(game.Toasts.size(), 1);

    board.Move("b2b4");
    ASSERT_TRUE(Save("7"));
    EXPECT_EQ(OccupiedSquares(QImage(game.Options.Folders.Pictures + "/Chess/tavrin_7.png", "PNG")), "b4 e1 e8");
}

TEST_F(SharedPicture, ASaveFailsWithoutABoardOrRoomOnTheDisk)
{
    EXPECT_FALSE(Save("1"));

    Open(Level(Fen));
    for (const char* file : {"Other/tavrin_1.png", "Chess/tavrin_1.png"}) {
        const FailingDisk disk(Files::WriteStep::Write, file);
        EXPECT_FALSE(Save("1")) << file;
    }
}

} // namespace
