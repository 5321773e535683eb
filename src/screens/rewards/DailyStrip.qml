import QtQuick
import Tavrin.Screens

// What a daily puzzle paid. It is empty until its `rewards` are given a day.
Row {
    id: strip

    readonly property alias rewards: logic

    objectName: "DailyStrip"
    spacing: 2 * Style.gapLarge

    UIDailyProgress {
        id: logic

        progressPanel: strip
        isNeedFlyAnimation: true
    }

    RewardSlot { objectName: "SlotEnergy"; visible: false; picture: "energy" }
    RewardSlot { objectName: "SlotKey"; visible: false; picture: "key" }
    RewardSlot { objectName: "SlotCoins"; visible: false; picture: "coin" }
    RewardSlot { objectName: "SlotScore"; visible: false; picture: "score"; colored: true }
}
