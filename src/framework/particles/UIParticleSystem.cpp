/*
 * Turns elapsed time into particles at the emission rate, and owns the list of those alive. Update
 * adds them through AddParticle, and a particle whose life is over calls RemoveParticle on itself,
 * which makes room under MaxParticles again.
 */
#include "framework/particles/UIParticleSystem.h"

#include "framework/particles/UIParticle.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Sprite.h"

void UIParticleSystem::ResetSystem()
{
    // The list is emptied before the items go, so it holds no pointer to a destroyed particle.
    for (UIParticle* particle : std::exchange(Particles, {}))
        Destroy(particle->SceneObject());
    EmitCounter = 0;
    Elapsed = 0;
    IsPlaying = true;
}

UIParticle* UIParticleSystem::AddParticle()
{
    if (IsFull())
        return nullptr;
    if (EmitterType != UIParticleMode::Gravity && EmitterType != UIParticleMode::Radius)
        throw std::out_of_range("emitterType error");

    const QVariantMap look{{"source", AssetUrl(Atlas + '/' + SpriteName + ".svg")},
                           {"width", Item()->width()},
                           {"height", Item()->height()}};
    QObject* sprite = Templates::Instance().Instantiate("Particle", Item(), look);
    UIParticle* particle = nullptr;
    if (EmitterType == UIParticleMode::Gravity)
        particle = AddComponent<UIGravityParticle>(sprite);
    else
        particle = AddComponent<UIRadiusParticle>(sprite);
    // The particle's Setup reads its ranges through this pointer, so it must be set before the
    // particle starts.
    particle->ParticleSystem = this;
    return Particles.emplace_back(particle);
}

void UIParticleSystem::RemoveParticle(UIParticle* particle)
{
    std::erase(Particles, particle);
    Destroy(particle->SceneObject());
}

void UIParticleSystem::Update()
{
    // A hidden emitter is an inactive one, whose frames do not run: it neither emits nor counts its time.
    if (!IsPlaying || EmissionRate <= 0 || !Item()->isVisible())
        return;

    // No time is saved up while full, or a burst would follow as soon as places came free.
    if (!IsFull())
        EmitCounter += FrameLoop::DeltaTime;
    // At 20 a second the interval is 0.05, so a counter of 0.12 emits two and carries 0.02 over.
    for (const double interval = 1.0 / EmissionRate; EmitCounter > interval;) {
        EmitCounter -= interval;
        if (!AddParticle())
            break;
    }

    Elapsed += FrameLoop::DeltaTime;
    if (!qFuzzyCompare(Duration, Unlimited) && Elapsed > Duration)
        StopSystem();
}

#include "moc_UIParticleSystem.cpp"
