#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/match/IPromotionPopup.h"

#include <QUrl>

/// The choice of what a pawn becomes. However it is closed, it answers: with a queen unless another was picked.
class PopupPromotion : public PopupBase, public IPromotionPopup
{
    Q_OBJECT
    QML_ELEMENT
    /// The button of the chosen piece, which is marked and its name lit.
    Q_PROPERTY(QString chosen MEMBER _chosen NOTIFY changed)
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
    /// Marks the choice, `_type`, and only it.
    void SetView();

    GameRulesType _type = GameRulesType::Queen;
    QString _chosen;
    Callback<GameRulesType> _action;
    QVariantMap _pictures;
};
