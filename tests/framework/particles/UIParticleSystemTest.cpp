/*
 * Builds emitters and stacking modifiers from snippets of QML, moves the game's time on and reads
 * back positions, scales, opacities and z values. Tests that need one particular sprite add it by
 * hand with AddParticle and follow its item, while the others let the emission rate fill the
 * emitter.
 */
#include "framework/particles/UIParticleSystem.h"

#include "framework/particles/RenderQueueModifier.h"
#include "framework/particles/UIParticle.h"
#include "support/WidgetTest.h"

namespace {

class UIParticleSystemTest : public WidgetTest
{
protected:
    // The parameters are pasted inside the braces of the UIParticleSystem, after a limit of 5
    // particles that holds for each emitter made here.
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
    // At 10 a second one particle is due every 0.1 s. The emitter is full after about half a
    // second, and if the counter ran on through the rest of the 5 s, a burst would follow as soon
    // as there was room.
    EXPECT_LT(emitter.EmitCounter, 0.1);
    EXPECT_TRUE(emitter.IsPlaying);

    emitter.ResetSystem();
    EXPECT_TRUE(emitter.Item()->childItems().isEmpty());
}

TEST_F(UIParticleSystemTest, AfterItsDurationTheLastParticlesLiveOutTheirLives)
{
    auto& emitter = Emitter("emissionRate: 4; duration: 2; particleLifespan: 1");
    // Emission ends at 2 s, but particles born during the last second are still alive at 2.1 s.
    // One second later even the youngest has passed its lifespan of 1.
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
    // After 1 s gravity has moved it 20 / 2 = 10 to the right. It has risen 100 - 100 / 2 = 50,
    // which is -50 because y grows downwards in an item. Half of its life of 2 s is over, so size
    // and opacity are halfway to zero.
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
    // A quarter turn at 90 degrees a second leaves it straight below the centre at the start
    // radius of 30. The finish size of 0 has no effect here.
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
    // The position is relative to the emitter's item, so standing still in the world while that
    // item moves by 40 reads as -40.
    EXPECT_NEAR(sprite->x(), -40, 0.01);
}

TEST_F(UIParticleSystemTest, AModifierKeepsItsItemJustBehindTheTargetAndFollowsOnlyItsChanges)
{
    QQuickItem* root = Show(R"(Item {
        Item { id: widget; objectName: "Widget"; z: 7 }
        Item { objectName: "Sparks"; RenderQueueModifier { target: widget; type: RenderQueueModifier.BACK } } })");
    QQuickItem& sparks = game.Get("Sparks");
    EXPECT_EQ(sparks.z(), 6);

    // What the widget did not change stays as it was set.
    sparks.setZ(0);
    game.Step();
    EXPECT_EQ(sparks.z(), 0);
    game.Get("Widget").setZ(9);
    game.Step();
    EXPECT_EQ(sparks.z(), 8);
    Destroy(root);
}

TEST_F(UIParticleSystemTest, AModifierStacksByTheSiblingThatHoldsTheTargetWhileTheTargetIsDrawn)
{
    QQuickItem* root = Show(R"(Item {
        Item { z: 3; Item { Item { id: deep } } }
        Item { id: hidden; objectName: "Hidden"; visible: false; z: 5 }
        Item { objectName: "Front"; RenderQueueModifier { target: deep } }
        Item { objectName: "Waiting"; RenderQueueModifier { target: hidden } } })");
    // The target has a z of 0 itself. What counts is its ancestor beside Front, which has 3, so
    // Front gets 3 + 1 = 4.
    EXPECT_EQ(game.Get("Front").z(), 4);
    EXPECT_EQ(game.Get("Waiting").z(), 0);

    FindByName<QQuickItem>(root, "Hidden")->setVisible(true);
    game.Step();
    // The modifier left its item alone while the target was hidden, and catches up once it is
    // shown: 5 + 1 = 6.
    EXPECT_EQ(game.Get("Waiting").z(), 6);
}

} // namespace
