/*
 * Gives each particle its random start values and rates of change, then moves and draws it frame
 * by frame. Setup runs once, from Start; after that, each Update counts down the life, lets
 * Activate advance the values and has Draw copy them to the sprite. The gravity and radius kinds
 * extend Setup and Activate, calling the base first, and differ in how they work out Pos.
 */
#include "framework/particles/UIParticle.h"

#include "framework/particles/UIParticleSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ports/IRandom.h"
#include "platform/ui/Sprite.h"

#include <QtMath>

namespace {

constexpr auto DeltaTime = static_cast<float>(FrameLoop::DeltaTime);
// Each tint is a picture of its own, so a changing colour goes in steps that particles can share.
constexpr float TintSteps = 15;

QVector4D RandomColor(const QColor& base, const QColor& variance)
{
    return {UIParticle::Random(base.redF(), variance.redF()), UIParticle::Random(base.greenF(), variance.greenF()),
            UIParticle::Random(base.blueF(), variance.blueF()), UIParticle::Random(base.alphaF(), variance.alphaF())};
}

/// White leaves the sprite its own colours.
QColor TintOf(const QVector4D& color)
{
    // Sixteen levels a channel: 0.5 becomes 7.5 steps, rounds to 8 and comes out as 0.533. The
    // clamp is needed because a colour with its variance can leave the range of 0 to 1.
    const auto step = [](float value) { return std::round(std::clamp(value, 0.0F, 1.0F) * TintSteps) / TintSteps; };
    // Alpha is left out and drawn as opacity, so fading makes no further tints.
    const QColor tint = QColor::fromRgbF(step(color.x()), step(color.y()), step(color.z()));
    return tint == Qt::white ? Qt::transparent : tint;
}

QVector2D Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

float UIParticle::Random(float base, float variance)
{
    // A base of 10 with a variance of 2 gives values from 8 to 12.
    return base + variance * static_cast<float>(Resolve<IRandom>().Real(-1, 1));
}

void UIParticle::Update()
{
    TimeToLive -= DeltaTime;
    if (TimeToLive <= 0) {
        // This destroys the particle's own item, so nothing may follow but the return.
        ParticleSystem->RemoveParticle(this);
        return;
    }
    Activate();
    Draw();
}

void UIParticle::Setup()
{
    const UIParticleSystem& system = *ParticleSystem;
    // Drawn first, because OverLife divides by it below and in the subclasses. A variance larger
    // than the lifespan can give a negative life, which becomes 0.
    TimeToLive = std::max(0.0F, Random(system.ParticleLifespan, system.ParticleLifespanVariance));
    Pos = {Random(system.SourcePosition.x(), system.SourcePositionVariance.x()),
           Random(system.SourcePosition.y(), system.SourcePositionVariance.y())};

    Color = RandomColor(system.StartColor, system.StartColorVariance);
    // A rate per second: alpha going from 1 to 0 over two seconds changes by -0.5.
    DeltaColor = OverLife(RandomColor(system.FinishColor, system.FinishColorVariance) - Color);

    Size = std::max(0.0F, Random(system.StartParticleSize, system.StartParticleSizeVariance));
    if (!KeepsItsSize())
        DeltaSize =
            OverLife(std::max(0.0F, Random(system.FinishParticleSize, system.FinishParticleSizeVariance)) - Size);

    Rotation = Random(system.RotationStart, system.RotationStartVariance);
    DeltaRotation = OverLife(Random(system.RotationEnd, system.RotationEndVariance) - Rotation);

    // Remembers where the emitter stood at birth. In local space StartPos stays at zero, so the
    // particle travels with its emitter.
    if (system.SimulationSpace == UIParticleSystem::UIParticleSimulationSpace::World)
        StartPos = system.Item()->mapToScene({});
}

void UIParticle::Activate()
{
    Color += DeltaColor * DeltaTime;
    // The last step can overshoot a finish size of 0, and a negative scale would mirror the
    // sprite.
    Size = std::max(0.0F, Size + DeltaSize * DeltaTime);
    Rotation += DeltaRotation * DeltaTime;
}

bool UIParticle::KeepsItsSize() const
{
    return qFuzzyCompare(ParticleSystem->FinishRadius, UIParticleSystem::Unlimited);
}

void UIParticle::Draw()
{
    const bool inWorld = ParticleSystem->SimulationSpace == UIParticleSystem::UIParticleSimulationSpace::World;
    // Mapped back on each draw, so the particle holds its place in the scene while the emitter
    // moves.
    const QPointF source = inWorld ? ParticleSystem->Item()->mapFromScene(StartPos) : StartPos;

    auto* sprite = static_cast<Sprite*>(Item());
    // Pos has y pointing up, the item has it pointing down.
    sprite->setPosition(source + QPointF(Pos.x(), -Pos.y()));
    sprite->setScale(Size);
    // Rotation is a spin, added up frame by frame. It is subtracted because Qt Quick turns
    // clockwise for positive angles.
    sprite->setRotation(sprite->rotation() - Rotation);
    sprite->SetTint(TintOf(Color));
    sprite->setOpacity(Color.w());
    sprite->setVisible(true);
}

void UIGravityParticle::Setup()
{
    UIParticle::Setup();
    const UIParticleSystem& system = *ParticleSystem;
    const float angle = qDegreesToRadians(Random(system.Angle, system.AngleVariance));
    Dir = Heading(angle) * Random(system.Speed, system.SpeedVariance);
    RadialAccel = Random(system.RadialAcceleration, system.RadialAccelVariance);
    TangentialAccel = Random(system.TangentialAcceleration, system.TangentialAccelVariance);
    if (system.RotationIsDir)
        Rotation = -qRadiansToDegrees(std::atan2(Dir.y(), Dir.x()));
}

void UIGravityParticle::Activate()
{
    UIParticle::Activate();
    // Exactly at the source this is a zero vector, so only gravity acts there.
    const QVector2D radial = Pos.normalized();
    // The radial direction turned a quarter anticlockwise: (1, 0) gives (0, 1).
    const QVector2D tangential(-radial.y(), radial.x());
    Dir += (radial * RadialAccel + tangential * TangentialAccel + ParticleSystem->Gravity) * DeltaTime;
    Pos += Dir * DeltaTime;
}

void UIRadiusParticle::Setup()
{
    UIParticle::Setup();
    const UIParticleSystem& system = *ParticleSystem;
    Radius = Random(system.StartRadius, system.StartRadiusVariance);
    // A finish radius of -1 is a marker, not a length; without this test the circle would shrink
    // towards it.
    if (!KeepsItsSize())
        DeltaRadius = OverLife(Random(system.FinishRadius, system.FinishRadiusVariance) - Radius);
    Angle = qDegreesToRadians(Random(system.Angle, system.AngleVariance));
    DegreesPerSecond = qDegreesToRadians(Random(system.RotatePerSecond, system.RotatePerSecondVariance));
}

void UIRadiusParticle::Activate()
{
    UIParticle::Activate();
    Angle += DegreesPerSecond * DeltaTime;
    Radius += DeltaRadius * DeltaTime;
    // The minus puts angle 0 on the left: a radius of 10 gives (-10, 0). Pos is replaced outright,
    // so the position drawn in the base Setup does not count here.
    Pos = -Heading(Angle) * Radius;
}
