import QtQuick
import QtQuick3D
import Tavrin.Gameplay

// The board in perspective. It only mirrors the flat one: that one's surface is its top, with every mark on it, and
// each flat piece has a solid twin. Lengths inside `table` are in squares.
Item {
    id: solid

    required property BoardView board
    required property BoardSurface surface
    required property Item pieces

    readonly property real side: 8 + 2 * surface.frame
    // The built-in rectangle and cube are this large.
    readonly property real primitive: 100
    readonly property var shapes: ({ pawn, rook, knight, bishop, queen, king })
    // Each piece set's woods, after its pictures: the light side's and the dark side's. The sheen is also the colour of
    // a set's trim, such as gilding.
    readonly property var finishes: ({
        classic: [{ body: "#fffcf2", sheen: "#38200c", gloss: 0.7 }, { body: "#4e4442", sheen: "#a19ea6", gloss: 0.36 }],
        modern: [{ body: "#f2f5fa", sheen: "#6d7c94", gloss: 0.12 }, { body: "#3b4963", sheen: "#a9bad3", gloss: 0.1 }],
        royal: [{ body: "#fff6e6", sheen: "#d49a34", gloss: 0.6 }, { body: "#7a1d34", sheen: "#e0a640", gloss: 0.32 }],
        token: [{ body: "#f4e6c8", sheen: "#6a4a2e", gloss: 0.55 }, { body: "#3a3d47", sheen: "#f3ead8", gloss: 0.3 }]
    })
    readonly property var finish: finishes[chosenSet.name] ?? finishes.classic

    LoadGamePieceSet { id: chosenSet }

    component Wood: CustomMaterial {
        required property var finish
        property color body: finish.body
        property color sheen: finish.sheen
        property real gloss: finish.gloss
        // Towards each light, and as long as it is bright.
        property vector3d keyLight: light1.forward.times(-light1.brightness)
        property vector3d fillLight: light2.forward.times(-light2.brightness)

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "qrc:/assets/shaders/wood.vert"
        fragmentShader: "qrc:/assets/shaders/wood.frag"
    }

    // A pool of light behind the far rank, where dark pieces would sink into the ground.
    Picture {
        x: -solid.width / 4
        y: -solid.height / 16
        width: solid.width * 1.5
        height: solid.height / 2
        name: "glow"
        tint: Style.faded(Style.textMuted, 0.6)
        fillMode: Image.Stretch
    }

    ShaderEffectSource {
        id: top

        sourceItem: solid.surface
        hideSource: true
        visible: false
        // The engine turns the size into whole pixels.
        textureSize: Qt.size(view.width * Screen.devicePixelRatio, view.height * Screen.devicePixelRatio) // qmllint disable type
    }

    View3D {
        id: view

        // Rendered for the pixels that it covers, then scaled back into points.
        width: Math.round(solid.width * Viewport.scale)
        height: Math.round(solid.height * Viewport.scale)
        scale: solid.width / Math.max(1, width)
        transformOrigin: Item.TopLeft
        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
            tonemapMode: SceneEnvironment.TonemapModeLinear
        }

        PerspectiveCamera {
            objectName: "Main Camera"
            position: solid.board.eye
            eulerRotation.x: -solid.board.pitch
            fieldOfView: solid.board.fieldOfView
            clipNear: 10
            clipFar: 200
        }

        DirectionalLight { id: light1; objectName: "Light1"; eulerRotation: Qt.vector3d(-42, -48, 0); brightness: 0.738 }
        DirectionalLight { id: light2; objectName: "Light2"; eulerRotation: Qt.vector3d(-22, 105, 0); brightness: 0.3 }

        PieceGeometry { id: pawn; pieceSet: chosenSet.name; shape: "pawn" }
        PieceGeometry { id: rook; pieceSet: chosenSet.name; shape: "rook" }
        PieceGeometry { id: knight; pieceSet: chosenSet.name; shape: "knight" }
        PieceGeometry { id: bishop; pieceSet: chosenSet.name; shape: "bishop" }
        PieceGeometry { id: queen; pieceSet: chosenSet.name; shape: "queen" }
        PieceGeometry { id: king; pieceSet: chosenSet.name; shape: "king" }

        Wood { id: boxwood; finish: solid.finish[0] }
        Wood { id: ebony; finish: solid.finish[1] }

        CustomMaterial {
            id: shadow

            shadingMode: CustomMaterial.Unshaded
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
            vertexShader: "qrc:/assets/shaders/flat.vert"
            fragmentShader: "qrc:/assets/shaders/shadow.frag"
        }

        Node {
            id: table

            scale: Qt.vector3d(1, 1, 1).times(solid.board.squareSide)

            Model {
                source: "#Rectangle"
                eulerRotation.x: -90
                scale: Qt.vector3d(solid.side, solid.side, 1).times(1 / solid.primitive)
                materials: CustomMaterial {
                    property TextureInput picture: TextureInput { texture: Texture { sourceItem: top } }

                    shadingMode: CustomMaterial.Unshaded
                    vertexShader: "qrc:/assets/shaders/flat.vert"
                    fragmentShader: "qrc:/assets/shaders/picture.frag"
                }
            }

            // The front edge, the only side that the camera sees: a bright bevel and the dark face below it.
            Repeater3D {
                model: [{ top: 0, height: 0.06, light: 1.45 }, { top: 0.06, height: solid.board.solidEdge - 0.06, light: 0.62 }]

                Model {
                    required property var modelData

                    source: "#Rectangle"
                    position: Qt.vector3d(0, -modelData.top - modelData.height / 2, solid.side / 2)
                    scale: Qt.vector3d(solid.side, modelData.height, 1).times(1 / solid.primitive)
                    materials: DefaultMaterial {
                        lighting: DefaultMaterial.NoLighting
                        diffuseColor: Qt.lighter(solid.surface.color, modelData.light)
                    }
                }
            }

            // A fixed number, so that a capture or a promotion does not make them all again.
            Repeater3D {
                model: 64

                Node {
                    id: twin

                    required property int index
                    readonly property BoardNode piece: solid.pieces.children[index] ?? null
                    readonly property PieceGeometry mesh: piece && piece.material ? solid.shapes[piece.shape] : null
                    readonly property vector3d place: piece ? piece.place.times(1 / solid.board.squareSide) : Qt.vector3d(0, 0, 0)

                    visible: mesh !== null
                    position: Qt.vector3d(place.x, 0, place.z)

                    Model {
                        y: twin.place.y
                        eulerRotation.y: twin.piece ? twin.piece.heading : 0
                        scale: Qt.vector3d(1.04, 1.24, 1.04)
                        geometry: twin.mesh
                        materials: twin.piece && twin.piece.material === "ebony" ? ebony : boxwood
                    }

                    Model {
                        readonly property real size: twin.mesh ? 1.25 + 0.42 * twin.mesh.height : 1

                        source: "#Rectangle"
                        position: Qt.vector3d(0.15 * size, 0.01, -0.135 * size)
                        eulerRotation: Qt.vector3d(-90, 42, 0)
                        scale: Qt.vector3d(size, size * 0.6, 1).times(1 / solid.primitive)
                        materials: shadow
                    }
                }
            }
        }
    }
}
