#include "framework/device/AndroidQueryPermission.h"
#include "framework/device/CamShot.h"
#include "framework/device/InternetReachabilityController.h"
#include "platform/engine/Stage.h"
#include "support/GameHarness.h"
#include "support/WidgetTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class DeviceHelpers : public testing::Test
{
protected:
    void SetUp() override { Game.StartEngine(); }

    GameHarness Game;
    QObject Owner;
};

TEST_F(DeviceHelpers, AChangeOfReachabilityIsToldOnceToThoseWhoStillListen)
{
    using enum NetworkReachability;
    auto& controller = InternetReachabilityController::Instance();
    std::vector<NetworkReachability> told;
    QObject leaver;
    // This listener fails the test if it is called, which proves that leaving takes effect.
    controller.SubscribeToInternetStatusChange({&leaver, [] { ADD_FAILURE(); }});
    controller.SubscribeToInternetStatusChange({&Owner, [&](NetworkReachability now) { told.push_back(now); }});
    controller.UnsubscribeFromInternetStatusChange(&leaver);

    // Being online at first tells nothing and the repeated false is no change, so four steps give
    // two reports.
    for (const bool isOnline : {true, false, false, true}) {
        Game.Network.IsOnline = isOnline;
        Game.Wait(2.1);
    }

    EXPECT_THAT(told, ElementsAre(NotReachable, ReachableViaLocalAreaNetwork));
}

TEST(CamShotAntialiasing, SmoothsTheEdgesThatFallBetweenPixelsBelowApiLevel28)
{
    for (const auto& [api, isSmoothed] : {std::pair{27, true}, {28, false}}) {
        GameHarness game;
        // The level has to be set before the engine starts.
        game.Device.Api = api;
        game.StartEngine();
        // A black bar whose edges fall on the middle of a pixel.
        auto* rig = WidgetTest::Make("Item { Rectangle { anchors.fill: parent; color: 'white' }\n"
                                     "       Rectangle { x: 1.5; width: 3; height: 8; color: 'black' } }",
                                     Stage::Instance().OverlayRoot());
        AddComponent<CamShot>(rig);

        const QImage picture = QImage::fromData(CamShot::instance()->MakePngFromOurVirtualThingy(8, 8, 8, true), "PNG");
        ASSERT_EQ(picture.size(), QSize(8, 8)) << api;
        bool hasGrey = false;
        for (int x = 0; x < picture.width(); ++x) {
            // The bar reaches from 1.5 to 4.5, so smoothing mixes black and white in columns 1 and
            // 4. Without it the row holds only values near 0 or 255, outside the bounds below.
            const int value = qGray(picture.pixel(x, 4));
            hasGrey = hasGrey || (value > 40 && value < 215);
        }
        EXPECT_EQ(hasGrey, isSmoothed) << api;
    }
}

TEST_F(DeviceHelpers, PermissionsAreAskedInTurnWhateverTheAnswers)
{
    using enum Permission;
    bool isDone = false;
    AndroidQueryPermission::RequestPermissions({WriteExternalStorage, PostNotifications},
                                               {&Owner, [&] { isDone = true; }});
    EXPECT_THAT(Game.Device.RequestedPermissions, ElementsAre(WriteExternalStorage));

    // A refusal does not break the chain: the second permission is asked for only now, and the
    // callback waits for the last answer.
    Game.Device.AnswerPermission(false);
    EXPECT_THAT(Game.Device.RequestedPermissions, ElementsAre(WriteExternalStorage, PostNotifications));
    EXPECT_FALSE(isDone);

    Game.Device.AnswerPermission(true);
    EXPECT_TRUE(isDone);
}

TEST_F(DeviceHelpers, ACaptureIsAPngOfTheRigsProportionsAndLeavesTheRigHidden)
{
    auto* rig = new QQuickItem(Stage::Instance().OverlayRoot());
    AddComponent<CamShot>(rig)->back = Qt::red;

    // The longer side comes out as 800 and the other keeps the proportion, rounded down: 3 to 1
    // gives 800 by 266.
    for (const auto& [asked, made] : {std::pair{QSize(400, 800), QSize(400, 800)}, {QSize(3, 1), QSize(800, 266)}}) {
        const QByteArray png =
            CamShot::instance()->MakePngFromOurVirtualThingy(asked.width(), asked.height(), 800, false);
        const QImage picture = QImage::fromData(png, "PNG");
        ASSERT_EQ(picture.size(), made);
        EXPECT_EQ(picture.pixelColor(5, 5), Qt::red);
    }
    EXPECT_FALSE(rig->isVisible());

    Destroy(rig);
    // Destroying the rig also clears the shared instance, so later callers get null and not a
    // dangling pointer.
    EXPECT_EQ(CamShot::instance(), nullptr);
}

} // namespace
