#pragma once

#include "platform/engine/Component.h"

#include <QVector2D>
#include <QVector4D>

class UIParticleSystem;

/// One sprite of an emitter. Its colour, size and spin change evenly over its life; a subclass moves it.
class UIParticle : public Component
{
public:
    /// The base, give or take the variance.
    static float Random(float base, float variance);

    UIParticleSystem* ParticleSystem = nullptr;
    QVector2D Pos;
    QPointF StartPos;
    QVector4D Color;
    QVector4D DeltaColor;
    float Size = 0;
    float DeltaSize = 0;
    float Rotation = 0;
    float DeltaRotation = 0;
    float TimeToLive = 0;

protected:
    void Start() override { Setup(); }
    void Update() override;

    virtual void Setup();
    virtual void Activate();

    /// The change a second that spreads this much over the particle's life. A particle born without a life gets none:
    /// divided by zero, its colour and size would be infinite, or not numbers at all, for the one step it lives.
    template <class Value>
    Value OverLife(Value change) const
    {
        return TimeToLive > 0 ? change / TimeToLive : Value();
    }
    bool KeepsItsSize() const;

private:
    void Draw();
};

/// Flies under gravity, and is pushed away from its source and round it.
class UIGravityParticle : public UIParticle
{
public:
    QVector2D Dir;
    float RadialAccel = 0;
    float TangentialAccel = 0;

protected:
    void Setup() override;
    void Activate() override;
};

/// Circles its source.
class UIRadiusParticle : public UIParticle
{
public:
    float Angle = 0;
    /// In radians, like the angle.
    float DegreesPerSecond = 0;
    float Radius = 0;
    float DeltaRadius = 0;

protected:
    void Setup() override;
    void Activate() override;
};
