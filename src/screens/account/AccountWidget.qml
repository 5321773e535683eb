import QtQuick
import Tavrin.Screens

// The player's picture and score. The glyph at the end says what a tap does.
CardButton {
    id: widget

    // What the ring adds to its size at the height of its pulse.
    readonly property real pulse: 0.2

    objectName: "BtnAccount"
    implicitWidth: Style.gapTiny + avatar.width + Style.gapSmall + scoreMark.width + Style.gapTiny
                   + Math.max(Style.gapLarge, score.implicitWidth) + score.anchors.rightMargin + pulsar.width
                   + action.anchors.rightMargin - (pulsar.width - action.width) / 2
    implicitHeight: Style.tapSize
    radius: height / 2

    UserAccount {
        id: account

        userTexture: avatar
        userScore: score
        userAutorization: widget
        waiter: spinner.waiter
    }
    Picture {
        id: avatar

        objectName: "Avatar"
        anchors { left: parent.left; leftMargin: Style.gapTiny }
        y: Style.gapTiny
        width: widget.height - 2 * y
        height: width
        name: "avatar"
    }
    Picture {
        id: scoreMark

        anchors { left: avatar.right; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
        width: Style.iconSmall
        height: width
        name: "score"
    }
    TextLabel {
        id: score

        objectName: "UserScore"
        // Clear of the ring as it beats.
        anchors {
            left: scoreMark.right; leftMargin: Style.gapTiny
            right: pulsar.left; rightMargin: Style.gapTiny + pulsar.width * widget.pulse / 2
            verticalCenter: parent.verticalCenter
        }
        bold: true
        maxLines: 1
    }
    // A ring round the sign-in glyph while the player is signed out, which beats once as the menu opens: a pulse that
    // went on would keep the idle menu drawing.
    Item {
        id: pulsar

        objectName: "SignInPulsar"
        anchors.centerIn: action
        width: action.size + 2 * Style.gapSmall
        height: width

        UIPulsarBtn {}
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Style.accent
            border.width: 2
            opacity: 0.6
            visible: !spinner.running

            UIPingPong { scale: widget.pulse; duration: 0.45; delay: 0.6; loop: 2 }
        }
    }
    Icon {
        id: action

        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        visible: !spinner.running
        size: Style.iconSmall + 2
        name: account.signedIn ? "leaderboard" : "sign-in"
        tint: Style.accent
    }
    Spinner {
        id: spinner

        objectName: "AccountWaiter"
        anchors.centerIn: action
        size: Style.icon
    }
}
