import QtQuick
import Tavrin.Screens

// A reward in flight, with its trail. The item itself is only the point that it has reached.
Item {
    id: flight

    property real size: 44
    readonly property alias body: body
    readonly property alias energy: energy
    readonly property alias key: key
    readonly property alias coins: coins
    readonly property alias trail: trail

    objectName: "FlyingReward"
    z: 100

    Item {
        id: trail

        anchors.centerIn: parent
        width: 16
        height: width
        visible: false

        UIParticleSystem {
            spriteName: "spark"
            simulationSpace: UIParticleSystem.World
            maxParticles: 24
            duration: 1.3
            emissionRate: 40
            particleLifespan: 0.5
            particleLifespanVariance: 0.15
            sourcePositionVariance: Qt.vector2d(8, 8)
            startColor: Style.gold
            finishColor: Style.faded(Style.gold, 0.1)
            startParticleSizeVariance: 0.4
            finishParticleSize: 0.2
            angleVariance: 180
            speed: 45
        }
    }
    Item {
        id: body

        anchors.centerIn: parent
        width: flight.size
        height: width

        Picture { anchors.fill: parent; anchors.margins: -flight.size / 3; name: "glow" }
        Picture { id: energy; anchors.fill: parent; name: "energy" }
        Picture { id: key; anchors.fill: parent; name: "key" }
        Picture { id: coins; anchors.fill: parent; name: "coin" }
    }
}
