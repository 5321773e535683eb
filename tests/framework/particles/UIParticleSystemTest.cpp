#include "framework/particles/UIParticleSystem.h"

#include "framework/particles/UIParticle.h"
#include "support/WidgetTest.h"

namespace {

class UIParticleSystemTest : public WidgetTest
{
protected:
    UIParticleSystem& Emitter(const QByteArray& parameters)
    {
        return Show<UIParticleSystem>(R"(Item { UIParticleSystem { spriteName: "spark"; maxParticles: 5; )" +
                                      parameters + "} }");
    }
};

TEST_F(UIParticleSystemTest, AFullEmitterWaitsAndSavesNothingUp)
{
    auto& emitter = Emitter("emissionRate: 10; particleLifespan: 100");
    game.Wait(5);
    EXPECT_EQ(emitter.Particles.size(), 5U);
    EXPECT_LT(emitter.EmitCounter, 0.1);
    EXPECT_TRUE(emitter.IsPlaying);

    emitter.ResetSystem();
    EXPECT_TRUE(emitter.Item()->childItems().isEmpty());
}

TEST_F(UIParticleSystemTest, AfterItsDurationTheLastParticlesLiveOutTheirLives)
{
    auto& emitter = Emitter("emissionRate: 4; duration: 2; particleLifespan: 1");
    game.Wait(2.1);
    EXPECT_FALSE(emitter.IsPlaying);
    EXPECT_FALSE(emitter.Particles.empty());
    game.Wait(1);
    EXPECT_TRUE(emitter.Particles.empty());
}

TEST_F(UIParticleSystemTest, AParticleWithoutALifespanIsNeverSeen)
{
    auto& emitter = Emitter("particleLifespan: 0");
    EXPECT_FALSE(emitter.AddParticle()->Item()->isVisible());
    game.Step();
    EXPECT_TRUE(emitter.Particles.empty());
}

TEST_F(UIParticleSystemTest, AThrownParticleRisesFallsShrinksAndFades)
{
    auto& emitter = Emitter(R"(particleLifespan: 2; angle: 90; speed: 100; gravity: Qt.vector2d(20, -100)
                               finishParticleSize: 0; finishColor: "#00ffffff")");
    const QQuickItem* sprite = emitter.AddParticle()->Item();
    game.Wait(1);
    EXPECT_NEAR(sprite->x(), 10, 1);
    EXPECT_NEAR(sprite->y(), -50, 1);
    EXPECT_NEAR(sprite->scale(), 0.5, 0.01);
    EXPECT_NEAR(sprite->opacity(), 0.5, 0.01);
}

TEST_F(UIParticleSystemTest, WithoutAFinishRadiusACirclingParticleKeepsItsRadiusAndSize)
{
    auto& emitter = Emitter(R"(emitterType: UIParticleSystem.Radius; particleLifespan: 2; startRadius: 30
                               finishRadius: -1; finishParticleSize: 0; rotatePerSecond: 90)");
    const QQuickItem* sprite = emitter.AddParticle()->Item();
    game.Wait(1);
    EXPECT_NEAR(sprite->x(), 0, 0.1);
    EXPECT_NEAR(sprite->y(), 30, 0.1);
    EXPECT_EQ(sprite->scale(), 1);
}

TEST_F(UIParticleSystemTest, AParticleInWorldSpaceStaysBehindWhenTheEmitterMoves)
{
    auto& emitter = Emitter("simulationSpace: UIParticleSystem.World; particleLifespan: 2");
    const QQuickItem* sprite = emitter.AddParticle()->Item();
    game.Step();
    emitter.Item()->setX(40);
    game.Step();
    EXPECT_NEAR(sprite->x(), -40, 0.01);
}

} // namespace
