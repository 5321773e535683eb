/*
 * Checks which link texts lead to a level being asked for, either raised through ILinks while
 * running or given at launch. Accepted numbers reach the subscribers of OnOpenWithDeepLink and
 * stay in LevelDeepLink.
 */
#include "framework/navigation/ILevelLinks.h"
#include "platform/ports/ILinks.h"
#include "services/ServicesRoom.h"
#include "services/links/DeepLinksManager.h"

using testing::ElementsAre;

namespace {

using Links = ServicesRoom;

TEST_F(Links, OnlyAWellFormedLevelLinkAsksForALevel)
{
    Game.Options.Settings.StorePage = "https://store.example/app?id=tavrin";
    StartServices();
    std::vector<int> levels;
    Resolve<ILevelLinks>().OnOpenWithDeepLink.Subscribe(&Owner, [&](int level) { levels.push_back(level); });

    // Only the first two links pass: spaces around the number and a part without a value do no
    // harm. Refused are a missing, empty, encoded or repeated number, and 2147483648, one more
    // than an int holds.
    for (const char* link : {"orlendo://open?id=level&number=12", "x?number= 7 &flag&id=level=2?number=8", "",
                             "orlendo://open", "orlendo://notification?", "x?id=menu&number=1", "x?id=level",
                             "x?number=1", "x?id=level&number=7x", "x?id=level&number=", "x?id=level&number=%31",
                             "x?id=level&number=2147483648", "x?id=level&number=1&number=2"})
        Resolve<ILinks>().LinkActivated.Raise(link);
    // The refused links after the second one have not cleared the 7.
    EXPECT_EQ(Resolve<ILevelLinks>().LevelDeepLink, 7);

    DeepLinksManager::Instance().FakeLink();
    EXPECT_THAT(levels, ElementsAre(12, 7, 5));
}

TEST_F(Links, TheLaunchLinkIsTakenUpOnceUnlessItIsMalformed)
{
    // The second link repeats its id and is refused, so the level stays 0, but the link is used up
    // all the same.
    for (const auto& [link, level] : {std::pair{"x?id=level&number=3", 3}, {"x?id=level&number=3&id=level", 0}}) {
        Game.Options.Link = link;
        StartServices();
        EXPECT_EQ(Resolve<ILevelLinks>().LevelDeepLink, level);
        EXPECT_EQ(DeepLinksManager::Instance().Link, "");
        Game.Stop();
    }
}

TEST_F(Links, NoLevelIsAskedForOnceTheApplicationStops)
{
    StartServices();
    std::vector<int> levels;
    Resolve<ILevelLinks>().OnOpenWithDeepLink.Subscribe(&Owner, [&](int level) { levels.push_back(level); });
    Resolve<ILinks>().LinkActivated.Raise("x?id=level&number=4");
    Container::Current().Stop();
    Resolve<ILinks>().LinkActivated.Raise("x?id=level&number=5");
    EXPECT_THAT(levels, ElementsAre(4));
}

} // namespace
