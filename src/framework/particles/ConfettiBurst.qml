import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// One shower of confetti, thrown up when it is first shown and again on the emitter's ResetSystem.
Item {
    readonly property alias emitter: system

    width: 14
    height: 14

    UIParticleSystem {
        id: system

        spriteName: "confetti"
        maxParticles: 60
        duration: 0.2
        emissionRate: 300
        particleLifespan: 1.7
        particleLifespanVariance: 0.4
        sourcePositionVariance: Qt.vector2d(40, 8)
        startColor: "#e0b070"
        startColorVariance: "#00407090"
        finishColor: Style.faded(Style.gold, 0)
        startParticleSizeVariance: 0.3
        rotationStartVariance: 12
        angle: 90
        angleVariance: 50
        speed: 330
        speedVariance: 130
        gravity: Qt.vector2d(0, -520)
    }
}
