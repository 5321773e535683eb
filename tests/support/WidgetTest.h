#pragma once

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/GameHarness.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

/// A fixture for one widget on an otherwise empty stage.
class WidgetTest : public testing::Test
{
public:
    /// Makes a template that is given as text under `parent`. More imports may head the text.
    static QQuickItem* Make(const QByteArray& qml, QQuickItem* parent)
    {
        QQmlComponent source(&Templates::Instance().Engine());
        source.setData("import QtQuick\nimport Tavrin.Gameplay\n" + qml, {});
        QObject* root = Templates::Instance().Instantiate(source, parent);
        if (!root)
            throw std::runtime_error(source.errorString().toStdString());
        return static_cast<QQuickItem*>(root);
    }

protected:
    WidgetTest() { game.StartEngine(); }

    /// Makes a template that is given as text, and lets its components start.
    QQuickItem* Show(const QByteArray& qml)
    {
        QQuickItem* root = Make(qml, Stage::Instance().OverlayRoot());
        game.Step();
        return root;
    }

    /// The same, answering the first T in it.
    template <class T>
    T& Show(const QByteArray& qml)
    {
        return *ComponentsUnder<T>(Show(qml)).at(0);
    }

    /// Something to own the test's callbacks.
    QObject owner;
    GameHarness game;
};
