import Tavrin.Screens

FlyingIcon {
    id: icon

    size: 44

    UIFlyReward { energy: icon.energy; key: icon.key; coins: icon.coins; fxEffect: icon.trail; body: icon.body }
}
