import Tavrin.Screens

FlyingIcon {
    id: icon

    size: 120

    UIFlyDaily { energy: icon.energy; key: icon.key; coins: icon.coins; fxEffect: icon.trail; body: icon.body }
}
