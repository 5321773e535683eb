#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/match/IPromotionPopup.h"

#include <QUrl>

/// The choice of what a pawn becomes. However it is closed, it answers: with a queen unless another was picked.
class PopupPromotion : public PopupBase, public IPromotionPopup
{
    Q_OBJECT
    QML_ELEMENT
    /// The button of the chosen piece.
    Q_PROPERTY(QString chosen READ Chosen NOTIFY changed)
    /// The picture for each button, by the button's name.
    Q_PROPERTY(QVariantMap pictures MEMBER _pictures NOTIFY changed)

public:
    void Init(GameTypeColor color, Callback<GameRulesType> action) override;
    void Close() override;
    void CloseWithDarkAlpha() override;

Q_SIGNALS:
    void changed();

protected:
    void FillUIElementsInfo() override;

private:
    QString Chosen() const;

    GameRulesType _type = GameRulesType::Queen;
    Callback<GameRulesType> _action;
    QVariantMap _pictures;
};
