#pragma once

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/GameHarness.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

/// A fixture for one widget on an otherwise empty stage.
class WidgetTest : public testing::Test
{
protected:
    WidgetTest() { game.StartEngine(); }

    /// Makes a template that is given as text, and lets its components start.
    QQuickItem* Show(const QByteArray& qml)
    {
        QQmlComponent source(&Templates::Instance().Engine());
        source.setData("import QtQuick\nimport Tavrin.Gameplay\n" + qml, {});
        QObject* root = Templates::Instance().Instantiate(source, Stage::Instance().OverlayRoot());
        if (!root)
            throw std::runtime_error(source.errorString().toStdString());
        game.Step();
        return static_cast<QQuickItem*>(root);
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
