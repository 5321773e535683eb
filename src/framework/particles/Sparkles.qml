import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// Sparks that drift outwards, up to `reach` points, for its first seconds in sight. Then the screen can rest.
Item {
    id: sparkles

    property real reach: 70
    readonly property alias emitter: system

    width: 18
    height: 18

    UIParticleSystem {
        id: system

        spriteName: "spark"
        emitterType: UIParticleSystem.Radius
        duration: 5
        maxParticles: 14
        emissionRate: 9
        particleLifespan: 1.2
        particleLifespanVariance: 0.3
        startColor: Style.gold
        finishColor: Style.faded(Style.gold, 0.2)
        startParticleSizeVariance: 0.3
        finishParticleSize: 0.1
        rotationStartVariance: 2
        angleVariance: 180
        startRadius: sparkles.reach / 2
        finishRadius: sparkles.reach
        finishRadiusVariance: sparkles.reach / 5
        rotatePerSecondVariance: 20
    }
}
