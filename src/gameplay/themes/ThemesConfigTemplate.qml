import QtQml

// The catalogue of board and piece themes, in list order. A theme's id is its place in its list, and its pictures are
// filed under its name in lower case. The user file keeps the ids, so a theme never changes its place.
QtObject {
    readonly property var boards: [
        { name: "Walnut", premium: false, frame: "#5a3a22" },
        { name: "Meadow", premium: false, frame: "#33502f" },
        { name: "Ocean", premium: false, frame: "#2b4863" },
        { name: "Slate", premium: false, frame: "#323b49" },
        { name: "Marble", premium: true, frame: "#2c4744" },
        { name: "Cherry", premium: true, frame: "#54261b" },
        { name: "Sand", premium: true, frame: "#7a5a2e" },
        { name: "Amethyst", premium: true, frame: "#43325f" }
    ]

    // A set may also give `blur` (shown under a cover in lists) and `scale` (of its pictures on the board, 0.8).
    readonly property var pieces: [
        { name: "Classic", premium: false },
        { name: "Modern", premium: false },
        { name: "Royal", premium: true },
        { name: "Token", premium: true }
    ]
}
