#pragma once

#include "platform/engine/Component.h"

#include <QColor>
#include <QVector2D>

class UIParticle;

/// Emits sprites from the middle of its item, while that is shown. Its y axis points up and its angles run
/// anticlockwise. Each particle draws every value anew: the base, give or take the variance.
class UIParticleSystem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString atlas MEMBER Atlas)
    Q_PROPERTY(QString spriteName MEMBER SpriteName)
    Q_PROPERTY(UIParticleSimulationSpace simulationSpace MEMBER SimulationSpace)
    Q_PROPERTY(UIParticleMode emitterType MEMBER EmitterType)
    Q_PROPERTY(int maxParticles MEMBER MaxParticles)
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(float emissionRate MEMBER EmissionRate)
    Q_PROPERTY(float particleLifespan MEMBER ParticleLifespan)
    Q_PROPERTY(float particleLifespanVariance MEMBER ParticleLifespanVariance)
    Q_PROPERTY(QVector2D sourcePosition MEMBER SourcePosition)
    Q_PROPERTY(QVector2D sourcePositionVariance MEMBER SourcePositionVariance)
    Q_PROPERTY(QColor startColor MEMBER StartColor)
    Q_PROPERTY(QColor startColorVariance MEMBER StartColorVariance)
    Q_PROPERTY(QColor finishColor MEMBER FinishColor)
    Q_PROPERTY(QColor finishColorVariance MEMBER FinishColorVariance)
    Q_PROPERTY(float startParticleSize MEMBER StartParticleSize)
    Q_PROPERTY(float startParticleSizeVariance MEMBER StartParticleSizeVariance)
    Q_PROPERTY(float finishParticleSize MEMBER FinishParticleSize)
    Q_PROPERTY(float finishParticleSizeVariance MEMBER FinishParticleSizeVariance)
    Q_PROPERTY(float rotationStart MEMBER RotationStart)
    Q_PROPERTY(float rotationStartVariance MEMBER RotationStartVariance)
    Q_PROPERTY(float rotationEnd MEMBER RotationEnd)
    Q_PROPERTY(float rotationEndVariance MEMBER RotationEndVariance)
    Q_PROPERTY(float angle MEMBER Angle)
    Q_PROPERTY(float angleVariance MEMBER AngleVariance)
    Q_PROPERTY(QVector2D gravity MEMBER Gravity)
    Q_PROPERTY(float speed MEMBER Speed)
    Q_PROPERTY(float speedVariance MEMBER SpeedVariance)
    Q_PROPERTY(float radialAcceleration MEMBER RadialAcceleration)
    Q_PROPERTY(float radialAccelVariance MEMBER RadialAccelVariance)
    Q_PROPERTY(float tangentialAcceleration MEMBER TangentialAcceleration)
    Q_PROPERTY(float tangentialAccelVariance MEMBER TangentialAccelVariance)
    Q_PROPERTY(bool rotationIsDir MEMBER RotationIsDir)
    Q_PROPERTY(float startRadius MEMBER StartRadius)
    Q_PROPERTY(float startRadiusVariance MEMBER StartRadiusVariance)
    Q_PROPERTY(float finishRadius MEMBER FinishRadius)
    Q_PROPERTY(float finishRadiusVariance MEMBER FinishRadiusVariance)
    Q_PROPERTY(float rotatePerSecond MEMBER RotatePerSecond)
    Q_PROPERTY(float rotatePerSecondVariance MEMBER RotatePerSecondVariance)

public:
    enum class UIParticleSimulationSpace
    {
        Local,
        World
    };
    Q_ENUM(UIParticleSimulationSpace)

    enum class UIParticleMode
    {
        Gravity,
        Radius
    };
    Q_ENUM(UIParticleMode)

    static constexpr float Unlimited = -1;

    using Component::Component;

    /// Removes every particle and plays from the beginning.
    void ResetSystem();
    /// Emits no more. The living particles finish their lives.
    void StopSystem() { IsPlaying = false; }
    /// Null when MaxParticles are alive.
    UIParticle* AddParticle();
    void RemoveParticle(UIParticle* particle);

    // The sprite: a folder of the assets, and an SVG in it.
    QString Atlas = "pictures";
    QString SpriteName;

    // Emission. A duration of -1 is for ever; the rate is in particles a second.
    UIParticleSimulationSpace SimulationSpace = UIParticleSimulationSpace::Local;
    UIParticleMode EmitterType = UIParticleMode::Gravity;
    int MaxParticles = 0;
    float Duration = Unlimited;
    float EmissionRate = 0;

    // Every particle. Sizes are scales of the emitter's own size; rotations are in degrees a frame.
    float ParticleLifespan = 0;
    float ParticleLifespanVariance = 0;
    QVector2D SourcePosition;
    QVector2D SourcePositionVariance;
    QColor StartColor = Qt::white;
    QColor StartColorVariance = Qt::transparent;
    QColor FinishColor = Qt::white;
    QColor FinishColorVariance = Qt::transparent;
    float StartParticleSize = 1;
    float StartParticleSizeVariance = 0;
    float FinishParticleSize = 1;
    float FinishParticleSizeVariance = 0;
    float RotationStart = 0;
    float RotationStartVariance = 0;
    float RotationEnd = 0;
    float RotationEndVariance = 0;
    float Angle = 0;
    float AngleVariance = 0;

    // Gravity mode.
    QVector2D Gravity;
    float Speed = 0;
    float SpeedVariance = 0;
    float RadialAcceleration = 0;
    float RadialAccelVariance = 0;
    float TangentialAcceleration = 0;
    float TangentialAccelVariance = 0;
    bool RotationIsDir = false;

    // Radius mode. With a finish radius of -1, radius and size stay as they start.
    float StartRadius = 0;
    float StartRadiusVariance = 0;
    float FinishRadius = 0;
    float FinishRadiusVariance = 0;
    float RotatePerSecond = 0;
    float RotatePerSecondVariance = 0;

    std::vector<UIParticle*> Particles;
    double EmitCounter = 0;
    double Elapsed = 0;
    bool IsPlaying = false;

protected:
    void Start() override { ResetSystem(); }
    void Update() override;

private:
    bool IsFull() const { return std::ssize(Particles) >= MaxParticles; }
};
